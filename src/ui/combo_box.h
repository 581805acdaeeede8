// A drop-down list of the dialog model: editable (with an edit field) or pick-only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/control.h"

namespace brenvik::ui {

enum class ListKind { Editable, PickOnly };

class ComboBox : public Control {
public:
    ComboBox(Form& form, std::string name, int tab_index, ListKind kind);
    // A list of the form's table: editable or pick-only as its kind says.
    ComboBox(Form& form, const ControlRow& row);
    AnyControl Typed() override { return this; }

    ListKind Kind() const { return kind_; }
    // The edit field's text (editable), or the picked entry's text (pick-only; empty with no pick).
    std::u16string Text() const;
    // Puts a text into the edit field of an editable list; the pick is kept.
    void SetText(std::u16string_view text);

    int ListIndex() const { return list_index_; }
    // Picks entry i (its text then stands in the edit field) and raises Click, also when the
    // entry was picked already. -1 clears the pick and raises nothing.
    void SetListIndex(int i);

    int ListCount() const { return static_cast<int>(entries_.size()); }
    std::u16string List(int i) const;
    // Gives entry i a new text; at the position right after the last entry it appends one.
    // False when the position is outside that range.
    bool SetList(int i, std::u16string_view text);
    int32_t ItemData(int i) const;
    // Sets entry i's integer; at the position right after the last entry it appends an empty
    // entry carrying it. False when the position is outside that range.
    bool SetItemData(int i, int32_t data);
    // Inserts an entry at position i (appends when i is -1); the entries from i on move down.
    void AddItem(std::u16string_view text, int i = -1);
    void RemoveItem(int i);
    // Repaints at once.
    void Refresh() const { Notify(Property::Refresh); }

    const std::u16string& ToolTipText() const { return tooltip_; }
    void SetToolTipText(std::u16string_view text);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool CanFocus() const override { return visible_; }
    // Whether the list's entries are dropped down under it.
    bool DroppedDown() const { return dropped_; }
    bool CloseDropDown() override;

    // User input. A pick with the mouse or the arrow keys.
    void UserPick(int i);
    // Typing into the edit field: each character is a key, raising KeyDown and KeyPress before
    // it goes into the field; the pick is cleared and no Click is raised. UserType and
    // UserPaste click at the end of the edit field first, UserTypeInPlace types over its
    // selection. A paste keeps the text up to its first line break.
    void UserType(char16_t ch);
    void UserTypeInPlace(char16_t ch);
    void UserPaste(std::u16string_view text);
    void UserClear();
    // A key that yields no character or only a control character (Enter, Esc, Delete, F4):
    // raises KeyDown, then KeyPress when the key yields a character, then takes the key's
    // effect: F4 and Alt+Up or Alt+Down drop the list down or close it, Enter closes it, Esc
    // closes it or, while it is closed, is the form's Esc.
    void UserKey(int key_code, int shift);
    // The list was dropped down or closed by the mouse; raises nothing.
    void UserDropDown(bool dropped);
    // The common path of an edit made in the window: the view reports the new edit text and
    // its caret (-1: at the end).
    void UserEdit(std::u16string text, int caret = -1);

    // The selection in the edit field: a pick selects the entry's text, Tab the whole text.
    int SelStart() const { return sel_start_; }
    int SelLength() const { return sel_length_; }
    void EnteredByTab() override;

    std::function<void()> on_click;
    std::function<void(int& key_code, int& shift)> on_key_down;
    std::function<void(int& char_code)> on_key_press;

private:
    struct Entry {
        std::u16string text;
        int32_t data = 0;
    };
    bool Valid(int i) const { return i >= 0 && i < ListCount(); }
    void Select(int start, int length);
    void ReplaceSelection(std::u16string_view text);

    ListKind kind_;
    std::vector<Entry> entries_;
    std::u16string edit_text_;
    int list_index_ = -1;
    int sel_start_ = 0;
    int sel_length_ = 0;
    std::u16string tooltip_;
    bool visible_ = true;
    bool dropped_ = false;
};

}  // namespace brenvik::ui
