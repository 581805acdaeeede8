#include "exchange/drawn.h"

#include <gtest/gtest.h>

#include <cmath>

namespace brenvik::exchange {
namespace {

// A label 400 long and 30 high on its baseline from (1000, 1000).
TextBox Label() { return TextBox{.x = 1000, .y = 1000, .length = 400, .height = 30}; }

TEST(Drawn, CornersOfAHorizontalAndATurnedBox) {
    std::array<PlanPoint, 4> c = Label().Corners();
    EXPECT_DOUBLE_EQ(c[1].x, 1400);
    EXPECT_DOUBLE_EQ(c[2].y, 1030);
    // Turned a quarter anticlockwise along a vertical beam: it rises from its start, its height to the left.
    TextBox turned{.x = 0, .y = 0, .ux = 0, .uy = 1, .length = 400, .height = 30};
    c = turned.Corners();
    EXPECT_NEAR(c[1].y, 400, 1e-12);
    EXPECT_NEAR(c[3].x, -30, 1e-12);
}

TEST(Drawn, DistancesToABox) {
    const TextBox box = Label();
    struct Case {
        PlanPoint p;
        double distance;
    } cases[] = {
        {{1200, 1010}, 0},    // inside
        {{1200, 1100}, 70},   // above
        {{900, 1000}, 100},   // before the start, on the baseline
        {{1403, 1034}, 5},    // beyond the upper right corner
    };
    for (const Case& c : cases) EXPECT_NEAR(Distance(box, c.p), c.distance, 1e-9) << c.p.x << ", " << c.p.y;
}

TEST(Drawn, SegmentsBoxesAndCircles) {
    const TextBox box = Label();
    EXPECT_EQ(Distance(box, PlanPoint{1200, 900}, PlanPoint{1200, 1100}), 0);  // crosses it
    EXPECT_NEAR(Distance(box, PlanPoint{900, 900}, PlanPoint{900, 1100}), 100, 1e-9);
    TextBox above = box;
    above.y = 1060;
    EXPECT_NEAR(Distance(box, above), 30, 1e-9);
    EXPECT_TRUE(std::isnan(Distance(box, TextBox{.x = NAN, .y = NAN})));  // a text without a start point
    TextBox inner{.x = 1100, .y = 1010, .length = 10, .height = 5};
    EXPECT_EQ(Distance(box, inner), 0);
    EXPECT_EQ(Distance(inner, box), 0);
    EXPECT_NEAR(Distance(box, DrawnCircle{1200, 1150, 50}), 70, 1e-9);  // outside, below the circle
    EXPECT_EQ(Distance(box, DrawnCircle{1200, 1015, 50}), 0);             // its outline crosses the box
    EXPECT_NEAR(Distance(box, DrawnCircle{1200, 1015, 1000}), 1000 - std::hypot(200, 15), 1e-9);  // box inside
}

// The bounds of a box along x or y are those of its corners.
TEST(Drawn, TheBoundsHoldTheCorners) {
    for (TextBox box : {Label(), TextBox::Of(10, 20, 0, 100, 30, false), TextBox::Of(10, 20, -100, 0, 30, false),
                        TextBox::Of(10, 20, 0, -100, 30, true), TextBox::Of(10, 20, 60, 80, 30, false)}) {
        PlanBounds b = box.Bounds();
        double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (PlanPoint c : box.Corners()) {
            left = std::min(left, c.x), right = std::max(right, c.x);
            bottom = std::min(bottom, c.y), top = std::max(top, c.y);
        }
        EXPECT_DOUBLE_EQ(b.left, left);
        EXPECT_DOUBLE_EQ(b.right, right);
        EXPECT_DOUBLE_EQ(b.bottom, bottom);
        EXPECT_DOUBLE_EQ(b.top, top);
    }
}

// Two boxes keep their distance when both are turned about one point: the upright ones are measured
// by their bounds, the turned ones corner to side.
TEST(Drawn, TheDistanceOfTwoBoxesIsTheSameTurnedOrUpright) {
    struct Case {
        TextBox a, b;
        double distance;
    } cases[] = {
        {Label(), TextBox{.x = 1500, .y = 1000, .length = 100, .height = 30}, 100},                    // beside it
        {Label(), TextBox{.x = 1500, .y = 1100, .length = 100, .height = 30}, std::hypot(100, 70)},  // off a corner
        {Label(), TextBox{.x = 1100, .y = 1010, .length = 100, .height = 30}, 0},                      // overlapping
        {Label(), TextBox{.x = 1000, .y = 1030, .length = 100, .height = 30}, 0},                      // touching
        {Label(), TextBox::Of(1450, 990, 0, 100, 30, false), 20},  // turned, its height to the left
        {Label(), TextBox::Of(1200, 1200, 0, -100, 30, true), 70},  // vertical script, down to 1100
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(Distance(c.a, c.b), c.distance, 1e-9);
        for (double angle : {0.3, 1.0, 2.5}) {
            auto turn = [&](TextBox box) {
                const double cs = std::cos(angle), sn = std::sin(angle);
                const double x = box.x, y = box.y, ux = box.ux, uy = box.uy;
                box.x = x * cs - y * sn, box.y = x * sn + y * cs;
                box.ux = ux * cs - uy * sn, box.uy = ux * sn + uy * cs;
                return box;
            };
            EXPECT_NEAR(Distance(turn(c.a), turn(c.b)), c.distance, 1e-6) << angle;
            EXPECT_NEAR(Distance(turn(c.b), turn(c.a)), c.distance, 1e-6) << angle;
        }
    }
}

}  // namespace
}  // namespace brenvik::exchange
