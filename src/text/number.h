// Numbers in the dialog's texts: reading a value, writing one back, rounding and narrowing to integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brenvik::text {

// Reads the text as a decimal number from its start. Blanks, tabs and line feeds are skipped
// wherever they stand, "&h" reads hexadecimal, "E" starts an exponent, and reading stops at the
// first character that cannot continue the number. A text without a number reads 0; a number
// beyond the double range reads as the largest double of its sign.
double Val(std::u16string_view text);

// Writes the number with at most 15 significant digits, no leading blank, no trailing zeros
// or point (245, 4785, 12.5, -100); very large or small magnitudes take the exponent form 1E+15.
std::u16string NumberText(double value);

// Rounds to the nearest whole number, halves to the even neighbour.
double RoundHalfEven(double value);

// Rounds half to even and narrows; nothing when the result does not fit.
std::optional<int16_t> ToInt16(double value);
std::optional<int32_t> ToInt32(double value);

// Decimal digits of an integer, for texts such as entry labels.
std::u16string IntText(long long value);

}  // namespace brenvik::text
