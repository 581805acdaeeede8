// brenvik-script.exe --tally: the real tally window driven by a script, its state read back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/script.h"

namespace brenvik::win32 {

// Runs the tally window in the current folder and plays the actions through window messages;
// transcript lines go to `emit`. With `hold_until`, leaves the window to a person (or xdotool)
// after the script until that file exists, then dumps. The process's exit status.
int RunTallyScript(const std::vector<script::Action>& actions, const std::wstring& hold_until,
                   const std::function<void(const std::string&)>& emit);

}  // namespace brenvik::win32
