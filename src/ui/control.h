// The base of every control of the dialog model: a name, a form that owns the focus, and an observer.
#pragma once

#include <functional>
#include <string>
#include <variant>

#include "ui/form_table.h"

namespace brenvik::ui {

class Form;
class TextBox;
class ComboBox;
class CommandButton;
class OptionButton;
class Label;
class TableView;

// Every kind of model control, one alternative each. The layers that treat kinds apart (the
// Windows bindings, the runners' readers and actions) visit a control's kind with one entry per
// alternative, so a kind added here does not build until each of them has its entry.
using AnyControl = std::variant<TextBox*, ComboBox*, CommandButton*, OptionButton*, Label*, TableView*>;
// The place of a kind in that list, for a layer's table that follows its order.
template <class Kind>
inline constexpr size_t kKindIndex = AnyControl(static_cast<Kind*>(nullptr)).index();

// The entries of a visit, written as lambdas side by side.
template <class... Entry>
struct Overloaded : Entry... {
    using Entry::operator()...;
};

// Shift states of a key, added together.
enum Shift : int { kShift = 1, kCtrl = 2, kAlt = 4 };
// Key codes of the keys the dialog handles.
enum KeyCode : int {
    kKeyTab = 9,
    kKeyEnter = 13,
    kKeyEscape = 27,
    kKeySpace = 32,
    kKeyUp = 38,
    kKeyDown = 40,
    kKeyDelete = 46,
    kKeyF4 = 115,
};

// What changed on a control, so that a view can mirror just that onto its window.
enum class Property {
    Text,
    SelStart,  // the caret or the selection (SelStart and SelLength)
    ForeColor,
    Locked,
    ListIndex,
    Entries,   // an entry was inserted, removed or given a new text
    ItemData,
    ToolTipText,
    Visible,
    Enabled,
    Value,
    DroppedDown,
    Refresh,
};

class Control {
public:
    Control(Form& form, std::string name, int tab_index);
    // A control described by its form's table: its name and tab index come from there.
    Control(Form& form, const ControlRow& row);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& Name() const { return name_; }
    int TabIndex() const { return tab_index_; }
    // The control's row in its form's table; nullptr for a control made without one.
    const ControlRow* Row() const { return row_; }
    // The control as its own kind.
    virtual AnyControl Typed() = 0;
    // Gives the control the input focus; raises no event.
    void SetFocus();
    bool HasFocus() const;

    // Whether the control can take the focus now (shown and enabled).
    virtual bool CanFocus() const { return true; }
    // The focus has just come by the Tab key (Tab or Shift+Tab): a field selects its whole
    // text, so that what the user types next replaces it. Raises no event.
    virtual void EnteredByTab() {}
    // Closes the control's drop-down if it is open (Esc); true when it was open. Raises nothing.
    virtual bool CloseDropDown() { return false; }

    // Told of every property change, after the model has applied it. Views set this.
    std::function<void(Property)> observer;

protected:
    void Notify(Property p) const {
        if (observer) observer(p);
    }
    Form& form_;

private:
    std::string name_;
    int tab_index_;
    const ControlRow* row_ = nullptr;
};

// Runs the visitor's entry for the control's kind and returns what it returns.
template <class Visitor>
decltype(auto) Visit(Control& control, Visitor&& visitor) {
    return std::visit(std::forward<Visitor>(visitor), control.Typed());
}

// The control when it is of kind T; nullptr for another kind or no control.
template <class T>
T* As(Control* control) {
    if (!control) return nullptr;
    AnyControl typed = control->Typed();
    T** kind = std::get_if<T*>(&typed);
    return kind ? *kind : nullptr;
}

}  // namespace brenvik::ui
