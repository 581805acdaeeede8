// Playing user actions on a form's model through its user-input entry points, by control kind.
#include "headless/form_runner.h"

#include <optional>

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

// What a dump reads of each kind of control in the model.
struct ModelState {
    script::ControlState operator()(ui::TextBox* t) const {
        return script::TextFieldState{t->Text(), t->ForeColor(), t->SelStart(), t->SelLength(), t->Locked()};
    }
    script::ControlState operator()(ui::ComboBox* l) const {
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
    script::ControlState operator()(ui::CommandButton* b) const { return script::ButtonState{b->Enabled()}; }
    script::ControlState operator()(ui::OptionButton* o) const { return script::OptionState{o->Value()}; }
    script::ControlState operator()(ui::Label* l) const { return script::LabelState{l->Caption()}; }
    script::ControlState operator()(ui::TableView* t) const {
        script::TableState s;
        s.rows = t->Rows();
        return s;
    }
};

class ModelReader : public script::StateReader {
public:
    explicit ModelReader(ui::Form& form) : form_(form) {}

    script::ControlState Read(const ui::ControlRow& row) const override {
        if (ui::Control* c = form_.Find(row.name)) return ui::Visit(*c, ModelState{});
        // A fixed label shows its caption; a control that the model lacks reads as a disabled button.
        if (row.kind == ui::Kind::Label) return script::LabelState{std::u16string(row.caption)};
        return script::ButtonState{false};
    }
    std::string Focus() const override { return form_.Focus() ? form_.Focus()->Name() : ""; }

private:
    ui::Form& form_;
};

// What the user's actions do to each kind of control, through its user-input entry points. A
// key reaches here once the control has the focus and the key is no Tab.
class UserInput {
public:
    // `in_place`: one character of the action typed where the focus is, with no click first.
    UserInput(ui::Form& form, const Action& action, std::optional<char16_t> in_place = std::nullopt)
        : form_(form), action_(action), key_(script::KeyOf(action.key)), in_place_(in_place) {}

    void operator()(ui::TextBox* field) const {
        if (action_.kind == ActionKind::Key)
            EscapeOr([&] { field->UserKey(key_.key_code, key_.shift); });
        else
            Edit(*field);
    }
    void operator()(ui::ComboBox* list) const {
        if (action_.kind == ActionKind::Key) {
            list->UserKey(key_.key_code, key_.shift);  // a list takes its own Esc: it may close its drop-down
        } else if (in_place_) {
            list->UserTypeInPlace(*in_place_);
        } else if (list->Visible() && action_.kind == ActionKind::Pick) {
            list->SetFocus();
            list->UserPick(action_.index);
        } else if (list->Visible()) {
            Edit(*list);
        }
    }
    void operator()(ui::CommandButton* button) const { Press(*button); }
    void operator()(ui::OptionButton* option) const { Press(*option); }
    void operator()(ui::Label*) const {}
    void operator()(ui::TableView*) const {
        if (action_.kind == ActionKind::Key) EscapeOr([] {});
    }

private:
    // Esc anywhere but in a list is the form's.
    template <class Key>
    void EscapeOr(Key key) const {
        if (key_.key_code == ui::kKeyEscape)
            form_.UserEscape();
        else
            key();
    }
    // A field and a list's edit field take the same edits: a click at the end, then the
    // characters one by one, a paste in one go, or select-all and Delete.
    template <class Typed>
    void Edit(Typed& target) const {
        if (in_place_) {
            target.UserTypeInPlace(*in_place_);
            return;
        }
        switch (action_.kind) {
            case ActionKind::Type:
                target.SetFocus();
                for (char16_t ch : action_.text) target.UserType(ch);
                break;
            case ActionKind::Paste:
                target.SetFocus();
                target.UserPaste(action_.text);
                break;
            case ActionKind::Clear:
                target.SetFocus();
                target.UserClear();
                break;
            default:
                break;
        }
    }
    template <class Button>
    void Press(Button& button) const {
        if (action_.kind == ActionKind::Click)
            button.UserClick();
        else if (action_.kind == ActionKind::Key)
            EscapeOr([&] { button.UserKey(key_.key_code); });
    }

    ui::Form& form_;
    const Action& action_;
    script::KeyStroke key_;
    std::optional<char16_t> in_place_;
};

void Perform(ui::FormModel& model, const Action& action) {
    ui::Form& form = model.Form();
    switch (action.kind) {
        case ActionKind::Close:
            model.Form_Unload();
            app::EndProgram();
        case ActionKind::Dump:
            return;
        default:
            break;
    }
    // A type or key without a control goes where the focus is, with no click first.
    const bool in_place = action.control.empty();
    if (in_place && action.kind == ActionKind::Type) {
        // Each keystroke goes to the control that has the focus at that moment: the width rule
        // may move it on between two characters.
        for (char16_t ch : action.text)
            if (ui::Control* now = form.Focus()) ui::Visit(*now, UserInput(form, action, ch));
        return;
    }
    ui::Control* control = in_place ? form.Focus() : form.Find(action.control);
    if (!control) return;
    if (action.kind == ActionKind::Key) {
        if (!control->CanFocus()) return;
        control->SetFocus();
        script::KeyStroke key = script::KeyOf(action.key);
        if (key.key_code == ui::kKeyTab) {
            if (key.shift == ui::kShift)
                form.FocusPrevious();
            else
                form.FocusNext();
            return;
        }
    }
    ui::Visit(*control, UserInput(form, action));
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
