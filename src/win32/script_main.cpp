// brenvik-script.exe: runs a form's real window in a working folder and plays a script of user actions.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "dialog/forms.h"
#include "script/script.h"
#include "script/transcript.h"
#include "settings/check_tar32dll.h"
#include "text/codepage.h"
#include "win32/form_window.h"
#include "win32/model_entry.h"
#include "win32/script_driver.h"
#include "win32/scoped.h"
#include "win32/windows_platform.h"

namespace {

using namespace brenvik;

void Emit(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

// Message boxes and beeps go into the transcript instead of waiting for a person.
class ScriptPlatform : public win32::WindowsPlatform {
public:
    // `archiver`: the probe's result to report, or nothing to probe the real library.
    explicit ScriptPlatform(std::optional<int32_t> archiver) : archiver_(archiver) {}
    void ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) override {
        Emit(script::MessageEvent(icon, title, text));
    }
    void Beep() override { Emit(script::BeepEvent()); }
    int32_t ProbeArchiver() override { return archiver_ ? *archiver_ : WindowsPlatform::ProbeArchiver(); }
    // While start-up's long work shows its progress window, the script's actions wait among the
    // events it lets through.
    void DoEvents() override {
        if (window_ && on_events && window_->Model().Form().progress.Shown()) {
            window_->Flush();
            window_->AsPendingInput(on_events);
        }
        WindowsPlatform::DoEvents();
    }
    std::function<void()> on_events;

private:
    std::optional<int32_t> archiver_;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: brenvik-script [%s] [--dir DIR] [--archiver present|missing|no-function|probe]\n"
                 "                      [--progress-after MS] [--hold-until FILE] SCRIPT\n"
                 "  --progress-after: start-up's long work shows its progress window after MS milliseconds\n"
                 "  (never without it)\n"
                 "  --hold-until: after the script, print \"holding\" on standard error and leave the window\n"
                 "  to the user (or xdotool) until FILE exists, then dump the state\n",
                 dialog::FormWords("--").c_str());
    return 2;
}

// What the command line asks for.
struct Arguments {
    const dialog::FormChoice* form = &dialog::LabelDialog();
    std::wstring dir;
    std::wstring script_path;             // "-": standard input
    std::optional<int32_t> archiver = 1;  // nothing: probe the real library
    std::wstring hold_until;
    std::optional<std::chrono::milliseconds> progress_after;
};

// The arguments; nothing for a command line that the usage does not allow.
std::optional<Arguments> ParseArguments(int argc, wchar_t** argv) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        // --tally: the window of the host's tally BAT instead of the label dialog.
        const dialog::FormChoice* other =
            arg.size() > 2 && arg.starts_with(L"--") ? dialog::FindForm(text::ToUtf8(win32::Utf16(arg.substr(2)))) : nullptr;
        if (other) {
            a.form = other;
        } else if (arg == L"--dir" && i + 1 < argc) {
            a.dir = argv[++i];
        } else if (arg == L"--progress-after" && i + 1 < argc) {
            a.progress_after = script::ReadMilliseconds(text::ToUtf8(win32::Utf16(argv[++i])));
            if (!a.progress_after) return std::nullopt;
        } else if (arg == L"--hold-until" && i + 1 < argc) {
            a.hold_until = argv[++i];
        } else if (arg == L"--archiver" && i + 1 < argc) {
            std::wstring v = argv[++i];
            if (v == L"present") a.archiver = 1;
            else if (v == L"missing") a.archiver = settings::kTar32Missing;
            else if (v == L"no-function") a.archiver = 0;
            else if (v == L"probe") a.archiver.reset();
            else return std::nullopt;
        } else if (a.script_path.empty() && (arg == L"-" || arg[0] != L'-')) {
            a.script_path = arg;
        } else {
            return std::nullopt;
        }
    }
    if (a.script_path.empty()) return std::nullopt;
    return a;
}

bool ReadAll(std::FILE* f, std::string& out) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    return !std::ferror(f);
}

// The script's actions for the form; nothing, with the reason on standard error, for a script
// that cannot be read or is malformed.
std::optional<std::vector<script::Action>> LoadScript(const std::wstring& path, const ui::FormTable& form) {
    std::string source;
    if (path == L"-") {
        ReadAll(stdin, source);
    } else {
        std::FILE* f = _wfopen(path.c_str(), L"rb");
        bool ok = f && ReadAll(f, source);
        if (f) std::fclose(f);
        if (!ok) {
            std::fprintf(stderr, "brenvik-script: cannot read %s\n", text::ToUtf8(win32::Utf16(path)).c_str());
            return std::nullopt;
        }
    }
    auto parsed = script::ParseScript(source, form);
    if (auto* error = std::get_if<script::ScriptError>(&parsed)) {
        std::fprintf(stderr, "brenvik-script: line %d: %s\n", error->line, error->message.c_str());
        return std::nullopt;
    }
    return std::get<std::vector<script::Action>>(std::move(parsed));
}

// After the script: the window is left to a person (or xdotool) until `file` exists, then dumped.
void HoldUntil(const std::wstring& file, win32::FormWindow& window, const win32::ScriptDriver& driver) {
    // Tells whoever waits (a screenshot, xdotool) that the script has been played.
    std::fprintf(stderr, "holding\n");
    std::fflush(stderr);
    while (!window.Ended() && GetFileAttributesW(file.c_str()) == INVALID_FILE_ATTRIBUTES) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
        window.PumpPending();
    }
    if (window.Ended())
        Emit(script::EndEvent());
    else
        Emit(script::DumpEvent(driver.ReadState()));
}

// Starts the form's window and plays the actions on it, one at a time, until the program ends;
// actions given while start-up's long work shows its progress wait among the events it lets through.
int Run(const Arguments& args, const std::vector<script::Action>& actions) {
    ScriptPlatform platform(args.archiver);
    std::unique_ptr<ui::FormModel> model = args.form->make(platform);
    model->Form().progress.delay = args.progress_after;
    win32::FormWindow window(*model);
    window.on_fault = [&](std::u16string_view message) {
        platform.ShowMessage(message, model->Caption(), app::Icon::Error);
    };
    if (!window.Create()) {
        std::fprintf(stderr, "brenvik-script: cannot create the window\n");
        return 1;
    }
    platform.Bind(window);
    win32::ScriptDriver driver(window);
    script::ScriptPlayer player(actions);
    auto play_next = [&] {
        player.PlayNext([&] { Emit(script::DumpEvent(driver.ReadState())); },
                        [&](const script::Action& action) { driver.Perform(action); });
    };
    platform.on_events = play_next;
    if (!window.Load()) {
        Emit(script::EndEvent());
        return 0;
    }
    platform.on_events = nullptr;
    window.PumpPending();
    while (!player.Done()) {
        play_next();
        if (!window.Ended()) window.PumpPending();
        if (window.Ended()) {
            Emit(script::EndEvent());
            break;
        }
    }
    if (!args.hold_until.empty() && !window.Ended()) HoldUntil(args.hold_until, window, driver);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    std::optional<Arguments> args = ParseArguments(argc, argv);
    if (!args) return Usage();
    std::optional<std::vector<script::Action>> actions = LoadScript(args->script_path, args->form->table);
    if (!actions) return 2;
    if (!args->dir.empty() && !SetCurrentDirectoryW(args->dir.c_str())) {
        std::fprintf(stderr, "brenvik-script: cannot enter %s\n", text::ToUtf8(win32::Utf16(args->dir)).c_str());
        return 2;
    }
    return Run(*args, *actions);
}
