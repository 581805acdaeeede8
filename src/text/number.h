// Numbers in the dialog's texts: reading a value, writing one back, rounding and narrowing to integers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/words.h"

namespace brenvik::text {

// Reads the text as a decimal number from its start. Blanks, tabs and line feeds are skipped
// wherever they stand, "&h" reads hexadecimal, "E" starts an exponent, and reading stops at the
// first character that cannot continue the number. A text without a number reads 0; a number
// beyond the double range reads as the largest double of its sign.
double Val(std::u16string_view text);

namespace detail {

inline constexpr uint64_t kDigitScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// Every integer of 15 digits is exact, and so is every power of ten up to 1e15: the one division
// rounds as reading the decimal does.
inline double ExactDecimal(uint64_t mantissa, int fraction, bool negative) {
    static constexpr double kPowers[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    const double v = static_cast<double>(static_cast<int64_t>(mantissa)) / kPowers[fraction];  // signed: one conversion
    return negative ? -v : v;
}

// ReadPlainDecimal past its minus, for any other shape: a run of digits at a time.
const char* ReadDecimalByWords(const char* p, const char* end, bool negative, double& value);

}  // namespace detail

// Reads a plain decimal in ASCII from `p` on, as the host writes coordinates: an optional minus,
// then 1 to 15 digits with at most one point among or around them ("-12000.5", "5.", ".25"),
// stopping at the first byte that cannot continue it. The value is the one Val gives for the
// bytes read. Returns where reading stopped, or nullptr when no such number stands there (a plus,
// a blank, more digits): then only Val reads it. A fast path for the host's files, inline so that
// a line's two coordinates cost no call.
inline const char* ReadPlainDecimal(const char* p, const char* end, double& value) {
    const bool negative = p < end && *p == '-';
    if (negative) ++p;
    if (p >= end) return nullptr;
    // The host's coordinates, fewer than 8 digits before the point: the digits without the point
    // in two words, at fixed places whatever their count (the loop behind branches on it). Past
    // the end the words hold zero bytes, which no digit continues.
    const uint64_t first = LoadWord(p, end);
    const int whole = LeadingDigits(first);
    if (whole < 8) {
        if (p + whole == end || p[whole] != '.') {
            if (whole == 0) return nullptr;
            value = detail::ExactDecimal(DigitsValue(first, whole), 0, negative);
            return p + whole;
        }
        const char* const after = p + whole + 1;
        const uint64_t low = (first & ((uint64_t{1} << (8 * whole)) - 1)) | ((after < end ? LoadWord(after, end) : 0) << (8 * whole));
        const uint64_t high = p + 9 < end ? LoadWord(p + 9, end) : 0;
        const int in_low = LeadingDigits(low);
        const int digits = in_low == 8 ? 8 + LeadingDigits(high) : in_low;
        if (digits == 0 || digits > 15) return nullptr;
        const uint64_t mantissa = digits > 8 ? DigitsValue(low, 8) * detail::kDigitScale[digits - 8] + DigitsValue(high, digits - 8)
                                             : DigitsValue(low, digits);
        value = detail::ExactDecimal(mantissa, digits - whole, negative);
        return p + digits + 1;
    }
    return detail::ReadDecimalByWords(p, end, negative, value);
}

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
