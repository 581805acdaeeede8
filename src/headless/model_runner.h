// Runs a script of user actions against the dialog model, as a person would use the dialog.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog/brenvik.h"
#include "script/script.h"
#include "script/transcript.h"

namespace brenvik::headless {

// The state of every control, read from the model.
script::DialogState CaptureState(dialog::Brenvik& dialog);

// Plays one user action on the model, as RunModel does; a dump does nothing here. May end the
// program (app::ProgramEnded leaves it then).
void PlayAction(dialog::Brenvik& dialog, const script::Action& action);

// Runs start-up, then the actions until the program ends. Transcript lines go to `emit`.
void RunModel(dialog::Brenvik& dialog, const std::vector<script::Action>& actions,
              const std::function<void(const std::string&)>& emit);

}  // namespace brenvik::headless
