// The colour list: the drawing's pen colours, the start-up pick and the label's display colour.
// The drawing-header reader and the entries' colour numbers are in jww/.
#include <cstdint>
#include <string>

#include "app/end_program.h"
#include "dialog/brenvik.h"
#include "jww/colour_list.h"
#include "jww/read_header.h"
#include "text/number.h"

namespace brenvik::dialog {
namespace {

using text::Val;

constexpr std::u16string_view kNotYet = u"まだ出来ません。";

using jww::ColourEntryWithin;

// Text type n is shown in pen colour n: 線色n, entries 0 to 9.
int EntryOfTextType(const exchange::JwcTempData& data) { return ColourEntryWithin(Val(data.TextTypeNo) - 1, 0, 9); }

// The colour number of the free-size text type; 0 (no entry) when the host wrote none.
double FreeSizeColour(const exchange::JwcTempData& data) {
    return data.Cn0Parts.size() > 4 ? Val(data.Cn0Parts[4]) : 0;
}

// Without a colour pick, the preview shows the picked pipe type's colour, or black.
void ShowPipeTypeColour(const ui::ComboBox& pipe_types, ui::TextBox& preview) {
    int picked = pipe_types.ListIndex();
    int32_t colour = picked != -1 ? pipe_types.ItemData(picked) : 0;
    preview.SetForeColor(static_cast<uint32_t>(colour));
}

}  // namespace

void Brenvik::Get_Color(ui::ComboBox& list) {
    const std::u16string& path = JwcTempData_.DrawingPath;
    if (path.empty()) {
        if (JwcTempData_.FilSeen)
            ShowMessage(u"ファイルが一度も保存されていません。この外変を実行前に保存してください。");
        else
            ShowMessage(u"ファイル名が出力されていません。BATファイルに｢hr｣の記載が必要です。");
        app::EndProgram();
    }

    jww::JwwHeader& header = jww::GlobalJwwHeader();
    switch (jww::Read_JwwHeader(path, header)) {
        case jww::HeaderRead::CannotOpen:
            ShowMessage(u"図面ファイル｢" + path + u"｣を開けないので、線色はすべて黒になります。");
            break;
        case jww::HeaderRead::NotJww:
            ShowMessage(u"図面ファイル｢" + path + u"｣はJWWファイルではないので、線色はすべて黒になります。");
            break;
        case jww::HeaderRead::Failed:
            platform_.ShowMessage(jww::kReadFailureText, jww::kReadFailureTitle, app::Icon::None);
            break;
        case jww::HeaderRead::Read:
            break;
    }
    JwwHeader_ = header;

    for (int k = 0; k < jww::kColourEntries; ++k) {
        list.AddItem(jww::ColourEntryLabel(k));
        list.SetItemData(list.ListCount() - 1, JwwHeader_.PenColor[jww::ColourNumberOfEntry(k)]);
    }
}

void Brenvik::SelectStartupColour() {
    if (!JwcTempData_.FreeTextType) {
        Combo4.SetListIndex(EntryOfTextType(JwcTempData_));
        return;
    }
    double c = FreeSizeColour(JwcTempData_);
    Combo4.SetListIndex(c > 10 ? ColourEntryWithin(c - 91, 10, jww::kColourEntries - 1) : ColourEntryWithin(c - 1, 0, 9));
}

void Brenvik::Color_Set() {
    if (Combo4.ListIndex() == -1) {
        ShowPipeTypeColour(Combo2, Text7);
        return;
    }
    if (!JwcTempData_.TextSelected) return;
    if (JwcTempData_.FreeTextType) {
        double c = FreeSizeColour(JwcTempData_);
        if (c > 100)
            Combo4.SetListIndex(ColourEntryWithin(c - 91, 10, jww::kColourEntries - 1));
        else if (c < 99)
            Combo4.SetListIndex(ColourEntryWithin(c - 1, 0, 9));
        // 99 and 100 leave the selection as start-up made it.
    } else {
        Combo4.SetListIndex(EntryOfTextType(JwcTempData_));
    }
    // A label colour without an entry has cleared the pick: colour the preview as without one.
    if (Combo4.ListIndex() == -1) {
        ShowPipeTypeColour(Combo2, Text7);
        return;
    }
    Text7.SetForeColor(static_cast<uint32_t>(Combo4.ItemData(Combo4.ListIndex())));
}

void Brenvik::Combo4_Click() {
    if (!Combo2.Text().empty() && !Combo1.Text().empty()) {
        int enter = 13;  // the Enter handling of the pipe-type box, with no key involved
        Combo2_KeyPress(enter);
    }
    if (!Text7.Text().empty()) {
        if (Combo2.ListIndex() == -1) {
            Sleeve_Check();
            return;
        }
        Combo4.SetToolTipText(u"");
        // Only a real pick gives a colour (clearing the pick from code raises no click here).
        if (Combo4.ListIndex() != -1) Combo2.SetItemData(Combo2.ListIndex(), Combo4.ItemData(Combo4.ListIndex()));
    } else if (Combo2.ListIndex() == -1 || Combo1.ListIndex() == -1) {
        Combo4.SetToolTipText(kNotYet);
        return;
    }
    Text7.SetForeColor(static_cast<uint32_t>(Combo2.ItemData(Combo2.ListIndex())));
}

void Brenvik::Command3_Click() { Combo4.SetVisible(true); }

}  // namespace brenvik::dialog
