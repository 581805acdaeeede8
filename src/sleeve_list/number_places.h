// Where a label's new number goes: a place from which the list reads it back as that label's, on
// no other text, whatever the host's current text type.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "exchange/jwc_temp.h"
#include "sleeve_list/box_search.h"
#include "sleeve_list/sleeve_list.h"

namespace brenvik::sleeve_list {

// How much nearer to its own label than to any other a new number stands, and how far it keeps
// from every other text, in the label's text heights: far beyond the host's rounding.
inline constexpr double kPlaceMargin = 0.05;

// A coordinate of a new number is written to a ten-thousandth of a drawing unit, and the number
// is placed by what is written.
double WrittenCoordinate(double v);

class NumberPlaces {
public:
    // The boxes of the selection's texts, `list` being built from the same selection;
    // texts_done() is called as soon as the selection's texts are no longer needed, before the
    // search of the other texts' boxes is made (the window lets go of them there).
    NumberPlaces(const exchange::Selection& selection, const SleeveList& list,
                 const std::function<void()>& texts_done = nullptr);

    // Gives each label without a drawn number the place of its new number in its own text type,
    // direction and size (`Sleeve::place`): the first that qualifies of before the label's
    // start on its baseline, after its end, above its start and below it, half a text height
    // away or a quarter. A place qualifies when the number's box is nearer to its label than to any
    // other label by kPlaceMargin of the label's height, well within its reach, and lies on no
    // other text, nor on a new number placed before it. A label whose text type the host's lines
    // do not size, or for which no place qualifies, gets none.
    void Place(SleeveList& list, const exchange::JwcTempData& host, const exchange::Selection& selection);

private:
    std::shared_ptr<const LabelBoxes> labels_;  // the labels' boxes in the host's order, with their reach
    ClearBoxes others_;                    // every other text, then the new numbers placed
    Around labels_around_, others_around_;  // about a label's places, kept for their room
};

// The list of the host's selection with the places of its new numbers, as the window first shows it.
SleeveList PlacedList(const exchange::HostSelection& source);

}  // namespace brenvik::sleeve_list
