// Trying the places beside a label, in order, until one qualifies.
#include "sleeve_list/number_places.h"

#include <algorithm>
#include <cmath>

#include "exchange/text_type.h"
#include "sleeve_list/list_output.h"

namespace brenvik::sleeve_list {
namespace {

// Beyond this a coordinate would no longer be written as a plain number (the host's form).
constexpr double kLargestPlace = 1e14;

std::vector<size_t> LabelTexts(const SleeveList& list) {
    std::vector<size_t> texts;
    texts.reserve(list.rows.size());
    for (const Sleeve& s : list.rows) texts.push_back(s.text);
    std::sort(texts.begin(), texts.end());
    return texts;
}

BoxSearch LabelBoxes(const exchange::Selection& selection, const std::vector<size_t>& texts) {
    std::vector<exchange::TextBox> boxes;
    std::vector<double> reach;
    boxes.reserve(texts.size());
    reach.reserve(texts.size());
    for (size_t t : texts) {
        boxes.push_back(selection.Box(t));
        reach.push_back(kNumberReach * boxes.back().height);
    }
    return BoxSearch(std::move(boxes), reach);
}

// Every text but the labels that stands somewhere in the drawing.
BoxSearch OtherBoxes(const exchange::Selection& selection, const std::vector<size_t>& labels) {
    std::vector<exchange::TextBox> boxes;
    for (size_t i = 0, l = 0; i < selection.texts.size(); ++i) {
        if (l < labels.size() && labels[l] == i) {
            ++l;
            continue;
        }
        const exchange::TextBox box = selection.Box(i);
        if (std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.length) && std::isfinite(box.height))
            boxes.push_back(box);
    }
    return BoxSearch(std::move(boxes), {});
}

}  // namespace

double WrittenCoordinate(double v) {
    const double written = std::round(v * 1e4) / 1e4;
    return written == 0 ? 0 : written;  // no "-0"
}

NumberPlaces::NumberPlaces(const exchange::Selection& selection, const SleeveList& list)
    : labels_(LabelBoxes(selection, LabelTexts(list))),
      texts_(LabelTexts(list)),
      others_(OtherBoxes(selection, texts_)),
      texts_only_(others_.Size()) {}

bool NumberPlaces::Qualifies(const exchange::TextBox& number, size_t own, double height) {
    const double margin = kPlaceMargin * height;
    if (!(std::abs(number.x) <= kLargestPlace && std::abs(number.y) <= kLargestPlace)) return false;
    // Clear of its own label too, and well within its reach.
    const double mine = exchange::Distance(number, labels_.Box(own));
    if (!(mine >= margin && mine + margin < labels_.Reach(own))) return false;
    bool clear = true;
    labels_.Near(number, mine + margin, [&](size_t i, double d) {
        if (i != own && d < mine + margin) clear = false;
        return clear;
    });
    if (!clear) return false;
    others_.Near(number, margin, [&](size_t, double d) {
        clear = !(d < margin);
        return clear;
    });
    return clear;
}

void NumberPlaces::Place(SleeveList& list, const exchange::JwcTempData& host, const exchange::Selection& selection) {
    others_.Truncate(texts_only_);
    list.places.clear();
    for (Sleeve& row : list.rows) {
        row.place = Sleeve::kNoPlace;
        if (row.number_drawn || row.state >= selection.states.size()) continue;
        const exchange::TextType type = exchange::TextTypeOf(host, selection, selection.states[row.state]);
        const size_t own = static_cast<size_t>(std::lower_bound(texts_.begin(), texts_.end(), row.text) - texts_.begin());
        const exchange::TextBox& label = labels_.Box(own);
        const double h = label.height;
        if (!type.error.empty() || !(h > 0) || !(type.size.height > 0) || !(type.size.width > 0)) continue;
        const double length = exchange::TextLength(SleeveNumber(row.number), type.size);
        if (!(length > 0) || !(length <= kLargestValue)) continue;
        // Along the label's line of characters and across it (a quarter turn anticlockwise).
        const double ux = label.ux, uy = label.uy, nx = -uy, ny = ux;
        // Before the start, after the end, above the start, below it; half a height away, then a quarter.
        for (int side = 0; side < 4 && row.place == Sleeve::kNoPlace; ++side) {
            for (double gap : {0.5 * h, 0.25 * h}) {
                const double along = side == 0 ? -(gap + length) : side == 1 ? label.length + gap : 0;
                const double across = side == 2 ? h + gap : side == 3 ? -(h + gap) : 0;
                const double x = WrittenCoordinate(label.x + ux * along + nx * across);
                const double y = WrittenCoordinate(label.y + uy * along + ny * across);
                const exchange::TextBox number = exchange::TextBox::Of(
                    x, y, WrittenCoordinate(ux * length), WrittenCoordinate(uy * length), type.size.height, label.vertical);
                if (Qualifies(number, own, h)) {
                    row.place = static_cast<uint32_t>(list.places.size());
                    list.places.push_back(number);
                    break;
                }
            }
        }
        if (row.place != Sleeve::kNoPlace) others_.Add(list.places[row.place]);
    }
}

SleeveList PlacedList(const exchange::HostSelection& source) {
    SleeveList list = BuildSleeveList(source.selection);
    NumberPlaces(source.selection, list).Place(list, source.host, source.selection);
    return list;
}

}  // namespace brenvik::sleeve_list
