// Numbers drawn by the list stay with their labels, run after run: the list runs on a drawing, a
// stand-in for the host draws what it wrote, and the next runs, with other current text types and
// layer groups or with a label moved together with its number, find every number and draw none.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "exchange/text_type.h"
#include "sleeve_list/list_output.h"
#include "sleeve_list/number_places.h"
#include "text/codepage.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::sleeve_list {
namespace {

using text::NumberText;

// The host's default text sizes; the scales of layer groups 0 to 3.
const std::vector<std::u16string> kSizes = {u"hcw 2 2.5 3 4 5 6 7 8 9 10", u"hch 2 2.5 3 4 5 6 7 8 9 10",
                                            u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1"};
constexpr double kScales[] = {100, 50, 200, 100};

// The state the host draws a text in.
struct HostState {
    int type = 3;  // 1 to 10
    int group = 0;
    int layer = 0;
    bool operator==(const HostState&) const = default;
};

exchange::TextSize SizeOf(const HostState& s) {
    const double w = s.type == 1 ? 2 : s.type == 2 ? 2.5 : s.type, h = w;  // the default sizes
    const double d = s.type <= 2 ? 0 : s.type <= 6 ? 0.5 : 1;
    const double scale = kScales[s.group];
    return {w * scale, h * scale, d * scale};
}

// A text of the drawing: where it starts, its direction of length 1, its script and state.
struct Entity {
    double x, y, ux, uy;
    bool vertical;
    HostState state;
    std::u16string text;
};

// A drawing as the host holds it, and the host's way of writing it into jwc_temp.txt and of drawing
// what a tool wrote into temp.txt.
struct Drawing {
    std::vector<Entity> entities;

    // The header with the current state, "#", then each text after the state lines that differ
    // from those written before it (from the current ones on), its length set as the host sets it.
    std::string HostFile(const HostState& current) const {
        std::vector<std::u16string> lines = {u"hq", u"file=C:\\jww\\floor.jww", u"hs 100 50 200 100"};
        lines.insert(lines.end(), kSizes.begin(), kSizes.end());
        auto hex = [](int v) { return std::u16string(1, u"0123456789abcdef"[v]); };
        lines.push_back(u"lg" + hex(current.group));
        lines.push_back(u"ly" + hex(current.layer));
        lines.push_back(u"cn" + text::IntText(current.type));
        lines.push_back(u"#");
        HostState written = current;
        for (const Entity& e : entities) {
            if (e.state.group != written.group) lines.push_back(u"lg" + hex(e.state.group));
            if (e.state.layer != written.layer) lines.push_back(u"ly" + hex(e.state.layer));
            if (e.state.type != written.type) lines.push_back(u"cn" + text::IntText(e.state.type));
            written = e.state;
            const double length = exchange::TextLength(e.text, SizeOf(e.state));
            lines.push_back((e.vertical ? u"cv " : u"ch ") + NumberText(e.x) + u" " + NumberText(e.y) + u" " +
                            NumberText(e.ux * length) + u" " + NumberText(e.uy * length) + u" \"" + e.text);
        }
        return text::EncodeLines(lines);
    }

    // Draws the lines of temp.txt: their state lines change the state the host draws in, from the
    // current one on; the state it ends in is returned.
    HostState Draw(const std::vector<std::u16string>& lines, HostState state) {
        for (const std::u16string& line : lines) {
            if (line.starts_with(u"lg")) {
                state.group = static_cast<int>(text::Val(u"&h" + line.substr(2)));
            } else if (line.starts_with(u"ly")) {
                state.layer = static_cast<int>(text::Val(u"&h" + line.substr(2)));
            } else if (line.starts_with(u"cn")) {
                state.type = static_cast<int>(text::Val(line.substr(2)));
            } else if (line.starts_with(u"ch ") || line.starts_with(u"cv ")) {
                const size_t quote = line.find(u'"');
                std::vector<std::u16string> f = text::Split(std::u16string_view(line).substr(0, quote), u' ');
                const double dx = text::Val(f.at(3)), dy = text::Val(f.at(4)), length = std::hypot(dx, dy);
                entities.push_back({text::Val(f.at(1)), text::Val(f.at(2)), dx / length, dy / length, line[1] == u'v',
                                    state, line.substr(quote + 1)});
            }
        }
        return state;
    }
};

std::u16string Label(std::mt19937& random) {
    static const std::u16string_view diameters[] = {u"φ75", u"φ100", u"φ150", u"φ200"};
    std::uniform_int_distribution<int> pick(0, 3), height(20, 40);
    return std::u16string(diameters[pick(random)]) + u"x345(R)FL+" + text::IntText(height(random) * 100) + u"芯(-500)";
}

bool IsLabel(const Entity& e) { return e.text.find(u"芯(-") != std::u16string::npos; }

// The floors the property is tried on, seeded: every label standing where a drafter puts it.
Drawing Layout(int seed) {
    std::mt19937 random(static_cast<unsigned>(seed));
    std::uniform_real_distribution<double> unit(0, 1);
    std::uniform_int_distribution<int> type_of(2, 6), group_of(0, 3), layer_of(0, 15);
    Drawing d;
    const int kind = seed % 5;
    const int groups = 1 + seed % 3;  // stacks or rows on one floor
    for (int g = 0; g < groups; ++g) {
        HostState state{type_of(random), group_of(random), layer_of(random)};
        const double h = SizeOf(state).height;
        // Stacks at 1.2 to 3 text heights; the old floors' far enough apart for their numbers (3.2 to 4).
        const double pitch = (kind == 4 ? 3.2 + 0.8 * unit(random) : 1.2 + 1.8 * unit(random)) * h;
        const double x0 = g * 40000 + 1000 * unit(random), y0 = 20000 * unit(random);
        const int count = 3 + static_cast<int>(10 * unit(random));
        for (int k = 0; k < count; ++k) {
            Entity e{x0, y0 + k * pitch, 1, 0, false, state, Label(random)};
            switch (kind) {
                case 1:  // turned a quarter, side by side along a vertical beam
                    e = {x0 + k * pitch, y0, 0, 1, false, state, e.text};
                    break;
                case 2: {  // mixed text types in one stack, at the pitch of the taller
                    HostState mixed = state;
                    mixed.type = k % 2 == 0 ? state.type : std::max(1, state.type - 1);
                    e.state = mixed;
                    break;
                }
                case 3:  // vertical script, side by side
                    e = {x0 + k * pitch, y0, 0, -1, true, state, e.text};
                    break;
                default:
                    break;
            }
            d.entities.push_back(e);
            // Numbered the old way, 1.5 heights above the start, on floors that leave no doubt.
            if (kind == 4 && k % 3 != 2) {
                const HostState& s = d.entities.back().state;
                d.entities.push_back({e.x, e.y + 1.5 * SizeOf(s).height, 1, 0, false, s, u"S-" + text::IntText(seed * 100 + k + 1)});
            }
        }
        // A note beside each stack, clear of it.
        d.entities.push_back({x0 + 30000, y0, 1, 0, false, state, u"X" + text::IntText(g + 1) + u"通り"});
    }
    return d;
}

// Runs the list on what the host writes with the current state; the list and what it draws.
struct ListRun {
    SleeveList list;
    NumberingOutput out;
};

ListRun RunList(const Drawing& d, const HostState& current) {
    SourceResult read = ReadListSource(d.HostFile(current));
    EXPECT_EQ(read.error, exchange::JwcTempError::None);
    ListRun r{PlacedList(read.source), {}};
    if (r.list.CanNumber()) r.out = BuildNumbering(read.source, r.list);
    return r;
}

// The number each label keeps, by the label's place in the drawing.
std::map<size_t, int64_t> Kept(const SleeveList& list) {
    std::map<size_t, int64_t> kept;
    for (const Sleeve& s : list.rows)
        if (s.number_drawn) kept[list.label_texts[s.label]] = s.number;
    return kept;
}

// Moves the label and its number by (dx, dy) when no other text comes within three heights of
// them there.
bool MoveClear(Drawing& d, size_t label, size_t number, double dx, double dy) {
    Drawing moved = d;
    for (size_t i : {label, number}) moved.entities[i].x += dx, moved.entities[i].y += dy;
    SourceResult read = ReadListSource(moved.HostFile({}));
    const exchange::Selection& s = read.source.selection;
    const double clearance = 3 * s.Box(label).height;
    for (size_t i = 0; i < s.texts.size(); ++i) {
        if (i == label || i == number) continue;
        if (exchange::Distance(s.Box(i), s.Box(label)) < clearance || exchange::Distance(s.Box(i), s.Box(number)) < clearance)
            return false;
    }
    d = moved;
    return true;
}

TEST(NumberingRerun, EveryLabelKeepsItsNumberAndNothingIsDrawnAgain) {
    constexpr int kLayouts = 300;
    const HostState kCurrent{3, 0, 0};
    const HostState kOthers[] = {{1, 0, 0}, {10, 0, 0}, {6, 1, 2}, {3, 2, 15}};  // smaller, larger, other groups
    int drawn_layouts = 0, old_numbers = 0;
    for (int seed = 0; seed < kLayouts; ++seed) {
        SCOPED_TRACE("layout " + std::to_string(seed));
        Drawing d = Layout(seed);
        ListRun first = RunList(d, kCurrent);
        // Floors numbered the old way are read back: every old number is its label's.
        const auto labels = std::count_if(d.entities.begin(), d.entities.end(), IsLabel);
        for (const Entity& e : d.entities) old_numbers += e.text.starts_with(u"S-") ? 1 : 0;
        ASSERT_EQ(first.list.rows.size(), static_cast<size_t>(labels));
        for (const std::u16string& t : first.list.not_labels) ASSERT_FALSE(t.starts_with(u"S-")) << text::ToUtf8(t);
        ASSERT_EQ(first.out.error, u"");
        ASSERT_EQ(first.out.notice, u"");  // every label has its place
        std::map<size_t, int64_t> numbers;
        for (const Sleeve& s : first.list.rows) numbers[first.list.label_texts[s.label]] = s.number;

        if (first.list.CanNumber()) {
            ++drawn_layouts;
            EXPECT_EQ(d.Draw(first.out.lines, kCurrent), kCurrent);  // the host draws on as it did
        }
        std::vector<HostState> currents = {kCurrent};
        currents.insert(currents.end(), std::begin(kOthers), std::end(kOthers));
        for (const HostState& current : currents) {
            ListRun again = RunList(d, current);
            EXPECT_FALSE(again.list.CanNumber()) << "current type " << current.type << ", group " << current.group;
            EXPECT_EQ(Kept(again.list), numbers) << "current type " << current.type << ", group " << current.group;
            EXPECT_EQ(again.list.not_labels.size(), static_cast<size_t>(seed % 3 + 1));  // the notes alone
        }

        // Two sleeves added to the first stack, one pitch on: numbered after the highest, the others kept.
        std::vector<size_t> stack;  // the first stack's labels: those before its note
        for (size_t i = 0; i < d.entities.size() && !d.entities[i].text.ends_with(u"通り"); ++i)
            if (IsLabel(d.entities[i])) stack.push_back(i);
        const Entity last = d.entities[stack.back()], before = d.entities[stack[stack.size() - 2]];
        const int64_t highest = std::max_element(numbers.begin(), numbers.end(), [](auto& a, auto& b) {
                                    return a.second < b.second;
                                })->second;
        for (int k = 1; k <= 2; ++k) {
            Entity added = last;
            added.x += k * (last.x - before.x), added.y += k * (last.y - before.y);
            d.entities.push_back(added);
        }
        ListRun added = RunList(d, kOthers[1]);
        EXPECT_EQ(added.list.NewCount(), 2u);
        EXPECT_EQ(added.out.notice, u"");
        std::map<size_t, int64_t> all;
        for (const Sleeve& s : added.list.rows) all[added.list.label_texts[s.label]] = s.number;
        // The new ones in reading order.
        const size_t first_added = d.entities.size() - 2;
        const bool upward = last.y - before.y > 0 || (last.y == before.y && last.x - before.x < 0);
        numbers[first_added] = highest + (upward ? 2 : 1);
        numbers[first_added + 1] = highest + (upward ? 1 : 2);
        EXPECT_EQ(all, numbers);
        EXPECT_EQ(d.Draw(added.out.lines, kOthers[1]), kOthers[1]);
        EXPECT_EQ(Kept(RunList(d, kCurrent).list), numbers);

        // One label moved together with its number to a clear place.
        std::mt19937 random(static_cast<unsigned>(seed) + 1000);
        std::uniform_real_distribution<double> offset(-60000, 60000);
        size_t label = 0, number = 0;
        for (size_t i = 0; i < d.entities.size(); ++i)
            if (IsLabel(d.entities[i])) label = i;
        for (size_t i = 0; i < d.entities.size(); ++i)
            if (d.entities[i].text == SleeveNumber(numbers[label])) number = i;
        ASSERT_NE(number, 0u);
        bool moved = false;
        for (int attempt = 0; attempt < 50 && !moved; ++attempt) moved = MoveClear(d, label, number, offset(random), offset(random));
        if (!moved) moved = MoveClear(d, label, number, 500000, 0);
        ASSERT_TRUE(moved);
        ListRun after = RunList(d, kOthers[0]);
        EXPECT_FALSE(after.list.CanNumber());
        EXPECT_EQ(Kept(after.list), numbers);
    }
    // The layouts were of both kinds: floors to number and floors numbered the old way.
    EXPECT_GT(drawn_layouts, kLayouts / 2);
    EXPECT_GT(old_numbers, kLayouts);
}

// Two labels 600 apart in text type 3 at 1:100, two text heights: numbered once, then never again,
// whatever the current text type and the current layer group's scale.
TEST(NumberingRerun, TwoLabelsTwoHeightsApartAreNumberedOnce) {
    const std::u16string lower = u"ch 1000 1000 4785 0 \"φ100x345(R)FL+3000芯(-500)";
    const std::u16string upper = u"ch 1000 1600 4785 0 \"φ100x345(R)FL+2900芯(-600)";
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;  // after the sizes
    } cases[] = {
        {"the current type 3", {u"hs 100 100", u"lg0", u"ly0", u"cn3", lower, upper}},
        {"the current type 1, the texts' own 3", {u"hs 100 100", u"lg0", u"ly0", u"cn1", u"#", u"cn3", lower, upper}},
        {"the current type 6, the texts' own 3", {u"hs 100 100", u"lg0", u"ly0", u"cn6", u"#", u"cn3", lower, upper}},
        {"scale 50 for the current group, the texts in group 1",
         {u"hs 50 100", u"lg0", u"ly0", u"cn3", u"#", u"lg1", lower, upper}},
        {"scale 50 for the current group and the texts'", {u"hs 50 100", u"lg0", u"ly0", u"cn3", u"#", lower, upper}},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> lines = {u"hq", u"file="};
        lines.insert(lines.end(), kSizes.begin(), kSizes.end());
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        std::vector<std::u16string> drawn;
        for (int run = 0; run < 3; ++run) {
            SourceResult read = ReadListSource(text::EncodeLines(lines));
            SleeveList list = PlacedList(read.source);
            ASSERT_EQ(list.rows.size(), 2u) << c.what;
            EXPECT_EQ(list.Y(list.rows[0]), 1600) << c.what;
            EXPECT_EQ(list.rows[0].number, 1) << c.what;
            EXPECT_EQ(list.rows[1].number, 2) << c.what;
            EXPECT_TRUE(list.not_labels.empty()) << c.what;
            EXPECT_EQ(list.CanNumber(), run == 0) << c.what << ", run " << run;
            if (!list.CanNumber()) continue;
            NumberingOutput out = BuildNumbering(read.source, list);
            ASSERT_EQ(out.error, u"") << c.what;
            for (const std::u16string& line : out.lines)
                if (line.starts_with(u"ch ")) drawn.push_back(line.substr(line.find(u'"') + 1));
            // What the host draws comes back after the texts, its state lines before it.
            lines.insert(lines.end(), out.lines.begin(), out.lines.end() - 1);
        }
        EXPECT_EQ(drawn, (std::vector<std::u16string>{u"S-1", u"S-2"})) << c.what;
    }
}

}  // namespace
}  // namespace brenvik::sleeve_list
