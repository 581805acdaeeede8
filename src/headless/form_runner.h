// Runs a script of user actions against a form's model, as a person would use its window.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "headless/headless_platform.h"
#include "script/script.h"
#include "script/transcript.h"
#include "ui/form.h"

namespace brenvik::headless {

// The state of every control, read from the model.
script::DialogState CaptureState(ui::FormModel& model);

// Plays one user action on the model, as RunForm does; a dump does nothing here. May end the
// program (app::ProgramEnded leaves it then).
void PlayAction(ui::FormModel& model, const script::Action& action);

// Runs start-up, then the actions until the program ends. Transcript lines go to `emit`. While
// start-up's work shows its progress window, the actions are played whenever it lets the events of
// `platform` through, the model's platform.
void RunForm(ui::FormModel& model, HeadlessPlatform& platform, const std::vector<script::Action>& actions,
             const std::function<void(const std::string&)>& emit);

}  // namespace brenvik::headless
