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

// What a one-line edit field keeps of a pasted text: everything before its first line break.
std::u16string_view FirstLine(std::u16string_view text);

class TextBox : public Control {
public:
    TextBox(Form& form, std::string name, int tab_index, TextBoxSettings settings, std::u16string text);
    TextBox(Form& form, const ControlRow& row, TextBoxSettings settings, std::u16string text);
    AnyControl Typed() override { return this; }

    const std::u16string& Text() const { return text_; }
    // Sets the text from code, bypassing the length limit and the lock. Raises Change before it
    // returns when the text changes; the caret goes to the start, as the edit control puts it.
    void SetText(std::u16string_view text);

    uint32_t ForeColor() const { return fore_color_; }
    void SetForeColor(uint32_t color);
    // The selection: SelLength characters from SelStart; a length of 0 is the caret alone.
    int SelStart() const { return sel_start_; }
    // Puts the caret that many characters from the start, selecting nothing.
    void SetSelStart(int position);
    int SelLength() const { return sel_length_; }
    // Selects that many characters from SelStart (as many as there are).
    void SetSelLength(int length);
    void EnteredByTab() override;
    bool Locked() const { return settings_.locked; }
    const TextBoxSettings& Settings() const { return settings_; }

    // User input: what a person can do. UserType and UserPaste click at the end of the text
    // first; UserTypeInPlace types where the caret stands, over the selection. All respect the
    // length limit and the lock.
    void UserType(char16_t ch);
    void UserTypeInPlace(char16_t ch);
    void UserPaste(std::u16string_view text);
    void UserClear();
    // A key that edits where the caret stands: Delete, Shift+Delete (as the Windows edit control).
    void UserKey(int key_code, int shift);
    // The common path of every user edit: the view reports the window's new text and caret.
    void UserEdit(std::u16string text, int caret);

    std::function<void()> on_change;

private:
    void ClickAtEnd();
    // Puts the text over the selection, as much of it as the length limit leaves room for.
    void ReplaceSelection(std::u16string_view text);
    void Select(int start, int length);

    TextBoxSettings settings_;
    std::u16string text_;
    uint32_t fore_color_;
    int sel_start_ = 0;
    int sel_length_ = 0;
};

}  // namespace brenvik::ui
