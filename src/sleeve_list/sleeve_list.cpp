// Which texts are labels and numbers, which number belongs to which label, the reading order,
// the neighbours and the verdicts.
#include "sleeve_list/sleeve_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "sleeve/drawn_label.h"
#include "sleeve_list/neighbours.h"
#include "sleeve_list/point_grid.h"
#include "text/number.h"

namespace brenvik::sleeve_list {
namespace {

constexpr size_t kNone = std::numeric_limits<size_t>::max();

bool Digits(std::u16string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// Digits, optionally after one leading minus, as the dialog writes the centre height and depth.
bool WholeNumber(std::u16string_view s) { return Digits(s.substr(!s.empty() && s[0] == u'-' ? 1 : 0)); }

bool Within(double v) { return std::abs(v) <= kLargestValue; }  // false for NaN and the infinities

// A label as the list reads it: the tally's label, with whole numbers for its heights.
std::optional<Sleeve> ReadLabel(const exchange::SelectedText& t, std::u16string_view text) {
    if (!Within(t.x) || !Within(t.y)) return std::nullopt;
    std::optional<sleeve::LabelParts> parts = sleeve::ReadDrawnLabel(text);
    if (!parts || !WholeNumber(parts->centre_height)) return std::nullopt;
    std::u16string_view depth = parts->centre_depth;
    if (depth.empty() || depth[0] != u'-' || !WholeNumber(depth.substr(1))) return std::nullopt;
    Sleeve s;
    s.x = t.x;
    s.y = t.y;
    s.diameter = parts->diameter;
    s.diameter_value = text::Val(std::u16string_view(parts->diameter).substr(1));
    s.length = text::NumberText(text::Val(*parts->pipe_length));
    s.type = parts->pipe_type;
    s.height = text::Val(parts->centre_height);
    s.depth = text::Val(depth.substr(1));
    // A sleeve of no diameter has no spacing to keep.
    if (!(s.diameter_value > 0) || !Within(s.diameter_value) || !Within(s.height) || !Within(s.depth))
        return std::nullopt;
    return s;
}

// The number of a text "S-n", n a whole number of 1 or more (full-width forms narrowed).
std::optional<int64_t> ReadNumber(const exchange::SelectedText& t, std::u16string_view text) {
    if (!Within(t.x) || !Within(t.y)) return std::nullopt;
    return sleeve::ReadSleeveNumber(text);
}

double PlanDistance(Point a, Point b) { return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y)); }

// The label nearest to `at` by start point when nearer than `limit`; on a tie the first in the
// host's order.
size_t NearestLabel(const PointGrid& grid, std::span<const Point> labels, Point at, double limit) {
    double best = std::numeric_limits<double>::infinity();
    size_t nearest = kNone;
    for (size_t ring = 0; grid.RingDistance(ring) < limit && grid.RingDistance(ring) <= best; ++ring) {
        bool inside = grid.VisitRing(at, ring, [&](size_t slot) {
            size_t i = grid.Index(slot);
            double d = PlanDistance(at, labels[i]);
            if (d < best || (d == best && i < nearest)) best = d, nearest = i;
        });
        if (!inside) break;
    }
    return best < limit ? nearest : kNone;
}

// Reading order: rows from the top, each starting at the highest start point not yet placed and
// taking every remaining one at most a text height below it; left to right within a row (equal x:
// the higher first, then the host's order). Gives the labels' positions in that order.
std::vector<size_t> ReadingOrder(std::span<const Point> at, double text_height) {
    std::vector<size_t> order(at.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return at[a].y > at[b].y; });
    for (size_t first = 0; first < order.size();) {
        double lowest = at[order[first]].y - text_height;
        size_t end = first;
        while (end < order.size() && at[order[end]].y >= lowest) ++end;
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](size_t a, size_t b) {
                      if (at[a].x != at[b].x) return at[a].x < at[b].x;
                      if (at[a].y != at[b].y) return at[a].y > at[b].y;
                      return a < b;
                  });
        first = end;
    }
    std::vector<size_t> rank(at.size());
    for (size_t r = 0; r < order.size(); ++r) rank[order[r]] = r;
    return rank;
}

// Each row's neighbour: the other row with the smallest D / R, on a tie the earlier row (the
// smaller number).
void FindNeighbours(std::vector<Sleeve>& rows) {
    std::vector<SleeveAt> at(rows.size());
    for (size_t i = 0; i < rows.size(); ++i) at[i] = {rows[i].x, rows[i].y, rows[i].height, rows[i].diameter_value};
    const std::vector<Neighbour> found = sleeve_list::FindNeighbours(at);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (found[i].row == Neighbour::kNone) continue;
        rows[i].neighbour = found[i].row;
        rows[i].distance = found[i].distance;
        rows[i].required = found[i].required;
    }
}

}  // namespace

bool SleeveList::CanNumber() const {
    return std::any_of(rows.begin(), rows.end(), [](const Sleeve& s) { return !s.number_drawn; });
}

SleeveList BuildSleeveList(const exchange::Selection& selection, double text_height) {
    const std::vector<exchange::SelectedText>& texts = selection.texts;
    if (!(text_height > 0) || !std::isfinite(text_height)) text_height = 0;
    std::vector<Sleeve> labels;
    std::vector<Point> label_at;
    struct Number {
        size_t text;
        int64_t value;
    };
    std::vector<Number> numbers;
    std::vector<bool> listed(texts.size(), false);  // a label, or the number a label keeps
    std::u16string text;
    for (size_t i = 0; i < texts.size(); ++i) {
        selection.Text(texts[i], text);
        if (std::optional<Sleeve> s = ReadLabel(texts[i], text)) {
            label_at.push_back({s->x, s->y});
            labels.push_back(std::move(*s));
            listed[i] = true;
        } else if (std::optional<int64_t> n = ReadNumber(texts[i], text)) {
            numbers.push_back({i, *n});
        }
    }

    // Each number goes to the nearest label within 3 text heights; a label keeps the smallest.
    PointGrid grid(label_at);
    std::vector<size_t> kept(labels.size(), kNone);  // index into numbers
    int64_t highest = 0;
    for (size_t k = 0; k < numbers.size(); ++k) {
        const Number& n = numbers[k];
        highest = std::max(highest, n.value);
        size_t label = NearestLabel(grid, label_at, {texts[n.text].x, texts[n.text].y}, 3 * text_height);
        if (label == kNone) continue;
        if (kept[label] == kNone || n.value < numbers[kept[label]].value) kept[label] = k;
    }
    for (size_t l = 0; l < labels.size(); ++l) {
        if (kept[l] == kNone) continue;
        labels[l].number = numbers[kept[l]].value;
        labels[l].number_drawn = true;
        listed[numbers[kept[l]].text] = true;
    }

    // New numbers after the highest in the selection, in reading order.
    std::vector<size_t> rank = ReadingOrder(label_at, text_height);
    std::vector<size_t> by_reading(labels.size());
    for (size_t l = 0; l < labels.size(); ++l) by_reading[rank[l]] = l;
    for (size_t l : by_reading)
        if (!labels[l].number_drawn) labels[l].number = ++highest;

    std::vector<size_t> order(labels.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (labels[a].number != labels[b].number) return labels[a].number < labels[b].number;
        return rank[a] < rank[b];
    });
    SleeveList list;
    list.rows.reserve(labels.size());
    for (size_t l : order) list.rows.push_back(std::move(labels[l]));
    for (size_t i = 0; i < texts.size(); ++i)
        if (!listed[i]) list.not_labels.push_back(selection.Text(texts[i]));

    FindNeighbours(list.rows);
    for (size_t r = 0; r < list.rows.size(); ++r) {
        Sleeve& s = list.rows[r];
        bool shared = (r > 0 && list.rows[r - 1].number == s.number) ||
                      (r + 1 < list.rows.size() && list.rows[r + 1].number == s.number);
        if (shared)
            s.verdict = Verdict::DuplicateNumber;
        else if (s.neighbour && s.distance < s.required)
            s.verdict = Verdict::TooClose;
        if (s.verdict == Verdict::TooClose) ++list.too_close;
    }
    return list;
}

}  // namespace brenvik::sleeve_list
