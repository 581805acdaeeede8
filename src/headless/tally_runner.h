// Runs a script of user actions against the tally window's model.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "dialog/tally_window.h"
#include "script/script.h"
#include "script/transcript.h"

namespace brenvik::headless {

// The table, the texts under it and the buttons, read from the model.
script::DialogState CaptureTallyState(dialog::TallyWindow& window);

// Runs the tally's start-up, then the actions until the program ends. Transcript lines go to `emit`.
void RunTally(dialog::TallyWindow& window, const std::vector<script::Action>& actions,
              const std::function<void(const std::string&)>& emit);

}  // namespace brenvik::headless
