// Text field behaviour: Change on every change of the text, limits that bind the user only.
#include "ui/text_box.h"

#include <algorithm>

namespace brenvik::ui {

TextBox::TextBox(Form& form, std::string name, int tab_index, TextBoxSettings settings, std::u16string text)
    : Control(form, std::move(name), tab_index),
      settings_(settings),
      text_(std::move(text)),
      fore_color_(settings.fore_color) {}

void TextBox::SetText(std::u16string_view text) {
    if (text == text_) return;
    text_ = text;
    sel_start_ = 0;
    Notify(Property::Text);
    if (on_change) on_change();
}

void TextBox::SetForeColor(uint32_t color) {
    if (color == fore_color_) return;
    fore_color_ = color;
    Notify(Property::ForeColor);
}

void TextBox::SetSelStart(int position) {
    position = std::clamp(position, 0, static_cast<int>(text_.size()));
    sel_start_ = position;
    Notify(Property::SelStart);
}

void TextBox::UserType(char16_t ch) { UserPaste(std::u16string_view(&ch, 1)); }

void TextBox::UserPaste(std::u16string_view text) {
    if (settings_.locked) return;
    size_t room = text.size();
    if (settings_.max_length > 0)
        room = text_.size() >= static_cast<size_t>(settings_.max_length)
                   ? 0
                   : std::min(room, static_cast<size_t>(settings_.max_length) - text_.size());
    // A full field takes nothing, but the click before the typing has put the caret at the end.
    if (room == 0) {
        sel_start_ = static_cast<int>(text_.size());
        return;
    }
    std::u16string next = text_;
    next.append(text.substr(0, room));
    int caret = static_cast<int>(next.size());
    UserEdit(std::move(next), caret);
}

void TextBox::UserClear() {
    if (settings_.locked) return;
    UserEdit(u"", 0);
}

void TextBox::UserEdit(std::u16string text, int caret) {
    bool changed = text != text_;
    text_ = std::move(text);
    sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
    if (changed && on_change) on_change();
}

}  // namespace brenvik::ui
