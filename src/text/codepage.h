// Conversion between the program's UTF-16 text and the host's code page 932 (Shift_JIS).
#pragma once

#include <string>
#include <string_view>

namespace brenvik::text {

// Decodes code page 932 bytes into `out` (replacing what it held, reusing its storage). A byte
// sequence the code page cannot decode becomes U+30FB, as the Windows conversion does.
void FromCp932(std::string_view bytes, std::u16string& out);

inline std::u16string FromCp932(std::string_view bytes) {
    std::u16string text;
    FromCp932(bytes, text);
    return text;
}

// Encodes to code page 932. A character the code page cannot hold is written as "?".
std::string ToCp932(std::u16string_view text);

// True for a byte that starts a double-byte character of code page 932.
constexpr bool IsCp932LeadByte(unsigned char b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// UTF-8 at the script runner's edges. Malformed input becomes U+FFFD.
std::u16string FromUtf8(std::string_view bytes);
std::string ToUtf8(std::u16string_view text);

}  // namespace brenvik::text
