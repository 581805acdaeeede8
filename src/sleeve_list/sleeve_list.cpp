// Which texts are labels and numbers, which number belongs to which label, the reading order,
// the neighbours and the verdicts.
#include "sleeve_list/sleeve_list.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <unordered_map>

#include "sleeve/drawn_label.h"
#include "sleeve_list/box_search.h"
#include "sleeve_list/grid_lines.h"
#include "sleeve_list/neighbours.h"
#include "text/number.h"

namespace brenvik::sleeve_list {

static_assert(sizeof(Sleeve) == 104);

namespace {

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

// The value of a label's diameter text "φ100".
double DiameterValue(std::u16string_view diameter) { return text::Val(diameter.substr(1)); }

// A label as the list reads it: the tally's label, with whole numbers for its heights.
std::optional<Sleeve> ReadLabel(const exchange::SelectedText& t, std::u16string_view text, SharedTexts& diameters,
                                SharedTexts& types, SleeveList& list) {
    if (!Within(t.x) || !Within(t.y)) return std::nullopt;
    std::optional<sleeve::LabelParts> parts = sleeve::ReadDrawnLabel(text);
    if (!parts || !WholeNumber(parts->centre_height)) return std::nullopt;
    std::u16string_view depth = parts->centre_depth;
    if (depth.empty() || depth[0] != u'-' || !WholeNumber(depth.substr(1))) return std::nullopt;
    const double diameter = DiameterValue(parts->diameter);
    const double height = text::Val(parts->centre_height), below = text::Val(depth.substr(1));
    // A sleeve of no diameter has no spacing to keep.
    if (!(diameter > 0) || !Within(diameter) || !Within(height) || !Within(below)) return std::nullopt;
    Sleeve s;
    s.length = list.Keep(text::Val(*parts->pipe_length));
    s.height = list.Keep(height);
    s.depth = list.Keep(below);
    s.diameter = diameters.Place(parts->diameter);
    s.type = types.Place(parts->pipe_type);
    return s;
}

// The number of a text "S-n", n a whole number of 1 or more (full-width forms narrowed).
std::optional<int64_t> ReadNumber(const exchange::SelectedText& t, std::u16string_view text) {
    if (!Within(t.x) || !Within(t.y)) return std::nullopt;
    return sleeve::ReadSleeveNumber(text);
}

// Reading order: rows from the top, each starting at the highest start point not yet placed and
// taking every remaining one at most that label's own text height below it; left to right within a
// row (equal x: the higher first, then the host's order). Gives the labels' positions in that order.
// Positions in 32 bits, as a row holds them.
std::vector<uint32_t> ReadingOrder(std::span<const exchange::PlanPoint> at, std::span<const double> heights) {
    std::vector<uint32_t> order(at.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](uint32_t a, uint32_t b) { return at[a].y > at[b].y; });
    for (size_t first = 0; first < order.size();) {
        double lowest = at[order[first]].y - heights[order[first]];
        size_t end = first;
        while (end < order.size() && at[order[end]].y >= lowest) ++end;
        std::sort(order.begin() + static_cast<std::ptrdiff_t>(first), order.begin() + static_cast<std::ptrdiff_t>(end),
                  [&](uint32_t a, uint32_t b) {
                      if (at[a].x != at[b].x) return at[a].x < at[b].x;
                      if (at[a].y != at[b].y) return at[a].y > at[b].y;
                      return a < b;
                  });
        first = end;
    }
    std::vector<uint32_t> rank(at.size());
    for (size_t r = 0; r < order.size(); ++r) rank[order[r]] = static_cast<uint32_t>(r);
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

// Each row's neighbour: the other row with the smallest D / R between the sleeves' centres, each
// with the larger of its label's and its drawn diameter; on a tie the earlier row (the smaller
// number).
void FindNeighbours(SleeveList& list) {
    std::vector<Sleeve>& rows = list.rows;
    sleeve_list::FindNeighbours(
        rows.size(),
        [&](size_t i) {
            const Sleeve& s = rows[i];
            return SleeveAt{s.centre_x, s.centre_y, list.Height(s), list.SpacingDiameter(s)};
        },
        [&](size_t i, const Neighbour& found) {
            if (found.row != Neighbour::kNone) rows[i].neighbour = static_cast<uint32_t>(found.row);
        });
}

// The rows by number, then reading order, with their neighbours and verdicts.
void OrderAndCheck(SleeveList& list) {
    // Ordered through their positions: a row is too big to be moved about by the sort.
    std::vector<size_t> order(list.rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Sleeve &x = list.rows[a], &y = list.rows[b];
        if (x.number != y.number) return x.number < y.number;
        return x.reading < y.reading;
    });
    Permute(list.rows, order);
    std::vector<size_t>().swap(order);  // not "= {}", which would keep its room
    std::vector<Sleeve>& rows = list.rows;
    for (Sleeve& s : rows) s.neighbour = Sleeve::kNone;
    FindNeighbours(list);
    list.too_close = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        Sleeve& s = rows[r];
        bool shared = (r > 0 && rows[r - 1].number == s.number) || (r + 1 < rows.size() && rows[r + 1].number == s.number);
        s.verdict = Verdict::Ok;
        if (shared)
            s.verdict = Verdict::DuplicateNumber;
        else if (s.HasNeighbour() && list.Distance(s) < list.Required(s))
            s.verdict = Verdict::TooClose;
        if (s.verdict == Verdict::TooClose) ++list.too_close;
    }
}

// A short text of the selection, that may name a grid line.
struct ShortText {
    size_t text;
    std::u16string value;
    bool sleeve_number;
};

// Where each label's sleeve stands as drawn and its place on the grid; gives the grid lines' names.
std::vector<std::u16string> PlaceAsDrawn(const exchange::Selection& selection, const std::vector<ShortText>& short_texts,
                                         const LabelBoxes& boxes, const std::vector<double>& diameter_values,
                                         std::vector<Sleeve>& labels) {
    std::vector<GridText> names;
    names.reserve(short_texts.size());
    for (const ShortText& t : short_texts) names.push_back({selection.Box(t.text), t.value, t.sleeve_number});
    const Grid grid = FindGrid(selection.lines, selection.circles, names);
    const std::vector<DrawnRectangle> rectangles = FindRectangles(selection.lines);
    // Every label at its start point, but where it has a drawn shape.
    for (size_t l = 0; l < labels.size(); ++l) {
        const exchange::PlanPoint at = boxes.Start(l);
        labels[l].centre_x = at.x;
        labels[l].centre_y = at.y;
    }
    PlaceSleeves(
        labels.size(), [&](size_t l) { return LabelSpot{boxes.Box(l), diameter_values[labels[l].diameter]}; }, selection.circles,
        rectangles, grid.bubbles, [&](size_t l, const SleeveSpot& spot) {
            Sleeve& s = labels[l];
            s.source = spot.source;
            s.centre_x = spot.centre.x;
            s.centre_y = spot.centre.y;
            s.drawn_diameter = spot.drawn_diameter;
        });
    auto mark = [&](const GridOffset& o) {
        return o.line ? GridMark{static_cast<int32_t>(o.line - grid.lines.data()), o.offset} : GridMark{};
    };
    for (size_t l = 0; l < labels.size(); ++l) {
        Sleeve& s = labels[l];
        const GridPlace on_grid = PlaceOnGrid(grid, {s.centre_x, s.centre_y});
        s.grid_x = mark(on_grid.x);
        s.grid_y = mark(on_grid.y);
    }
    std::vector<std::u16string> grid_names;
    grid_names.reserve(grid.lines.size());
    for (const GridLine& g : grid.lines) grid_names.push_back(g.name);
    return grid_names;
}

}  // namespace

bool SleeveList::CanNumber() const {
    return std::any_of(rows.begin(), rows.end(), [](const Sleeve& s) { return !s.number_drawn; });
}

double SleeveList::Distance(const Sleeve& row) const {
    if (!row.HasNeighbour()) return 0;
    const Sleeve& other = rows[row.neighbour];
    return CentreDistance(row.centre_x - other.centre_x, row.centre_y - other.centre_y, Height(row) - Height(other));
}

double SleeveList::Required(const Sleeve& row) const {
    return row.HasNeighbour() ? RequiredSpacing(SpacingDiameter(row), SpacingDiameter(rows[row.neighbour])) : 0;
}

Measure SleeveList::Keep(double value) { return Measure::Of(value, measures); }
double SleeveList::Value(Measure m) const { return m.Value(measures); }

double SleeveList::X(const Sleeve& row) const { return boxes->Start(row.label).x; }
double SleeveList::Y(const Sleeve& row) const { return boxes->Start(row.label).y; }

size_t SleeveList::NewCount() const {
    return static_cast<size_t>(std::count_if(rows.begin(), rows.end(), [](const Sleeve& s) { return !s.number_drawn; }));
}

SleeveList BuildSleeveList(const exchange::Selection& selection, const text::Steps& steps) {
    SleeveList list = ReadSleeveList(selection, steps);
    NumberNewLabels(list, std::nullopt);
    if (steps) steps(1);
    return list;
}

SleeveList ReadSleeveList(const exchange::Selection& selection, const text::Steps& steps,
                          const std::function<void()>& characters_done) {
    const std::vector<exchange::SelectedText>& texts = selection.texts;
    auto step = [&](double done) {
        if (steps) steps(done);
    };
    SleeveList list;
    std::vector<Sleeve>& labels = list.rows;
    struct Number {
        size_t text;
        int64_t value;
        size_t chars;  // where its text starts in number_chars
    };
    std::vector<Number> numbers;
    // The numbers' texts one after the other, for those no label keeps: the characters of the
    // selection are let go of before the labels' boxes are made.
    std::u16string number_chars;
    std::vector<uint32_t> other_texts;  // where each of list.not_labels stands among the texts, as they are met
    std::vector<bool> listed(texts.size(), false);  // a number a label keeps
    // A row names its text in 32 bits; so many would not fit in memory anyway.
    if (texts.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("texts");
    // Texts short enough to be a grid line's name, blanks around it and all; none to look at
    // without a chain line.
    constexpr size_t kLongestName = 16;
    const bool chain_lines = std::any_of(selection.lines.begin(), selection.lines.end(),
                                         [](const exchange::DrawnLine& l) { return exchange::ChainLineType(l.line_type); });
    std::vector<ShortText> short_texts;
    // Room for every text to be a label: a row is never copied as the rows grow.
    labels.reserve(texts.size());
    list.label_texts.reserve(texts.size());
    SharedTexts diameters(list.diameters), types(list.types);
    std::u16string text;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i % text::kItemsPerStep == 0) step(0.5 * static_cast<double>(i) / static_cast<double>(texts.size()));
        selection.Text(texts[i], text);
        if (std::optional<Sleeve> s = ReadLabel(texts[i], text, diameters, types, list)) {
            s->label = static_cast<uint32_t>(labels.size());
            s->state = selection.StateIndex(i);
            list.label_texts.push_back(static_cast<uint32_t>(i));
            labels.push_back(std::move(*s));
            continue;
        }
        std::optional<int64_t> n = ReadNumber(texts[i], text);
        if (n) {
            numbers.push_back({i, *n, number_chars.size()});
            number_chars += text;
            list.numbers.push_back(*n);
        } else {
            list.not_labels.push_back(text);
            other_texts.push_back(static_cast<uint32_t>(i));
        }
        if (chain_lines && text.size() <= kLongestName) short_texts.push_back({i, text, n.has_value()});
    }
    if (characters_done) characters_done();
    std::sort(list.numbers.begin(), list.numbers.end());
    list.diameter_values.reserve(list.diameters.size());
    for (const std::u16string& d : list.diameters) list.diameter_values.push_back(DiameterValue(d));

    // Each number goes to the label nearest to it; a label keeps the smallest.
    list.boxes = std::make_shared<const LabelBoxes>(
        labels.size(), [&](size_t l) { return selection.Box(list.label_texts[l]); }, kNumberReach);
    const LabelBoxes& search = *list.boxes;
    constexpr uint32_t kNoNumber = std::numeric_limits<uint32_t>::max();
    std::vector<uint32_t> kept(labels.size(), kNoNumber);  // index into numbers
    if (numbers.size() >= kNoNumber) throw std::length_error("numbers");
    for (size_t k = 0; k < numbers.size(); ++k) {
        const exchange::TextBox box = selection.Box(numbers[k].text);
        if (!Within(box.length) || !Within(box.height)) continue;
        const size_t label = search.Nearest(box);
        if (label == labels.size()) continue;
        if (kept[label] == kNoNumber || numbers[k].value < numbers[kept[label]].value) kept[label] = static_cast<uint32_t>(k);
    }
    for (size_t l = 0; l < labels.size(); ++l) {
        if (kept[l] == kNoNumber) continue;
        labels[l].number = numbers[kept[l]].value;
        labels[l].number_drawn = true;
        listed[numbers[kept[l]].text] = true;
    }
    // Not "= {}", which would keep their room.
    std::vector<uint32_t>().swap(kept);
    // The numbers no label keeps join the other texts, in the host's order: merged from the end.
    size_t other = list.not_labels.size();
    list.not_labels.resize(other + static_cast<size_t>(std::count_if(
                                       numbers.begin(), numbers.end(), [&](const Number& n) { return !listed[n.text]; })));
    for (size_t to = list.not_labels.size(), k = numbers.size(); k > 0;) {
        const Number& n = numbers[k - 1];
        if (listed[n.text]) {
            --k;
        } else if (other > 0 && other_texts[other - 1] > n.text) {
            list.not_labels[--to] = std::move(list.not_labels[--other]);
        } else {
            const size_t end = k < numbers.size() ? numbers[k].chars : number_chars.size();
            list.not_labels[--to] = number_chars.substr(n.chars, end - n.chars);
            --k;
        }
    }
    std::vector<Number>().swap(numbers);
    std::u16string().swap(number_chars);
    std::vector<uint32_t>().swap(other_texts);

    std::vector<exchange::PlanPoint> at(labels.size());
    std::vector<double> heights(labels.size());
    for (size_t l = 0; l < labels.size(); ++l) {
        at[l] = search.Start(l);
        const double height = search.Box(l).height;
        heights[l] = height > 0 ? height : 0;  // NaN too
    }
    {
        const std::vector<uint32_t> rank = ReadingOrder(at, heights);
        for (size_t l = 0; l < labels.size(); ++l) labels[l].reading = rank[l];
    }
    std::vector<exchange::PlanPoint>().swap(at);
    std::vector<double>().swap(heights);
    std::vector<bool>().swap(listed);
    list.grid_names = PlaceAsDrawn(selection, short_texts, search, list.diameter_values, labels);
    step(0.6);
    return list;
}

void NumberNewLabels(SleeveList& list, std::optional<int64_t> first) {
    int64_t next = first ? *first : list.numbers.empty() ? 1 : list.numbers.back() + 1;
    {
        // Let go of before the neighbours are looked for, which holds the most.
        std::vector<Sleeve*> fresh;
        for (Sleeve& s : list.rows) {
            if (s.number_drawn) continue;
            fresh.push_back(&s);
            s.place = Sleeve::kNoPlace;
        }
        std::sort(fresh.begin(), fresh.end(), [](const Sleeve* a, const Sleeve* b) { return a->reading < b->reading; });
        for (Sleeve* s : fresh) s->number = next++;
    }
    OrderAndCheck(list);
}

}  // namespace brenvik::sleeve_list
