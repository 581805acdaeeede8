// Fitting the numeric fields: a four-digit beam depth in a field 495 twips wide.
#include "win32/field_fit.h"

#include <algorithm>
#include <string>

#include "win32/controls.h"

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
    auto [left, right] = edit::GetMargins(edit);
    return client.right - left - right - caret;
}

}  // namespace

bool Overflows(HWND edit, std::wstring_view text) {
    ScopedWindowDC dc(edit);
    ScopedSelect font(dc.get(), GetFont(edit));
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
    edit::SetMargins(edit, margin, margin);
    const int room = Room(edit, margin);
    ScopedWindowDC window_dc(edit);
    const std::wstring first = Wide(widest.first), second = Wide(widest.second);
    ScopedFont fitted = CondensedFont(window_dc.get(), GetFont(edit), {first, second}, room);
    if (fitted) {
        SetFont(edit, fitted.get(), true);
        // A new font brings the font's own margins back.
        edit::SetMargins(edit, margin, margin);
    }
    return fitted;
}

}  // namespace brenvik::win32
