// The dialog's controls with their initial contents, the wiring of their events, and start-up.
#include "dialog/brenvik.h"

#include "app/end_program.h"
#include "dialog/form_files.h"
#include "sleeve/standard_lists.h"
#include "text/number.h"

namespace brenvik::dialog {
namespace {

using ui::Align;
using ui::TextBoxSettings;

// Colours hold red in the lowest byte, so 0x0000FF is red, not blue.
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kLightGrey = 0xE0E0E0;

// The limit counts characters, a minus sign included: 4 admits -999 to 9999.
TextBoxSettings Numeric(int max_length) { return {Align::Right, max_length, false, 0, 0xFFFFFF}; }

}  // namespace

// Members initialise in the header's declaration order, whatever the order here: form_ must stay
// declared before the controls that take it, and Frame3 before Option7 and Option8.
Brenvik::Brenvik(app::Platform& platform)
    : Combo1(form_, brenvik_form::Combo1),
      Combo2(form_, brenvik_form::Combo2),
      Combo3(form_, brenvik_form::Combo3),
      Combo4(form_, brenvik_form::Combo4),
      Option7(form_, brenvik_form::Option7, Frame3, true),
      Option8(form_, brenvik_form::Option8, Frame3, false),
      Text7(form_, brenvik_form::Text7, {Align::Center, 0, false, 0, kLightGrey}, u""),
      Command3(form_, brenvik_form::Command3, true),
      Text8(form_, brenvik_form::Text8, {Align::Center, 0, true, kRed, 0xFFFFFF}, u""),
      Text5(form_, brenvik_form::Text5, Numeric(3), u"0"),
      Text1(form_, brenvik_form::Text1, {Align::Right, 0, true, 0, 0xFFFFFF}, u"0"),
      Text4(form_, brenvik_form::Text4, Numeric(4), u"0"),
      Command1(form_, brenvik_form::Command1, false),
      Text3(form_, brenvik_form::Text3, Numeric(4), u"0"),
      Command2(form_, brenvik_form::Command2, true),
      Text2(form_, brenvik_form::Text2, Numeric(4), u"0"),
      Text6(form_, brenvik_form::Text6, Numeric(4), u"0"),
      Text9(form_, brenvik_form::Text9, {Align::Center, 2, false, 0, 0xFFFFFF}, u"5"),
      platform_(platform) {
    // The list index ties each diameter's text to its numeric value, so the two arrays must keep
    // the same order, and the values must be at least as many as the texts.
    for (int i = 0; i < static_cast<int>(std::size(sleeve::kStandardDiameters)); ++i) {
        Combo1.AddItem(sleeve::kStandardDiameters[i]);
        Combo1.SetItemData(i, sleeve::kStandardDiameterValues[i]);
    }
    for (std::u16string_view type : sleeve::kStandardPipeTypes) Combo2.AddItem(type);
    Combo2.SetToolTipText(u"Shift+del で抹消。Enter で編集。");
    for (int i = 0; i <= 10; ++i) Combo3.AddItem(text::IntText(i));
    Combo3.SetText(u"3");
    Combo4.SetVisible(false);

    // Handlers are attached after the initial contents are set, so none of them runs on a
    // half-built dialog. Each captures this, so the object must stay where it was built.
    Combo1.on_click = [this] { Combo1_Click(); };
    Combo2.on_click = [this] { Combo2_Click(); };
    Combo2.on_key_down = [this](int& key, int& shift) { Combo2_KeyDown(key, shift); };
    Combo2.on_key_press = [this](int& ch) { Combo2_KeyPress(ch); };
    Combo4.on_click = [this] { Combo4_Click(); };
    Command1.on_click = [this] { Command1_Click(); };
    Command2.on_click = [this] { Command2_Click(); };
    Command3.on_click = [this] { Command3_Click(); };
    Text2.on_change = [this] { Text2_Change(); };
    Text3.on_change = [this] { Text3_Change(); };
    Text4.on_change = [this] { Text4_Change(); };
    Text5.on_change = [this] { Text5_Change(); };
    Text6.on_change = [this] { Text6_Change(); };
    Text9.on_change = [this] { Text9_Change(); };
    Text7.on_change = [this] { Text7_Change(); };
    Text8.on_change = [this] { Text8_Change(); };

    // The option group takes the focus at its selected button (at the first one while neither is).
    form_.tab_stop = [this](const ui::Control& c) {
        if (&c == &Option7) return Option7.Value();
        // Option8 comes first in the tab order (21 against 22), so it is the stop while neither is
        // set: false || !false gives true.
        if (&c == &Option8) return Option8.Value() || !Option7.Value();
        return true;
    };
    form_.SetFocus(Combo1);
}

void Brenvik::ShowMessage(std::u16string_view text, app::Icon icon) {
    platform_.ShowMessage(text, Caption(), icon);
}

// Get_jwc_temp follows Load_int, so what the host's selection sets in the controls stands over
// anything loaded before. If the program ends there, the exception skips the remaining steps.
// Combo4, hidden since construction, appears only once it is filled and its start colour chosen.
void Brenvik::Form_Load() {
    platform_.ShowDialog();
    Load_int();
    Get_jwc_temp();
    Get_Color(Combo4);
    SelectStartupColour();
    // Moji_Check runs only when a text is selected; its failure is reported, and start-up goes on.
    if (JwcTempData_.TextSelected && !Moji_Check()) ShowMessage(u"値の取得に失敗しました。");
    Combo4.SetVisible(true);
    Sleeve_Check();
    Color_Set();
}

void Brenvik::Get_jwc_temp() {
    // These flags are cleared first, so they do not keep an earlier selection's state if the read
    // ends the program.
    JwcTempData_.TextSelected = false;
    JwcTempData_.FreeTextType = false;
    JwcTempData_.FilSeen = false;
    exchange::JwcTempResult read = exchange::ReadJwcTempFile();
    FormFiles(platform_, Caption()).EndUnlessRead(read.error);
    // Only data is moved from; effects is a separate member and stays usable below.
    JwcTempData_ = std::move(read.data);
    if (read.effects.free_size_seen) Combo3.SetText(u"0");
    // The options show how the selected label runs: clearing 水平 alone would leave neither shown.
    if (read.effects.horizontal) (*read.effects.horizontal ? Option7 : Option8).SetValue(true);
}

// Leaves by throwing ProgramEnded, without calling Save_int.
void Brenvik::Command2_Click() { app::EndProgram(); }

}  // namespace brenvik::dialog
