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
                 "usage: brenvik-script [--tally|--list] [--dir DIR] [--archiver present|missing|no-function|probe]\n"
                 "                      [--progress-after MS] [--hold-until FILE] SCRIPT\n"
                 "  --progress-after: start-up's long work shows its progress window after MS milliseconds\n"
                 "  (never without it)\n"
                 "  --hold-until: after the script, print \"holding\" on standard error and leave the window\n"
                 "  to the user (or xdotool) until FILE exists, then dump the state\n");
    return 2;
}

bool ReadAll(std::FILE* f, std::string& out) {
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) out.append(buffer, n);
    return !std::ferror(f);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stdin), _O_BINARY);
    std::wstring dir;
    std::wstring script_path;
    std::optional<int32_t> archiver = 1;
    std::wstring hold_until;
    std::optional<std::chrono::milliseconds> progress_after;
    const dialog::FormChoice* form = &dialog::LabelDialog();
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        // --tally: the window of the host's tally BAT instead of the label dialog.
        const dialog::FormChoice* other =
            arg.size() > 2 && arg.starts_with(L"--") ? dialog::FindForm(text::ToUtf8(win32::Utf16(arg.substr(2)))) : nullptr;
        if (other) {
            form = other;
        } else if (arg == L"--dir" && i + 1 < argc) {
            dir = argv[++i];
        } else if (arg == L"--progress-after" && i + 1 < argc) {
            progress_after = script::ReadMilliseconds(text::ToUtf8(win32::Utf16(argv[++i])));
            if (!progress_after) return Usage();
        } else if (arg == L"--hold-until" && i + 1 < argc) {
            hold_until = argv[++i];
        } else if (arg == L"--archiver" && i + 1 < argc) {
            std::wstring v = argv[++i];
            if (v == L"present") archiver = 1;
            else if (v == L"missing") archiver = settings::kTar32Missing;
            else if (v == L"no-function") archiver = 0;
            else if (v == L"probe") archiver.reset();
            else return Usage();
        } else if (script_path.empty() && (arg == L"-" || arg[0] != L'-')) {
            script_path = arg;
        } else {
            return Usage();
        }
    }
    if (script_path.empty()) return Usage();

    std::string source;
    if (script_path == L"-") {
        ReadAll(stdin, source);
    } else {
        std::FILE* f = _wfopen(script_path.c_str(), L"rb");
        bool ok = f && ReadAll(f, source);
        if (f) std::fclose(f);
        if (!ok) {
            std::fprintf(stderr, "brenvik-script: cannot read %s\n", text::ToUtf8(win32::Utf16(script_path)).c_str());
            return 2;
        }
    }
    auto parsed = script::ParseScript(source, form->table);
    if (auto* error = std::get_if<script::ScriptError>(&parsed)) {
        std::fprintf(stderr, "brenvik-script: line %d: %s\n", error->line, error->message.c_str());
        return 2;
    }
    if (!dir.empty() && !SetCurrentDirectoryW(dir.c_str())) {
        std::fprintf(stderr, "brenvik-script: cannot enter %s\n", text::ToUtf8(win32::Utf16(dir)).c_str());
        return 2;
    }

    ScriptPlatform platform(archiver);
    std::unique_ptr<ui::FormModel> model = form->make(platform);
    model->Form().progress.delay = progress_after;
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
    script::ScriptPlayer player(std::get<std::vector<script::Action>>(parsed));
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
    if (!hold_until.empty() && !window.Ended()) {
        // Tells whoever waits (a screenshot, xdotool) that the script has been played.
        std::fprintf(stderr, "holding\n");
        std::fflush(stderr);
        while (!window.Ended() && GetFileAttributesW(hold_until.c_str()) == INVALID_FILE_ATTRIBUTES) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            window.PumpPending();
        }
        if (window.Ended())
            Emit(script::EndEvent());
        else
            Emit(script::DumpEvent(driver.ReadState()));
    }
    return 0;
}
