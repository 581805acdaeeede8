// Which chain lines are grid lines, their names, and the nearest of them to a sleeve.
#include "sleeve_list/grid_lines.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sleeve_list/disc_index.h"
#include "sleeve_list/drawn_sleeves.h"
#include "text/narrow.h"
#include "text/number.h"

namespace brenvik::sleeve_list {
namespace {

using exchange::PlanPoint;
using exchange::TextBox;

constexpr size_t kNone = std::numeric_limits<size_t>::max();

// Half a degree: a grid line drawn a little askew still runs along its axis.
const double kAskew = std::tan(0.5 * 3.14159265358979323846 / 180);

bool Finite(PlanPoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Digits with at most signs and separators among them, three digits or more: a dimension.
bool Figure(std::u16string_view name) {
    size_t digits = 0;
    for (char16_t c : name) {
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c != u'+' && c != u'-' && c != u'.' && c != u',')
            return false;
    }
    return digits >= 3;
}

// The median of the gaps between neighbouring places (sorted) wider than the meeting distance:
// two pieces of one grid line are no bay.
double MedianGap(const std::vector<double>& places) {
    std::vector<double> gaps;
    for (size_t i = 1; i < places.size(); ++i)
        if (places[i] - places[i - 1] > kMeetingDistance) gaps.push_back(places[i] - places[i - 1]);
    if (gaps.empty()) return 0;
    std::nth_element(gaps.begin(), gaps.begin() + static_cast<std::ptrdiff_t>((gaps.size() - 1) / 2), gaps.end());
    return gaps[(gaps.size() - 1) / 2];
}

// The short texts that may name a grid line, found by place.
class NameTexts {
public:
    explicit NameTexts(std::span<const GridText> texts) : texts_(texts) {
        std::vector<Disc> discs;
        for (size_t i = 0; i < texts.size(); ++i) {
            const TextBox& box = texts[i].box;
            const PlanPoint at = BoxCentre(box);
            if (!Finite(at) || !(box.height >= 0) || !std::isfinite(box.length)) continue;
            std::optional<std::u16string> name = GridName(texts[i].text);
            if (!name) continue;
            // Reached from a line's end within two heights of the box.
            discs.push_back({at.x, at.y, HalfDiagonal(box) + 2 * box.height});
            free_.push_back(!texts[i].sleeve_text && !Figure(*name));
            names_.push_back(std::move(*name));
            text_.push_back(i);
        }
        index_ = DiscIndex(discs);
    }

    const std::u16string& Name(size_t slot) const { return names_[slot]; }

    // The text whose box centre stands nearest to the circle's centre, within its radius.
    size_t InCircle(const exchange::DrawnCircle& c) const {
        size_t best = kNone;
        double nearest = std::numeric_limits<double>::infinity();
        index_.Near(c.x, c.y, c.r, [&](size_t k) {
            const double d = exchange::Distance(BoxCentre(texts_[text_[k]].box), PlanPoint{c.x, c.y});
            if (d < c.r && (d < nearest || (d == nearest && k < best))) nearest = d, best = k;
        });
        return best;
    }

    // The text that may stand free nearest to either end, within two of its heights.
    size_t NearEnds(PlanPoint a, PlanPoint b) const {
        size_t best = kNone;
        double nearest = std::numeric_limits<double>::infinity();
        for (PlanPoint end : {a, b}) {
            index_.Near(end.x, end.y, 0, [&](size_t k) {
                if (!free_[k]) return;
                const TextBox& box = texts_[text_[k]].box;
                const double d = exchange::Distance(box, end);
                if (d <= 2 * box.height && (d < nearest || (d == nearest && k < best))) nearest = d, best = k;
            });
        }
        return best;
    }

private:
    std::span<const GridText> texts_;
    // By slot, in the host's order: the texts that may name, their names, whether they may stand free.
    std::vector<size_t> text_;
    std::vector<std::u16string> names_;
    std::vector<bool> free_;
    DiscIndex index_{std::span<const Disc>{}};
};

}  // namespace

std::optional<std::u16string> GridName(std::u16string_view text) {
    std::u16string name = text::Narrow(text);
    const size_t first = name.find_first_not_of(u" \t");
    if (first == std::u16string::npos) return std::nullopt;
    name = name.substr(first, name.find_last_not_of(u" \t") + 1 - first);
    // Characters, not code units: a character beyond the basic plane counts once.
    const size_t characters = static_cast<size_t>(
        std::count_if(name.begin(), name.end(), [](char16_t c) { return c < 0xDC00 || c > 0xDFFF; }));
    if (characters > 4) return std::nullopt;
    return name;
}

Grid FindGrid(std::span<const exchange::DrawnLine> lines, std::span<const exchange::DrawnCircle> circles,
              std::span<const GridText> texts) {
    Grid grid;
    grid.bubbles.assign(circles.size(), false);

    // The chain lines along an axis, each with its place and extent.
    std::vector<GridLine> along;
    std::vector<Disc> ends;
    for (size_t i = 0; i < lines.size(); ++i) {
        const exchange::DrawnLine& l = lines[i];
        const PlanPoint a{l.x1, l.y1}, b{l.x2, l.y2};
        if (!exchange::ChainLineType(l.line_type) || !Finite(a) || !Finite(b)) continue;
        const double dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
        GridLine g;
        g.line = i;
        if (dy > 0 && dx <= kAskew * dy) {
            g.constant_x = true;
            g.at = (a.x + b.x) / 2;
            g.from = std::min(a.y, b.y), g.to = std::max(a.y, b.y);
        } else if (dx > 0 && dy <= kAskew * dx) {
            g.at = (a.y + b.y) / 2;
            g.from = std::min(a.x, b.x), g.to = std::max(a.x, b.x);
        } else {
            continue;
        }
        along.push_back(std::move(g));
        ends.push_back({a.x, a.y, 0});
        ends.push_back({b.x, b.y, 0});
    }

    // For each end, the circle holding a name that it touches or lies within, its centre nearest
    // the end (on a tie the first circle). Found from the circles: a floor's sleeves are many, its
    // grid lines few.
    NameTexts names(texts);
    const DiscIndex at_ends(ends, kMeetingDistance);
    std::vector<size_t> bubble(ends.size(), kNone), held(circles.size(), kNone);
    std::vector<double> nearest(ends.size(), std::numeric_limits<double>::infinity());
    for (size_t c = 0; c < circles.size(); ++c) {
        const exchange::DrawnCircle& circle = circles[c];
        if (!(circle.r > 0) || !Finite({circle.x, circle.y})) continue;
        bool looked = false;
        at_ends.Near(circle.x, circle.y, circle.r + kMeetingDistance, [&](size_t e) {
            const double d = exchange::Distance(PlanPoint{ends[e].x, ends[e].y}, PlanPoint{circle.x, circle.y});
            if (d > circle.r + kMeetingDistance || d >= nearest[e]) return;
            if (!looked) held[c] = names.InCircle(circle), looked = true;
            if (held[c] != kNone) nearest[e] = d, bubble[e] = c;
        });
    }

    for (size_t k = 0; k < along.size(); ++k) {
        GridLine& g = along[k];
        const size_t at = bubble[2 * k] != kNone ? bubble[2 * k] : bubble[2 * k + 1];
        size_t text = kNone;
        if (at != kNone) {
            text = held[at];
            grid.bubbles[at] = true;
        } else {
            const exchange::DrawnLine& l = lines[g.line];
            text = names.NearEnds({l.x1, l.y1}, {l.x2, l.y2});
        }
        if (text == kNone) continue;
        g.name = names.Name(text);
        grid.lines.push_back(std::move(g));
    }

    std::sort(grid.lines.begin(), grid.lines.end(), [](const GridLine& a, const GridLine& b) {
        if (a.constant_x != b.constant_x) return a.constant_x;
        return a.at != b.at ? a.at < b.at : a.line < b.line;
    });
    grid.first_constant_y = static_cast<size_t>(
        std::count_if(grid.lines.begin(), grid.lines.end(), [](const GridLine& g) { return g.constant_x; }));
    std::vector<double> xs, ys;
    for (const GridLine& g : grid.lines) (g.constant_x ? xs : ys).push_back(g.at);
    const double bay_x = MedianGap(xs), bay_y = MedianGap(ys);
    grid.margin_constant_x = bay_y > 0 ? bay_y : bay_x;
    grid.margin_constant_y = bay_x > 0 ? bay_x : bay_y;
    return grid;
}

GridPlace PlaceOnGrid(const Grid& grid, PlanPoint at) {
    auto nearest = [&](size_t begin, size_t end, double place, double along, double margin) {
        GridOffset found;
        if (!std::isfinite(place) || !std::isfinite(along)) return found;
        auto reaches = [&](const GridLine& g) { return along >= g.from - margin && along <= g.to + margin; };
        const auto first = grid.lines.begin() + static_cast<std::ptrdiff_t>(begin);
        const auto last = grid.lines.begin() + static_cast<std::ptrdiff_t>(end);
        const auto split =
            std::lower_bound(first, last, place, [](const GridLine& g, double v) { return g.at < v; });
        // At or beyond the place: the first that reaches is the nearest, and the first drawn of its place.
        const GridLine* right = nullptr;
        for (auto it = split; it != last && !right; ++it)
            if (reaches(*it)) right = &*it;
        // Before it, walking back: of equal places the last met is the first drawn.
        const GridLine* left = nullptr;
        for (auto it = split; it != first;) {
            --it;
            if (left && it->at != left->at) break;
            if (reaches(*it)) left = &*it;
        }
        const GridLine* best = right;
        if (left && (!right || place - left->at < right->at - place ||
                     (place - left->at == right->at - place && left->line < right->line)))
            best = left;
        if (best) found = {best, text::RoundHalfEven(place - best->at) + 0.0};
        return found;
    };
    return {nearest(0, grid.first_constant_y, at.x, at.y, grid.margin_constant_x),
            nearest(grid.first_constant_y, grid.lines.size(), at.y, at.x, grid.margin_constant_y)};
}

}  // namespace brenvik::sleeve_list
