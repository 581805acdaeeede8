// The sleeve list: every label of a selection with its number, its nearest neighbour and whether
// the two keep the spacing that holes through an RC beam need.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/drawn.h"
#include "exchange/jwc_temp.h"
#include "sleeve/drawn_label.h"
#include "sleeve_list/drawn_sleeves.h"
#include "sleeve_list/measure.h"
#include "text/steps.h"

namespace brenvik::sleeve_list {

// The largest start-point coordinate, text length or height, centre height or diameter a listed
// label may have (a million kilometres at full size). Beyond it no drawing stands, and the numbers
// drawn beside a label would leave what the host writes as plain numbers.
inline constexpr double kLargestValue = 1e12;

// The largest sleeve number: the list reads numbers of up to 15 digits, and gives none past them.
inline constexpr int64_t kLargestNumber = sleeve::kLargestSleeveNumber;

enum class Verdict : uint8_t {
    Ok,
    TooClose,         // "間隔不足": nearer to its neighbour than the required spacing
    DuplicateNumber,  // "番号重複": another label has the same number
};

// A sleeve's distance from a grid line: sleeve minus line, in whole millimetres. Packed to 12
// bytes, as a row holds two.
#pragma pack(push, 4)
struct GridMark {
    int32_t name = -1;  // in SleeveList::grid_names; -1: no grid line of this direction reaches it
    double offset = 0;
};
#pragma pack(pop)
static_assert(sizeof(GridMark) == 12);

// A listed label. A floor may hold a million of them: the texts that many labels share (the
// diameter, the pipe type) stand once in the list, each row holding their place there, its start
// point stands in its box, and the fields stand in an order that leaves no gaps between them.
struct Sleeve {
    static constexpr uint32_t kNone = UINT32_MAX;

    int64_t number = 0;          // as drawn, or as it would be drawn
    // Where the sleeve stands: the centre of its drawn circle or rectangle, or else the label's
    // start point; what spacing it needs, and its place on the grid.
    double centre_x = 0, centre_y = 0;
    double drawn_diameter = 0;   // the circle's diameter or the rectangle's short side; 0 for none
    GridMark grid_x, grid_y;     // from the nearest grid line of constant x, and of constant y
    uint32_t neighbour = kNone;  // the row of the other label with the smallest D / R; kNone for none
    uint32_t diameter = 0;       // its text in SleeveList::diameters
    uint32_t type = 0;           // its text in SleeveList::types
    uint32_t state = 0;          // the state it was drawn in (exchange::Selection::states)
    uint32_t reading = 0;        // its place in reading order
    uint32_t label = 0;          // its place among the labels in the host's order: its box's in SleeveList::boxes
    // Where its new number goes, in SleeveList::places; kNoPlace while it has none to draw, or no
    // place qualifies.
    uint32_t place = kNoPlace;
    Measure length;              // the pipe length
    Measure height;              // the centre height above the lower floor level (FL+)
    Measure depth;               // the centre depth below the upper floor level
    CentreSource source = CentreSource::Label;
    bool number_drawn = false;   // the selection holds its number already
    Verdict verdict = Verdict::Ok;

    static constexpr uint32_t kNoPlace = UINT32_MAX;
    bool HasNeighbour() const { return neighbour != kNone; }
};

class LabelBoxes;

struct SleeveList {
    std::vector<Sleeve> rows;                 // by number, then reading order
    std::vector<std::u16string> not_labels;  // the other texts, in the host's order
    int64_t too_close = 0;                    // rows whose verdict is 間隔不足
    std::vector<std::u16string> diameters;   // "φ100", each once
    std::vector<double> diameter_values;      // 100: each of them as a number
    std::vector<std::u16string> types;       // "(R)", each once
    std::vector<int64_t> numbers;             // every sleeve number the selection holds, ascending
    std::vector<std::u16string> grid_names;  // the grid lines' names the rows' marks refer to
    std::vector<exchange::TextBox> places;    // the new numbers' places, of the rows that have one
    // The labels' boxes in the host's order with their reach, as the numbers were found by them:
    // the places of new numbers are found by them too.
    std::shared_ptr<const LabelBoxes> boxes;
    std::vector<uint32_t> label_texts;        // each label's place among the selected texts, in the host's order
    std::vector<double> measures;             // the lengths and heights a float does not hold exactly

    // Keeps a length or height for a row.
    Measure Keep(double value);
    double Value(Measure m) const;
    double Length(const Sleeve& row) const { return Value(row.length); }
    double Height(const Sleeve& row) const { return Value(row.height); }
    double Depth(const Sleeve& row) const { return Value(row.depth); }
    // The label's start point.
    double X(const Sleeve& row) const;
    double Y(const Sleeve& row) const;

    // Some label has no number in the drawing yet.
    bool CanNumber() const;
    // How many labels have no number in the drawing yet.
    size_t NewCount() const;
    std::u16string_view Diameter(const Sleeve& row) const { return diameters[row.diameter]; }
    double DiameterValue(const Sleeve& row) const { return diameter_values[row.diameter]; }
    // The diameter the spacing takes: the label's φ, or the drawn sleeve where it is larger.
    double SpacingDiameter(const Sleeve& row) const { return std::max(DiameterValue(row), row.drawn_diameter); }
    // D, the centre distance to the row's neighbour, and R, the spacing the pair needs,
    // 1.5 × (dᵢ + dⱼ): made from the two rows, not held by each; 0 without a neighbour.
    double Distance(const Sleeve& row) const;
    double Required(const Sleeve& row) const;
    std::u16string_view Type(const Sleeve& row) const { return types[row.type]; }
    // Where the row's new number goes; nullptr for none.
    const exchange::TextBox* Place(const Sleeve& row) const {
        return row.place < places.size() ? &places[row.place] : nullptr;
    }
};

// A number's reach: it belongs to a label whose box comes nearer to its own box than this many of
// the label's own text heights.
inline constexpr double kNumberReach = 2;

// Reads the selected texts as labels and sleeve numbers ("S-3"), each with its box, and gives
// every label its number: the smallest of the numbers that belong to it (a number belongs to the
// label whose box is nearest to its own, within the label's reach; on equal distance the nearer
// start point, then the first in the host's order), or a new one in reading order after the
// highest number anywhere in the selection, so that no new number repeats one already drawn.
// Finds each label's sleeve as drawn (drawn_sleeves.h) and its place on the grid lines
// (grid_lines.h), and each sleeve's neighbour through a tree of the sleeves' centres.
// `steps` is told how far the work has come.
SleeveList BuildSleeveList(const exchange::Selection& selection, const text::Steps& steps = {});
// The same but for the new numbers, the rows' order, the neighbours and the verdicts, which
// NumberNewLabels(list, std::nullopt) gives: the selection's texts may be let go of before that.
// characters_done() is called as soon as the texts' characters are no longer needed, before the
// labels' boxes are made (the window lets go of them there).
SleeveList ReadSleeveList(const exchange::Selection& selection, const text::Steps& steps = {},
                          const std::function<void()>& characters_done = nullptr);

// Numbers the labels without a drawn number anew, in reading order from `first`, or after the
// highest number of the selection when nothing; the rows are put in order again, with their
// neighbours and verdicts. The places of the new numbers are left to be found again.
void NumberNewLabels(SleeveList& list, std::optional<int64_t> first);

}  // namespace brenvik::sleeve_list
