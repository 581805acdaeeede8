// Starting the tally window from brenvik.exe's command line.
#include "win32/tally_program.h"

#include <windows.h>
#include <shellapi.h>

#include "dialog/tally_window.h"
#include "win32/model_entry.h"
#include "win32/tally_platform.h"
#include "win32/tally_view.h"

namespace brenvik::win32 {

// Finds the tally switch on the command line and runs the window with a platform, model and view
// that live in one stack frame.
bool TallyRequested() {
    int argc = 0;
    LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (!argv) return false;
    bool tally = false;
    for (int i = 1; i < argc; ++i)
        if (lstrcmpiW(argv[i], L"/tally") == 0) tally = true;
    LocalFree(argv);
    return tally;
}

int RunTallyProgram() {
    TallyPlatform platform;
    // The view refers to the model and clears observers there when destroyed, so the model is
    // declared before it and outlives it.
    dialog::TallyWindow model(platform);
    TallyView view(model);
    view.on_fault = [&] {
        platform.ShowMessage(kUnexpectedError, model.Caption(), app::Icon::Error);
    };
    if (!view.Create()) return 1;
    // Binding precedes Load so that platform calls made during start-up reach the window.
    platform.Bind(view);
    if (view.Load()) view.RunMessageLoop();
    return 0;
}

}  // namespace brenvik::win32
