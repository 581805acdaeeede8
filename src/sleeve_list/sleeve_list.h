// The sleeve list: every label of a selection with its number, its nearest neighbour and whether
// the two keep the spacing that holes through an RC beam need.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exchange/jwc_temp.h"
#include "sleeve/drawn_label.h"

namespace brenvik::sleeve_list {

// The largest start-point coordinate, centre height or diameter a listed label may have (a
// million kilometres at full size). Beyond it no drawing stands, and the numbers drawn 1.5 text
// heights above a label would leave what the host writes as plain numbers.
inline constexpr double kLargestValue = 1e12;

// The largest sleeve number: larger ones could not be counted on without losing digits.
inline constexpr int64_t kLargestNumber = sleeve::kLargestSleeveNumber;

enum class Verdict {
    Ok,
    TooClose,         // "間隔不足": nearer to its neighbour than the required spacing
    DuplicateNumber,  // "番号重複": another label has the same number
};

struct Sleeve {
    int64_t number = 0;          // as drawn, or as it would be drawn
    bool number_drawn = false;   // the selection holds its number already
    double x = 0, y = 0;         // the label's start point
    std::u16string diameter;     // "φ100"
    double diameter_value = 0;
    std::u16string length;       // "245", the pipe length as a number's text
    std::u16string type;         // "(R)"
    double height = 0;           // the centre height above the lower floor level (FL+)
    double depth = 0;            // the centre depth below the upper floor level
    std::optional<size_t> neighbour;  // the row of the other label with the smallest D / R
    double distance = 0;         // D: the centre distance to the neighbour
    double required = 0;         // R: the spacing the pair needs, 1.5 × (dᵢ + dⱼ)
    Verdict verdict = Verdict::Ok;
};

struct SleeveList {
    std::vector<Sleeve> rows;                 // by number, then reading order
    std::vector<std::u16string> not_labels;  // the other texts, in the host's order
    int64_t too_close = 0;                    // rows whose verdict is 間隔不足

    // Some label has no number in the drawing yet.
    bool CanNumber() const;
};

// Reads the selected texts as labels and sleeve numbers ("S-3"), gives every label its number
// (the smallest of the numbers nearest to it within 3 text heights, or a new one in reading order
// after the highest number anywhere in the selection, so that no new number repeats one already
// drawn) and finds each label's neighbour through a tree of the sleeves' centres. `text_height` is
// the host's current text height in the drawing's units; 0 when unknown.
SleeveList BuildSleeveList(const exchange::Selection& selection, double text_height);

}  // namespace brenvik::sleeve_list
