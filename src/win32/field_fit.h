// Numeric fields that show their longest values whole: narrow inner margins, and a font
// condensed just enough where the dialog's font is too wide for the field.
#pragma once

#include <windows.h>

#include <initializer_list>
#include <string_view>

#include "ui/form_table.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

// Gives the edit control of a numeric field narrow inner margins at the DPI and, when its font
// shows the field's widest value only in part, sets a condensed font of the same height that
// shows it whole and returns it for the caller to keep while the control uses it; else (and
// for a field without widest values: it holds no numbers) an empty font.
ScopedFont FitNumericField(HWND edit, const ui::Widest& widest, int dpi);

// A font of `font`'s height, condensed just enough that every text, drawn in it on `dc`, is at
// most `room` pixels wide; an empty font when they fit in `font` itself.
ScopedFont CondensedFont(HDC dc, HFONT font, std::initializer_list<std::wstring_view> texts, int room);

// Whether the text, in the edit control's font, is wider than the inside of the control.
bool Overflows(HWND edit, std::wstring_view text);

}  // namespace brenvik::win32
