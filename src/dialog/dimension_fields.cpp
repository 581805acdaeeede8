// The dimension fields: digits only, the centre depth kept up to date, the sleeve re-checked.
#include "dialog/brenvik.h"
#include "text/number.h"

namespace brenvik::dialog {

using text::Val;

bool Brenvik::Num_Check(ui::TextBox& field) {
    // Digits, and a minus sign only where it ends up first once the characters before it are
    // gone. Removing the offending characters one at a time, each removal re-entering this
    // handling, gives exactly this text; building it in one pass keeps a long text set from
    // code from nesting the change handling as deep as the text is long.
    const std::u16string& text = field.Text();
    std::u16string kept;
    kept.reserve(text.size());
    for (char16_t c : text)
        if ((c >= u'0' && c <= u'9') || (c == u'-' && kept.empty())) kept.push_back(c);
    size_t removed = text.size() - kept.size();
    if (removed == 0) return false;
    field.SetText(kept);
    for (size_t i = 0; i < removed; ++i) platform_.Beep();
    field.SetSelStart(static_cast<int>(field.Text().size()));
    field.SetFocus();
    return true;
}

void Brenvik::RecomputeCentreDepth() { Text1.SetText(text::NumberText(Val(Text3.Text()) - Val(Text2.Text()))); }

void Brenvik::Text2_Change() {
    Num_Check(Text2);
    if (Val(Text2.Text()) > 0) RecomputeCentreDepth();
    Sleeve_Check();
}

void Brenvik::Text3_Change() {
    Num_Check(Text3);
    if (Val(Text3.Text()) > 0) RecomputeCentreDepth();
    Sleeve_Check();
}

void Brenvik::Text4_Change() {
    Num_Check(Text4);
    if (Val(Text4.Text()) > 0) RecomputeCentreDepth();
    Sleeve_Check();
}

void Brenvik::Text5_Change() {
    Num_Check(Text5);
    Sleeve_Check();
}

// The beam width is guarded by the beam depth: a width edit repairs a centre depth that an
// earlier failed guard left stale.
void Brenvik::Text6_Change() {
    Num_Check(Text6);
    if (Val(Text4.Text()) > 0) RecomputeCentreDepth();
    Sleeve_Check();
}

void Brenvik::Text9_Change() {
    Num_Check(Text9);
    Sleeve_Check();
}

void Brenvik::Text7_Change() {
    if (!Text7.Text().empty()) {
        Combo4.SetToolTipText(u"");
        Command1.SetEnabled(true);
    } else {
        Command1.SetEnabled(false);
    }
}

void Brenvik::Text8_Change() {
    if (!Text8.Text().empty()) {
        Text7.SetText(u"");
        Command1.SetEnabled(false);
    } else {
        Command1.SetEnabled(true);
    }
}

}  // namespace brenvik::dialog
