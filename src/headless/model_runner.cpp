// Playing user actions on the model through its user-input entry points.
#include "headless/model_runner.h"

#include "app/end_program.h"

namespace brenvik::headless {
namespace {

using script::Action;
using script::ActionKind;

// Plays script actions on the dialog by finding the target control, casting it to its kind and
// calling that kind's user-input methods; it also captures the controls' state for dumps. A run
// loads the form first, then takes the actions in order, turning dumps into transcript events and
// handing the others to Perform. When the program ends, the exception leaves the loop and the
// remaining actions are dropped.
script::TextFieldState StateOf(const ui::TextBox& t) {
    return {t.Text(), t.ForeColor(), t.SelStart(), t.SelLength(), t.Locked()};
}

script::ListState StateOf(const ui::ComboBox& c) {
    script::ListState s;
    s.text = c.Text();
    s.list_index = c.ListIndex();
    // Both vectors grow together, so the same index in each describes one list entry.
    for (int i = 0; i < c.ListCount(); ++i) {
        s.entries.push_back(c.List(i));
        s.item_data.push_back(c.ItemData(i));
    }
    s.visible = c.Visible();
    s.tooltip = c.ToolTipText();
    return s;
}

ui::Control* Find(dialog::Brenvik& dialog, const std::string& name) {
    for (ui::Control* c : dialog.Form().Controls())
        if (c->Name() == name) return c;
    return nullptr;
}

void Perform(dialog::Brenvik& dialog, const Action& action) {
    // A type or key without a control goes where the focus is, with no click first.
    const bool in_place = action.control.empty();
    ui::Control* control = in_place ? dialog.Form().Focus() : Find(dialog, action.control);
    // An unknown name, or no focus for an action without a control, drops the action. Close and
    // Dump need no control and pass. The Key case relies on this check when it dereferences
    // control.
    if (!control && action.kind != ActionKind::Close && action.kind != ActionKind::Dump) return;
    auto* field = dynamic_cast<ui::TextBox*>(control);
    auto* list = dynamic_cast<ui::ComboBox*>(control);
    switch (action.kind) {
        case ActionKind::Pick:
            // A hidden list ignores picks, and likewise the edits below, without taking the focus.
            if (list && list->Visible()) {
                list->SetFocus();
                list->UserPick(action.index);
            }
            break;
        case ActionKind::Type:
            // The focus is read again for each character. One that arrives while neither a field
            // nor a list has the focus is dropped, and the loop goes on with the next.
            if (in_place) {
                // Each keystroke goes to the control that has the focus at that moment: the
                // width rule may move it on between two characters.
                for (char16_t ch : action.text) {
                    ui::Control* now = dialog.Form().Focus();
                    if (auto* f = dynamic_cast<ui::TextBox*>(now))
                        f->UserTypeInPlace(ch);
                    else if (auto* l = dynamic_cast<ui::ComboBox*>(now))
                        l->UserTypeInPlace(ch);
                }
                break;
            }
            [[fallthrough]];
        case ActionKind::Paste:
        case ActionKind::Clear: {
            // A field and a list's edit field take the same edits: a click at the end, then
            // the characters one by one, a paste in one go, or select-all and Delete.
            auto edit = [&](auto& target) {
                target.SetFocus();
                if (action.kind == ActionKind::Type)
                    for (char16_t ch : action.text) target.UserType(ch);
                else if (action.kind == ActionKind::Paste)
                    target.UserPaste(action.text);
                else
                    target.UserClear();
            };
            if (field)
                edit(*field);
            else if (list && list->Visible())
                edit(*list);
            break;
        }
        case ActionKind::Key: {
            // Tested before the focus moves, so a key for a control that cannot take it leaves the
            // focus where it was.
            if (!control->CanFocus()) break;
            // Tab needs this too: a Tab aimed at a named control moves on from that control, not
            // from wherever the focus was before.
            control->SetFocus();
            script::KeyStroke key = script::KeyOf(action.key);
            // Tab moves the focus here and is not passed to the control's UserKey. It goes
            // backwards only when shift equals kShift exactly; with other modifier values it goes
            // forwards.
            if (key.key_code == ui::kKeyTab && key.shift == ui::kShift)
                dialog.Form().FocusPrevious();
            else if (key.key_code == ui::kKeyTab)
                dialog.Form().FocusNext();
            else if (list)
                list->UserKey(key.key_code, key.shift);
            else if (field)
                field->UserKey(key.key_code, key.shift);
            else if (auto* button = dynamic_cast<ui::CommandButton*>(control))
                button->UserKey(key.key_code);
            else if (auto* option = dynamic_cast<ui::OptionButton*>(control))
                option->UserKey(key.key_code);
            break;
        }
        case ActionKind::Click:
            if (auto* button = dynamic_cast<ui::CommandButton*>(control)) button->UserClick();
            if (auto* option = dynamic_cast<ui::OptionButton*>(control)) option->UserClick();
            break;
        case ActionKind::Close:
            // The unload handler runs before the program ends. EndProgram leaves by
            // app::ProgramEnded, so control does not run on into the next case.
            dialog.Form_Unload();
            app::EndProgram();
        case ActionKind::Dump:
            break;
    }
}

}  // namespace

script::DialogState CaptureState(dialog::Brenvik& dialog) {
    script::DialogState state;
    // The fixed name list sets the order of the dump, whatever order the form holds its controls
    // in. A name with no control, or with one of another kind than the four tested, is left out.
    for (std::string_view name : script::kDumpOrder) {
        ui::Control* c = Find(dialog, std::string(name));
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            state.controls.emplace_back(name, StateOf(*t));
        else if (auto* l = dynamic_cast<ui::ComboBox*>(c))
            state.controls.emplace_back(name, StateOf(*l));
        else if (auto* o = dynamic_cast<ui::OptionButton*>(c))
            state.controls.emplace_back(name, script::OptionState{o->Value()});
        else if (auto* b = dynamic_cast<ui::CommandButton*>(c))
            state.controls.emplace_back(name, script::ButtonState{b->Enabled()});
    }
    ui::Control* focus = dialog.Form().Focus();
    state.focus = focus ? focus->Name() : "";
    return state;
}

// app::ProgramEnded is not caught here, so a caller playing single actions must handle it.
void PlayAction(dialog::Brenvik& dialog, const Action& action) { Perform(dialog, action); }

void RunModel(dialog::Brenvik& dialog, const std::vector<Action>& actions,
              const std::function<void(const std::string&)>& emit) {
    // Form_Load is inside the try because start-up itself may end the program.
    try {
        dialog.Form_Load();
        for (const Action& action : actions) {
            if (action.kind == ActionKind::Dump)
                emit(script::DumpEvent(CaptureState(dialog)));
            else
                Perform(dialog, action);
        }
    } catch (const app::ProgramEnded&) {
        // Written only when the program ended; a script that merely runs out of actions returns
        // without an end event.
        emit(script::EndEvent());
    }
}

}  // namespace brenvik::headless
