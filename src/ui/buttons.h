// Push buttons and the option buttons of a frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/control.h"

namespace brenvik::ui {

class CommandButton : public Control {
public:
    CommandButton(Form& form, std::string name, int tab_index, bool enabled)
        : Control(form, std::move(name), tab_index), enabled_(enabled) {}
    CommandButton(Form& form, const ControlRow& row, bool enabled) : Control(form, row), enabled_(enabled) {}
    AnyControl Typed() override { return this; }

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        Notify(Property::Enabled);
    }
    bool CanFocus() const override { return enabled_; }

    // A click by the user: the button takes the focus, then its Click runs. A disabled button
    // takes neither.
    void UserClick() {
        if (!enabled_) return;
        SetFocus();
        if (on_click) on_click();
    }
    // Enter and Space on the focused button click it, as on any Windows push button.
    void UserKey(int key_code) {
        if (key_code == kKeyEnter || key_code == kKeySpace) UserClick();
    }

    std::function<void()> on_click;

private:
    bool enabled_;
};

class OptionButton;

// The option buttons of one frame: at most one is selected.
class OptionGroup {
public:
    void Add(OptionButton& b) { buttons_.push_back(&b); }
    const std::vector<OptionButton*>& Buttons() const { return buttons_; }

private:
    std::vector<OptionButton*> buttons_;
};

class OptionButton : public Control {
public:
    OptionButton(Form& form, std::string name, int tab_index, OptionGroup& group, bool value)
        : Control(form, std::move(name), tab_index), group_(group), value_(value) {
        group.Add(*this);
    }
    OptionButton(Form& form, const ControlRow& row, OptionGroup& group, bool value)
        : Control(form, row), group_(group), value_(value) {
        group.Add(*this);
    }
    AnyControl Typed() override { return this; }

    const OptionGroup& Group() const { return group_; }

    bool Value() const { return value_; }
    // Selecting a button clears the other buttons of its frame; clearing touches only this one.
    // Raises no event.
    void SetValue(bool value) {
        if (value)
            for (OptionButton* other : group_.Buttons())
                if (other != this) other->Change(false);
        Change(value);
    }

    void UserClick() {
        SetValue(true);
        SetFocus();
    }
    // Space selects the focused button; Enter does nothing here.
    void UserKey(int key_code) {
        if (key_code == kKeySpace) UserClick();
    }

private:
    void Change(bool value) {
        if (value == value_) return;
        value_ = value;
        Notify(Property::Value);
    }
    OptionGroup& group_;
    bool value_;
};

}  // namespace brenvik::ui
