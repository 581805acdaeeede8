// Playing user actions on the tally window's model: clicks, Enter on a button, Tab, the close box.
#include "headless/tally_runner.h"

#include "app/end_program.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"

namespace brenvik::headless {
namespace {

using script::Action;
using script::ActionKind;

// Plays script actions on the tally window and captures its table, counts, buttons and focus for
// dumps. A run loads the form, then takes the actions in order: dumps are emitted as events, the
// others go to Perform, where only clicks, keys and closing have an effect. The end of the program
// arrives as an exception that stops the loop.
ui::Control* Find(dialog::TallyWindow& window, const std::string& name) {
    for (ui::Control* c : window.Form().Controls())
        if (c->Name() == name) return c;
    return nullptr;
}

void Perform(dialog::TallyWindow& window, const Action& action) {
    // A key without a control is pressed where the focus is.
    ui::Control* control = action.control.empty() && action.kind == ActionKind::Key ? window.Form().Focus()
                                                                                      : Find(window, action.control);
    // Null when there is no control or it is not a command button; a click then does nothing.
    auto* button = dynamic_cast<ui::CommandButton*>(control);
    switch (action.kind) {
        case ActionKind::Click:
            if (button) button->UserClick();
            break;
        case ActionKind::Key: {
            // The null test is needed here, since a key may name an unknown control or find
            // nothing focused.
            if (!control || !control->CanFocus()) break;
            control->SetFocus();
            script::KeyStroke key = script::KeyOf(action.key);
            // A nonzero shift value of whatever kind turns Tab backwards.
            if (key.key_code == ui::kKeyTab && key.shift)
                window.Form().FocusPrevious();
            else if (key.key_code == ui::kKeyTab)
                window.Form().FocusNext();
            else if ((key.key_code == ui::kKeyEnter || key.key_code == ' ') && button)
                button->UserClick();  // Enter or Space on a focused button presses it
            break;
        }
        case ActionKind::Close:
            // Unloading comes first, because EndProgram does not return: it leaves by
            // app::ProgramEnded.
            window.Form_Unload();
            app::EndProgram();
        case ActionKind::Pick:
        case ActionKind::Type:
        case ActionKind::Paste:
        case ActionKind::Clear:
        case ActionKind::Dump:
            break;
    }
}

}  // namespace

script::DialogState CaptureTallyState(dialog::TallyWindow& window) {
    script::DialogState state;
    script::TallyState table;
    table.rows = window.TallyList.Rows();
    // The counts come from the tally's result, not from the number of table rows.
    table.counted = window.Result().counted;
    table.not_labels = window.Result().not_labels;
    state.controls.emplace_back("TallyList", std::move(table));
    // Listed after the table in a fixed order, which keeps dumps comparable between runs.
    for (ui::CommandButton* b : {&window.TallyDraw, &window.TallySave, &window.TallyClose})
        state.controls.emplace_back(b->Name(), script::ButtonState{b->Enabled()});
    ui::Control* focus = window.Form().Focus();
    state.focus = focus ? focus->Name() : "";
    return state;
}

void RunTally(dialog::TallyWindow& window, const std::vector<Action>& actions,
              const std::function<void(const std::string&)>& emit) {
    try {
        window.Form_Load();
        for (const Action& action : actions) {
            if (action.kind == ActionKind::Dump)
                emit(script::DumpEvent(CaptureTallyState(window)));
            else
                Perform(window, action);
        }
    } catch (const app::ProgramEnded&) {
        // Reached only when the program ended, during start-up or an action; running out of
        // actions emits no end event.
        emit(script::EndEvent());
    }
}

}  // namespace brenvik::headless
