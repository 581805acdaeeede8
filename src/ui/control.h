// The base of every control of the dialog model: a name, a form that owns the focus, and an observer.
#pragma once

#include <functional>
#include <string>

namespace brenvik::ui {

class Form;

// What changed on a control, so that a view can mirror just that onto its window.
enum class Property {
    Text,
    SelStart,
    ForeColor,
    Locked,
    ListIndex,
    Entries,   // an entry was inserted, removed or given a new text
    ItemData,
    ToolTipText,
    Visible,
    Enabled,
    Value,
    Refresh,
};

class Control {
public:
    Control(Form& form, std::string name, int tab_index);
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    const std::string& Name() const { return name_; }
    int TabIndex() const { return tab_index_; }
    // Gives the control the input focus; raises no event.
    void SetFocus();
    bool HasFocus() const;

    // Whether the control can take the focus now (shown and enabled).
    virtual bool CanFocus() const { return true; }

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
};

}  // namespace brenvik::ui
