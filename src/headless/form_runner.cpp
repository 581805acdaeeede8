// Playing user actions on a form's model through its user-input entry points, by control kind.
#include "headless/form_runner.h"

#include "app/end_program.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/label.h"
#include "ui/table_view.h"
#include "ui/text_box.h"

namespace brenvik::headless {
namespace {

using script::Action;
using script::ActionKind;

class ModelReader : public script::StateReader {
public:
    explicit ModelReader(ui::Form& form) : form_(form) {}

    script::ControlState Read(const ui::ControlRow& row) const override {
        ui::Control* c = form_.Find(row.name);
        if (auto* t = dynamic_cast<ui::TextBox*>(c))
            return script::TextFieldState{t->Text(), t->ForeColor(), t->SelStart(), t->SelLength(), t->Locked()};
        if (auto* l = dynamic_cast<ui::ComboBox*>(c)) {
            script::ListState s;
            s.text = l->Text();
            s.list_index = l->ListIndex();
            for (int i = 0; i < l->ListCount(); ++i) {
                s.entries.push_back(l->List(i));
                s.item_data.push_back(l->ItemData(i));
            }
            s.visible = l->Visible();
            s.tooltip = l->ToolTipText();
            return s;
        }
        if (auto* o = dynamic_cast<ui::OptionButton*>(c)) return script::OptionState{o->Value()};
        if (auto* table = dynamic_cast<ui::TableView*>(c)) {
            script::TableState s;
            s.rows = table->Rows();
            return s;
        }
        auto* b = dynamic_cast<ui::CommandButton*>(c);
        return script::ButtonState{b && b->Enabled()};
    }
    std::u16string LabelText(const ui::ControlRow& row) const override {
        auto* label = dynamic_cast<ui::Label*>(form_.Find(row.name));
        return label ? label->Caption() : std::u16string(row.caption);
    }
    std::vector<std::u16string> FirstColumn(const ui::ControlRow& row) const override {
        std::vector<std::u16string> cells;
        if (auto* table = dynamic_cast<ui::TableView*>(form_.Find(row.name)))
            for (const auto& r : table->Rows()) cells.push_back(r.empty() ? std::u16string() : r[0]);
        return cells;
    }
    std::string Focus() const override { return form_.Focus() ? form_.Focus()->Name() : ""; }

private:
    ui::Form& form_;
};

void Perform(ui::FormModel& model, const Action& action) {
    ui::Form& form = model.Form();
    // A type or key without a control goes where the focus is, with no click first.
    const bool in_place = action.control.empty();
    ui::Control* control = in_place ? form.Focus() : form.Find(action.control);
    if (!control && action.kind != ActionKind::Close && action.kind != ActionKind::Dump) return;
    auto* field = dynamic_cast<ui::TextBox*>(control);
    auto* list = dynamic_cast<ui::ComboBox*>(control);
    switch (action.kind) {
        case ActionKind::Pick:
            if (list && list->Visible()) {
                list->SetFocus();
                list->UserPick(action.index);
            }
            break;
        case ActionKind::Type:
            if (in_place) {
                // Each keystroke goes to the control that has the focus at that moment: the
                // width rule may move it on between two characters.
                for (char16_t ch : action.text) {
                    ui::Control* now = form.Focus();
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
            if (!control->CanFocus()) break;
            control->SetFocus();
            script::KeyStroke key = script::KeyOf(action.key);
            if (key.key_code == ui::kKeyTab && key.shift == ui::kShift)
                form.FocusPrevious();
            else if (key.key_code == ui::kKeyTab)
                form.FocusNext();
            else if (list)
                list->UserKey(key.key_code, key.shift);
            else if (key.key_code == ui::kKeyEscape)
                form.UserEscape();  // a list takes its own Esc; anywhere else it is the form's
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
            model.Form_Unload();
            app::EndProgram();
        case ActionKind::Dump:
            break;
    }
}

}  // namespace

script::DialogState CaptureState(ui::FormModel& model) {
    return script::CaptureForm(model.Form().Table(), ModelReader(model.Form()));
}

void PlayAction(ui::FormModel& model, const Action& action) { Perform(model, action); }

void RunForm(ui::FormModel& model, HeadlessPlatform& platform, const std::vector<Action>& actions,
             const std::function<void(const std::string&)>& emit) {
    script::ScriptPlayer player(actions);
    auto play_next = [&] {
        player.PlayNext([&] { emit(script::DumpEvent(CaptureState(model))); },
                        [&](const Action& action) { Perform(model, action); });
    };
    platform.on_events = [&] {
        if (model.Form().progress.Shown()) play_next();
    };
    try {
        model.Form_Load();
        while (!player.Done()) play_next();
    } catch (const app::ProgramEnded&) {
        emit(script::EndEvent());
    }
    platform.on_events = nullptr;
}

}  // namespace brenvik::headless
