// The sleeve list: every label of a selection with its number, its nearest neighbour and whether
// the two keep the spacing that holes through an RC beam need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jwc_temp.h"
#include "text/steps.h"

namespace brenvik::sleeve_list {

// The largest start-point coordinate, centre height or diameter a listed label may have (a
// million kilometres at full size). Beyond it no drawing stands, and the numbers drawn 1.5 text
// heights above a label would leave what the host writes as plain numbers.
inline constexpr double kLargestValue = 1e12;

// The largest sleeve number: larger ones could not be counted on without losing digits.
inline constexpr int64_t kLargestNumber = 999'999'999'999'999;

enum class Verdict : uint8_t {
    Ok,
    TooClose,         // "間隔不足": nearer to its neighbour than the required spacing
    DuplicateNumber,  // "番号重複": another label has the same number
};

// A listed label. A floor may hold a million of them: the texts that many labels share (the
// diameter, the pipe type) stand once in the list, each row holding their place there.
struct Sleeve {
    int64_t number = 0;          // as drawn, or as it would be drawn
    double x = 0, y = 0;         // the label's start point
    double diameter_value = 0;
    double length = 0;           // the pipe length
    double height = 0;           // the centre height above the lower floor level (FL+)
    double depth = 0;            // the centre depth below the upper floor level
    double distance = 0;         // D: the centre distance to the neighbour
    double required = 0;         // R: the spacing the pair needs, 1.5 × (dᵢ + dⱼ)
    std::optional<uint32_t> neighbour;  // the row of the other label with the smallest D / R
    uint32_t diameter = 0;       // its text in SleeveList::diameters
    uint32_t type = 0;           // its text in SleeveList::types
    bool number_drawn = false;   // the selection holds its number already
    Verdict verdict = Verdict::Ok;
};

struct SleeveList {
    std::vector<Sleeve> rows;                 // by number, then reading order
    std::vector<std::u16string> not_labels;  // the other texts, in the host's order
    int64_t too_close = 0;                    // rows whose verdict is 間隔不足
    std::vector<std::u16string> diameters;   // "φ100", each once
    std::vector<std::u16string> types;       // "(R)", each once

    // Some label has no number in the drawing yet.
    bool CanNumber() const;
    std::u16string_view Diameter(const Sleeve& row) const { return diameters[row.diameter]; }
    std::u16string_view Type(const Sleeve& row) const { return types[row.type]; }
};

// Reads the selected texts as labels and sleeve numbers ("S-3"), gives every label its number
// (the smallest of the numbers nearest to it within 3 text heights, or a new one in reading order
// after the highest number anywhere in the selection, so that no new number repeats one already
// drawn) and finds each label's neighbour through a grid over the start points. `text_height` is
// the host's current text height in the drawing's units; 0 when unknown. `steps` is told how far
// the work has come.
SleeveList BuildSleeveList(const exchange::Selection& selection, double text_height, const text::Steps& steps = {});

}  // namespace brenvik::sleeve_list
