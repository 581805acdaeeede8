// The fonts of the dialog at the window's dots per inch, with a fallback for a face that is missing.
#pragma once

#include <windows.h>

#include <string_view>

#include "ui/form_table.h"

namespace brenvik::win32 {

// The dialog's own default font: the Japanese user-interface face at 9 pt.
inline constexpr ui::Font kDefaultFont{u"MS UI Gothic", 900, false, SHIFTJIS_CHARSET};

// Creates the font, taking the nearest Japanese face that is installed when the one asked for
// is not. The caller owns the result.
HFONT CreateDialogFont(const ui::Font& font, int dpi);

// The height of a list's entry in the font (made for the window's DPI): a line of its text and
// a pixel above and below.
int EntryHeight(HFONT font);

}  // namespace brenvik::win32
