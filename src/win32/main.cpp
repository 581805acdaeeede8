// brenvik.exe: the sleeve-label dialog that Jw_cad starts from its BAT file, or with a word on the
// command line (/tally) the window of another of the host's BAT files.
#include <windows.h>
#include <shellapi.h>

#include "dialog/forms.h"
#include "text/codepage.h"
#include "win32/form_window.h"
#include "win32/model_entry.h"
#include "win32/scoped.h"
#include "win32/windows_platform.h"

namespace {

using namespace brenvik;

// Per-monitor awareness comes from the manifest; this covers a copy run without it.
void DeclareDpiAwareness() {
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    auto set_context = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (set_context) set_context(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)));  // per monitor v2
}

// The form that the command line asks for ("/tally", in any case); the label dialog without one.
const dialog::FormChoice& RequestedForm() {
    const dialog::FormChoice* form = &dialog::LabelDialog();
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return *form;
    for (int i = 1; i < argc; ++i) {
        std::wstring arg = argv[i];
        if (arg.size() < 2 || arg[0] != L'/') continue;
        CharLowerW(arg.data());
        if (const dialog::FormChoice* other = dialog::FindForm(text::ToUtf8(win32::Utf16(arg.substr(1))))) form = other;
    }
    LocalFree(argv);
    return *form;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    DeclareDpiAwareness();
    win32::WindowsPlatform platform;
    std::unique_ptr<ui::FormModel> model = RequestedForm().make(platform);
    win32::FormWindow window(*model);
    window.on_fault = [&](std::u16string_view message) { platform.ShowMessage(message, model->Caption(), app::Icon::Error); };
    if (!window.Create()) return 1;
    platform.Bind(window);
    if (window.Load()) window.RunMessageLoop();
    return 0;
}
