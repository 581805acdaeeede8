// The pipe-type list: Enter that confirms a type at the top, Shift+Delete, picks that re-check.
#include <gtest/gtest.h>

#include "support/dialog_fixture.h"

namespace brenvik::dialog {
namespace {

using Types = std::vector<std::u16string>;

// The ten types a fresh dialog offers, in list order. The tests pick by position, so (R) must stay
// at 0, (D) at 1 and (SP) at 2.
const Types kStandard = {u"(R)", u"(D)", u"(SP)", u"(汚)", u"(水)", u"(通)", u"(湯)", u"(OA)", u"(EA)", u"(空)"};

// The picked colour is what a type confirmed with Enter takes on, so 255 on an entry shows that it
// went through the Enter handling. Tests that build their own Brenvik start without this pick.
class PipeList : public testing::DialogTest {
protected:
    void SetUp() override {
        // A colour list whose picked entry carries red.
        dialog->Combo4.AddItem(u"線色1");
        dialog->Combo4.SetItemData(0, 255);
        dialog->Combo4.SetListIndex(0);
    }
    // φ100 in a beam that passes every rule.
    void PassingSleeve() {
        // Entry 3 follows φ50, φ75 and φ90. The label's 245 is the beam of 250 less the standard
        // deduction of 5, and its -600 is 2500 less 3100.
        dialog->Combo1.SetListIndex(3);
        SetFields(u"3100", u"2500", u"900", u"0", u"250");
    }
    // Typing alone changes neither the list nor the pick; that takes PressEnter.
    void TypeType(std::u16string_view text) {
        for (char16_t c : text) dialog->Combo2.UserType(c);
    }
    void PressEnter() { dialog->Combo2.UserKey(ui::kKeyEnter, 0); }
    Types List() const {
        Types out;
        for (int i = 0; i < dialog->Combo2.ListCount(); ++i) out.push_back(dialog->Combo2.List(i));
        return out;
    }
    static Types With(std::u16string first, Types rest) {
        // The list comes in by value, so kStandard itself stays as it is.
        rest.insert(rest.begin(), std::move(first));
        return rest;
    }
};

TEST_F(PipeList, ANewTypeConfirmedWithEnterEndsFirstPickedWithThePickedColour) {
    PassingSleeve();
    TypeType(u"(X)");
    PressEnter();
    EXPECT_EQ(List(), With(u"(X)", kStandard));
    EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog->Combo2.ItemData(0), 255);
    // (R), pushed down to 1, must keep its own colour: the picked one belongs to the new entry
    // alone.
    EXPECT_EQ(dialog->Combo2.ItemData(1), 0);
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(X)FL+2500芯(-600)");
    EXPECT_TRUE(dialog->Command1.Enabled());
}

TEST_F(PipeList, AnExistingTypeMovesToTheTopWithoutADuplicate) {
    PassingSleeve();
    dialog->Combo2.SetItemData(2, 77);
    dialog->Combo2.UserPick(2);  // (SP)
    PressEnter();
    EXPECT_EQ(List(), (Types{u"(SP)", u"(R)", u"(D)", u"(汚)", u"(水)", u"(通)", u"(湯)", u"(OA)", u"(EA)", u"(空)"}));
    EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog->Combo2.ItemData(0), 255);  // the colour list's pick, whatever it had
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(SP)FL+2500芯(-600)");
}

TEST_F(PipeList, TextsAreComparedExactly) {
    // Case, blanks and full-width forms all count as differences here, although loading the
    // settings file narrows a full-width type to (R). Each text gets a fresh dialog, so the count
    // is 10 + 1 every time.
    for (std::u16string_view typed : {u"(r)", u" (R)", u"（Ｒ）", u"(R) "}) {
        testing::FakePlatform platform;
        Brenvik fresh(platform);
        for (char16_t c : typed) fresh.Combo2.UserType(c);
        fresh.Combo2.UserKey(ui::kKeyEnter, 0);
        ASSERT_EQ(fresh.Combo2.ListCount(), 11);
        EXPECT_EQ(fresh.Combo2.List(0), typed);
        EXPECT_EQ(fresh.Combo2.List(1), u"(R)");
    }
}

TEST_F(PipeList, AnEmptyTypeConfirmedGivesALabelWithoutPipeType) {
    PassingSleeve();
    PressEnter();
    EXPECT_EQ(List(), With(u"", kStandard));
    EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245FL+2500芯(-600)");
    // A colour picked then reaches the empty type, which the colour list's Enter handling skips.
    dialog->Combo4.AddItem(u"線色2");
    dialog->Combo4.SetItemData(1, 0x00FF00);
    dialog->Combo4.SetListIndex(1);
    EXPECT_EQ(dialog->Combo2.ItemData(0), 0x00FF00);
}

TEST_F(PipeList, WithoutAColourPickATypeKeepsItsColourAndANewOneHasNone) {
    dialog->Combo4.SetListIndex(-1);
    dialog->Combo2.SetItemData(2, 77);
    dialog->Combo2.UserPick(2);
    PressEnter();
    EXPECT_EQ(dialog->Combo2.List(0), u"(SP)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 77);
    // The field still shows (SP) after Enter, so it is emptied before another type is typed.
    dialog->Combo2.UserClear();
    TypeType(u"(Y)");
    PressEnter();
    EXPECT_EQ(dialog->Combo2.List(0), u"(Y)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 0);
    // The new entry pushes (SP) from 0 to 1, and its 77 moves with it.
    EXPECT_EQ(dialog->Combo2.ItemData(1), 77);
}

// The colour list runs the Enter handling once, with no key: a new type is not picked yet.
TEST_F(PipeList, OnePassOfTheEnterHandlingLeavesANewTypeUnpicked) {
    TypeType(u"(X)");
    int enter = 13;
    dialog->Combo2_KeyPress(enter);
    EXPECT_EQ(List(), With(u"(X)", kStandard));
    // PressEnter would end with entry 0 picked; a direct call of the handler inserts and colours
    // the entry but stops short of the pick.
    EXPECT_EQ(dialog->Combo2.ListIndex(), -1);
    EXPECT_EQ(dialog->Combo2.ItemData(0), 255);
}

TEST_F(PipeList, TheFullStopIsTypedLikeAnyOtherCharacter) {
    TypeType(u"(1.5)");
    EXPECT_EQ(dialog->Combo2.Text(), u"(1.5)");
    EXPECT_EQ(List(), kStandard);
}

TEST_F(PipeList, ShiftDeleteAloneRemovesThePickedType) {
    struct Case {
        const char* what;
        int shift;
        bool picked;
        bool removed;
    } cases[] = {
        {"Shift+Delete", ui::kShift, true, true},
        {"Delete", 0, true, false},
        {"Ctrl+Shift+Delete", ui::kShift | ui::kCtrl, true, false},
        {"Alt+Shift+Delete", ui::kShift | ui::kAlt, true, false},
        {"Shift+Delete with nothing picked", ui::kShift, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing::FakePlatform platform;
        Brenvik d(platform);
        d.Combo1.SetListIndex(3);
        d.Text3.SetText(u"3100");
        d.Text2.SetText(u"2500");
        d.Text4.SetText(u"900");
        d.Text6.SetText(u"250");
        if (c.picked) d.Combo2.UserPick(1);  // (D)
        // With no type picked and the type field empty, the sleeve still gets a label, just one
        // without a type, so the last case has a text to compare as well.
        const std::u16string label = d.Text7.Text();
        ASSERT_FALSE(label.empty());
        d.Combo2.UserKey(ui::kKeyDelete, c.shift);
        EXPECT_EQ(d.Combo2.ListCount(), c.removed ? 9 : 10);
        if (!c.removed) {
            EXPECT_EQ(d.Text7.Text(), label);
            continue;
        }
        // (SP) closes the gap that (D) left, but it does not inherit the pick. The label and the
        // button go too, so the removed type cannot be output.
        EXPECT_EQ(d.Combo2.List(1), u"(SP)");
        EXPECT_EQ(d.Combo2.ListIndex(), -1);
        EXPECT_EQ(d.Text7.Text(), u"");
        EXPECT_FALSE(d.Command1.Enabled());
    }
}

TEST_F(PipeList, ATypedButUnconfirmedTypeCountsAsNoPick) {
    SetFields(u"3100", u"2500", u"900", u"0", u"250");
    TypeType(u"(R)");
    // Picking the diameter re-checks the sleeve. The typed (R) equals a list entry but has no list
    // position, and unlike an empty type field it holds the label back until the entry is picked.
    dialog->Combo1.UserPick(3);
    EXPECT_EQ(dialog->Text7.Text(), u"");
    EXPECT_EQ(dialog->Text8.Text(), u"");
    dialog->Combo2.UserPick(0);
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(R)FL+2500芯(-600)");
}

}  // namespace
}  // namespace brenvik::dialog
