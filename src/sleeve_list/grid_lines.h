// The grid lines (通り芯) of a drawing: named chain lines along its axes; and each sleeve's place
// on them, as a sleeve list for setting out gives it (X2 +1800, Y1 -500).
//
// Brenvik's conventions, where a drafter might expect others:
// - The offset's sign follows the drawing's axes, not the grid's numbering: plus is to the right
//   of a line of constant x and above a line of constant y, whichever way the names count.
// - A grid line places sleeves past its drawn ends by a bay: the median spacing of the named
//   lines across it (for a line of constant x, of those of constant y; where that direction has
//   fewer than two places, its own direction's). A sleeve farther out has no line in that
//   direction, so that the grid of one building never places the sleeves of the next.
// - Offsets are rounded to the millimetre, halves to the even neighbour.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/drawn.h"

namespace brenvik::sleeve_list {

// A text of the selection as the grid reads it.
struct GridText {
    exchange::TextBox box;
    std::u16string_view text;
    bool sleeve_text = false;  // a label or a sleeve number: names a grid line only in a bubble
};

struct GridLine {
    std::u16string name;
    bool constant_x = false;  // runs along y: its place is an x
    double at = 0;            // its x (or y)
    double from = 0, to = 0;  // its extent along its run, from < to
    size_t line = 0;          // the drawn line's index
};

struct Grid {
    std::vector<GridLine> lines;  // those of constant x by x, then those of constant y by y
    size_t first_constant_y = 0;
    std::vector<bool> bubbles;    // one per circle: holds the name of a grid line
    // How far past its ends a grid line still places a sleeve: a bay of the grid across it (for a
    // line of constant x, the usual spacing of the lines of constant y).
    double margin_constant_x = 0, margin_constant_y = 0;
};

// The name a text gives a grid line: the text narrowed, without blanks around it, of 1 to 4
// characters ("X1", "Y3", "A", "1", "X2a").
std::optional<std::u16string> GridName(std::u16string_view text);

// Finds the grid lines: straight lines of a chain line type within half a degree of the x or y
// axis that have a name. The name is the one in a circle (the bubble) that the line's start or
// else its end touches or lies within, the text whose box centre stands nearest to the circle's
// centre; or, without a bubble, the text nearest to either end within two of its own heights
// that is no label, no sleeve number and no figure of three digits or more (a dimension). Ties go
// to the first in the host's order.
Grid FindGrid(std::span<const exchange::DrawnLine> lines, std::span<const exchange::DrawnCircle> circles,
              std::span<const GridText> texts);

// A sleeve's place from one grid line: the line (nullptr for none) and the sleeve's offset from
// it, its x minus the line's x (or its y minus the line's y), rounded to the millimetre.
struct GridOffset {
    const GridLine* line = nullptr;
    double offset = 0;
};

struct GridPlace {
    GridOffset x, y;
};

// The nearest grid line of constant x whose extent, widened by its margin, reaches the point, and
// likewise of constant y; on equal distance the first drawn.
GridPlace PlaceOnGrid(const Grid& grid, exchange::PlanPoint at);

}  // namespace brenvik::sleeve_list
