// A line of text on a form that the program sets and the user only reads (a count under a table).
#pragma once

#include <string>
#include <string_view>

#include "ui/control.h"

namespace brenvik::ui {

class Label : public Control {
public:
    Label(Form& form, const ControlRow& row) : Control(form, row), caption_(row.caption) {}
    AnyControl Typed() override { return this; }

    const std::u16string& Caption() const { return caption_; }
    // Raises nothing.
    void SetCaption(std::u16string_view caption) {
        if (caption == caption_) return;
        caption_ = caption;
        Notify(Property::Text);
    }
    bool CanFocus() const override { return false; }

private:
    std::u16string caption_;
};

}  // namespace brenvik::ui
