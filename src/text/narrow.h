// Full-width to half-width conversion, as the Japanese locale narrows a text.
#pragma once

#include <string>
#include <string_view>

namespace brenvik::text {

// Replaces every full-width character that has a half-width form: U+FF01 to U+FF5E become ASCII,
// the ideographic space a blank, full-width katakana half-width katakana (a voiced kana becoming
// the kana and its sound mark). Kanji, hiragana and all other characters stay.
std::u16string Narrow(std::u16string_view text);

// True for a narrow character whose full-width form differs from it: printable ASCII and
// half-width katakana. Control characters have no full-width form.
bool HasFullWidthForm(char16_t c);

}  // namespace brenvik::text
