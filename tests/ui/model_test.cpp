// The dialog model's event rules: what raises Change and Click, and what the user can and cannot do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/form.h"
#include "ui/text_box.h"

namespace brenvik::ui {
namespace {

// The handler records the text it reads from the field, so the entry "12345" shows that the new
// text is already in place when on_change runs. One entry after two assignments shows that the
// repeated one raised nothing.
TEST(TextBox, RaisesChangeBeforeTheAssignmentReturns) {
    Form form;
    TextBox field(form, "Text2", 2, {Align::Right, 4}, u"0");
    std::vector<std::u16string> seen;
    field.on_change = [&] { seen.push_back(field.Text()); };
    field.SetText(u"12345");  // code is not bound by the length limit
    field.SetText(u"12345");  // the same text again: no change
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"12345"}));
    EXPECT_EQ(field.SelStart(), 0);
}

// The limit of 4 stops typing and cuts pastes, and the lock stops typing and clearing, while
// SetText passes both.
TEST(TextBox, TheLengthLimitAndTheLockBindTheUserOnly) {
    Form form;
    TextBox limited(form, "Text2", 2, {Align::Right, 4}, u"");
    int changes = 0;
    limited.on_change = [&] { ++changes; };
    for (char16_t c : std::u16string(u"25001")) limited.UserType(c);
    EXPECT_EQ(limited.Text(), u"2500");
    // One Change for each character taken: "2", "25", "250", "2500". The fifth character, 1, finds
    // the field full and raises nothing.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(limited.SelStart(), 4);
    limited.UserClear();
    // Clearing first frees all four places. A paste that is too long is cut to the room left,
    // 123456 to 1234, rather than refused whole.
    limited.UserPaste(u"123456");
    EXPECT_EQ(limited.Text(), u"1234");
    limited.SetText(u"12");
    limited.SetText(u"9876");  // from code: the caret at the start
    // UserType clicks at the end of the text before it types. The 5 finds no room, yet the caret
    // has already moved from 0 to 4.
    limited.UserType(u'5');    // the click at the end still puts the caret there
    EXPECT_EQ(limited.Text(), u"9876");
    EXPECT_EQ(limited.SelStart(), 4);

    TextBox locked(form, "Text8", 13, {Align::Center, 0, true}, u"error");
    locked.UserType(u'x');
    locked.UserClear();
    EXPECT_EQ(locked.Text(), u"error");
    locked.SetText(u"");
    EXPECT_EQ(locked.Text(), u"");
}

// Rows 3 and 5 differ in when the room appears. In "9876" with "87" selected, 1 replaces both
// (916, caret 2) and 2 still fits (9126, caret 3). In "98765" the selected 8 goes, but the
// remaining 9765 already fills the limit of 4, so the 1 is dropped and the caret stays at 1.
TEST(TextBox, WhatTheUserTypesReplacesTheSelection) {
    // Text, selection, what is typed in place (one character at a time) or pasted at the end,
    // and the text and caret that result; limit 4.
    struct Case {
        // Names the row in the output of a failed check, by way of SCOPED_TRACE.
        const char* what;
        std::u16string text;
        int start, length;
        // A row fills one of these two or neither; an empty one leaves that step out.
        std::u16string typed, pasted;
        std::u16string result;
        int caret;
    } cases[] = {
        {"the whole text selected, as Tab leaves it", u"0", 0, 1, u"25", u"", u"25", 2},
        {"four digits over a selected 0", u"0", 0, 1, u"8501", u"", u"8501", 4},
        {"the selection makes room in a full field", u"9876", 1, 2, u"12", u"", u"9126", 3},
        {"a full field with nothing selected takes nothing", u"9876", 2, 0, u"1", u"", u"9876", 2},
        {"typing over a selection in an overfull field deletes it", u"98765", 1, 1, u"1", u"", u"9765", 1},
        {"typed at the caret", u"25", 1, 0, u"0", u"", u"205", 2},
        {"a paste keeps its first line", u"", 0, 0, u"", u"12\r\n34", u"12", 2},
        {"a lone line feed ends the line too", u"", 0, 0, u"", u"(A)\n(B)", u"(A)", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new form and field for each row, so that no text, caret or selection carries over from
        // the row before.
        Form form;
        TextBox field(form, "Text2", 2, {Align::Right, 4}, c.text);
        field.SetSelStart(c.start);
        field.SetSelLength(c.length);
        // Unlike UserType, UserTypeInPlace does not click at the end first: it types at the caret
        // and over the selection set above.
        for (char16_t ch : c.typed) field.UserTypeInPlace(ch);
        if (!c.pasted.empty()) field.UserPaste(c.pasted);
        EXPECT_EQ(field.Text(), c.result);
        EXPECT_EQ(field.SelStart(), c.caret);
        EXPECT_EQ(field.SelLength(), 0);
    }
}

// Without a selection, Shift turns Delete around: at caret 3 of "900" it takes the last 0 and
// leaves "90" with the caret at 2. With a selection, both forms delete just the selected
// characters. Adding Ctrl makes the key do nothing.
TEST(TextBox, DeleteKeysWorkAsTheWindowsEditControl) {
    struct Case {
        const char* what;
        // The shift value is a set of bits, so kShift | kCtrl means both keys are held.
        int start, length, shift;
        std::u16string result;
        int caret;
    } cases[] = {
        {"Shift+Delete at the end deletes the character before the caret", 3, 0, kShift, u"90", 2},
        {"Shift+Delete at the start deletes nothing", 0, 0, kShift, u"900", 0},
        {"Delete deletes the character after the caret", 0, 0, 0, u"00", 0},
        {"Delete at the end deletes nothing", 3, 0, 0, u"900", 3},
        {"Delete takes the selection", 1, 2, 0, u"9", 1},
        {"Shift+Delete takes the selection", 0, 2, kShift, u"0", 0},
        {"Ctrl+Shift+Delete does nothing", 3, 0, kShift | kCtrl, u"900", 3},
        {"Ctrl+Shift+Delete at the start does nothing", 0, 0, kShift | kCtrl, u"900", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form;
        TextBox field(form, "Text4", 8, {Align::Right, 4}, u"900");
        int changes = 0;
        field.on_change = [&] { ++changes; };
        field.SetSelStart(c.start);
        field.SetSelLength(c.length);
        field.UserKey(kKeyDelete, c.shift);
        EXPECT_EQ(field.Text(), c.result);
        EXPECT_EQ(field.SelStart(), c.caret);
        // Every deletion shortens the text, so a result of "900" means that nothing was deleted
        // and no Change is due. A deletion raises exactly one Change, even when it takes two
        // selected characters.
        EXPECT_EQ(changes, c.result == u"900" ? 0 : 1);
    }
    Form form;
    TextBox locked(form, "Text1", 12, {Align::Right, 0, true}, u"600");
    // With the caret at the end, this key would take the last 0 of an unlocked field, so an
    // unchanged "600" is the work of the lock.
    locked.SetSelStart(3);
    locked.UserKey(kKeyDelete, kShift);
    EXPECT_EQ(locked.Text(), u"600");
}

TEST(ComboBox, EveryPickRaisesClickAndClearingRaisesNothing) {
    Form form;
    ComboBox list(form, "Combo4", 26, ListKind::PickOnly);
    list.AddItem(u"a");
    list.AddItem(u"b");
    int clicks = 0;
    list.on_click = [&] { ++clicks; };
    list.SetListIndex(1);
    list.SetListIndex(1);  // the entry picked already: Click all the same
    EXPECT_EQ(clicks, 2);
    // -1 takes the pick away, which empties the text of a pick-only list but is not a Click.
    list.SetListIndex(-1);
    list.SetListIndex(5);  // no such entry
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(list.Text(), u"");
    // Adding an entry, setting its number and replacing its text are changes to the list, not
    // picks, so the count stays at 2.
    list.AddItem(u"x");
    list.SetItemData(0, 7);
    list.SetList(0, u"y");
    EXPECT_EQ(clicks, 2);
}

// The list goes from (R) (D) (SP) to (X) (R) (D) (SP), then (X) (R) (Y) (D) (SP), then (R) (Y) (D)
// (SP), and ends as (R) (Y) (SP). The pick follows (D) through positions 1, 2, 3 and 2 until that
// entry is removed.
TEST(ComboBox, EntriesMoveAroundThePick) {
    Form form;
    ComboBox list(form, "Combo2", 1, ListKind::Editable);
    for (auto t : {u"(R)", u"(D)", u"(SP)"}) list.AddItem(t);
    list.SetListIndex(1);
    list.AddItem(u"(X)", 0);  // inserted above: the same entry stays picked
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), u"(D)");
    list.AddItem(u"(Y)", 2);  // inserted at its place: it moves down
    EXPECT_EQ(list.ListIndex(), 3);
    list.RemoveItem(0);       // removed above: it moves up
    EXPECT_EQ(list.ListIndex(), 2);
    EXPECT_EQ(list.Text(), u"(D)");
    list.RemoveItem(2);  // the picked entry goes: no pick, the edit field keeps its text
    EXPECT_EQ(list.ListIndex(), -1);
    EXPECT_EQ(list.Text(), u"(D)");
    EXPECT_EQ(list.ListCount(), 3);
}

TEST(ComboBox, SettingThePositionAfterTheLastEntryAppends) {
    Form form;
    ComboBox list(form, "Combo2", 1, ListKind::Editable);
    list.AddItem(u"(R)");
    // Position 1 equals the number of entries, so this appends instead of replacing.
    EXPECT_TRUE(list.SetList(1, u"(X)"));
    // Setting a number appends in the same way: with two entries, position 2 makes a third that
    // holds 255.
    EXPECT_TRUE(list.SetItemData(2, 255));
    // Beyond the position after the last entry, or below 0, the call returns false and adds
    // nothing; the count stays at 3.
    EXPECT_FALSE(list.SetList(5, u"(Y)"));
    EXPECT_FALSE(list.SetItemData(-1, 1));
    EXPECT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.List(1), u"(X)");
    EXPECT_EQ(list.ItemData(2), 255);
    EXPECT_EQ(list.List(9), u"");  // reading past the end gives nothing rather than failing
}

TEST(ComboBox, TypingRaisesKeyEventsFirstAndClearsThePick) {
    Form form;
    ComboBox list(form, "Combo2", 1, ListKind::Editable);
    list.AddItem(u"(R)");
    list.SetListIndex(0);
    std::vector<std::string> events;
    // Hooked up after the pick above, so the record starts empty and would show a Click raised by
    // the typing.
    list.on_click = [&] { events.push_back("click"); };
    list.on_key_down = [&](int& key, int& shift) {
        // Reading the text here shows the order: key down for x still sees "(R)", so the character
        // goes in after the handler.
        std::u16string text = list.Text();
        // Copying unit by unit into a narrow string works because the texts in this test are plain
        // ASCII.
        events.push_back("down " + std::to_string(key) + " " + std::to_string(shift) + " " +
                         std::string(text.begin(), text.end()));
    };
    list.on_key_press = [&](int& ch) { events.push_back("press " + std::to_string(ch)); };
    // Key down carries the key, 88 for X without Shift, and key press the character, 120 for x.
    list.UserType(u'x');
    EXPECT_EQ(list.Text(), u"(R)x");
    EXPECT_EQ(list.ListIndex(), -1);  // a typed text is no pick
    list.UserKey(kKeyEnter, 0);
    // Delete makes no character, so it has a key down but no key press, while Enter has both.
    list.UserKey(kKeyDelete, kShift);
    EXPECT_EQ(events, (std::vector<std::string>{"down 88 0 (R)", "press 120", "down 13 0 (R)x", "press 13",
                                                "down 46 1 (R)x"}));
}

// The keys act with the caret at the end of "(R)x". Delete therefore finds nothing after it, and
// Shift+Delete takes the x.
TEST(ComboBox, KeysThenTakeTheirEffectInTheEditField) {
    struct Case {
        const char* what;
        int key;
        int shift;
        std::u16string text;
    } cases[] = {
        {"Enter", kKeyEnter, 0, u"(R)x"},
        {"Delete at the end", kKeyDelete, 0, u"(R)x"},
        {"Shift+Delete deletes the character before the caret", kKeyDelete, kShift, u"(R)"},
        {"Ctrl+Shift+Delete", kKeyDelete, kShift | kCtrl, u"(R)x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form;
        ComboBox list(form, "Combo2", 1, ListKind::Editable);
        list.AddItem(u"(R)x");
        list.SetListIndex(0);
        list.UserKey(c.key, c.shift);
        EXPECT_EQ(list.Text(), c.text);
    }
}

TEST(ComboBox, DropDownKeysAndEscape) {
    // F4 and Alt+Up or Alt+Down drop the list down or close it; Enter and Esc close it; Esc on a
    // closed list, or in another control, is the form's: its cancel button is clicked.
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> keys;  // key, shift; pressed in the list
        bool dropped;
        int cancels;
    } cases[] = {
        {"F4", {{kKeyF4, 0}}, true, 0},
        {"F4 twice", {{kKeyF4, 0}, {kKeyF4, 0}}, false, 0},
        {"Alt+Down, then Alt+Up", {{kKeyDown, kAlt}, {kKeyUp, kAlt}}, false, 0},
        {"Down alone moves in the list", {{kKeyDown, 0}}, false, 0},
        {"Alt+F4 is the window's", {{kKeyF4, kAlt}}, false, 0},
        {"Enter closes", {{kKeyF4, 0}, {kKeyEnter, 0}}, false, 0},
        {"Esc closes the list only", {{kKeyF4, 0}, {kKeyEscape, 0}}, false, 0},
        {"Esc on the closed list cancels", {{kKeyEscape, 0}}, false, 1},
    };
    // The table names the cancel button, and the button built below under the same name is the one
    // that Esc clicks.
    static constexpr FormTable kTable{.cancel = "Cancel"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Form form(kTable);
        ComboBox list(form, "Combo2", 1, ListKind::Editable);
        CommandButton cancel(form, "Cancel", 2, true);
        int cancels = 0;
        cancel.on_click = [&] { ++cancels; };
        for (auto [key, shift] : c.keys) list.UserKey(key, shift);
        EXPECT_EQ(list.DroppedDown(), c.dropped);
        EXPECT_EQ(cancels, c.cancels);
    }
    // Esc elsewhere closes a dropped list before it cancels.
    Form form(kTable);
    ComboBox list(form, "Combo2", 1, ListKind::Editable);
    CommandButton cancel(form, "Cancel", 3, true);
    int cancels = 0;
    cancel.on_click = [&] { ++cancels; };
    list.UserDropDown(true);
    // The same call does two things in turn: the first Esc finds the list down and closes it
    // without a click, the second finds it closed and clicks the button.
    form.UserEscape();
    EXPECT_FALSE(list.DroppedDown());
    EXPECT_EQ(cancels, 0);
    form.UserEscape();
    EXPECT_EQ(cancels, 1);
}

// Tab goes through diameter, pipe, centre and floor and then round again. Entering a field by Tab
// or Shift+Tab selects its whole text, so the first character typed replaces it.
TEST(Form, TheFocusEnteredByTabSelectsTheWholeText) {
    Form form;
    ComboBox diameter(form, "Combo1", 0, ListKind::PickOnly);
    ComboBox pipe(form, "Combo2", 1, ListKind::Editable);
    TextBox centre(form, "Text2", 2, {Align::Right, 4}, u"0");
    TextBox floor(form, "Text3", 3, {Align::Right, 4}, u"3100");
    pipe.SetText(u"(R)");
    diameter.SetFocus();
    form.FocusNext();
    EXPECT_EQ(form.Focus(), &pipe);
    EXPECT_EQ(pipe.SelLength(), 3);
    pipe.UserTypeInPlace(u'(');
    EXPECT_EQ(pipe.Text(), u"(");
    form.FocusNext();
    EXPECT_EQ(form.Focus(), &centre);
    EXPECT_EQ(centre.SelStart(), 0);
    EXPECT_EQ(centre.SelLength(), 1);
    for (char16_t ch : std::u16string(u"25")) centre.UserTypeInPlace(ch);
    EXPECT_EQ(centre.Text(), u"25");  // not 250
    form.FocusNext();
    form.FocusPrevious();  // Shift+Tab selects too
    EXPECT_EQ(form.Focus(), &centre);
    EXPECT_EQ(centre.SelLength(), 2);
    // Three steps back from centre: pipe, diameter, then round to floor.
    form.FocusPrevious();
    form.FocusPrevious();
    form.FocusPrevious();  // round to the last of the order
    EXPECT_EQ(form.Focus(), &floor);
    EXPECT_EQ(floor.SelLength(), 4);
    // A focus set by the program keeps the caret where it stands.
    centre.SetSelStart(2);
    centre.SetFocus();
    EXPECT_EQ(centre.SelLength(), 0);
    EXPECT_EQ(centre.SelStart(), 2);
    // Focusing the focused control again tells the window nothing.
    int moves = 0;
    form.focus_observer = [&](Control&) { ++moves; };
    // centre already has the focus, so the observer is not called; only the move to floor counts.
    centre.SetFocus();
    floor.SetFocus();
    EXPECT_EQ(moves, 1);
}

// Enter clicks a push button but does not select an option button, Space does both, and Delete
// does neither.
TEST(Buttons, EnterAndSpaceClickAFocusedPushButton) {
    struct Case {
        int key;
        int push_clicks;
        bool option_selected;
    } cases[] = {{kKeyEnter, 1, false}, {kKeySpace, 1, true}, {kKeyDelete, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Form form;
        CommandButton draw(form, "Command1", 4, true);
        CommandButton disabled(form, "Command1", 4, false);
        OptionGroup frame;
        OptionButton vertical(form, "Option8", 21, frame, false);
        int clicks = 0;
        draw.on_click = [&] { ++clicks; };
        // Both push buttons add to one counter, so a click let through by the disabled one would
        // make 2 where 1 is expected.
        disabled.on_click = [&] { ++clicks; };
        draw.UserKey(c.key);
        disabled.UserKey(c.key);
        vertical.UserKey(c.key);
        EXPECT_EQ(clicks, c.push_clicks);
        EXPECT_EQ(vertical.Value(), c.option_selected);
    }
}

TEST(Form, TabPassesOverHiddenAndDisabledControls) {
    Form form;
    ComboBox first(form, "Combo1", 0, ListKind::PickOnly);
    CommandButton button(form, "Command1", 4, false);
    TextBox field(form, "Text4", 8, {}, u"");
    ComboBox hidden(form, "Combo4", 26, ListKind::PickOnly);
    hidden.SetVisible(false);
    first.SetFocus();
    // The disabled button lies between the two, so the focus goes straight to the field. The next
    // step passes over the hidden list and comes round to the first control.
    form.FocusNext();
    EXPECT_EQ(form.Focus(), &field);
    form.FocusNext();
    EXPECT_EQ(form.Focus(), &first);
    // Enabling takes effect at the next step: the button is now the stop after the first control.
    button.SetEnabled(true);
    form.FocusNext();
    EXPECT_EQ(form.Focus(), &button);
}

TEST(OptionButton, SelectingOneClearsTheOtherOfItsFrame) {
    Form form;
    // Both buttons are given this one group, which is what ties them together.
    OptionGroup frame;
    OptionButton horizontal(form, "Option7", 22, frame, true);
    OptionButton vertical(form, "Option8", 21, frame, false);
    vertical.SetValue(true);
    EXPECT_FALSE(horizontal.Value());
    // The group may be left with nothing selected: clearing one button does not select the other.
    vertical.SetValue(false);  // clearing touches only this button
    EXPECT_FALSE(horizontal.Value());
    EXPECT_FALSE(vertical.Value());
}

}  // namespace
}  // namespace brenvik::ui
