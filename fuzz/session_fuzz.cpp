// Fuzzes whole sessions: a working folder and user actions, checking after every action what the
// dialog promises.
//
// An input is a sequence of sections, each opened by a line "@@ NAME" and running up to the next
// "\n@@ " or the end: "jwc_temp.txt", "brenvik_int.dat", "brenvik_int.dat.bak" (a backup an
// earlier start kept) and "drawing.jww" become files of the working folder, "actions" holds user actions in the script runners' format, one per line
// (lines that do not parse are skipped). fuzz/session_seeds.sh turns the scenario tests into
// such inputs.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/end_program.h"
#include "app/platform.h"
#include "own_folder.h"
#include "dialog/brenvik.h"
#include "headless/form_runner.h"
#include "script/script.h"
#include "settings/settings_format.h"
#include "sleeve/beam_rules.h"
#include "sleeve/label.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/narrow.h"
#include "text/split.h"

namespace {

using brenvik::dialog::Brenvik;
using brenvik::script::Action;
using brenvik::script::ActionKind;

// A session longer than this explores nothing new, only costs time.
constexpr size_t kMaxActions = 64;
constexpr std::string_view kFiles[] = {"jwc_temp.txt", "brenvik_int.dat", "brenvik_int.dat.bak", "drawing.jww"};

class QuietPlatform : public brenvik::app::Platform {
public:
    void ShowDialog() override {}
    void ShowMessage(std::u16string_view, std::u16string_view, brenvik::app::Icon) override {}
    void Beep() override {}
    void DoEvents() override {}
    int32_t ProbeArchiver() override { return 1; }
};

[[noreturn]] void Broken(const char* promise) {
    std::fprintf(stderr, "session_fuzz: broken promise: %s\n", promise);
    brenvik::fuzzing::AbortFromOwnFolder();
}

void Require(bool holds, const char* promise) {
    if (!holds) Broken(promise);
}

std::string ReadFile(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(std::string_view name, std::string_view bytes) {
    std::ofstream out(std::string(name), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Splits the input into its sections: files written into the (emptied) working folder, and the
// actions.
std::vector<Action> Prepare(std::string_view input) {
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path()))
        std::filesystem::remove_all(entry.path());
    std::vector<Action> actions;
    size_t at = input.rfind("@@ ", 0) == 0 ? 0 : input.find("\n@@ ");
    while (at != std::string_view::npos) {
        if (input[at] == '\n') ++at;
        size_t name_end = input.find('\n', at);
        if (name_end == std::string_view::npos) break;
        std::string_view name = input.substr(at + 3, name_end - at - 3);
        size_t next = input.find("\n@@ ", name_end);
        std::string_view body = input.substr(name_end + 1, next == std::string_view::npos ? next : next - name_end - 1);
        for (std::string_view file : kFiles)
            if (name == file) WriteFile(file, body);
        if (name == "actions") {
            while (!body.empty() && actions.size() < kMaxActions) {
                size_t end = body.find('\n');
                auto parsed = brenvik::script::ParseScript(body.substr(0, end), brenvik::dialog::brenvik_form::kForm);
                if (auto* some = std::get_if<std::vector<Action>>(&parsed))
                    for (Action& a : *some)
                        if (a.kind != ActionKind::Dump) actions.push_back(std::move(a));
                body = end == std::string_view::npos ? std::string_view() : body.substr(end + 1);
            }
        }
        at = next;
    }
    return actions;
}

bool IsCheckMessage(std::u16string_view text) {
    using namespace brenvik::sleeve;
    return text == kDiameterTooLarge || text == kUpperShort || text == kLowerShort || text == kWidthInvalid ||
           text == kCentreHeightMissing;
}

// A label of the grammar: a diameter of the list, "x", a pipe length, a pipe type, "FL+", the
// centre height, "芯(-", the centre depth, ")"; neither number without a digit.
bool IsLabel(const Brenvik& d, std::u16string_view label) {
    bool diameter = false;
    for (int i = 0; i < d.Combo1.ListCount() && !diameter; ++i) {
        std::u16string head = d.Combo1.List(i) + u"x";
        diameter = label.substr(0, head.size()) == head && label.size() > head.size() && label[head.size()] >= u'0' &&
                   label[head.size()] <= u'9';
    }
    size_t fl = label.find(u"FL+");
    size_t core = label.rfind(u"芯(-");
    if (!diameter || fl == std::u16string_view::npos || core == std::u16string_view::npos || fl >= core ||
        label.back() != u')')
        return false;
    return brenvik::sleeve::HoldsDigit(label.substr(fl + 3, core - fl - 3)) &&
           brenvik::sleeve::HoldsDigit(label.substr(core + 3, label.size() - core - 4));
}

// What every check leaves, once a diameter is picked: one message, no preview and "作　図"
// disabled; or no message, a label in the preview and "作　図" enabled. Removing a pipe type
// empties the preview without a check: then neither stands, and "作　図" is disabled.
void CheckDialog(const Brenvik& d) {
    if (d.Combo1.ListIndex() < 0) return;
    if (!d.Text8.Text().empty()) {
        Require(IsCheckMessage(d.Text8.Text()), "the error line holds one of the check's messages");
        Require(d.Text7.Text().empty(), "a message empties the preview");
        Require(!d.Command1.Enabled(), "a message disables 作図");
    } else if (!d.Text7.Text().empty()) {
        Require(IsLabel(d, d.Text7.Text()), "without a message the preview holds a label");
        Require(d.Command1.Enabled(), "a label enables 作図");
    } else {
        Require(!d.Command1.Enabled(), "without a label 作図 is disabled");
    }
}

std::vector<std::string> Lines(std::string_view bytes) {
    brenvik::text::LineReader reader(bytes);
    std::vector<std::string> lines;
    while (auto line = reader.Next()) lines.emplace_back(*line);
    return lines;
}

bool StartsWith(std::string_view s, std::string_view key) { return s.substr(0, key.size()) == key; }

// temp.txt holds one of its two shapes: the text-type line, the text line and an empty line,
// after "hd" and the layer lines when a selected label is replaced.
void CheckOutput(const Brenvik& d, const std::string& bytes, bool label_from_check) {
    Require(bytes.size() >= 4 && bytes.substr(bytes.size() - 4) == "\r\n\r\n", "temp.txt ends with an empty line");
    std::vector<std::string> lines = Lines(bytes);
    for (const std::string& line : lines) {
        const std::u16string text = brenvik::text::FromCp932(line);
        Require(std::none_of(text.begin(), text.end(), brenvik::text::IsControl),
                "no line of temp.txt carries a control character (the host would read a second command)");
    }
    size_t text_line = 1;
    if (lines.size() == 6) {
        Require(lines[0] == "hd", "a replaced label begins with hd");
        Require(lines[1] == brenvik::text::ToCp932(d.JwcTemp().LgLine), "then the layer group line as read");
        Require(lines[2] == brenvik::text::ToCp932(d.JwcTemp().LyLine), "then the layer line as read");
        text_line = 4;
    } else {
        Require(lines.size() == 3, "temp.txt has three lines, or six");
    }
    Require(StartsWith(lines[text_line - 1], "cn"), "a text-type line before the text");
    Require(lines.back().empty(), "an empty last line");
    const std::string& ch = lines[text_line];
    Require(StartsWith(ch, "ch "), "the text line");
    size_t quote = ch.find('"');
    Require(quote != std::string::npos, "the text follows a double quote");
    size_t blanks = 0;
    for (size_t i = 0; i < quote; ++i) blanks += ch[i] == ' ';
    Require(blanks == 5, "point and direction: four numbers between single blanks");
    if (label_from_check) {
        // The label as the writer puts it into the drawing: without control characters (each
        // would start a host command) and without surrounding blanks.
        std::u16string label;
        for (char16_t c : d.Text7.Text())
            if (c >= 0x20 && !(c >= 0x7F && c <= 0x9F)) label.push_back(c);
        label = std::u16string(brenvik::text::TrimBlanks(label));
        Require(IsLabel(d, d.Text7.Text()), "作図 writes the label of a check");
        Require(ch.substr(quote + 1) == brenvik::text::ToCp932(label), "the written text is the label");
    }
}

// The backups a start finds are never replaced; one that a run adds holds the settings file as
// it stood before, and only a completed 作図 adds one.
void CheckBackups(const std::vector<std::pair<std::string, std::string>>& before, const std::string& settings_before,
                  bool drawn) {
    size_t kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::current_path())) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("brenvik_int.dat.") || !name.ends_with(".bak")) continue;
        const auto old = std::find_if(before.begin(), before.end(), [&](const auto& b) { return b.first == name; });
        if (old != before.end()) {
            Require(ReadFile(name.c_str()) == old->second, "a backup that was there is never replaced");
        } else {
            Require(drawn, "only a completed 作図 keeps a backup");
            Require(ReadFile(name.c_str()) == settings_before, "a new backup holds the settings file as it was");
            ++kept;
        }
    }
    Require(kept <= 1, "one backup a run at most");
}

// A saved settings file holds its lines in order and loads back to the same lists and fields.
void CheckSettings(const Brenvik& saved_from, const std::string& bytes) {
    std::vector<std::string> lines = Lines(bytes);
    const int n1 = saved_from.Combo1.ListCount();
    const int n2 = saved_from.Combo2.ListCount();
    Require(lines.size() == static_cast<size_t>(11 + 2 * (n1 + n2)), "the settings file has 11 + 2 × entries lines");
    Require(lines[1] == " " + std::to_string(n1) + " ", "the diameter count");
    Require(lines[2 + 2 * n1] == " " + std::to_string(n2) + " ", "the pipe-type count");

    QuietPlatform platform;
    Brenvik loaded(platform);
    loaded.Load_int();
    // What a line gives back: the text through the code page; a list entry without its control
    // characters, and a pipe type narrowed as the loader narrows it.
    auto through_file = [](std::u16string_view text) { return brenvik::text::FromCp932(brenvik::text::ToCp932(text)); };
    auto same = [&](std::u16string_view a, std::u16string_view b) { return through_file(a) == b; };
    for (int i = 0; i < n1; ++i) {
        Require(same(brenvik::settings::EntryLine(saved_from.Combo1.List(i)), loaded.Combo1.List(i)),
                "a diameter loads back");
        Require(saved_from.Combo1.ItemData(i) == loaded.Combo1.ItemData(i), "a diameter's value loads back");
    }
    for (int i = 0; i < n2; ++i) {
        Require(brenvik::text::Narrow(through_file(brenvik::settings::EntryLine(saved_from.Combo2.List(i)))) ==
                    loaded.Combo2.List(i),
                "a pipe type loads back, narrowed");
        Require(saved_from.Combo2.ItemData(i) == loaded.Combo2.ItemData(i), "a pipe type's colour loads back");
    }
    const brenvik::ui::TextBox* fields[][2] = {{&saved_from.Text2, &loaded.Text2}, {&saved_from.Text3, &loaded.Text3},
                                               {&saved_from.Text4, &loaded.Text4}, {&saved_from.Text5, &loaded.Text5},
                                               {&saved_from.Text6, &loaded.Text6}, {&saved_from.Text9, &loaded.Text9}};
    for (auto& pair : fields) Require(same(pair[0]->Text(), pair[1]->Text()), "a dimension field loads back");
    Require(saved_from.Option7.Value() == loaded.Option7.Value() && saved_from.Option8.Value() == loaded.Option8.Value(),
            "the text direction loads back");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    brenvik::fuzzing::MakeOwnFolder("brenvik-session-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brenvik::fuzzing::InOwnFolder inside;
    std::vector<Action> actions = Prepare(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string settings_before = ReadFile("brenvik_int.dat");
    std::vector<std::pair<std::string, std::string>> backups_before;
    if (std::filesystem::exists("brenvik_int.dat.bak"))
        backups_before.emplace_back("brenvik_int.dat.bak", ReadFile("brenvik_int.dat.bak"));

    QuietPlatform platform;
    Brenvik dialog(platform);
    // A check has run when the preview or the error line changed.
    bool changed = false;
    bool from_check = false;  // the preview and the error line stand as a check left them
    for (brenvik::ui::TextBox* field : {&dialog.Text7, &dialog.Text8}) {
        field->on_change = [&changed, handler = field->on_change] {
            changed = true;
            if (handler) handler();
        };
    }
    auto look = [&](bool typed_into_preview) {
        // Typing into the preview makes it the user's text, no label of a check.
        if (typed_into_preview)
            from_check = false;
        else if (changed)
            from_check = true;
        changed = false;
        if (from_check) CheckDialog(dialog);
    };
    try {
        dialog.Form_Load();
        look(false);
        for (const Action& a : actions) {
            // An action without a control types or presses where the focus is.
            const bool into_preview = a.control == "Text7" || (a.control.empty() && dialog.Form().Focus() == &dialog.Text7);
            brenvik::headless::PlayAction(dialog, a);
            look(into_preview);
        }
    } catch (const brenvik::app::ProgramEnded&) {
    }

    // "作　図" was the last action: the preview it wrote stood as the last dump saw it.
    const std::string settings_after = ReadFile("brenvik_int.dat");
    const bool drawn = std::filesystem::exists("temp.txt");
    if (drawn) {
        CheckOutput(dialog, ReadFile("temp.txt"), from_check);
        CheckSettings(dialog, settings_after);
    } else {
        Require(settings_after == settings_before, "only a completed 作図 writes the settings");
    }
    CheckBackups(backups_before, settings_before, drawn);
    return 0;
}
