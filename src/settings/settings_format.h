// The lines of the settings file brenvik_int.dat: number lines, integers and truth values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brenvik::settings {

inline constexpr const char* kSettingsFileName = "brenvik_int.dat";
inline constexpr std::u16string_view kSettingsMark = u"brenvik_int";

// A count or an item data as the file holds it: " 9 ", " 250 ", "-5 ".
std::u16string NumberLine(long long value);

// A list entry as its line holds it: without control characters, so that a line break inside
// an entry (taken from a label or set from code) cannot shift the file's lines.
std::u16string EntryLine(std::u16string_view entry);

// The text as a decimal number between optional blanks, rounded half to even; nothing when
// it is no number (an empty text included) or does not fit into 32 bits.
std::optional<int32_t> IntegerValue(std::u16string_view text);

// True when the text is a decimal number between optional blanks, whether or not it fits
// (1E999, 2147483648): what a number line holds, as a person may write it.
bool HoldsNumber(std::u16string_view text);

// A count line: its numeric value, rounded half to even; nothing when it is no number or the
// count is negative or beyond 32,767 (a list's reach).
std::optional<int16_t> CountValue(std::u16string_view line);

// "True", "False", or a number (true unless 0); nothing for any other text.
std::optional<bool> TruthValue(std::u16string_view text);

}  // namespace brenvik::settings
