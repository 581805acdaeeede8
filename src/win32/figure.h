// Drawing the beam cross-section of the dialog: its lines and the dots at their ends.
#pragma once

#include <windows.h>

namespace brenvik::win32 {

// Twips to pixels at the window's dots per inch.
inline int Px(int twips, int dpi) { return MulDiv(twips, dpi, 1440); }

void PaintFigure(HDC dc, int dpi);

}  // namespace brenvik::win32
