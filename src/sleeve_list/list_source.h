// What the host hands the sleeve list: the header and the range selection: texts, lines, circles.
#pragma once

#include "exchange/jwc_temp.h"

namespace brenvik::sleeve_list {

using ListSource = exchange::HostSelection;
using SourceResult = exchange::HostSelectionResult;

// The longest line other than a grid line that the list keeps, in the drawing's millimetres: the
// side of a sleeve drawn as a rectangle is its diameter or the beam's width, and no RC beam that
// a sleeve passes through is this wide, nor a sleeve through one this large. A bound of its own,
// not one from the labels' diameters: the host writes the lines before the texts as often as
// after them, and a φ50 sleeve across a 600 beam is twelve diameters long.
inline constexpr double kLongestSleeveSide = 5000;

// Reads the interchange file's bytes held in memory (tests, the fuzzer, the benchmarks).
inline SourceResult ReadListSource(std::string_view bytes) { return exchange::ReadHostSelection(bytes, kLongestSleeveSide); }

// Reads "jwc_temp.txt" of the working folder in one pass; `steps` is told how much of it has been read.
inline SourceResult ReadListSourceFile(const text::Steps& steps = {}) {
    return exchange::ReadHostSelectionFile(kLongestSleeveSide, steps);
}

}  // namespace brenvik::sleeve_list
