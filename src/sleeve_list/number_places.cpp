// Trying the places beside a label, in order, until one qualifies.
#include "sleeve_list/number_places.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "exchange/text_type.h"
#include "sleeve_list/list_output.h"

namespace brenvik::sleeve_list {
namespace {

// Beyond this a coordinate would no longer be written as a plain number (the host's form).
constexpr double kLargestPlace = 1e14;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

LabelBoxes LabelBoxesOf(const exchange::Selection& selection, const std::vector<uint32_t>& texts) {
    return LabelBoxes(texts.size(), [&](size_t l) { return selection.Box(texts[l]); }, kNumberReach);
}

// Every text but the labels that stands somewhere in the drawing; texts_done() once they are read.
ClearBoxes OtherBoxes(const exchange::Selection& selection, const std::vector<uint32_t>& labels,
                      const std::function<void()>& texts_done) {
    HeldBoxes boxes;
    boxes.Reserve(selection.texts.size() - labels.size());  // not grown by doubling
    for (size_t i = 0, l = 0; i < selection.texts.size(); ++i) {
        if (l < labels.size() && labels[l] == i) {
            ++l;
            continue;
        }
        const exchange::TextBox box = selection.Box(i);
        if (std::isfinite(box.x) && std::isfinite(box.y) && std::isfinite(box.length) && std::isfinite(box.height))
            boxes.Add(box);
    }
    if (texts_done) texts_done();
    return ClearBoxes(std::move(boxes));
}

}  // namespace

double WrittenCoordinate(double v) {
    const double written = std::round(v * 1e4) / 1e4;
    return written == 0 ? 0 : written;  // no "-0"
}

NumberPlaces::NumberPlaces(const exchange::Selection& selection, const SleeveList& list,
                           const std::function<void()>& texts_done)
    : labels_(list.boxes && list.boxes->Size() == list.label_texts.size()
                  ? list.boxes
                  : std::make_shared<const LabelBoxes>(LabelBoxesOf(selection, list.label_texts))),
      others_(OtherBoxes(selection, list.label_texts, texts_done)) {}

void NumberPlaces::Place(SleeveList& list, const exchange::JwcTempData& host, const exchange::Selection& selection) {
    others_.Forget();
    list.places.clear();
    for (Sleeve& row : list.rows) {
        row.place = Sleeve::kNoPlace;
        if (row.number_drawn || row.state >= selection.states.size()) continue;
        const exchange::TextType type = exchange::TextTypeOf(host, selection, selection.states[row.state]);
        const size_t own = row.label;
        const exchange::TextBox& label = labels_->Box(own);
        const double h = label.height;
        if (!type.error.empty() || !(h > 0) || !(type.size.height > 0) || !(type.size.width > 0)) continue;
        const double length = exchange::TextLength(SleeveNumber(row.number), type.size);
        if (!(length > 0) || !(length <= kLargestValue)) continue;
        const double margin = kPlaceMargin * h;
        // Before the start, after the end, above the start, below it; half a height away, then a
        // quarter: each of them where it stands clear of its own label and well within its reach.
        struct Candidate {
            exchange::TextBox box;
            double limit;  // nearer than this to another label, it would be that label's
        };
        Candidate candidates[8];
        size_t count = 0;
        exchange::PlanBounds area{kInfinity, kInfinity, -kInfinity, -kInfinity};
        double limit = 0;
        // Along the label's line of characters and across it (a quarter turn anticlockwise).
        const double ux = label.ux, uy = label.uy, nx = -uy, ny = ux;
        for (int side = 0; side < 4; ++side) {
            for (double gap : {0.5 * h, 0.25 * h}) {
                const double along = side == 0 ? -(gap + length) : side == 1 ? label.length + gap : 0;
                const double across = side == 2 ? h + gap : side == 3 ? -(h + gap) : 0;
                const double x = WrittenCoordinate(label.x + ux * along + nx * across);
                const double y = WrittenCoordinate(label.y + uy * along + ny * across);
                const exchange::TextBox number = exchange::TextBox::Of(
                    x, y, WrittenCoordinate(ux * length), WrittenCoordinate(uy * length), type.size.height, label.vertical);
                if (!(std::abs(number.x) <= kLargestPlace && std::abs(number.y) <= kLargestPlace)) continue;
                const double mine = exchange::Distance(number, label);
                if (!(mine >= margin && mine + margin < labels_->Reach(own))) continue;
                candidates[count++] = {number, mine + margin};
                const exchange::PlanBounds b = number.Bounds();
                area = {std::min(area.left, b.left), std::min(area.bottom, b.bottom), std::max(area.right, b.right),
                        std::max(area.top, b.top)};
                limit = std::max(limit, mine + margin);
            }
        }
        if (count == 0) continue;
        // The first that comes near no other label, nor any other text or new number, is the
        // place. What stands about them is looked up once for all of them (the other texts once a
        // place comes near no other label), unless so much stands there that each search ends
        // sooner at the first it comes to.
        const bool upright = label.Upright();
        const bool labels_found = labels_->Find(area, upright, limit, labels_around_);
        enum { NotYet, Found, TooMany } others_found = NotYet;
        for (const Candidate& c : std::span(candidates, count)) {
            if (labels_found ? labels_->Crowd(c.box, c.limit, own, labels_around_) : labels_->Crowd(c.box, c.limit, own))
                continue;
            if (others_found == NotYet) others_found = others_.Find(area, upright, margin, others_around_) ? Found : TooMany;
            if (!(others_found == Found ? others_.Crowd(c.box, margin, others_around_) : others_.Crowd(c.box, margin))) {
                row.place = static_cast<uint32_t>(list.places.size());
                list.places.push_back(c.box);
                break;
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
