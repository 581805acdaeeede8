// Which texts are labels and numbers, which number belongs to which label, the reading order,
// the neighbours and the verdicts.
#include "sleeve_list/sleeve_list.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

#include "sleeve/label_parser.h"
#include "sleeve_list/point_grid.h"
#include "text/narrow.h"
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

// Each distinct text once, in the order first met: a row holds its place.
class SharedTexts {
public:
    explicit SharedTexts(std::vector<std::u16string>& texts) : texts_(texts) {}
    uint32_t Place(const std::u16string& text) {
        auto [at, added] = places_.try_emplace(text, static_cast<uint32_t>(texts_.size()));
        if (added) texts_.push_back(text);
        return at->second;
    }

private:
    std::vector<std::u16string>& texts_;
    std::unordered_map<std::u16string, uint32_t> places_;
};

// A label as the list reads it: the tally's label, with whole numbers for its heights.
std::optional<Sleeve> ReadLabel(const exchange::SelectedText& t, std::u16string_view text, SharedTexts& diameters,
                                SharedTexts& types) {
    if (!Within(t.x) || !Within(t.y)) return std::nullopt;
    std::optional<sleeve::LabelParts> parts = sleeve::ParseDrawnLabel(text);
    if (!parts || !WholeNumber(parts->centre_height)) return std::nullopt;
    std::u16string_view depth = parts->centre_depth;
    if (depth.empty() || depth[0] != u'-' || !WholeNumber(depth.substr(1))) return std::nullopt;
    Sleeve s;
    s.x = t.x;
    s.y = t.y;
    s.diameter_value = text::Val(std::u16string_view(parts->diameter).substr(1));
    s.length = text::Val(*parts->pipe_length);
    s.height = text::Val(parts->centre_height);
    s.depth = text::Val(depth.substr(1));
    // A sleeve of no diameter has no spacing to keep.
    if (!(s.diameter_value > 0) || !Within(s.diameter_value) || !Within(s.height) || !Within(s.depth))
        return std::nullopt;
    s.diameter = diameters.Place(parts->diameter);
    s.type = types.Place(parts->pipe_type);
    return s;
}

// The number of a text "S-n", n a whole number of 1 or more (full-width forms narrowed).
std::optional<int64_t> ReadNumber(const exchange::SelectedText& t, std::u16string_view text) {
    if (!Within(t.x) || !Within(t.y)) return std::nullopt;
    std::u16string s = text::Narrow(text);
    if (s.size() < 3 || s[0] != u'S' || s[1] != u'-' || !Digits(std::u16string_view(s).substr(2))) return std::nullopt;
    std::u16string_view digits = std::u16string_view(s).substr(std::min(s.find_first_not_of(u'0', 2), s.size()));
    if (digits.empty() || digits.size() > 15) return std::nullopt;
    int64_t n = 0;
    for (char16_t c : digits) n = n * 10 + (c - u'0');
    return n;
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

// Puts items[order[r]] at r for every r, in place, so that a million rows are never held twice;
// `order` is used up.
template <typename T>
void Permute(std::vector<T>& items, std::vector<size_t>& order) {
    for (size_t first = 0; first < order.size(); ++first) {
        if (order[first] == first) continue;
        T held = std::move(items[first]);
        size_t at = first;
        while (order[at] != first) {
            const size_t from = order[at];
            items[at] = std::move(items[from]);
            order[at] = at;
            at = from;
        }
        items[at] = std::move(held);
        order[at] = at;
    }
}

// Each row's neighbour: the other row with the smallest D / R, on a tie the earlier row (the
// smaller number). Rings stop once even the widest pair could not beat the best ratio found.
void FindNeighbours(std::vector<Sleeve>& rows) {
    std::vector<Point> at(rows.size());
    double widest = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
        at[i] = {rows[i].x, rows[i].y};
        widest = std::max(widest, rows[i].diameter_value);
    }
    PointGrid grid(at);
    // What the search reads of each row, cell by cell.
    struct Candidate {
        double x, y, height, diameter;
        size_t row;
    };
    std::vector<Candidate> slots(grid.Size());
    for (size_t slot = 0; slot < slots.size(); ++slot) {
        const Sleeve& o = rows[grid.Index(slot)];
        slots[slot] = {o.x, o.y, o.height, o.diameter_value, grid.Index(slot)};
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        Sleeve& s = rows[i];
        const double most_required = 1.5 * (s.diameter_value + widest);
        double best = std::numeric_limits<double>::infinity();
        size_t nearest = kNone;
        for (size_t ring = 0; grid.RingDistance(ring) / most_required <= best; ++ring) {
            bool inside = grid.VisitRing(at[i], ring, [&](size_t slot) {
                const Candidate& o = slots[slot];
                if (o.row == i) return;
                double dx = s.x - o.x, dy = s.y - o.y, dh = s.height - o.height;
                double d = std::sqrt(dx * dx + dy * dy + dh * dh);
                double r = 1.5 * (s.diameter_value + o.diameter);
                double ratio = d / r;
                if (ratio < best || (ratio == best && o.row < nearest)) {
                    best = ratio;
                    nearest = o.row;
                    s.distance = d;
                    s.required = r;
                }
            });
            if (!inside) break;
        }
        if (nearest != kNone) s.neighbour = static_cast<uint32_t>(nearest);
    }
}

}  // namespace

bool SleeveList::CanNumber() const {
    return std::any_of(rows.begin(), rows.end(), [](const Sleeve& s) { return !s.number_drawn; });
}

SleeveList BuildSleeveList(const exchange::Selection& selection, double text_height, const text::Steps& steps) {
    const std::vector<exchange::SelectedText>& texts = selection.texts;
    if (!(text_height > 0) || !std::isfinite(text_height)) text_height = 0;
    auto step = [&](double done) {
        if (steps) steps(done);
    };
    SleeveList list;
    std::vector<Sleeve>& labels = list.rows;  // in the host's order until they are sorted
    std::vector<bool> listed(texts.size(), false);  // a label, or the number a label keeps
    {
        // What finds the numbers and the order goes before the neighbours are searched.
        std::vector<Point> label_at;
        struct Number {
            size_t text;
            int64_t value;
        };
        std::vector<Number> numbers;
        // Room for every text to be a label: a row is never copied as the rows grow.
        labels.reserve(texts.size());
        label_at.reserve(texts.size());
        {
            SharedTexts diameters(list.diameters), types(list.types);
            std::u16string text;
            for (size_t i = 0; i < texts.size(); ++i) {
                if (i % text::kItemsPerStep == 0) step(0.5 * static_cast<double>(i) / static_cast<double>(texts.size()));
                selection.Text(texts[i], text);
                if (std::optional<Sleeve> s = ReadLabel(texts[i], text, diameters, types)) {
                    // A row names its neighbour in 32 bits; so many labels would not fit in memory anyway.
                    if (labels.size() == std::numeric_limits<uint32_t>::max()) throw std::length_error("labels");
                    label_at.push_back({s->x, s->y});
                    labels.push_back(*s);
                    listed[i] = true;
                } else if (std::optional<int64_t> n = ReadNumber(texts[i], text)) {
                    numbers.push_back({i, *n});
                }
            }
        }

        // Each number goes to the nearest label within 3 text heights; a label keeps the smallest.
        int64_t highest = 0;
        {
            PointGrid grid(label_at);
            std::vector<size_t> kept(labels.size(), kNone);  // index into numbers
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
        }
        numbers = {};

        // New numbers after the highest in the selection, in reading order.
        std::vector<size_t> rank = ReadingOrder(label_at, text_height);
        label_at = {};
        std::vector<size_t> order(labels.size());
        for (size_t l = 0; l < labels.size(); ++l) order[rank[l]] = l;
        for (size_t l : order)
            if (!labels[l].number_drawn) labels[l].number = ++highest;

        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            if (labels[a].number != labels[b].number) return labels[a].number < labels[b].number;
            return rank[a] < rank[b];
        });
        rank = {};
        Permute(labels, order);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        if (!listed[i]) list.not_labels.push_back(selection.Text(texts[i]));

    step(0.6);
    FindNeighbours(list.rows);
    step(1);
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
