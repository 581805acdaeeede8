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

// Reads a plain decimal in ASCII from `p` on, as the host writes coordinates: an optional minus,
// then 1 to 15 digits with at most one point among or around them ("-12000.5", "5.", ".25"),
// stopping at the first byte that cannot continue it. The value is the one Val gives for the
// bytes read. Returns where reading stopped, or nullptr when no such number stands there (a plus,
// a blank, more digits): then only Val reads it. A byte-wise fast path for the host's files.
const char* ReadPlainDecimal(const char* p, const char* end, double& value);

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
