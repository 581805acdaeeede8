// A one-line text field of the dialog model.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "ui/control.h"

namespace brenvik::ui {

enum class Align { Left, Right, Center };

struct TextBoxSettings {
    Align alignment = Align::Left;
    int max_length = 0;  // 0: no limit for the user
    bool locked = false;
    uint32_t fore_color = 0;
    uint32_t back_color = 0xFFFFFF;
};

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int tab_index, TextBoxSettings settings, std::u16string text);

    const std::u16string& Text() const { return text_; }
    // Sets the text from code, bypassing the length limit and the lock. Raises Change before it
    // returns when the text changes; the caret goes to the start, as the edit control puts it.
    void SetText(std::u16string_view text);

    uint32_t ForeColor() const { return fore_color_; }
    void SetForeColor(uint32_t color);
    int SelStart() const { return sel_start_; }
    void SetSelStart(int position);
    bool Locked() const { return settings_.locked; }
    const TextBoxSettings& Settings() const { return settings_; }

    // User input: what a person can do. Typing and pasting go in at the end of the text (the
    // click before them puts the caret there), respect the length limit and the lock.
    void UserType(char16_t ch);
    void UserPaste(std::u16string_view text);
    void UserClear();
    // The common path of every user edit: the view reports the window's new text and caret.
    void UserEdit(std::u16string text, int caret);

    std::function<void()> on_change;

private:
    TextBoxSettings settings_;
    std::u16string text_;
    uint32_t fore_color_;
    int sel_start_ = 0;
};

}  // namespace brenvik::ui
