// Sleeve_Check: the four beam rules, then the label in the preview or one message in the error line.
#include "dialog/brenvik.h"
#include "sleeve/label.h"
#include "text/number.h"

namespace brenvik::dialog {

using text::Val;

void Brenvik::Sleeve_Check() {
    int picked = Combo1.ListIndex();
    if (picked == -1) return;
    double h = Val(Text4.Text());
    int clearance = sleeve::Clearance(h);
    Text8.SetText(u"");

    double d = Combo1.ItemData(picked);
    double c = Val(Text1.Text());
    double t = Val(Text5.Text());
    double w = Val(Text6.Text());
    double k = Val(Text9.Text());
    double upper = (c - t) - d / 2;
    double lower = ((h + t) - c) - d / 2;
    double length = w - k;

    // A diameter too large for the beam shows only when the margins and the length hold.
    if (!(h / 3 > d)) Text8.SetText(sleeve::kDiameterTooLarge);
    if (!(upper >= clearance)) {
        Text8.SetText(sleeve::kUpperShort);
        Text7.SetText(u"");
        return;
    }
    if (!(lower >= clearance)) {
        Text8.SetText(sleeve::kLowerShort);
        Text7.SetText(u"");
        return;
    }
    if (!(length > 0)) {
        Text8.SetText(sleeve::kWidthInvalid);
        Text6.SetFocus();
        return;
    }
    if (!Text8.Text().empty()) return;
    Text7.SetText(sleeve::ComposeLabel(Combo1.Text(), length, Combo2.Text(), Text2.Text(), Text1.Text()));
}

}  // namespace brenvik::dialog
