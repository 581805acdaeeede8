// What a range selection of the whole drawing brings besides texts: each text's box, straight
// lines with their line type, circles; and the plan distances the sleeve list measures between
// them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

namespace brenvik::exchange {

struct PlanPoint {
    double x = 0;
    double y = 0;
};

// An upright rectangle in plan.
struct PlanBounds {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// A text's box: a rectangle from its start point, `length` along the unit direction (ux, uy) of
// its line of characters, and across it (the direction turned a quarter anticlockwise) from
// `across` to `across + height`. A horizontal-script text ("ch") stands on its baseline:
// `across` is 0. A vertical-script text ("cv") sets its characters one after the other along its
// direction, each upright across it, and its start point stands on the middle of that column:
// `across` is half its height below 0, so the box reaches half a height to either side of the line
// through the start point. The box is the text's own, whatever the host's current text type.
struct TextBox {
    double x = 0, y = 0;    // the start point
    double ux = 1, uy = 0;  // the direction, of length 1
    double length = 0;      // along the direction; 0 for an empty text
    double height = 0;      // the text's own height in drawing units
    double across = 0;      // where the box starts across the direction
    bool vertical = false;  // a vertical-script text ("cv")

    // The box of a text line "ch x y dx dy" or "cv …" (`vertical`) of that height: (dx, dy) is the
    // direction times the length. Without a direction (both 0, or not finite) the text runs along x
    // and has no length.
    static TextBox Of(double x, double y, double dx, double dy, double height, bool vertical);

    // The four corners, anticlockwise from the start of the box's lower side.
    std::array<PlanPoint, 4> Corners() const;
    // The smallest upright rectangle that holds the box.
    PlanBounds Bounds() const;
    // Whether its sides run along x and y, as most texts of a drawing do: then it is its bounds.
    bool Upright() const { return (uy == 0 && std::abs(ux) == 1) || (ux == 0 && std::abs(uy) == 1); }
};

// A straight line as the host drew it, with the line type ("lt") in force before it.
struct DrawnLine {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int line_type = 1;
};

// Chain lines (一点鎖線), the line types of grid lines: 5, 6, 11 to 13 and 16.
constexpr bool ChainLineType(int line_type) {
    return line_type == 5 || line_type == 6 || (line_type >= 11 && line_type <= 13) || line_type == 16;
}

// A full circle ("ci x y r", or an arc of the whole turn with flattening 1).
struct DrawnCircle {
    double x = 0, y = 0, r = 0;
};

double Distance(PlanPoint a, PlanPoint b);
// From a point to the segment a–b.
double Distance(PlanPoint p, PlanPoint a, PlanPoint b);
// From a point to the box: 0 inside it.
double Distance(const TextBox& box, PlanPoint p);
// From the segment a–b to the box: 0 where they meet.
double Distance(const TextBox& box, PlanPoint a, PlanPoint b);
// Between two boxes: 0 where they overlap; NaN for a box without a place.
double Distance(const TextBox& a, const TextBox& b);
// Between two upright rectangles: 0 where they overlap. Two upright boxes of a place are as far
// apart as their bounds.
double Distance(const PlanBounds& a, const PlanBounds& b);
// From the box to the circle's outline: 0 where the outline crosses the box.
double Distance(const TextBox& box, const DrawnCircle& c);

}  // namespace brenvik::exchange
