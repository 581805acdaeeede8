// Splitting a text into fields at a separator, as the host's lines and the label are split, and
// trimming a text of blanks and control characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenvik::text {

// Every single separator ends a field: two adjacent ones give an empty field, a leading one an
// empty first field. An empty text gives no fields.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator);
// The same into `fields`, reusing its entries' storage: splitting line after line allocates
// only when a line has more or longer fields than any before it.
void Split(std::u16string_view text, char16_t separator, std::vector<std::u16string>& fields);

// The text without leading and trailing blanks (U+0020 only).
std::u16string_view TrimBlanks(std::u16string_view text);

// A C0 or C1 control character, DEL among them: in a host or settings line each would end the
// line or start another command.
constexpr bool IsControl(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The text with every control character taken out.
std::u16string WithoutControls(std::u16string_view text);

}  // namespace brenvik::text
