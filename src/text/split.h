// Splitting a text into fields at a separator, as the host's lines and the label are split.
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

}  // namespace brenvik::text
