// The form that owns the controls: the input focus and the focus order.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "ui/form_table.h"
#include "ui/progress.h"

namespace brenvik::ui {

class Control;

class Form {
public:
    Form() = default;
    // A form described by a table (the windows create its controls from there).
    explicit Form(const FormTable& table) : table_(&table) {}
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // Registers a control in the focus order; controls register themselves.
    void Add(Control& control) { controls_.push_back(&control); }
    const std::vector<Control*>& Controls() const { return controls_; }
    // The control of that name; nullptr when the form has none.
    Control* Find(std::string_view name) const;
    const FormTable& Table() const { return table_ ? *table_ : kNoTable; }

    Control* Focus() const { return focus_; }
    void SetFocus(Control& control);
    // Moves the focus to the next control in tab order that can take it (the Tab key), or to
    // the previous one (Shift+Tab); the control entered selects its text.
    void FocusNext();
    void FocusPrevious();
    // Esc: stops the work that the progress window shows, or closes a dropped-down list, or else
    // clicks the form's cancel button.
    void UserEscape();

    // The window of the form's long work (start-up on a large selection).
    Progress progress;

    // Chooses which control of a group takes the focus by Tab (the selected option button);
    // a control for which it returns false is passed over.
    std::function<bool(const Control&)> tab_stop;
    // Told when the focus moves. Views set this.
    std::function<void(Control&)> focus_observer;

private:
    // The controls that Tab visits now, in tab order.
    std::vector<Control*> TabOrder() const;
    void EnterByTab(Control& control);

    static constexpr FormTable kNoTable{};
    const FormTable* table_ = nullptr;
    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
};

// A window of the program as both front ends show it: a form, its caption, start-up and closing.
class FormModel {
public:
    virtual ~FormModel() = default;
    virtual ui::Form& Form() = 0;
    virtual std::u16string_view Caption() const = 0;
    // Start-up, in its fixed order; may end the program.
    virtual void Form_Load() = 0;
    // The window is closed by its close box; nothing is written.
    virtual void Form_Unload() = 0;
};

}  // namespace brenvik::ui
