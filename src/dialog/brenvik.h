// The dialog Brenvik: its controls, the records it keeps, and its event handlers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/platform.h"
#include "dialog/brenvik_form.h"
#include "dialog/messages.h"
#include "exchange/jwc_temp.h"
#include "jww/jww_data_global.h"
#include "settings/settings_file.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace brenvik::dialog {

class Brenvik : public ui::FormModel {
public:
    explicit Brenvik(app::Platform& platform);
    Brenvik(const Brenvik&) = delete;
    Brenvik& operator=(const Brenvik&) = delete;

    std::u16string_view Caption() const override { return kCaption; }
    ui::Form& Form() override { return form_; }
    const exchange::JwcTempData& JwcTemp() const { return JwcTempData_; }
    const jww::JwwHeader& DrawingHeader() const { return JwwHeader_; }

    // Start-up, in its fixed order; may end the program.
    void Form_Load() override;
    // The window is closed; nothing is written.
    void Form_Unload() override {}

private:
    ui::Form form_{brenvik_form::kForm};

public:
    // The controls, under the names every handler uses. Views bind to them.
    ui::ComboBox Combo1;
    ui::ComboBox Combo2;
    ui::ComboBox Combo3;
    ui::ComboBox Combo4;
    ui::OptionGroup Frame3;
    ui::OptionButton Option7;
    ui::OptionButton Option8;
    ui::TextBox Text7;
    ui::CommandButton Command3;
    ui::TextBox Text8;
    ui::TextBox Text5;
    ui::TextBox Text1;
    ui::TextBox Text4;
    ui::CommandButton Command1;
    ui::TextBox Text3;
    ui::CommandButton Command2;
    ui::TextBox Text2;
    ui::TextBox Text6;
    ui::TextBox Text9;

    // Event handlers.
    void Combo1_Click();
    void Combo2_Click();
    void Combo2_KeyDown(int& key_code, int& shift);
    void Combo2_KeyPress(int& char_code);
    void Combo4_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Text2_Change();
    void Text3_Change();
    void Text4_Change();
    void Text5_Change();
    void Text6_Change();
    void Text9_Change();
    void Text7_Change();
    void Text8_Change();

    // Procedures of the dialog.
    bool Num_Check(ui::TextBox& field);
    void Sleeve_Check();
    bool Moji_Check();
    void Get_jwc_temp();
    void Get_Color(ui::ComboBox& list);
    void Color_Set();
    void Load_int();
    // The archiver-library probe: settings::kTar32Missing when Tar32.dll cannot be found.
    int32_t Tar32_Check();
    // False when the settings file could not be written (the user has been told).
    bool Save_int();

private:
    void RecomputeCentreDepth();
    void SelectStartupColour();
    void ShowMessage(std::u16string_view text, app::Icon icon = app::Icon::Error);

    app::Platform& platform_;
    exchange::JwcTempData JwcTempData_;
    jww::JwwHeader JwwHeader_;  // the dialog's copy of the drawing's header
    // By Load_int, for Save_int: what stood in place of the settings file, and where it is kept.
    settings::SettingsFound settings_found_ = settings::SettingsFound::Missing;
    std::filesystem::path settings_backup_;
};

}  // namespace brenvik::dialog
