// Fitting the numeric fields: a four-digit beam depth in a field 495 twips wide.
#include "win32/field_fit.h"

#include <algorithm>
#include <string>

namespace brenvik::win32 {
namespace {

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
    ScopedWindowDC dc(edit);
    ScopedSelect font(dc.get(), reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    return TextWidth(dc.get(), text) > Room(edit, 0);
}

ScopedFont CondensedFont(HDC dc, HFONT font, std::initializer_list<std::wstring_view> texts, int room) {
    LOGFONTW lf{};
    if (!font || !GetObjectW(font, sizeof lf, &lf)) return {};
    ScopedSelect restore(dc, font);
    auto widest_width = [&] {
        int width = 0;
        for (std::wstring_view text : texts) width = std::max(width, TextWidth(dc, text));
        return width;
    };
    int width = widest_width();
    ScopedFont fitted;
    if (width > room) {
        // Narrower characters at the same height: the average character width scaled by the
        // room, one pixel less at a time until the widest text fits (a few steps at most).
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
    SelectObject(dc, font);  // the fitted font may go before the device context
    return fitted;
}

ScopedFont FitNumericField(HWND edit, const ui::Widest& widest, int dpi) {
    if (widest.first.empty()) return {};
    const int margin = std::max(1, MulDiv(1, dpi, 96));
    SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
    const int room = Room(edit, margin);
    ScopedWindowDC window_dc(edit);
    const std::wstring first = Wide(widest.first), second = Wide(widest.second);
    ScopedFont fitted = CondensedFont(window_dc.get(), reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)),
                                      {first, second}, room);
    if (fitted) {
        SendMessageW(edit, WM_SETFONT, reinterpret_cast<WPARAM>(fitted.get()), TRUE);
        // A new font brings the font's own margins back.
        SendMessageW(edit, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELONG(margin, margin));
    }
    return fitted;
}

}  // namespace brenvik::win32
