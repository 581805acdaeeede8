// brenvik.exe /tally: the sleeve tally started by the BAT file's third menu item.
#pragma once

namespace brenvik::win32 {

// True when the program's command line asks for the tally ("/tally", in any case).
bool TallyRequested();

// Runs the tally window until it ends; the process's exit status.
int RunTallyProgram();

}  // namespace brenvik::win32
