// Choosing an installed Japanese face and creating fonts sized in points at the window's DPI.
#include "win32/fonts.h"

#include <string>
#include <utility>
#include <vector>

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
    ScopedWindowDC screen(nullptr);
    EnumFontFamiliesExW(screen.get(), &lf, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

int CALLBACK NoteJapaneseFace(const LOGFONTW* lf, const TEXTMETRICW*, DWORD type, LPARAM out) {
    // Outline faces only; a leading "@" marks the face for vertical writing.
    // Proportional faces first, as the dialog's own faces are.
    if ((type & TRUETYPE_FONTTYPE) && lf->lfFaceName[0] != L'@') {
        auto& faces = *reinterpret_cast<std::vector<std::wstring>*>(out);
        bool proportional = (lf->lfPitchAndFamily & 3) != FIXED_PITCH;
        faces.insert(proportional ? faces.begin() : faces.end(), lf->lfFaceName);
    }
    return 1;
}

// An installed outline face that holds the Shift_JIS characters, a Gothic one if there is one
// (the dialog's faces are Gothic), or empty.
std::wstring AnyJapaneseFace() {
    LOGFONTW lf{};
    lf.lfCharSet = SHIFTJIS_CHARSET;
    std::vector<std::wstring> faces;
    {
        ScopedWindowDC screen(nullptr);
        EnumFontFamiliesExW(screen.get(), &lf, NoteJapaneseFace, reinterpret_cast<LPARAM>(&faces), 0);
    }
    for (const std::wstring& face : faces)
        if (face.find(L"Gothic") != std::wstring::npos || face.find(L"\x30B4\x30B7\x30C3\x30AF") != std::wstring::npos)
            return face;
    return faces.empty() ? std::wstring() : faces.front();
}

// The face to ask for, and whether it is a Japanese face that takes the Shift_JIS character set.
std::pair<std::wstring, bool> ChooseFace(std::u16string_view wanted) {
    std::wstring face = Wide(wanted);
    if (Installed(face)) return {face, true};
    // The same faces under their other names first, then the newer Japanese UI faces.
    for (const wchar_t* other : {L"MS PGothic", L"\xFF2D\xFF33 \xFF30\x30B4\x30B7\x30C3\x30AF", L"MS UI Gothic",
                                 L"Meiryo UI", L"Yu Gothic UI", L"Meiryo"})
        if (Installed(other)) return {other, true};
    std::wstring any = AnyJapaneseFace();
    if (!any.empty()) return {any, true};
    // Last, the system's own message font, in whatever character set it has: asking it for
    // Shift_JIS would make the font mapper pick some face that lacks the Latin letters.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return {metrics.lfMessageFont.lfFaceName, false};
    return {face, false};
}

// The face chosen for each face asked for: looking through the installed fonts is slow (under
// Wine each look costs milliseconds), and a change of DPI asks for the same faces again.
const std::pair<std::wstring, bool>& ResolvedFace(std::u16string_view wanted) {
    static std::vector<std::pair<std::u16string, std::pair<std::wstring, bool>>> resolved;
    for (const auto& [name, choice] : resolved)
        if (name == wanted) return choice;
    resolved.emplace_back(std::u16string(wanted), ChooseFace(wanted));
    return resolved.back().second;
}

}  // namespace

HFONT CreateDialogFont(const ui::Font& font, int dpi) {
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(font.size, dpi, 7200);
    lf.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    lf.lfQuality = DEFAULT_QUALITY;
    const auto& [face, japanese] = ResolvedFace(font.face);
    lf.lfCharSet = static_cast<BYTE>(japanese ? font.charset : DEFAULT_CHARSET);
    face.copy(lf.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&lf);
}

int EntryHeight(HFONT font) {
    ScopedWindowDC screen(nullptr);
    ScopedSelect selected(screen.get(), font);
    TEXTMETRICW tm{};
    GetTextMetricsW(screen.get(), &tm);
    return tm.tmHeight + 2;
}

}  // namespace brenvik::win32
