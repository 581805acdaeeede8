// How texts become numbers and back, in the one way every part of the dialog shares.
#include "text/number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "text/words.h"

namespace brenvik::text {
namespace {

// A carriage return or an ideographic space is not skipped, so it ends a number.
bool Skipped(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }

// The -1 for any other character is what ends the digit loop in Val.
int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

bool Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The characters of the text with the skipped ones taken out, one at a time.
class Cursor {
public:
    // Skipping here and after each step keeps the position on a character that counts or at the
    // end, so Peek needs no skipping and "1 2" reads as 12.
    explicit Cursor(std::u16string_view s) : s_(s) { Skip(); }
    bool AtEnd() const { return i_ >= s_.size(); }
    // The NUL given at the end is no digit, sign or letter, so the loops in Val stop there without
    // a test of their own.
    char16_t Peek() const { return AtEnd() ? u'\0' : s_[i_]; }
    void Next() {
        ++i_;
        Skip();
    }
    size_t Mark() const { return i_; }
    void Reset(size_t mark) { i_ = mark; }

private:
    void Skip() {
        while (i_ < s_.size() && Skipped(s_[i_])) ++i_;
    }
    std::u16string_view s_;
    size_t i_ = 0;
};

// Reads a run of digits eight at a time into `mantissa`, counting them in `digits`; false past 15
// digits, where the mantissa would no longer be exact.
bool ReadDigits(const char*& p, const char* end, uint64_t& mantissa, int& digits) {
    // Eleven digits take two rounds, of 8 and then 3. A run of exactly eight needs another round
    // to learn whether digits follow.
    for (;;) {
        const uint64_t word = LoadWord(p, end);
        const int count = LeadingDigits(word);
        if (count == 0) return true;
        digits += count;
        // The count runs on from the whole part into the fraction, and leading zeros count too.
        // Fifteen digits stay below 2^53, up to which a double holds every integer.
        if (digits > 15) return false;
        mantissa = mantissa * detail::kDigitScale[count] + DigitsValue(word, count);
        p += count;
        if (count < 8) return true;
    }
}

}  // namespace

// Takes plain digits with an optional point; the sign comes from the caller and an exponent is
// left unread at the returned position. Null means that there was no digit or more than 15, and
// `value` is then untouched. For "12.5" the mantissa is 125 with 3 digits, 2 of them whole, so one
// decimal place goes to ExactDecimal.
const char* detail::ReadDecimalByWords(const char* p, const char* end, bool negative, double& value) {
    uint64_t mantissa = 0;
    int digits = 0;
    if (!ReadDigits(p, end, mantissa, digits)) return nullptr;
    const int whole = digits;
    if (p < end && *p == '.') {
        ++p;
        if (!ReadDigits(p, end, mantissa, digits)) return nullptr;
    }
    if (digits == 0) return nullptr;
    value = ExactDecimal(mantissa, digits - whole, negative);
    return p;
}

// Reads the longest number at the start of the text and ignores what follows: "12abc" gives 12, a
// text without a number 0. The parts are gathered as ASCII for from_chars, and the result is
// always finite.
double Val(std::u16string_view text) {
    Cursor c(text);
    if (c.Peek() == u'&') {
        Cursor hex = c;
        hex.Next();
        if (hex.Peek() != u'h' && hex.Peek() != u'H') return 0;
        hex.Next();
        double v = 0;
        // "&H1F" gives 1 * 16 + 15 = 31. Summing in a double lets long runs lose low digits
        // instead of wrapping round; the next line caps infinity.
        for (int d; (d = HexDigit(hex.Peek())) >= 0; hex.Next()) v = v * 16 + d;
        return std::isfinite(v) ? v : std::numeric_limits<double>::max();
    }
    std::string number;
    bool negative = false;
    // The sign is kept apart because from_chars takes no leading plus; it is applied at the
    // return.
    if (c.Peek() == u'+' || c.Peek() == u'-') {
        negative = c.Peek() == u'-';
        c.Next();
    }
    bool any_digit = false;
    for (; Digit(c.Peek()); c.Next()) {
        number.push_back(static_cast<char>(c.Peek()));
        any_digit = true;
    }
    if (c.Peek() == u'.') {
        number.push_back('.');
        for (c.Next(); Digit(c.Peek()); c.Next()) {
            number.push_back(static_cast<char>(c.Peek()));
            any_digit = true;
        }
    }
    // A sign or a point alone is no number.
    if (!any_digit) return 0;
    if (c.Peek() == u'E' || c.Peek() == u'e') {
        // The exponent counts only when digits follow: "1E" and "1E+" read 1.
        size_t mark = c.Mark();
        std::string exponent = "e";
        c.Next();
        if (c.Peek() == u'+' || c.Peek() == u'-') {
            exponent.push_back(static_cast<char>(c.Peek()));
            c.Next();
        }
        bool exponent_digit = false;
        for (; Digit(c.Peek()); c.Next()) {
            // Thousands of exponent digits change nothing once the value is out of range.
            if (exponent.size() < 12) exponent.push_back(static_cast<char>(c.Peek()));
            exponent_digit = true;
        }
        if (exponent_digit)
            number += exponent;
        else
            c.Reset(mark);
    }
    double v = 0;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
    // from_chars leaves `v` alone when out of range, so the text itself has to tell which way it
    // went: "1e-400" becomes 0, "1e400" the largest double.
    if (ec == std::errc::result_out_of_range) {
        // A fraction such as 0.000…1 or a negative exponent underflows; anything else overflows.
        size_t e = number.find('e');
        bool whole_zero = number.find_first_not_of("0", 0) == number.find_first_of(".e");
        bool tiny = (e != std::string::npos && number[e + 1] == '-') ||
                    (whole_zero && (e == std::string::npos || (number[e + 1] != '+' && !Digit(number[e + 1]))));
        v = tiny ? 0.0 : std::numeric_limits<double>::max();
    }
    return negative ? -v : v;
}

// Fifteen significant digits hide binary rounding noise: 0.1 + 0.2 prints as 0.3. From 1E+15 on
// the exponent form is used. The zero test also catches negative zero, which would print with a
// sign.
std::u16string NumberText(double value) {
    if (std::isnan(value) || value == 0) return u"0";
    if (std::isinf(value)) value = std::copysign(std::numeric_limits<double>::max(), value);
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    std::u16string out;
    for (char* p = buffer; p < end; ++p) out.push_back(*p == 'e' ? u'E' : static_cast<char16_t>(*p));
    return out;
}

// Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Since floor goes downwards, -2.5 has
// floor -3 and a difference of 0.5, and the odd floor moves it to -2.
double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double diff = value - floor;
    if (diff > 0.5) return floor + 1;
    if (diff < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

std::optional<int16_t> ToInt16(double value) {
    double r = RoundHalfEven(value);
    // The range is tested after rounding: 32767.5 rounds to 32768 and gives nothing, while
    // -32768.5 rounds to -32768 and fits. Written as a negated test, it turns NaN away too.
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

std::optional<int32_t> ToInt32(double value) {
    double r = RoundHalfEven(value);
    // Both bounds are exact in a double, and the test must precede the cast, which is undefined
    // for values out of range.
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) return std::nullopt;
    return static_cast<int32_t>(r);
}

std::u16string IntText(long long value) {
    std::string s = std::to_string(value);
    // Only ASCII digits and a minus occur, so widening each char is enough.
    return std::u16string(s.begin(), s.end());
}

}  // namespace brenvik::text
