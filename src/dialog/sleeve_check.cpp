// Sleeve_Check: the beam rules on the dialog's fields, then the label in the preview or one
// message in the error line. The rules themselves are in sleeve/beam_rules.
#include "dialog/brenvik.h"
#include "sleeve/beam_rules.h"
#include "sleeve/label.h"
#include "text/number.h"

namespace brenvik::dialog {

using text::Val;

void Brenvik::Sleeve_Check() {
    int picked = Combo1.ListIndex();
    if (picked == -1) return;
    sleeve::BeamSleeve s;
    s.beam_depth = Val(Text4.Text());
    Text8.SetText(u"");

    s.diameter = Combo1.ItemData(picked);
    s.centre_depth = Val(Text1.Text());
    s.beam_top = Val(Text5.Text());
    s.beam_width = Val(Text6.Text());
    s.deduction = Val(Text9.Text());
    const sleeve::BeamCheck check = sleeve::CheckBeam(s);

    // Each write raises the error line's change handling, so the writes keep this order: the
    // diameter message first, replaced by a margin or length message.
    if (check.diameter_too_large) Text8.SetText(sleeve::kDiameterTooLarge);
    switch (check.failed) {
        case sleeve::MarginRule::UpperShort:
            Text8.SetText(sleeve::kUpperShort);
            Text7.SetText(u"");
            return;
        case sleeve::MarginRule::LowerShort:
            Text8.SetText(sleeve::kLowerShort);
            Text7.SetText(u"");
            return;
        case sleeve::MarginRule::WidthInvalid:
            Text8.SetText(sleeve::kWidthInvalid);
            // The user is sent to the beam width to type a new one: coming from another
            // control, its text is selected so that the typing replaces it; while the user
            // types in it, the caret stays where the typing left it.
            if (!Text6.HasFocus()) {
                Text6.SetFocus();
                Text6.SetSelStart(0);
                Text6.SetSelLength(static_cast<int>(Text6.Text().size()));
            }
            return;
        case sleeve::MarginRule::Held:
            break;
    }
    if (!Text8.Text().empty()) return;
    // A label with an empty centre height or depth would be drawn as it stands, its depth
    // perhaps left from an earlier height: the error line asks for the height instead.
    if (!sleeve::HoldsDigit(Text2.Text()) || !sleeve::HoldsDigit(Text1.Text())) {
        Text8.SetText(sleeve::kCentreHeightMissing);
        return;
    }
    Text7.SetText(
        sleeve::ComposeLabel(Combo1.Text(), check.pipe_length, Combo2.Text(), Text2.Text(), Text1.Text()));
}

}  // namespace brenvik::dialog
