// Code page 932 through the Win32 API, for the Windows program.
#include "text/codepage.h"

#include <windows.h>

namespace brenvik::text {

// Both directions ask the Windows conversion twice: first without an output buffer to learn the
// length, then to fill a string of exactly that size. Lengths are passed explicitly, so no
// terminating null is counted or written.
void FromCp932(std::string_view bytes, std::u16string& result) {
    result.clear();
    // The API treats a source length of zero as an error.
    if (bytes.empty()) return;
    int n = MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    result.resize(static_cast<size_t>(n));
    MultiByteToWideChar(932, 0, bytes.data(), static_cast<int>(bytes.size()),
                        reinterpret_cast<wchar_t*>(result.data()), n);
}

std::string ToCp932(std::u16string_view text) {
    if (text.empty()) return {};
    auto wide = reinterpret_cast<const wchar_t*>(text.data());
    int len = static_cast<int>(text.size());
    int n = WideCharToMultiByte(932, 0, wide, len, nullptr, 0, "?", nullptr);
    std::string result(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(932, 0, wide, len, result.data(), n, "?", nullptr);
    return result;
}

}  // namespace brenvik::text
