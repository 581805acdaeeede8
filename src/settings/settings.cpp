// The settings file brenvik_int.dat: lists, dimensions and direction kept between runs.
#include <optional>
#include <string>
#include <vector>

#include "app/end_program.h"
#include "dialog/brenvik.h"
#include "settings/check_tar32dll.h"
#include "settings/settings_format.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/narrow.h"
#include "text/number.h"

namespace brenvik::dialog {
namespace {

using settings::IntegerValue;
using settings::NumberLine;
using settings::TruthValue;

// The settings file line by line. A read that fails keeps the last line that was read, so the
// steps after it take that line again (an empty one before the first).
class SettingsLines {
public:
    explicit SettingsLines(std::optional<text::File> file) {
        if (file) reader_.emplace(std::move(*file));
    }
    // False when nothing was read: the file is missing or has ended.
    bool Next() {
        if (!reader_) return false;
        std::optional<std::string> line = reader_->Next();
        if (!line) {
            reader_.reset();  // the end stays the end; the file is closed here
            return false;
        }
        line_ = text::FromCp932(*line);
        return true;
    }
    const std::u16string& Line() const { return line_; }

private:
    std::optional<text::LineReader> reader_;
    std::u16string line_;
};

// A count line: its numeric value, rounded; outside 16 bits the count stays as it was.
int16_t Count(const std::u16string& line, int16_t previous) {
    return text::ToInt16(text::Val(line)).value_or(previous);
}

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
        SettingsLines in(text::File::Open(settings::kSettingsFileName, "rb"));
        in.Next();
        if (in.Line() == settings::kSettingsMark) {
            in.Next();
            int16_t n1 = Count(in.Line(), 0);
            ReadEntries(in, Combo1, n1, false);
            in.Next();
            int16_t n2 = Count(in.Line(), n1);
            ReadEntries(in, Combo2, n2, true);
            // Each field's change handling runs before the next line is read.
            for (ui::TextBox* field : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text9}) ReadField(in, *field);
            ReadOption(in, Option7);
            ReadOption(in, Option8);
        }
    }

    if (settings::Tar32_Check(platform_) == settings::kTar32Missing) {
        ShowMessage(std::u16string(u"「Tar32.dll」がインストールされていないので実行できません。\r\n\r\n入手先　") +
                    BRENVIK_TAR32_URL);
        platform_.DoEvents();
        app::EndProgram();
    }
}

bool Brenvik::Save_int() {
    std::vector<std::u16string> lines;
    auto line = [&lines](std::u16string_view text) { lines.emplace_back(text); };
    line(settings::kSettingsMark);
    for (const ui::ComboBox* list : {&Combo1, &Combo2}) {
        const int count = list->ListCount();
        line(NumberLine(count));
        for (int i = 0; i < count; ++i) {
            line(list->List(i));
            line(NumberLine(list->ItemData(i)));
        }
    }
    for (const ui::TextBox* field : {&Text2, &Text3, &Text4, &Text5, &Text6, &Text9}) line(field->Text());
    line(Option7.Value() ? u"True" : u"False");
    line(Option8.Value() ? u"True" : u"False");

    // temp.txt is complete by now: the host still draws the label, only the settings are lost.
    if (!text::ReplaceFile(settings::kSettingsFileName, text::EncodeLines(lines))) {
        ShowMessage(u"｢brenvik_int.dat｣ファイルを書き込めないので、設定を保存できませんでした。");
        return false;
    }
    return true;
}

}  // namespace brenvik::dialog
