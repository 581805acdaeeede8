// Drawing a form's fixed figure (the dialog's beam cross-section): its lines and the dots at their ends.
#pragma once

#include <windows.h>

#include "ui/form_table.h"

namespace brenvik::win32 {

// Twips to pixels at the window's dots per inch.
inline int Px(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

void PaintFigure(HDC dc, const ui::FormTable& form, int dpi);

}  // namespace brenvik::win32
