// List behaviour: Click on every pick, edits that clear the pick, keys raised before their effect.
#include "ui/combo_box.h"

#include <algorithm>
#include <limits>

#include "ui/form.h"
#include "ui/text_box.h"

namespace brenvik::ui {

namespace {
// List positions are 16-bit: a list never grows past the last position that can be named.
constexpr int kMaxEntries = std::numeric_limits<int16_t>::max();
}  // namespace

ComboBox::ComboBox(Form& form, std::string name, int tab_index, ListKind kind)
    : Control(form, std::move(name), tab_index), kind_(kind) {}

ComboBox::ComboBox(Form& form, const ControlRow& row)
    : Control(form, row), kind_(row.kind == Kind::EditableList ? ListKind::Editable : ListKind::PickOnly) {}

std::u16string ComboBox::Text() const {
    if (kind_ == ListKind::Editable) return edit_text_;
    return Valid(list_index_) ? entries_[list_index_].text : std::u16string();
}

void ComboBox::SetText(std::u16string_view text) {
    if (kind_ != ListKind::Editable) return;
    edit_text_ = text;
    Select(0, 0);
    Notify(Property::Text);
}

void ComboBox::SetListIndex(int i) {
    if (i < 0) {
        if (list_index_ == -1) return;
        list_index_ = -1;
        Notify(Property::ListIndex);
        return;
    }
    if (!Valid(i)) return;
    list_index_ = i;
    edit_text_ = entries_[i].text;
    Select(0, static_cast<int>(edit_text_.size()));
    Notify(Property::ListIndex);
    if (on_click) on_click();
}

std::u16string ComboBox::List(int i) const { return Valid(i) ? entries_[i].text : std::u16string(); }

bool ComboBox::SetList(int i, std::u16string_view text) {
    if (i == ListCount() && i < kMaxEntries) {
        entries_.push_back({std::u16string(text), 0});
    } else if (Valid(i)) {
        entries_[i].text = text;
    } else {
        return false;
    }
    Notify(Property::Entries);
    return true;
}

int32_t ComboBox::ItemData(int i) const { return Valid(i) ? entries_[i].data : 0; }

bool ComboBox::SetItemData(int i, int32_t data) {
    if (i == ListCount() && i < kMaxEntries) {
        entries_.push_back({std::u16string(), data});
        Notify(Property::Entries);
        return true;
    }
    if (!Valid(i)) return false;
    entries_[i].data = data;
    Notify(Property::ItemData);
    return true;
}

void ComboBox::AddItem(std::u16string_view text, int i) {
    if (ListCount() >= kMaxEntries) return;
    if (i < 0 || i > ListCount()) i = ListCount();
    entries_.insert(entries_.begin() + i, Entry{std::u16string(text), 0});
    // The picked entry keeps its pick as it moves down.
    if (list_index_ >= i) ++list_index_;
    Notify(Property::Entries);
}

void ComboBox::RemoveItem(int i) {
    if (!Valid(i)) return;
    entries_.erase(entries_.begin() + i);
    // Removing the picked entry leaves no pick; the edit field keeps its text.
    if (list_index_ == i)
        list_index_ = -1;
    else if (list_index_ > i)
        --list_index_;
    Notify(Property::Entries);
}

void ComboBox::SetToolTipText(std::u16string_view text) {
    if (text == tooltip_) return;
    tooltip_ = text;
    Notify(Property::ToolTipText);
}

void ComboBox::SetVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    Notify(Property::Visible);
}

void ComboBox::UserPick(int i) {
    if (!visible_ || !Valid(i)) return;
    SetListIndex(i);
}

namespace {
// The key code of the key that types the character, as the keyboard reports it.
int KeyCodeOf(char16_t ch) {
    if (ch >= u'a' && ch <= u'z') return ch - u'a' + u'A';
    if ((ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') || ch == u' ') return ch;
    if (ch == u'.') return 190;
    return 0;
}
}  // namespace

void ComboBox::UserType(char16_t ch) {
    if (!visible_ || kind_ != ListKind::Editable) return;
    Select(static_cast<int>(edit_text_.size()), 0);
    UserTypeInPlace(ch);
}

void ComboBox::UserTypeInPlace(char16_t ch) {
    if (!visible_ || kind_ != ListKind::Editable) return;
    int key = KeyCodeOf(ch);
    int shift = 0;
    if (on_key_down) on_key_down(key, shift);
    int code = ch;
    if (on_key_press) on_key_press(code);
    ReplaceSelection(std::u16string_view(&ch, 1));
}

void ComboBox::UserPaste(std::u16string_view text) {
    if (!visible_ || kind_ != ListKind::Editable) return;
    Select(static_cast<int>(edit_text_.size()), 0);
    ReplaceSelection(FirstLine(text));
}

void ComboBox::UserClear() {
    if (!visible_ || kind_ != ListKind::Editable) return;
    UserEdit(u"", 0);
}

void ComboBox::UserDropDown(bool dropped) {
    if (!visible_ || dropped == dropped_) return;
    dropped_ = dropped;
    Notify(Property::DroppedDown);
}

bool ComboBox::CloseDropDown() {
    if (!dropped_) return false;
    UserDropDown(false);
    return true;
}

void ComboBox::UserKey(int key_code, int shift) {
    if (!visible_) return;
    if (on_key_down) on_key_down(key_code, shift);
    // Enter and Esc yield the characters 13 and 27; Delete, Tab and the like yield none that reaches here.
    if (key_code == kKeyEnter || key_code == kKeyEscape) {
        int code = key_code;
        if (on_key_press) on_key_press(code);
    }
    const bool toggles = (key_code == kKeyF4 && !(shift & kAlt)) ||
                         ((key_code == kKeyDown || key_code == kKeyUp) && shift == kAlt);
    if (toggles) {
        UserDropDown(!dropped_);
        return;
    }
    if (key_code == kKeyEnter) CloseDropDown();
    if (key_code == kKeyEscape && !CloseDropDown()) form_.UserEscape();
    // Then the key's own effect in the edit field, the caret standing at the end: Shift+Delete
    // with nothing selected deletes the character before the caret, as the Windows edit control does.
    if (kind_ == ListKind::Editable && key_code == kKeyDelete && shift == kShift && !edit_text_.empty())
        UserEdit(edit_text_.substr(0, edit_text_.size() - 1));
}

void ComboBox::Select(int start, int length) {
    sel_start_ = std::clamp(start, 0, static_cast<int>(edit_text_.size()));
    sel_length_ = std::clamp(length, 0, static_cast<int>(edit_text_.size()) - sel_start_);
}

void ComboBox::EnteredByTab() {
    if (kind_ != ListKind::Editable) return;
    Select(0, static_cast<int>(edit_text_.size()));
    Notify(Property::SelStart);
}

void ComboBox::ReplaceSelection(std::u16string_view text) {
    // The key handlers that ran before may have changed the edit field.
    Select(sel_start_, sel_length_);
    std::u16string next = edit_text_;
    next.replace(static_cast<size_t>(sel_start_), static_cast<size_t>(sel_length_), text);
    UserEdit(std::move(next), sel_start_ + static_cast<int>(text.size()));
}

void ComboBox::UserEdit(std::u16string text, int caret) {
    if (kind_ != ListKind::Editable) return;
    edit_text_ = std::move(text);
    Select(caret < 0 ? static_cast<int>(edit_text_.size()) : caret, 0);
    // A typed text is no pick, even when it equals an entry.
    list_index_ = -1;
}

}  // namespace brenvik::ui
