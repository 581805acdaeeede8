// The dimension fields: the digit filter, the centre depth and the re-check after every edit.
#include <gtest/gtest.h>

#include "sleeve/beam_rules.h"
#include "sleeve/label.h"
#include "support/dialog_fixture.h"

namespace brenvik {
namespace {

using testing::DialogTest;

void Type(ui::TextBox& field, std::u16string_view text) {
    for (char16_t c : text) field.UserType(c);
}

class DimensionFields : public DialogTest {
protected:
    // A sleeve that passes the beam rules: φ100, (R), 3100/2500, beam 900 deep and 250 wide.
    void DescribePassingSleeve() {
        dialog->Combo2.SetListIndex(0);
        dialog->Combo1.SetListIndex(3);
        SetFields(u"3100", u"2500", u"900", u"0", u"250");
    }
};

TEST_F(DimensionFields, ALetterIsRemovedWithOneBeepAndTheCaretAtTheEnd) {
    dialog->Text2.SetText(u"");
    Type(dialog->Text2, u"25a");
    EXPECT_EQ(dialog->Text2.Text(), u"25");
    EXPECT_EQ(platform.beeps, 1);
    EXPECT_EQ(dialog->Text2.SelStart(), 2);
    EXPECT_EQ(dialog->Form().Focus(), &dialog->Text2);
}

TEST_F(DimensionFields, FiltersEveryOffendingCharacterOneBeepEach) {
    struct Case {
        std::u16string_view pasted, kept;
        int beeps;
    } cases[] = {
        {u"1a2b", u"12", 2},
        {u"-5", u"-5", 0},     // a minus sign in the first place is kept
        {u"5-", u"5", 1},      // anywhere else it is not
        {u"--5", u"-5", 1},
        {u"2.5", u"25", 1},    // no decimal point
        {u"１２", u"", 2},     // full-width digits are no digits
        {u"a-1", u"-1", 1},    // once the letter is gone the minus sign stands first
    };
    for (const Case& c : cases) {
        platform.beeps = 0;
        dialog->Text3.SetText(u"");
        dialog->Text3.UserPaste(c.pasted);
        EXPECT_EQ(dialog->Text3.Text(), c.kept);
        EXPECT_EQ(platform.beeps, c.beeps);
        EXPECT_EQ(dialog->Text3.SelStart(), static_cast<int>(c.kept.size()));
    }
}

TEST_F(DimensionFields, AVeryLongTextFromCodeIsFilteredWithoutDeepNesting) {
    std::u16string text(200000, u'x');
    text += u"25";
    dialog->Text2.SetText(text);
    EXPECT_EQ(dialog->Text2.Text(), u"25");
    EXPECT_EQ(platform.beeps, 200000);
}

TEST_F(DimensionFields, TheCentreDepthFollowsOnlyWhileItsGuardHolds) {
    SetFields(u"3100", u"2500", u"0", u"0", u"0");
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    dialog->Text2.SetText(u"");          // cleared to type a new value: the depth stays stale
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    dialog->Text2.SetText(u"-5");        // a negative height fails the guard too
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    dialog->Text3.SetText(u"0");         // so does a floor height of 0
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    dialog->Text6.SetText(u"300");       // a width edit with the beam depth 0 leaves it
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    dialog->Text4.SetText(u"900");       // a beam depth over 0 recomputes from the fields: 0 - (-5)
    EXPECT_EQ(dialog->Text1.Text(), u"5");
    dialog->Text3.SetText(u"2000");
    dialog->Text2.SetText(u"2500");
    EXPECT_EQ(dialog->Text1.Text(), u"-500");
    dialog->Text2.SetText(u"");          // stale again
    dialog->Text6.SetText(u"250");       // a width edit with a beam depth over 0 repairs it: 2000 - 0
    EXPECT_EQ(dialog->Text1.Text(), u"2000");
}

TEST_F(DimensionFields, AClearedHeightAsksForItInsteadOfALabelWithTheStaleDepth) {
    DescribePassingSleeve();
    ASSERT_EQ(dialog->Text7.Text(), u"φ100x245(R)FL+2500芯(-600)");
    dialog->Text2.UserClear();
    EXPECT_EQ(dialog->Text8.Text(), sleeve::kCentreHeightMissing);
    EXPECT_EQ(dialog->Text7.Text(), u"");
    EXPECT_FALSE(dialog->Command1.Enabled());
    Type(dialog->Text2, u"２５");  // full-width digits: filtered out with a beep each, still no height
    EXPECT_EQ(platform.beeps, 2);
    EXPECT_EQ(dialog->Text8.Text(), sleeve::kCentreHeightMissing);
    EXPECT_EQ(dialog->Text7.Text(), u"");
    Type(dialog->Text2, u"2550");  // errors while typed, a label again when complete
    EXPECT_EQ(dialog->Text8.Text(), u"");
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(R)FL+2550芯(-550)");
    EXPECT_TRUE(dialog->Command1.Enabled());
}

TEST_F(DimensionFields, DrawIsEnabledExactlyWhileALabelStandsAndNoErrorDoes) {
    DescribePassingSleeve();
    EXPECT_TRUE(dialog->Command1.Enabled());
    Type(dialog->Text5, u"0");  // beam top 0 → "00": still passes
    EXPECT_TRUE(dialog->Command1.Enabled());
    dialog->Text4.SetText(u"700");
    EXPECT_EQ(dialog->Text8.Text(), sleeve::kLowerShort);
    EXPECT_EQ(dialog->Text7.Text(), u"");
    EXPECT_FALSE(dialog->Command1.Enabled());
    dialog->Text4.SetText(u"900");
    EXPECT_TRUE(dialog->Command1.Enabled());
    dialog->Text7.UserClear();  // the user empties the preview
    EXPECT_FALSE(dialog->Command1.Enabled());
    dialog->Text7.UserPaste(u"φ100");  // and types a label of their own
    EXPECT_TRUE(dialog->Command1.Enabled());
}

TEST_F(DimensionFields, ALabelClearsTheColourListsHint) {
    dialog->Combo4.SetToolTipText(u"まだ出来ません。");
    DescribePassingSleeve();
    EXPECT_EQ(dialog->Combo4.ToolTipText(), u"");
}

}  // namespace
}  // namespace brenvik
