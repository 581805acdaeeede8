// brenvik.exe: the sleeve-label dialog that Jw_cad starts from its BAT file.
#include <windows.h>

#include "dialog/brenvik.h"
#include "win32/dialog_window.h"
#include "win32/model_entry.h"
#include "win32/scoped.h"
#include "win32/tally_program.h"
#include "win32/windows_platform.h"

namespace {

// Per-monitor awareness comes from the manifest; this covers a copy run without it.
void DeclareDpiAwareness() {
    using SetContextFn = BOOL(WINAPI*)(HANDLE);
    auto set_context = reinterpret_cast<SetContextFn>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "SetProcessDpiAwarenessContext")));
    if (set_context) set_context(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4)));  // per monitor v2
}

}  // namespace

int WINAPI wWinMain(HINSTANCE, HINSTANCE, PWSTR, int) {
    using namespace brenvik;
    DeclareDpiAwareness();
    // The BAT file's third item: the tally of the selected labels instead of the label dialog.
    if (win32::TallyRequested()) return win32::RunTallyProgram();
    win32::WindowsPlatform platform;
    dialog::Brenvik dialog(platform);
    win32::DialogWindow window(dialog);
    window.on_fault = [&] {
        platform.ShowMessage(win32::kUnexpectedError, dialog.Caption(), app::Icon::Error);
    };
    if (!window.Create()) return 1;
    platform.Bind(window);
    if (window.Load()) window.RunMessageLoop();
    return 0;
}
