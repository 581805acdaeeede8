// Ending the program: wherever the call stands, the dialog is unloaded and no event runs after it.
#pragma once

namespace brenvik::app {

// Thrown by EndProgram and caught only at a front end's event entry points, which then destroy
// the dialog. Files are closed on the way by their owners.
struct ProgramEnded {};

[[noreturn]] inline void EndProgram() { throw ProgramEnded{}; }

}  // namespace brenvik::app
