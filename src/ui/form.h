// The form that owns the controls: the input focus and the focus order.
#pragma once

#include <functional>
#include <vector>

namespace brenvik::ui {

class Control;

class Form {
public:
    // Registers a control in the focus order; controls register themselves.
    void Add(Control& control) { controls_.push_back(&control); }
    const std::vector<Control*>& Controls() const { return controls_; }

    Control* Focus() const { return focus_; }
    void SetFocus(Control& control);
    // Moves the focus to the next control in tab order that can take it (the Tab key), or to
    // the previous one (Shift+Tab); the control entered selects its text.
    void FocusNext();
    void FocusPrevious();

    // Chooses which control of a group takes the focus by Tab (the selected option button);
    // a control for which it returns false is passed over.
    std::function<bool(const Control&)> tab_stop;
    // Told when the focus moves. Views set this.
    std::function<void(Control&)> focus_observer;

private:
    // The controls that Tab visits now, in tab order.
    std::vector<Control*> TabOrder() const;
    void EnterByTab(Control& control);

    std::vector<Control*> controls_;
    Control* focus_ = nullptr;
};

}  // namespace brenvik::ui
