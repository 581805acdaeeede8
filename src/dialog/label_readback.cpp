// Moji_Check: a selected label read back into the dialog, so that it can be corrected. The
// label grammar and its parser are in sleeve/label_parser.
#include "dialog/brenvik.h"
#include "sleeve/label_parser.h"
#include "text/number.h"

namespace brenvik::dialog {

using text::NumberText;
using text::Val;

bool Brenvik::Moji_Check() {
    if (JwcTempData_.ChParts.size() < 6) return false;
    std::optional<sleeve::LabelParts> label = sleeve::ParseLabel(JwcTempData_.ChParts[5]);
    if (!label) return false;

    bool diameter_found = false;
    for (int i = 0; i < Combo1.ListCount(); ++i) {
        if (Combo1.List(i) != label->diameter) continue;
        Combo1.SetListIndex(i);
        diameter_found = true;
        break;
    }
    if (!diameter_found) {
        ShowMessage(u"管径データを確認してください。", app::Icon::Warning);
        Combo1.SetFocus();
    }

    // The label carries the pipe length; the beam is that much wider than the deduction the
    // user keeps, so the same label comes back whatever the deduction. A label without a
    // length leaves the beam width as it was.
    if (label->pipe_length) Text6.SetText(NumberText(Val(*label->pipe_length) + Val(Text9.Text())));

    int type_index = -1;
    for (int i = 0; i < Combo2.ListCount(); ++i) {
        if (Combo2.List(i) == label->pipe_type) {
            type_index = i;
            break;
        }
    }
    if (type_index == -1) {
        int before = Combo2.ListCount();
        Combo2.AddItem(label->pipe_type, 0);
        if (Combo2.ListCount() > before) type_index = 0;
    }
    if (type_index != -1) Combo2.SetListIndex(type_index);

    Text2.SetText(label->centre_height);
    Text3.SetText(NumberText(Val(Text2.Text()) - Val(label->centre_depth)));
    return true;
}

}  // namespace brenvik::dialog
