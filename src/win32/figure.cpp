// A form's figure: one-pixel lines and black dots in the window-text colour.
#include "win32/figure.h"

#include "win32/scoped.h"

namespace brenvik::win32 {

void PaintFigure(HDC dc, const ui::FormTable& form, int dpi) {
    if (form.lines.empty() && form.dots.empty()) return;
    ScopedPen pen(CreatePen(PS_SOLID, 1, GetSysColor(COLOR_WINDOWTEXT)));
    ScopedSelect use_pen(dc, pen.get());
    for (const ui::Line& line : form.lines) {
        int x1 = Px(line.x1, dpi), y1 = Px(line.y1, dpi), x2 = Px(line.x2, dpi), y2 = Px(line.y2, dpi);
        MoveToEx(dc, x1, y1, nullptr);
        LineTo(dc, x2, y2);
        // LineTo leaves out the last pixel; a drawn line includes both of its ends.
        SetPixel(dc, x2, y2, GetSysColor(COLOR_WINDOWTEXT));
    }
    ScopedSelect use_brush(dc, GetStockObject(BLACK_BRUSH));
    for (const ui::Dot& dot : form.dots) {
        int left = dot.left + (ui::kDotWidth - ui::kDotDiameter) / 2;
        int top = dot.top + (ui::kDotHeight - ui::kDotDiameter) / 2;
        int size = Px(ui::kDotDiameter, dpi);
        int x = Px(left, dpi), y = Px(top, dpi);
        Ellipse(dc, x, y, x + size, y + size);
    }
}

}  // namespace brenvik::win32
