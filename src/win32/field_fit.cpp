// Fitting the numeric fields: a four-digit beam depth in a field 495 twips wide.
#include "win32/field_fit.h"

#include <algorithm>
#include <string>

namespace brenvik::win32 {
namespace {

struct Widest {
    std::string_view field;
    std::wstring_view values[2];
};

// What each field can hold at its longest: as many characters as its length limit lets the
// user type, a minus sign first or none; the centre depth is the floor-to-floor height less the
// centre height, both of four characters.
constexpr Widest kWidest[] = {
    {"Text2", {L"-999", L"9999"}}, {"Text3", {L"-999", L"9999"}}, {"Text4", {L"-999", L"9999"}},
    {"Text6", {L"-999", L"9999"}}, {"Text5", {L"-99", L"999"}},   {"Text9", {L"-9", L"99"}},
    {"Text1", {L"10998", L"-10998"}},
};

int TextWidth(HDC dc, std::wstring_view text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

// The width that the text may take inside the control: its client area less the margins and
// the caret, which stands after the last character.
int Room(HWND edit, int caret) {
    RECT client;
    GetClientRect(edit, &client);
    auto margins = static_cast<DWORD>(SendMessageW(edit, EM_GETMARGINS, 0, 0));
    return client.right - LOWORD(margins) - HIWORD(margins) - caret;
}

}  // namespace

bool Overflows(HWND edit, std::wstring_view text) {
    HDC dc = GetDC(edit);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    int width = TextWidth(dc, text);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return width > Room(edit, 0);
}

ScopedFont FitNumericField(HWND edit, std::string_view field, int dpi) {
    auto widest = std::find_if(std::begin(kWidest), std::end(kWidest), [&](const Widest& w) { return w.field == field; });
    if (widest == std::end(kWidest)) return {};
    const int margin = std::max(1, MulDiv(1, dpi, 96));
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
    const int room = Room(edit, margin);

    auto font = reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0));
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return {};
    HDC dc = GetDC(edit);
    HGDIOBJ old = SelectObject(dc, font);
    auto widest_width = [&] {
        return std::max(TextWidth(dc, widest->values[0]), TextWidth(dc, widest->values[1]));
    };
    int width = widest_width();
    ScopedFont fitted;
    if (width > room) {
        // Narrower characters at the same height: the average character width scaled by the
        // room, one pixel less at a time until the widest value fits (a few steps at most).
        TEXTMETRICW tm{};
        GetTextMetricsW(dc, &tm);
        lf.lfWidth = std::max(1L, tm.tmAveCharWidth * room / width);
        for (; lf.lfWidth >= 1; --lf.lfWidth) {
            SelectObject(dc, font);
            fitted.reset(CreateFontIndirectW(&lf));
            SelectObject(dc, fitted.get());
            if (widest_width() <= room) break;
        }
    }
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    if (fitted) {
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.get()), TRUE);
        // A new font brings the font's own margins back.
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
    }
    return fitted;
}

}  // namespace brenvik::win32
