// Each label's sleeve as the drafter drew it: a circle or a rectangle of the label's size beside
// the label, whose centre is the sleeve's place on the floor.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "exchange/drawn.h"

namespace brenvik::sleeve_list {

// Where a sleeve's centre was taken from.
enum class CentreSource : uint8_t {
    Label,      // "注記": no shape beside the label; its start point
    Circle,     // "円"
    Rectangle,  // "矩形"
};

// Four drawn lines that close a rectangle: its corners in order around it.
struct DrawnRectangle {
    std::array<exchange::PlanPoint, 4> corners;
    double short_side = 0;

    exchange::PlanPoint Centre() const;
};

// The middle of a text's box, and how far its corners lie from it.
exchange::PlanPoint BoxCentre(const exchange::TextBox& box);
double HalfDiagonal(const exchange::TextBox& box);

// Ends of lines closer than this meet; a right angle may be off by this much across a side.
inline constexpr double kMeetingDistance = 1;

// Finds every rectangle of four lines at any angle whose ends meet within kMeetingDistance and
// whose sides stand at right angles within it. A point where more than a few line ends meet (a
// hatch, a star of lines) is no rectangle's corner.
std::vector<DrawnRectangle> FindRectangles(std::span<const exchange::DrawnLine> lines);

// What the matching reads of a label: its box and its diameter (φ).
struct LabelSpot {
    exchange::TextBox box;
    double diameter = 0;
};

struct SleeveSpot {
    CentreSource source = CentreSource::Label;
    exchange::PlanPoint centre;   // the shape's centre, or the label's start point
    double drawn_diameter = 0;    // the circle's diameter or the rectangle's short side; 0 for none
};

// Whether a drawn diameter (or short side) fits a label's φ: from 0.8 to 1.3 times it, so that a
// sleeve drawn at its nominal size and one drawn at its pipe's outer diameter both count.
bool SleeveSize(double drawn, double diameter);

// Gives each label the shape of its size whose outline comes nearest to the label's box (the
// whole text, its own height above its baseline along its length, not its start point), within
// five of the label's text heights: pairs are taken nearest first (on equal distance the label
// first in the host's order, then circles before rectangles, each in its order), each shape goes
// to one label, and a label whose nearest shape is taken tries its next. Circles whose centres
// meet are one shape, as are such rectangles: a label takes the largest of them in its range (the
// sleeve, not its pipe). The circles marked in `not_sleeves` (grid bubbles) take no part; it may
// be empty. One spot per label, in the labels' order.
std::vector<SleeveSpot> PlaceSleeves(std::span<const LabelSpot> labels, std::span<const exchange::DrawnCircle> circles,
                                     std::span<const DrawnRectangle> rectangles, const std::vector<bool>& not_sleeves);
// The same of `count` labels made one at a time by label(l), so that a million are not held again,
// each label's spot handed to found(l, spot) where it has a drawn shape: the others' spots are not
// held either.
void PlaceSleeves(size_t count, const std::function<LabelSpot(size_t)>& label, std::span<const exchange::DrawnCircle> circles,
                  std::span<const DrawnRectangle> rectangles, const std::vector<bool>& not_sleeves,
                  const std::function<void(size_t, const SleeveSpot&)>& found);

}  // namespace brenvik::sleeve_list
