// Text field behaviour: Change on every change of the text, limits that bind the user only.
#include "ui/text_box.h"

#include <algorithm>

namespace brenvik::ui {

// Without a line break the search gives npos and the whole text is kept. The result points into
// the caller's text and lives no longer than it.
std::u16string_view FirstLine(std::u16string_view text) { return text.substr(0, text.find_first_of(u"\r\n")); }

TextBox::TextBox(Form& form, std::string name, int tab_index, TextBoxSettings settings, std::u16string text)
    : Control(form, std::move(name), tab_index),
      settings_(settings),
      text_(std::move(text)),
      fore_color_(settings.fore_color) {}

TextBox::TextBox(Form& form, const ControlRow& row, TextBoxSettings settings, std::u16string text)
    : Control(form, row), settings_(settings), text_(std::move(text)), fore_color_(settings.fore_color) {}

void TextBox::SetText(std::u16string_view text) {
    if (text == text_) return;
    text_ = text;
    // The old selection may lie beyond the end of the new text, so it is reset before the view or
    // the handler can read it.
    sel_start_ = 0;
    sel_length_ = 0;
    Notify(Property::Text);
    if (on_change) on_change();
}

void TextBox::SetForeColor(uint32_t color) {
    if (color == fore_color_) return;
    fore_color_ = color;
    Notify(Property::ForeColor);
}

// Keeps the selection inside the text, as the replace and erase below need: with five characters,
// Select(3, 9) selects two. The start is clamped first because the room for the length depends on
// it. The view is not told; callers that need it notify.
void TextBox::Select(int start, int length) {
    sel_start_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    sel_length_ = std::clamp(length, 0, static_cast<int>(text_.size()) - sel_start_);
}

void TextBox::SetSelStart(int position) {
    Select(position, 0);
    Notify(Property::SelStart);
}

void TextBox::SetSelLength(int length) {
    Select(sel_start_, length);
    Notify(Property::SelStart);
}

void TextBox::EnteredByTab() {
    Select(0, static_cast<int>(text_.size()));
    Notify(Property::SelStart);
}

void TextBox::ClickAtEnd() { Select(static_cast<int>(text_.size()), 0); }

void TextBox::UserType(char16_t ch) {
    // Checked before the click, so a locked field keeps its selection.
    if (settings_.locked) return;
    ClickAtEnd();
    UserTypeInPlace(ch);
}

void TextBox::UserTypeInPlace(char16_t ch) { ReplaceSelection(std::u16string_view(&ch, 1)); }

void TextBox::UserPaste(std::u16string_view text) {
    if (settings_.locked) return;
    ClickAtEnd();
    ReplaceSelection(FirstLine(text));
}

void TextBox::ReplaceSelection(std::u16string_view text) {
    if (settings_.locked) return;
    const size_t kept = text_.size() - static_cast<size_t>(sel_length_);
    size_t room = text.size();
    if (settings_.max_length > 0) {
        const auto limit = static_cast<size_t>(settings_.max_length);
        // Code may have set a text longer than the limit, where the unsigned subtraction would
        // wrap. With a limit of 5 and two of four characters selected, two are kept and three fit.
        room = kept >= limit ? 0 : std::min(room, limit - kept);
    }
    // A full field with nothing selected takes nothing; the caret stays where it stands.
    if (room == 0 && sel_length_ == 0) return;
    std::u16string next = text_;
    next.replace(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_), text.substr(0, room));
    UserEdit(std::move(next), sel_start_ + static_cast<int>(room));
}

void TextBox::UserClear() {
    if (settings_.locked) return;
    UserEdit(u"", 0);
}

void TextBox::UserKey(int key_code, int shift) {
    if (settings_.locked || key_code != kKeyDelete) return;
    // Delete takes the selection, or the character after the caret; Shift+Delete the selection
    // (cut), or the character before the caret; Ctrl+Shift+Delete does nothing.
    if (shift != 0 && shift != kShift) return;
    // A bare caret is widened to the one character to remove, so both cases share the erase below.
    // In "abc" with the caret at 1, Delete leaves "ac" and the caret at 1; Shift+Delete leaves
    // "bc" and the caret at 0.
    if (sel_length_ == 0) {
        if (shift == kShift) {
            if (sel_start_ == 0) return;
            Select(sel_start_ - 1, 1);
        } else {
            if (sel_start_ >= static_cast<int>(text_.size())) return;
            Select(sel_start_, 1);
        }
    }
    std::u16string next = text_;
    next.erase(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_));
    UserEdit(std::move(next), sel_start_);
}

// Checks neither lock nor limit; that is left to the callers. It does not notify the view, since
// the binding would answer a Text change by rewriting the window's text and moving its caret to
// the start.
void TextBox::UserEdit(std::u16string text, int caret) {
    // Compared before the move overwrites the old text; the caret is updated even when the text is
    // the same.
    bool changed = text != text_;
    text_ = std::move(text);
    Select(caret, 0);
    if (changed && on_change) on_change();
}

}  // namespace brenvik::ui
