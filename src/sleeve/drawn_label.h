// Labels and sleeve numbers as drafters type them into a drawing, read for the tally and the list:
// φ100x245(R)FL+2500芯(-600) with blanks before it and between its parts ("(R) FL+2500 芯(-600)"),
// x, X, × or Ｘ before the pipe length, Φ for φ, ＦＬ＋ or FL＋, the brackets and 芯 required. The
// dialog reads a selected label its own way (label_parser.h), which stays as strict as the label
// it writes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sleeve/label_parser.h"

namespace brenvik::sleeve {

// Reads a text of the drawing as a label, full-width forms narrowed: "φ", a diameter and a pipe
// length of plain numbers (digits with an optional fraction), the pipe type in brackets without
// a control character (it would start a new line or command in the host's files), "FL+", the
// centre height, "芯" and the centre depth in brackets. The parts come as the dialog's reading
// gives them: "φ100", "245", "(R)", "2500", "-600"; Φ reads as φ. Nothing for any other text.
std::optional<LabelParts> ReadDrawnLabel(std::u16string_view text);

// A label's parts in the bytes of the host's file (code page 932).
struct LabelBytes {
    std::string_view diameter;  // the digits after φ, "100"
    std::string_view length;    // "245"
    std::string_view type;      // between the brackets, "R"
    std::string_view height;    // after "FL+", "2500"
    std::string_view depth;     // in the last brackets, "-600"
};

// Reads a text's bytes as ReadDrawnLabel reads its characters, without converting them, where
// every character is plain: ASCII, φ, Φ, 芯, ×, the ideographic space and, in the pipe type,
// characters that narrowing leaves as they are (kanji, half-width katakana). False for any other
// text, whose characters then decide: a label with full-width digits reads through ReadDrawnLabel.
bool ReadDrawnLabelBytes(std::string_view bytes, LabelBytes& parts);

// The largest sleeve number read, of 15 digits: larger ones could not be counted on without
// losing digits.
inline constexpr int64_t kLargestSleeveNumber = 999'999'999'999'999;

// The number of a sleeve number "S-3" (full-width forms narrowed, leading zeros allowed): 1 to
// kLargestSleeveNumber; nothing for any other text.
std::optional<int64_t> ReadSleeveNumber(std::u16string_view text);
// Reads bytes that are all ASCII as ReadSleeveNumber reads their text: true, with the number or
// nothing. False for any other bytes, whose characters then decide.
bool ReadSleeveNumberBytes(std::string_view bytes, std::optional<int64_t>& number);

}  // namespace brenvik::sleeve
