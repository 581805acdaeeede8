// Grid lines: which chain lines are named, by a bubble or a text beside an end, and each sleeve's
// nearest grid line of each direction.
#include "sleeve_list/grid_lines.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <random>

namespace brenvik::sleeve_list {
namespace {

using exchange::DrawnCircle;
using exchange::DrawnLine;
using exchange::PlanPoint;
using exchange::TextBox;

constexpr double kHeight = 350;  // the names' text height
constexpr int kChain = 5;
constexpr double kPi = 3.14159265358979323846;

// A name of two characters centred on (x, y).
GridText Name(double x, double y, std::u16string_view text, bool sleeve_text = false) {
    return {TextBox{.x = x - 350, .y = y - kHeight / 2, .length = 700, .height = kHeight}, text, sleeve_text};
}

TEST(GridLines, NamesAreShortTexts) {
    struct Case {
        std::u16string_view text;
        std::optional<std::u16string> name;
    } cases[] = {
        {u"X1", u"X1"}, {u"Ｘ１", u"X1"}, {u"  Y3 ", u"Y3"}, {u"X2a", u"X2a"}, {u"A", u"A"}, {u"12", u"12"},
        {u"通り芯A", u"通り芯A"}, {u"X12ab", std::nullopt}, {u"", std::nullopt}, {u"\u3000 ", std::nullopt},
        {u"\U00020B9F\U00020B9F\U00020B9F\U00020B9F", u"\U00020B9F\U00020B9F\U00020B9F\U00020B9F"},  // 4 characters, 8 units
    };
    for (const Case& c : cases) EXPECT_EQ(GridName(c.text), c.name) << std::string(c.text.begin(), c.text.end());
}

TEST(GridLines, FindsNamedChainLinesAlongTheAxes) {
    // A vertical line from y = 0 to 10000 at x = 1000 whose start (or end) meets a bubble of
    // radius 450 around `name`.
    struct Case {
        const char* what;
        DrawnLine line;
        std::vector<DrawnCircle> circles;
        std::vector<GridText> texts;
        std::optional<std::u16string> name;
        bool bubble = false;
    } cases[] = {
        {"a bubble at its start", {1000, 0, 1000, 10000, kChain}, {{1000, -450, 450}}, {Name(1000, -450, u"X1")}, u"X1", true},
        {"a bubble at its end", {1000, 0, 1000, 10000, 11}, {{1000, 10450, 450}}, {Name(1000, 10450, u"X1")}, u"X1", true},
        {"an end within the bubble", {1000, 0, 1000, 10000, 16}, {{1000, -300, 450}}, {Name(1000, -300, u"X1")}, u"X1", true},
        {"an end 1 short of it", {1000, 0, 1000, 10000, 6}, {{1000, -451, 450}}, {Name(1000, -451, u"X1")}, u"X1", true},
        {"an end 2 short of it: its name stands near the end", {1000, 0, 1000, 10000, 6}, {{1000, -452, 450}},
         {Name(1000, -452, u"X1")}, u"X1", false},
        {"a sleeve number in a bubble", {1000, 0, 1000, 10000, 12}, {{1000, -450, 450}}, {Name(1000, -450, u"S-1", true)},
         u"S-1", true},
        {"a solid line", {1000, 0, 1000, 10000, 1}, {{1000, -450, 450}}, {Name(1000, -450, u"X1")}, {}},
        {"a dotted line", {1000, 0, 1000, 10000, 2}, {{1000, -450, 450}}, {Name(1000, -450, u"X1")}, {}},
        {"a double-dot chain line", {1000, 0, 1000, 10000, 7}, {{1000, -450, 450}}, {Name(1000, -450, u"X1")}, {}},
        {"0.4 degrees askew", {1000, 0, 1000 + 10000 * std::tan(0.4 * kPi / 180), 10000, kChain}, {{1000, -450, 450}},
         {Name(1000, -450, u"X1")}, u"X1", true},
        {"0.6 degrees askew", {1000, 0, 1000 + 10000 * std::tan(0.6 * kPi / 180), 10000, kChain}, {{1000, -450, 450}},
         {Name(1000, -450, u"X1")}, {}},
        {"a bubble with a long text", {1000, 0, 1000, 10000, kChain}, {{1000, -450, 450}}, {Name(1000, -450, u"X1通り芯")}, {}},
        {"no name", {1000, 0, 1000, 10000, kChain}, {{1000, -450, 450}}, {}, {}},
        {"a name two heights from its end", {1000, 0, 1000, 10000, kChain}, {}, {Name(1000, -2 * kHeight - kHeight / 2, u"Y2")},
         u"Y2"},
        {"a name farther", {1000, 0, 1000, 10000, kChain}, {}, {Name(1000, -2 * kHeight - kHeight / 2 - 1, u"Y2")}, {}},
        {"a dimension beside its end", {1000, 0, 1000, 10000, kChain}, {}, {Name(1000, -400, u"1800")}, {}},
        {"a figure of two digits", {1000, 0, 1000, 10000, kChain}, {}, {Name(1000, -400, u"12")}, u"12"},
        {"a sleeve number beside its end", {1000, 0, 1000, 10000, kChain}, {}, {Name(1000, -400, u"S-1", true)}, {}},
        {"the nearer of two names", {1000, 0, 1000, 10000, kChain}, {},
         {Name(1000, -500, u"B"), Name(1000, 10400, u"A")}, u"A"},
        {"a bubble before a nearer text", {1000, 0, 1000, 10000, kChain}, {{1000, 10450, 450}},
         {Name(1000, -300, u"B"), Name(1000, 10450, u"A")}, u"A", true},
    };
    for (const Case& c : cases) {
        const DrawnLine lines[] = {c.line};
        Grid grid = FindGrid(lines, c.circles, c.texts);
        ASSERT_EQ(grid.lines.size(), c.name ? 1u : 0u) << c.what;
        ASSERT_EQ(grid.bubbles.size(), c.circles.size()) << c.what;
        if (!c.circles.empty()) {
            EXPECT_EQ(grid.bubbles[0], c.bubble) << c.what;
        }
        if (!c.name) continue;
        const GridLine& g = grid.lines[0];
        EXPECT_EQ(g.name, *c.name) << c.what;
        EXPECT_TRUE(g.constant_x) << c.what;
        EXPECT_NEAR(g.at, (c.line.x1 + c.line.x2) / 2, 1e-9) << c.what;
        EXPECT_EQ(g.from, 0) << c.what;
        EXPECT_EQ(g.to, 10000) << c.what;
    }
    // Along x, drawn right to left: a line of constant y.
    const DrawnLine lines[] = {{9000, 4000, 0, 4000, kChain}};
    const GridText texts[] = {Name(-500, 4000, u"Y1")};
    Grid grid = FindGrid(lines, {}, texts);
    ASSERT_EQ(grid.lines.size(), 1u);
    EXPECT_FALSE(grid.lines[0].constant_x);
    EXPECT_EQ(grid.lines[0].at, 4000);
    EXPECT_EQ(grid.lines[0].from, 0);
    EXPECT_EQ(grid.lines[0].to, 9000);
}

// A grid of lines X1… at the given x from y = -1500 to `top`, Y1… at the given y from x = -1500
// to `right`, each named in a bubble at its start.
struct Floor {
    std::vector<DrawnLine> lines;
    std::vector<DrawnCircle> circles;
    std::deque<std::u16string> names;  // the texts view them: they stay where they are
    std::vector<GridText> texts;

    Floor(const std::vector<double>& xs, const std::vector<double>& ys, double right, double top) {
        for (size_t i = 0; i < xs.size(); ++i) Add({xs[i], -1500, xs[i], top, kChain}, u"X" + Number(i + 1));
        for (size_t i = 0; i < ys.size(); ++i) Add({-1500, ys[i], right, ys[i], kChain}, u"Y" + Number(i + 1));
        for (size_t i = 0; i < names.size(); ++i) {
            const DrawnCircle& c = circles[i];
            texts.push_back(Name(c.x, c.y, names[i]));
        }
    }
    void Add(DrawnLine l, std::u16string name) {
        const bool vertical = l.x1 == l.x2;
        lines.push_back(l);
        circles.push_back({vertical ? l.x1 : l.x1 - 450, vertical ? l.y1 - 450 : l.y1, 450});
        names.push_back(std::move(name));
    }
    static std::u16string Number(size_t n) {
        std::string s = std::to_string(n);
        return {s.begin(), s.end()};
    }
};

TEST(GridLines, PlacesASleeveFromTheNearestLineThatReachesIt) {
    // X1 to X3 at 0, 6000, 15000 up to y = 20000; Y1 to Y3 at 0, 8000, 16000 across to x = 15000.
    Floor floor({0, 6000, 15000}, {0, 8000, 16000}, 15000, 20000);
    Grid grid = FindGrid(floor.lines, floor.circles, floor.texts);
    ASSERT_EQ(grid.lines.size(), 6u);
    EXPECT_EQ(std::count(grid.bubbles.begin(), grid.bubbles.end(), true), 6);
    // A bay: the median spacing of the lines across, here 8000 (Y) and 6000 of 6000 and 9000 (X).
    EXPECT_EQ(grid.margin_constant_x, 8000);
    EXPECT_EQ(grid.margin_constant_y, 6000);
    struct Case {
        PlanPoint at;
        const char* x;
        double dx;
        const char* y;
        double dy;
    } cases[] = {
        {{7800.4, 7500}, "X2", 1800, "Y2", -500},
        {{10500, 8000.5}, "X2", 4500, "Y2", 0},         // midway between X2 and X3: the first drawn; a half to even
        {{10501, -0.4}, "X3", -4499, "Y1", 0},
        {{-7500, 27999}, "X1", -7500, "Y3", 11999},     // within a bay beyond the ends
        {{-7501, 28001}, nullptr, 0, nullptr, 0},        // beyond it: no line reaches
    };
    for (const Case& c : cases) {
        GridPlace p = PlaceOnGrid(grid, c.at);
        ASSERT_EQ(p.x.line != nullptr, c.x != nullptr) << c.at.x << ", " << c.at.y;
        ASSERT_EQ(p.y.line != nullptr, c.y != nullptr) << c.at.x << ", " << c.at.y;
        if (!c.x) continue;
        EXPECT_EQ(p.x.line->name, std::u16string(c.x, c.x + 2)) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(p.y.line->name, std::u16string(c.y, c.y + 2)) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(p.x.offset, c.dx) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(p.y.offset, c.dy) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(std::signbit(p.y.offset), c.dy < 0) << "no -0";
    }
    // A short line of constant x nearer the sleeve, that does not reach it, gives way to one that does.
    floor.Add({7000, 0, 7000, 2000, kChain}, u"X2a");  // its bubble at (7000, -450)
    floor.texts.push_back(Name(7000, -450, u"X2a"));
    grid = FindGrid(floor.lines, floor.circles, floor.texts);
    EXPECT_EQ(PlaceOnGrid(grid, {7500, 1000}).x.line->name, u"X2a");
    EXPECT_EQ(PlaceOnGrid(grid, {7500, 12000}).x.line->name, u"X2");
}

TEST(GridLines, AgreesWithThePlainRulesOnGeneratedGrids) {
    std::mt19937 random(23);
    for (int round = 0; round < 30; ++round) {
        std::uniform_int_distribution<int> bay(3, 12), count(1, 7);
        std::vector<double> xs{0}, ys{0};
        for (int i = count(random); i > 0; --i) xs.push_back(xs.back() + 1000.0 * bay(random));
        for (int i = count(random); i > 0; --i) ys.push_back(ys.back() + 1000.0 * bay(random));
        Floor floor(xs, ys, xs.back(), ys.back());
        // Some lines cut short, so that the extent matters.
        for (DrawnLine& l : floor.lines)
            if (random() % 3 == 0) (l.x1 == l.x2 ? l.y2 : l.x2) *= 0.5;  // the bubble's end stays
        Grid grid = FindGrid(floor.lines, floor.circles, floor.texts);
        ASSERT_EQ(grid.lines.size(), floor.lines.size());
        std::uniform_real_distribution<double> place(-20000, 120000);
        for (int s = 0; s < 200; ++s) {
            const PlanPoint at{place(random), place(random)};
            GridPlace got = PlaceOnGrid(grid, at);
            // Every line tried, the nearest that reaches the point kept, the first drawn on a tie.
            for (bool constant_x : {true, false}) {
                const double margin = constant_x ? grid.margin_constant_x : grid.margin_constant_y;
                const GridLine* best = nullptr;
                for (const GridLine& g : grid.lines) {
                    if (g.constant_x != constant_x) continue;
                    const double place = constant_x ? at.x : at.y, along = constant_x ? at.y : at.x;
                    if (along < g.from - margin || along > g.to + margin) continue;
                    const double d = std::abs(place - g.at);
                    if (!best || d < std::abs(place - best->at) || (d == std::abs(place - best->at) && g.line < best->line))
                        best = &g;
                }
                const GridOffset& o = constant_x ? got.x : got.y;
                EXPECT_EQ(o.line, best) << round << ": " << at.x << ", " << at.y;
                if (best) {
                    EXPECT_EQ(o.offset, std::round((constant_x ? at.x : at.y) - best->at));
                }
            }
        }
    }
}

}  // namespace
}  // namespace brenvik::sleeve_list
