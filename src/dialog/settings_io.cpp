// Load_int and Save_int: the dialog's lists, dimensions and direction kept between runs, and the
// archiver-library probe at start-up. The file's format and lines are in settings/.
#include <optional>
#include <string>
#include <vector>

#include "app/end_program.h"
#include "dialog/brenvik.h"
#include "settings/check_tar32dll.h"
#include "settings/settings_file.h"
#include "settings/settings_format.h"
#include "text/narrow.h"
#include "text/number.h"

namespace brenvik::dialog {
namespace {

// The settings file is there but cannot be read: the user's settings must survive this run.
constexpr std::u16string_view kSettingsUnreadable =
    u"｢brenvik_int.dat｣ファイルを読み込めないので、保存した設定を使えません。\r\n"
    u"今回は設定を保存しません（ファイルはそのまま残ります）。";
// The file is there but is no settings file Brenvik can read: it is kept before it is replaced.
constexpr std::u16string_view kSettingsNotRecognised =
    u"｢brenvik_int.dat｣ファイルが設定ファイルの形ではないので、最初の設定で開きます。\r\n"
    u"「作　図」で設定を保存するときに、元のファイルを｢brenvik_int.dat.bak｣として残します。";

using settings::IntegerValue;
using settings::NumberLine;
using settings::TruthValue;

using settings::SettingsLines;

// Positions 0 to count - 1 of the list: a text line and an item data line each. Pipe types
// are saved as the user typed them and loaded narrowed. A position from the list's end on is
// filled only from lines the file holds: a file that has ended adds no entries.
void ReadEntries(SettingsLines& in, ui::ComboBox& list, int count, bool narrow) {
    for (int i = 0; i < count; ++i) {
        bool read = in.Next();
        if (!read && i >= list.ListCount()) return;
        list.SetList(i, narrow ? text::Narrow(in.Line()) : in.Line());
        in.Next();
        if (std::optional<int32_t> data = IntegerValue(narrow ? text::Narrow(in.Line()) : in.Line()))
            list.SetItemData(i, *data);
    }
}

void ReadField(SettingsLines& in, ui::TextBox& field) {
    in.Next();
    field.SetText(in.Line());
}

void ReadOption(SettingsLines& in, ui::OptionButton& option) {
    in.Next();
    if (std::optional<bool> value = TruthValue(in.Line())) option.SetValue(*value);
}

}  // namespace

void Brenvik::Load_int() {
    {
        SettingsLines in;
        in.Next();
        if (in.Found() == settings::SettingsFound::Recognised) {
            in.Next();
            int16_t n1 = settings::CountValue(in.Line(), 0);
            ReadEntries(in, Combo1, n1, false);
            in.Next();
            int16_t n2 = settings::CountValue(in.Line(), n1);
            ReadEntries(in, Combo2, n2, true);
            // Each field's change handling runs before the next line is read.
            for (ui::TextBox* field : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text9}) ReadField(in, *field);
            ReadOption(in, Option7);
            ReadOption(in, Option8);
            // Neither direction (both saved False): the one the dialog shows, and the label follows.
            if (!Option7.Value() && !Option8.Value()) Option7.SetValue(true);
        }
        settings_found_ = in.Found();
    }
    if (settings_found_ == settings::SettingsFound::Unreadable) ShowMessage(kSettingsUnreadable, app::Icon::Warning);
    if (settings_found_ == settings::SettingsFound::NotRecognised)
        ShowMessage(kSettingsNotRecognised, app::Icon::Warning);

    if (Tar32_Check() == settings::kTar32Missing) {
        ShowMessage(std::u16string(u"「Tar32.dll」がインストールされていないので実行できません。\r\n\r\n入手先　") +
                    BRENVIK_TAR32_URL);
        platform_.DoEvents();
        app::EndProgram();
    }
}

int32_t Brenvik::Tar32_Check() { return platform_.ProbeArchiver(); }

bool Brenvik::Save_int() {
    std::vector<std::u16string> lines;
    auto line = [&lines](std::u16string_view text) { lines.emplace_back(text); };
    line(settings::kSettingsMark);
    for (const ui::ComboBox* list : {&Combo1, &Combo2}) {
        const int count = list->ListCount();
        line(NumberLine(count));
        for (int i = 0; i < count; ++i) {
            line(settings::EntryLine(list->List(i)));
            line(NumberLine(list->ItemData(i)));
        }
    }
    for (const ui::TextBox* field : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text9}) line(field->Text());
    line(Option7.Value() ? u"True" : u"False");
    line(Option8.Value() ? u"True" : u"False");

    // temp.txt is complete by now: the host still draws the label, only this run's settings are
    // not kept.
    if (settings::WriteSettingsFile(lines, settings_found_) == settings::SettingsSaved::Failed) {
        ShowMessage(u"｢brenvik_int.dat｣ファイルを書き込めないので、設定を保存できませんでした。");
        return false;
    }
    return true;
}

}  // namespace brenvik::dialog
