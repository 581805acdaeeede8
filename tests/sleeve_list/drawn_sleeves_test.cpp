// Sleeves as drawn: rectangles closed by four lines, and each label given its circle or rectangle.
#include "sleeve_list/drawn_sleeves.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "sleeve_list/disc_index.h"

namespace brenvik::sleeve_list {
namespace {

using exchange::DrawnCircle;
using exchange::DrawnLine;
using exchange::PlanPoint;
using exchange::TextBox;

constexpr double kPi = 3.14159265358979323846;

// The four sides of a w × h rectangle centred on (x, y), turned by `degrees`; `gap` pulls each
// side's end back from its corner.
std::vector<DrawnLine> Rectangle(double x, double y, double w, double h, double degrees = 0, double gap = 0) {
    const double c = std::cos(degrees * kPi / 180), s = std::sin(degrees * kPi / 180);
    // Turns the offset (u, v) from the centre counter-clockwise by the angle, then shifts it to
    // (x, y). At 90 degrees c is about 0 and s is 1, so the w side runs up the plan and the h side
    // across it.
    auto at = [&](double u, double v) { return PlanPoint{x + u * c - v * s, y + u * s + v * c}; };
    const PlanPoint p[4] = {at(-w / 2, -h / 2), at(w / 2, -h / 2), at(w / 2, h / 2), at(-w / 2, h / 2)};
    std::vector<DrawnLine> lines;
    // The sides run head to tail round the corners, and the modulo brings the fourth back to the
    // first corner.
    for (int i = 0; i < 4; ++i) {
        PlanPoint a = p[i], b = p[(i + 1) % 4];
        const double length = exchange::Distance(a, b), ux = (b.x - a.x) / length, uy = (b.y - a.y) / length;
        // Only the end is moved and the start stays on its corner, so each side's end lies exactly
        // `gap` from the start of the next. The direction is divided by the side's length, so w
        // and h must not be zero.
        lines.push_back({a.x, a.y, b.x - ux * gap, b.y - uy * gap});
    }
    return lines;
}

// Each case gives lines and the number of rectangles they should close. The 0.9 and 1.5 cases
// bracket how far apart two ends may lie and still count as one corner, and the parallelogram
// shows that four closed corners are not enough without right angles.
TEST(DrawnSleeves, FindsRectanglesOfFourLinesAtAnyAngle) {
    struct Case {
        const char* what;
        std::vector<DrawnLine> lines;
        size_t found;
    } cases[] = {
        {"along the axes", Rectangle(0, 0, 2000, 100), 1},
        {"turned by 30 degrees", Rectangle(500, -300, 2000, 100, 30), 1},
        {"corners 0.9 apart", Rectangle(0, 0, 2000, 100, 10, 0.9), 1},
        {"corners 1.5 apart", Rectangle(0, 0, 2000, 100, 10, 1.5), 0},
        {"three sides", [] { auto l = Rectangle(0, 0, 2000, 100); l.pop_back(); return l; }(), 0},
        {"sides drawn the other way", [] {
             auto l = Rectangle(0, 0, 2000, 100, 45);
             // Sides 1 and 2 have their ends exchanged, so the four no longer run head to tail.
             // The same rectangle must be found whichever way each line was drawn.
             std::swap(l[1].x1, l[1].x2), std::swap(l[1].y1, l[1].y2);
             std::swap(l[2].x1, l[2].x2), std::swap(l[2].y1, l[2].y2);
             return l;
         }(), 1},
        {"a parallelogram 3 off a right angle", std::vector<DrawnLine>{{0, 0, 2000, 0}, {2000, 0, 2003, 100},
                                                                      {2003, 100, 3, 100}, {3, 100, 0, 0}}, 0},
        {"two rectangles", [] {
             auto l = Rectangle(0, 0, 2000, 100);
             auto m = Rectangle(5000, 0, 300, 125, 90);
             l.insert(l.end(), m.begin(), m.end());
             return l;
         }(), 2},
    };
    for (const Case& c : cases) {
        std::vector<DrawnRectangle> found = FindRectangles(c.lines);
        EXPECT_EQ(found.size(), c.found) << c.what;
        // The short side is 100 in each case that expects one rectangle. The tolerance is as wide
        // as 1 because the case with gaps has ends up to 0.9 off their corners.
        if (c.found == 1 && found.size() == 1) {
            EXPECT_NEAR(found[0].short_side, 100, 1) << c.what;
        }
    }
    // With exact corners the centre and short side must come out to rounding error, even when
    // turned.
    std::vector<DrawnRectangle> turned = FindRectangles(Rectangle(500, -300, 2000, 100, 30));
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_NEAR(turned[0].Centre().x, 500, 1e-9);
    EXPECT_NEAR(turned[0].Centre().y, -300, 1e-9);
    EXPECT_NEAR(turned[0].short_side, 100, 1e-9);

    // Eight more lines ending at a corner make it a hatch's point, no corner; seven do not.
    std::vector<DrawnLine> crowded = Rectangle(0, 0, 2000, 100);
    // These are near diagonals: each starts exactly on the corner (-1000, 50) and ends within 0.07
    // of the opposite one, (1000, -50). With the rectangle's own two sides, ten line ends meet at
    // each of these two corners.
    for (int i = 0; i < 8; ++i) crowded.push_back({-1000, 50, 1000, -50.0 - i * 0.01});
    EXPECT_TRUE(FindRectangles(crowded).empty());
    // Seven diagonals leave nine ends at each of the two corners, and the rectangle is found
    // again.
    crowded.pop_back();
    EXPECT_EQ(FindRectangles(crowded).size(), 1u);
}

constexpr double kHeight = 300;  // the labels' text height

// A label of φ`diameter` 2000 long starting at (x, y).
LabelSpot Label(double x, double y, double diameter = 100) {
    return {TextBox{.x = x, .y = y, .length = 2000, .height = kHeight}, diameter};
}

TEST(DrawnSleeves, TakesTheNearestShapeOfTheLabelsSize) {
    // The label's box runs from (0, 0) to (2000, 300); a circle centred 500 below its middle.
    auto below = [](double diameter, double gap = 200) { return DrawnCircle{1000, -gap - diameter / 2, diameter / 2}; };
    // `gap` is the distance from the box's lower edge to the circle's rim, not to its centre:
    // below(100) is centred at y = -250 with radius 50, so it lies 200 away. For the sleeve and
    // its pipe, 212.6 + 44.55 and 200 + 57.15 both give 257.15, one centre; both diameters fit a
    // φ100 label, and the larger is expected.
    struct Case {
        const char* what;
        std::vector<DrawnCircle> circles;
        std::vector<DrawnLine> lines;
        CentreSource source;
        double drawn;
    } cases[] = {
        {"a circle of the label's size", {below(100)}, {}, CentreSource::Circle, 100},
        {"0.8 times the label's size", {below(80)}, {}, CentreSource::Circle, 80},
        {"1.3 times it", {below(130)}, {}, CentreSource::Circle, 130},
        {"too small", {below(79)}, {}, CentreSource::Label, 0},
        {"too large", {below(131)}, {}, CentreSource::Label, 0},
        {"five text heights away", {below(100, 5 * kHeight)}, {}, CentreSource::Circle, 100},
        {"beyond them", {below(100, 5 * kHeight + 1)}, {}, CentreSource::Label, 0},
        {"a sleeve and its pipe on one centre", {below(89.1, 212.6), below(114.3)}, {}, CentreSource::Circle, 114.3},
        {"a pipe too small around which the sleeve stands", {DrawnCircle{1000, -300, 20}, DrawnCircle{1000, -300.5, 50}},
         {}, CentreSource::Circle, 100},
        {"a rectangle across the beam", {}, Rectangle(1000, -800, 100, 600, 90), CentreSource::Rectangle, 100},
        {"a rectangle too narrow", {}, Rectangle(1000, -800, 600, 70), CentreSource::Label, 0},
        {"the nearer of a circle and a rectangle", {below(100, 100)}, Rectangle(1000, -800, 600, 100),
         CentreSource::Circle, 100},
    };
    // One φ100 label faces each case alone, so sizes from 80 to 130 fit and the reach is 5 × 300 =
    // 1500, both limits included. A label left without a shape reports a drawn diameter of 0.
    for (const Case& c : cases) {
        const LabelSpot labels[] = {Label(0, 0)};
        std::vector<SleeveSpot> spots = PlaceSleeves(labels, c.circles, FindRectangles(c.lines), {});
        ASSERT_EQ(spots.size(), 1u);
        EXPECT_EQ(spots[0].source, c.source) << c.what;
        EXPECT_NEAR(spots[0].drawn_diameter, c.drawn, 1e-9) << c.what;
    }
    // Without a shape, the label's start point; a bubble is no sleeve.
    const LabelSpot labels[] = {Label(10, 20)};
    const DrawnCircle circles[] = {below(100)};
    // The last argument marks bubbles by the circles' index. The same circle is passed twice,
    // first marked and then not, so the flag alone decides between the label's start point and the
    // circle's centre.
    SleeveSpot bare = PlaceSleeves(labels, circles, {}, {true}).at(0);
    EXPECT_EQ(bare.source, CentreSource::Label);
    EXPECT_EQ(bare.centre.x, 10);
    EXPECT_EQ(bare.centre.y, 20);
    SleeveSpot drawn = PlaceSleeves(labels, circles, {}, {false}).at(0);
    EXPECT_EQ(drawn.centre.x, 1000);
    EXPECT_EQ(drawn.centre.y, -250);
}

TEST(DrawnSleeves, EachShapeGoesToOneLabelNearestFirst) {
    // Circle A lies 100 below the lower label's box and 400 below the upper one's: the lower takes
    // it, and the upper, whose nearest it was too, its next, B, 1300 below it.
    const LabelSpot labels[] = {Label(0, -900), Label(0, 0)};
    const DrawnCircle circles[] = {{1000, -450, 50}, {1000, -1350, 50}};
    // B is within the lower label's reach too, 400 below its box, but that label already has A by
    // then. In order of distance the pairs are lower with A at 100, two at 400 that each name a
    // label or a shape already used, and upper with B at 1300, still inside 1500.
    std::vector<SleeveSpot> spots = PlaceSleeves(labels, circles, {}, {});
    EXPECT_EQ(spots[0].centre.y, circles[0].y);
    EXPECT_EQ(spots[1].centre.y, circles[1].y);
    // At equal distance the first label in the host's order takes it; the other has none left.
    const LabelSpot even[] = {Label(0, 400), Label(0, -700)};
    // The circle's rim spans y from -50 to 50, the upper box starts at 400 and the lower one ends
    // at -400, so both distances are 350.
    const DrawnCircle middle[] = {{1000, 0, 50}};
    spots = PlaceSleeves(even, middle, {}, {});
    EXPECT_EQ(spots[0].source, CentreSource::Circle);
    EXPECT_EQ(spots[1].source, CentreSource::Label);
}

// The rules written plainly, pair by pair: every label against every shape, the pairs sorted,
// taken greedily. Concentric circles share their centre exactly in the floors below.
std::vector<SleeveSpot> Model(std::span<const LabelSpot> labels, std::span<const DrawnCircle> circles,
                              std::span<const DrawnRectangle> rectangles) {
    // One label with one shape that fits it and lies within its reach. `shape` numbers the circle
    // centres first and the rectangles after them, so both kinds share one list of taken shapes.
    struct Pair {
        double d;
        size_t label, shape;
        PlanPoint centre;
        double size;
        CentreSource source;
    };
    // Shapes: one per distinct circle centre, then each rectangle.
    std::vector<PlanPoint> centres;
    // Centres are compared exactly, which is enough here because a pipe is added with the very
    // coordinates of its sleeve.
    for (const DrawnCircle& c : circles)
        if (std::none_of(centres.begin(), centres.end(), [&](PlanPoint p) { return p.x == c.x && p.y == c.y; }))
            centres.push_back({c.x, c.y});
    std::vector<Pair> pairs;
    for (size_t l = 0; l < labels.size(); ++l) {
        const double phi = labels[l].diameter;
        // Both limits are included, with a little slack for rounding: a φ100 label takes sizes
        // from 80 to 130.
        auto fits = [&](double d) { return d >= 0.8 * phi - 1e-9 && d <= 1.3 * phi + 1e-9; };
        for (size_t s = 0; s < centres.size(); ++s) {
            // Of the circles on one centre, the largest that fits this label stands for the shape,
            // so the choice can differ from label to label. A φ100 label beside a circle of 140
            // with a pipe of 93.3 gets the pipe, as 140 is over 130.
            const DrawnCircle* best = nullptr;
            for (const DrawnCircle& c : circles)
                if (c.x == centres[s].x && c.y == centres[s].y && fits(2 * c.r) && (!best || c.r > best->r)) best = &c;
            if (!best) continue;
            double d = exchange::Distance(labels[l].box, *best);
            // The reach follows each label's own text height, so heights of 200 to 350 reach 1000
            // to 1750.
            if (d <= 5 * labels[l].box.height) pairs.push_back({d, l, s, centres[s], 2 * best->r, CentreSource::Circle});
        }
        for (size_t r = 0; r < rectangles.size(); ++r) {
            if (!fits(rectangles[r].short_side)) continue;
            const auto& c = rectangles[r].corners;
            // A rectangle is as near as the nearest of its four sides.
            double d = INFINITY;
            for (int i = 0; i < 4; ++i) d = std::min(d, exchange::Distance(labels[l].box, c[i], c[(i + 1) % 4]));
            if (d <= 5 * labels[l].box.height)
                pairs.push_back({d, l, centres.size() + r, rectangles[r].Centre(), rectangles[r].short_side,
                                 CentreSource::Rectangle});
        }
    }
    // Ties go to the earlier label, then to the earlier shape. No two pairs share both, so the
    // order is complete and does not depend on how std::sort treats equals.
    std::sort(pairs.begin(), pairs.end(), [](const Pair& a, const Pair& b) {
        return a.d != b.d ? a.d < b.d : a.label != b.label ? a.label < b.label : a.shape < b.shape;
    });
    std::vector<SleeveSpot> spots;
    // Every label begins at its own start point with no drawn size, and keeps that if no pair
    // below is taken.
    for (const LabelSpot& l : labels) spots.push_back({CentreSource::Label, {l.box.x, l.box.y}, 0});
    std::vector<bool> label_done(labels.size()), shape_taken(centres.size() + rectangles.size());
    for (const Pair& p : pairs) {
        // A pair is dropped once either side is used. A label that loses its nearest shape stays
        // open, and a later pair in the list gives it the next nearest.
        if (label_done[p.label] || shape_taken[p.shape]) continue;
        label_done[p.label] = shape_taken[p.shape] = true;
        spots[p.label] = {p.source, p.centre, p.size};
    }
    return spots;
}

TEST(DrawnSleeves, AgreesWithThePlainRulesOnGeneratedFloors) {
    // The fixed seed makes a failing floor come up again on the next run.
    std::mt19937 random(23);
    const double diameters[] = {50, 75, 100, 150, 200};
    for (int floor = 0; floor < 40; ++floor) {
        std::uniform_real_distribution<double> place(0, 40'000), near(-1500, 1500), unit(0, 1);
        std::vector<LabelSpot> labels;
        std::vector<DrawnCircle> circles;
        std::vector<DrawnLine> lines;
        for (int i = 0; i < 60; ++i) {
            const double x = place(random), y = place(random), phi = diameters[random() % 5];
            TextBox box{.x = x, .y = y, .length = 1500 + 1000 * unit(random), .height = 200 + 150 * unit(random)};
            // A quarter of the labels read upwards, so distances are also measured to boxes that
            // do not lie along x.
            if (random() % 4 == 0) box.ux = 0, box.uy = 1;  // along a vertical beam
            labels.push_back({box, phi});
            // Beside it: a circle of some size (and now and then its pipe), a rectangle, or nothing.
            const double cx = x + near(random), cy = y + near(random), size = phi * (0.7 + 0.7 * unit(random));
            switch (random() % 4) {
                case 0:
                    circles.push_back({cx, cy, size / 2});
                    // size / 3 is a radius, so the pipe is two thirds as wide as its sleeve and
                    // may itself fit the label.
                    if (random() % 2) circles.push_back({cx, cy, size / 3});
                    break;
                case 1: {
                    // The other side is at least 400 and `size` at most 1.4 × 200 = 280, so `size`
                    // is the short side at any angle.
                    auto r = Rectangle(cx, cy, size, 400 + 600 * unit(random), 360 * unit(random));
                    lines.insert(lines.end(), r.begin(), r.end());
                    break;
                }
                case 2:
                    // Diameters from 40 to 640, chosen without regard to the label, so many fit
                    // none while some may suit a neighbour.
                    circles.push_back({cx, cy, 20 + 300 * unit(random)});
                    break;
                default:
                    break;
            }
        }
        std::vector<DrawnRectangle> rectangles = FindRectangles(lines);
        // Each rectangle gave four lines, and their number must come back exactly. The model below
        // is handed these same rectangles, so it checks only how they are shared out among the
        // labels.
        ASSERT_EQ(rectangles.size(), lines.size() / 4);
        std::vector<SleeveSpot> got = PlaceSleeves(labels, circles, rectangles, {});
        std::vector<SleeveSpot> want = Model(labels, circles, rectangles);
        // Both results hold one spot per label in the labels' order, so they are compared index by
        // index.
        for (size_t l = 0; l < labels.size(); ++l) {
            EXPECT_EQ(got[l].source, want[l].source) << "floor " << floor << ", label " << l;
            EXPECT_NEAR(got[l].centre.x, want[l].centre.x, 1e-6) << "floor " << floor << ", label " << l;
            EXPECT_NEAR(got[l].centre.y, want[l].centre.y, 1e-6) << "floor " << floor << ", label " << l;
            EXPECT_NEAR(got[l].drawn_diameter, want[l].drawn_diameter, 1e-6) << "floor " << floor << ", label " << l;
        }
    }
}

TEST(DiscIndex, VisitsEveryDiscWithinReachOnce) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> place(-5000, 5000);
    // The mean radius is 100 with a long tail, so a few discs are far larger than the rest.
    std::exponential_distribution<double> radius(0.01);
    std::vector<Disc> discs;
    for (int i = 0; i < 2000; ++i) discs.push_back({place(random), place(random), radius(random)});
    discs.push_back({NAN, 0, 1});  // never found
    DiscIndex index(discs, 50);
    for (int q = 0; q < 300; ++q) {
        // Every third query has a reach of 0 and must still find the discs that cover the point
        // itself.
        const double x = place(random), y = place(random), reach = radius(random) * (q % 3);
        std::vector<int> seen(discs.size());
        index.Near(x, y, reach, [&](size_t i) { ++seen[i]; });
        for (size_t i = 0; i < discs.size(); ++i) {
            // No disc may be visited twice, near or far. One beyond the reach may be visited once,
            // so a caller has to measure the distance itself.
            EXPECT_LE(seen[i], 1);
            // The reach is measured to the disc's edge, so its radius is added. The disc with a
            // NaN centre makes this comparison false and is never required.
            if (std::hypot(discs[i].x - x, discs[i].y - y) <= reach + discs[i].r) {
                EXPECT_EQ(seen[i], 1) << i;
            }
        }
    }
}

}  // namespace
}  // namespace brenvik::sleeve_list
