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
#include "text/number.h"

namespace brenvik::dialog {
namespace {

// The settings file is there but cannot be read: the user's settings must survive this run.
constexpr std::u16string_view kSettingsUnreadable =
    u"｢brenvik_int.dat｣ファイルを読み込めないので、保存した設定を使えません。\r\n"
    u"今回は設定を保存しません（ファイルはそのまま残ります）。";

// The file is there but is no settings file Brenvik can take whole: what is wrong and where, and
// the name under which it is kept before it is replaced.
std::u16string SettingsWarning(settings::SettingsFound found, const settings::SettingsDamage& damage,
                               const std::filesystem::path& backup) {
    using settings::Damage;
    static constexpr std::u16string_view kItems[] = {u"スリーブ径の個数", u"スリーブ径", u"スリーブ径の値", u"管種の個数",
                                                     u"管種",             u"管種の色",   u"寸法",           u"文字方向"};
    const std::u16string line = text::IntText(static_cast<long long>(damage.line));
    const std::u16string item(kItems[static_cast<size_t>(damage.item)]);
    std::u16string text;
    if (found == settings::SettingsFound::NotRecognised)
        text = u"｢brenvik_int.dat｣ファイルが設定ファイルの形ではない";
    else if (damage.kind == Damage::Ends)
        text = u"｢brenvik_int.dat｣ファイルが途中で終わっていて、" + line + u"行目の" + item + u"がない";
    else if (damage.kind == Damage::TooLong)
        text = u"｢brenvik_int.dat｣ファイルの" + line + u"行目（" + item + u"）が長すぎる";
    else if (damage.kind == Damage::NoCount)
        text = u"｢brenvik_int.dat｣ファイルの" + line + u"行目の" + item + u"が 0 から 32767 までの整数でない";
    else
        text = u"｢brenvik_int.dat｣ファイルの" + line + u"行目の" + item + u"が数値でない";
    text += u"ので、最初の設定で開きます。\r\n";
    static_assert(settings::kMaxNumberedBackups == 999, "the message names the last name a file is kept under");
    if (backup.empty())
        return text + u"残すための名前（brenvik_int.dat.bak～brenvik_int.dat.999.bak）がすべて使われているので、"
                      u"今回は設定を保存しません（ファイルはそのまま残ります）。";
    return text + u"「作　図」で設定を保存するときに、元のファイルを｢" + backup.u16string() + u"｣として残します。";
}

// Positions 0 to count - 1 of the list, from a file that holds them all. A position from the
// list's end on adds an entry.
void FillList(ui::ComboBox& list, const std::vector<settings::SettingsEntry>& entries) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const int at = static_cast<int>(i);
        list.SetList(at, entries[i].text);
        if (entries[i].data) list.SetItemData(at, *entries[i].data);
    }
}

}  // namespace

void Brenvik::Load_int() {
    settings::SettingsRead read = settings::ReadSettingsFile();
    settings_found_ = read.found;
    settings_backup_ = read.backup;
    if (read.found == settings::SettingsFound::Recognised) {
        const settings::SavedSettings& saved = read.settings;
        FillList(Combo1, saved.diameters);
        FillList(Combo2, saved.pipe_types);
        // Each field's change handling runs before the next field is set.
        ui::TextBox* fields[] = {&Text2, &Text3, &Text4, &Text5, &Text6, &Text9};
        for (size_t i = 0; i < saved.fields.size(); ++i) fields[i]->SetText(saved.fields[i]);
        if (saved.horizontal) Option7.SetValue(*saved.horizontal);
        if (saved.vertical) Option8.SetValue(*saved.vertical);
        // Neither direction (both saved False): the one the dialog shows, and the label follows.
        if (!Option7.Value() && !Option8.Value()) Option7.SetValue(true);
    }
    if (read.found == settings::SettingsFound::Unreadable) ShowMessage(kSettingsUnreadable, app::Icon::Warning);
    if (read.found == settings::SettingsFound::Damaged || read.found == settings::SettingsFound::NotRecognised)
        ShowMessage(SettingsWarning(read.found, read.damage, read.backup), app::Icon::Warning);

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
        line(settings::NumberLine(count));
        for (int i = 0; i < count; ++i) {
            line(settings::EntryLine(list->List(i)));
            line(settings::NumberLine(list->ItemData(i)));
        }
    }
    for (const ui::TextBox* field : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text9}) line(field->Text());
    line(Option7.Value() ? u"True" : u"False");
    line(Option8.Value() ? u"True" : u"False");

    // temp.txt is complete by now: the host still draws the label, only this run's settings are
    // not kept.
    if (settings::WriteSettingsFile(lines, settings_found_, settings_backup_) == settings::SettingsSaved::Failed) {
        ShowMessage(u"｢brenvik_int.dat｣ファイルを書き込めないので、設定を保存できませんでした。");
        return false;
    }
    return true;
}

}  // namespace brenvik::dialog
