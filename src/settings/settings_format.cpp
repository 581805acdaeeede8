// Number lines written as the settings file has always held them, and the loader's strict reads.
#include "settings/settings_format.h"

#include <charconv>

#include "text/number.h"
#include "text/split.h"

namespace brenvik::settings {
namespace {

bool Digit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A decimal number standing alone between blanks (sign, digits, fraction, exponent), in the
// form from_chars reads; nothing when the text is no such number.
std::optional<std::string> DecimalNumber(std::u16string_view text) {
    size_t i = 0;
    size_t end = text.size();
    while (i < end && text[i] == u' ') ++i;
    while (end > i && text[end - 1] == u' ') --end;
    std::string number;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) number.push_back(static_cast<char>(text[i++]));
    bool any_digit = false;
    for (; i < end && Digit(text[i]); ++i, any_digit = true) number.push_back(static_cast<char>(text[i]));
    if (i < end && text[i] == u'.') {
        number.push_back('.');
        for (++i; i < end && Digit(text[i]); ++i, any_digit = true) number.push_back(static_cast<char>(text[i]));
    }
    if (!any_digit) return std::nullopt;
    if (i < end && (text[i] == u'E' || text[i] == u'e')) {
        number.push_back('e');
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-')) {
            number.push_back(static_cast<char>(text[i++]));
        }
        bool exponent_digit = false;
        for (; i < end && Digit(text[i]); ++i, exponent_digit = true) number.push_back(static_cast<char>(text[i]));
        if (!exponent_digit) return std::nullopt;
    }
    if (i != end) return std::nullopt;
    if (number.front() == '+') number.erase(0, 1);  // from_chars takes no plus sign
    return number;
}

std::optional<double> DecimalValue(std::u16string_view text) {
    std::optional<std::string> number = DecimalNumber(text);
    if (!number) return std::nullopt;
    double value = 0;
    auto [ptr, ec] = std::from_chars(number->data(), number->data() + number->size(), value);
    // A number beyond the range of a double (1E+999, or 1E-999 that would round to 0) fits
    // no setting: it counts as no number.
    if (ec != std::errc()) return std::nullopt;
    return value;
}

}  // namespace

std::u16string NumberLine(long long value) {
    std::u16string digits = text::IntText(value);
    return (value >= 0 ? u" " : u"") + digits + u" ";
}

std::u16string EntryLine(std::u16string_view entry) { return text::WithoutControls(entry); }

std::optional<int32_t> IntegerValue(std::u16string_view text) {
    std::optional<double> value = DecimalValue(text);
    if (!value) return std::nullopt;
    return text::ToInt32(*value);
}

bool HoldsNumber(std::u16string_view text) { return DecimalNumber(text).has_value(); }

std::optional<int16_t> CountValue(std::u16string_view line) {
    if (!HoldsNumber(line)) return std::nullopt;
    std::optional<int16_t> count = text::ToInt16(text::Val(line));
    if (!count || *count < 0) return std::nullopt;
    return count;
}

std::optional<bool> TruthValue(std::u16string_view text) {
    if (text == u"True") return true;
    if (text == u"False") return false;
    std::optional<double> value = DecimalValue(text);
    if (!value) return std::nullopt;
    return *value != 0;
}

}  // namespace brenvik::settings
