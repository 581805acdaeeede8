// Choosing an installed Japanese face and creating fonts sized in points at the window's DPI.
#include "win32/fonts.h"

#include <string>

#include "win32/scoped.h"

namespace brenvik::win32 {
namespace {

int CALLBACK NoteFound(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

bool Installed(std::wstring_view face) {
    LOGFONTW lf{};
    lf.lfCharSet = DEFAULT_CHARSET;
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    bool found = false;
    HDC dc = GetDC(nullptr);
    EnumFontFamiliesExW(dc, &lf, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, dc);
    return found;
}

std::wstring ChooseFace(std::u16string_view wanted) {
    std::wstring face = Wide(wanted);
    if (Installed(face)) return face;
    // The same faces under their other names first, then the newer Japanese UI faces.
    for (const wchar_t* other : {L"MS PGothic", L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF", L"MS UI Gothic",
                                 L"Meiryo UI", L"Yu Gothic UI", L"Meiryo"})
        if (Installed(other)) return other;
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return metrics.lfMessageFont.lfFaceName;
    return face;
}

}  // namespace

HFONT CreateDialogFont(const dialog::layout::Font& font, int dpi) {
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(font.size, dpi, 7200);
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfCharSet = static_cast<BYTE>(font.charset);
    lf.lfQuality = DEFAULT_QUALITY;
    std::wstring face = ChooseFace(font.face);
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

}  // namespace brenvik::win32
