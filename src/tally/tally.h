// The tally of sleeve labels: how many sleeves of each diameter, pipe length and pipe type.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "exchange/jwc_temp.h"
#include "text/steps.h"

namespace brenvik::tally {

// One group of equal labels, as the table and the CSV show it.
struct TallyRow {
    std::u16string diameter;  // "φ100", narrowed as the label reader reads it
    std::u16string length;    // the pipe length as a number's text, "245"
    std::u16string type;      // "(R)"
    int64_t count = 0;
    bool operator==(const TallyRow&) const = default;
};

struct Tally {
    std::vector<TallyRow> rows;            // ordered: diameter, pipe length, pipe type
    int64_t counted = 0;                   // texts that were labels; the sum of the counts
    std::vector<std::u16string> not_labels;  // the other texts, in the order the host gave them
    int64_t numbers = 0;                   // texts that were sleeve numbers ("S-3")
};

// Reads every text as a drawn label (sleeve/drawn_label.h) and counts the labels by diameter text,
// pipe length (as a number) and pipe type text; Φ counts as φ. Rows go by diameter and pipe
// length as numbers, then by pipe type: the ten standard types in their standard order, then
// every other type in text order, so that the same selection always gives the same table. A
// text counts only when its diameter and pipe length are plain numbers ("φ100", "245"). Sleeve
// numbers ("S-3") are counted apart; every other text is kept among the texts that are no label,
// so that a user can find it.
Tally CountLabels(std::span<const std::u16string> texts);
// The same for every text of a selection, read from its bytes where they allow it, else decoded
// in turn into one buffer; `steps` is told how far the count has come.
Tally CountLabels(const exchange::Selection& selection, const text::Steps& steps = {});

// The same count taking the texts as a selection's reading hands them over (Selection::taker), in
// the host's order: no label is kept, only the texts that are no label.
class LabelCounter final : public exchange::TextTaker {
public:
    LabelCounter();
    ~LabelCounter();
    LabelCounter(const LabelCounter&) = delete;
    LabelCounter& operator=(const LabelCounter&) = delete;

    void Take(std::string_view bytes) override;
    void Take(std::u16string_view characters) override;
    // The tally of every text taken; the counter starts again empty.
    Tally Finish();

private:
    class Groups;
    std::unique_ptr<Groups> groups_;
};

}  // namespace brenvik::tally
