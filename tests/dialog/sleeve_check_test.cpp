// The beam rules: which message stands in the error line, or which label in the preview.
#include <gtest/gtest.h>

#include "sleeve/beam_rules.h"
#include "sleeve/label.h"
#include "support/dialog_fixture.h"
#include "text/number.h"

namespace brenvik {
namespace {

using testing::DialogTest;

// Each test puts values into the dialog's fields and reads back what it shows: Text8 holds the
// error line, Text7 the label, and Command1 is enabled only while there is a label. Text1 is not
// among the values given to Describe; the dialog works it out as floor height minus centre height,
// 3100 - 2500 = 600, and the label shows it negated as (-600). The pipe length in the label is the
// width less the deduction, 250 - 5 = 245.
class SleeveCheck : public DialogTest {
protected:
    // Picks the diameter and "(R)", then gives the fields their values from code.
    void Describe(int diameter_entry, std::u16string_view floor_height, std::u16string_view centre_height,
                  std::u16string_view depth, std::u16string_view top, std::u16string_view width,
                  std::u16string_view deduction = u"5") {
        dialog->Combo1.SetListIndex(diameter_entry);
        dialog->Combo2.SetListIndex(0);
        SetFields(floor_height, centre_height, depth, top, width, deduction);
    }
};

// In each row exactly one of error and label is empty: a message and a label never stand together.
// Entry 3 of the diameter list is φ100 and entry 5 is φ150, as the labels show.
struct Example {
    int entry;  // of the diameter list
    std::u16string_view floor_height, centre_height, depth, top, width;
    std::u16string_view error, label;
};

TEST_F(SleeveCheck, WorkedExamples) {
    // The lower margin is top + depth - centre depth - half the diameter. The first row gives 0 +
    // 900 - 600 - 50 = 250, just the clearance for a depth of 900; a depth of 700 leaves 50 where
    // 200 is needed. The φ150 row passes only through its top of 100: 100 + 900 - 600 - 75 = 325,
    // while a top of 0 would leave 225.
    const Example examples[] = {
        // The lower margin equals the clearance and passes.
        {3, u"3100", u"2500", u"900", u"0", u"250", u"", u"φ100x245(R)FL+2500芯(-600)"},
        {3, u"3100", u"2500", u"700", u"0", u"250", sleeve::kLowerShort, u""},
        // h/3 equal to the diameter fails.
        {3, u"2650", u"2500", u"300", u"0", u"250", sleeve::kDiameterTooLarge, u""},
        {3, u"2650", u"2500", u"301", u"0", u"250", u"", u"φ100x245(R)FL+2500芯(-150)"},
        {3, u"3100", u"2500", u"900", u"0", u"5", sleeve::kWidthInvalid, u""},
        {5, u"3100", u"2500", u"900", u"100", u"250", u"", u"φ150x245(R)FL+2500芯(-600)"},
        // A diameter too large together with a lower margin too small: only the lower message.
        {8, u"3100", u"2500", u"700", u"0", u"250", sleeve::kLowerShort, u""},
    };
    for (const Example& e : examples) {
        SCOPED_TRACE(std::string(e.depth.begin(), e.depth.end()));
        Describe(e.entry, e.floor_height, e.centre_height, e.depth, e.top, e.width);
        EXPECT_EQ(dialog->Text1.Text(), text::NumberText(text::Val(e.floor_height) - text::Val(e.centre_height)));
        EXPECT_EQ(dialog->Text8.Text(), e.error);
        EXPECT_EQ(dialog->Text7.Text(), e.label);
        EXPECT_EQ(dialog->Command1.Enabled(), !e.label.empty());
    }
}

// The missing centre is reported only after the beam rules pass. In the third case the empty depth
// counts as 0 and the top of -600 lets it through: -600 + 900 - 0 - 50 = 250, equal to the
// clearance.
TEST_F(SleeveCheck, ACentreWithoutADigitComposesNoLabelOnceTheBeamRulesHold) {
    struct Case {
        const char* what;
        std::u16string_view centre_height, centre_depth;  // the depth as it stands, however it came
        std::u16string_view depth, top;
        std::u16string_view error;
    } cases[] = {
        {"an empty height, the depth from an earlier one", u"", u"600", u"900", u"0", sleeve::kCentreHeightMissing},
        {"a lone minus sign", u"-", u"600", u"900", u"0", sleeve::kCentreHeightMissing},
        {"an empty depth under a beam top above the floor", u"2500", u"", u"900", u"-600", sleeve::kCentreHeightMissing},
        // The four beam rules keep their precedence.
        {"the lower margin first", u"", u"600", u"700", u"0", sleeve::kLowerShort},
        {"the diameter first", u"", u"150", u"300", u"0", sleeve::kDiameterTooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Describe(3, u"3100", u"2500", c.depth, c.top, u"250");
        dialog->Text2.SetText(c.centre_height);
        // Set after Text2, because Text1 follows the height; the other way round the case's own
        // depth might not stand.
        dialog->Text1.SetText(c.centre_depth);
        dialog->Sleeve_Check();
        EXPECT_EQ(dialog->Text8.Text(), c.error);
        EXPECT_EQ(dialog->Text7.Text(), u"");
        EXPECT_FALSE(dialog->Command1.Enabled());
    }
}

TEST_F(SleeveCheck, AWidthThatLeavesNoPipeMovesTheFocusToTheWidth) {
    Describe(3, u"3100", u"2500", u"900", u"0", u"5");
    EXPECT_EQ(dialog->Form().Focus(), &dialog->Text6);
    // Coming from another field, the width is selected: the next digits replace it.
    dialog->Text5.SetFocus();
    dialog->Text5.UserType(u'0');
    EXPECT_EQ(dialog->Form().Focus(), &dialog->Text6);
    EXPECT_EQ(dialog->Text6.SelStart(), 0);
    EXPECT_EQ(dialog->Text6.SelLength(), 1);
    // The 2 replaces the selected 5, and the rule fires again at 2 and must not select the text
    // anew, or the 5 would replace the 2.
    for (char16_t ch : std::u16string(u"250")) dialog->Text6.UserTypeInPlace(ch);
    EXPECT_EQ(dialog->Text6.Text(), u"250");
    EXPECT_EQ(dialog->Text8.Text(), u"");
}

TEST_F(SleeveCheck, TypingAWidthThatLeavesNoPipeKeepsTheCaretWhereTheTypingLeftIt) {
    Describe(3, u"3100", u"2500", u"900", u"0", u"250");
    dialog->Text6.SetFocus();
    dialog->Text6.UserClear();
    dialog->Text6.UserTypeInPlace(u'2');  // 2 is narrower than the deduction: the rule fires
    EXPECT_EQ(dialog->Text8.Text(), sleeve::kWidthInvalid);
    EXPECT_EQ(dialog->Text6.SelStart(), 1);
    EXPECT_EQ(dialog->Text6.SelLength(), 0);
    for (char16_t ch : std::u16string(u"50")) dialog->Text6.UserTypeInPlace(ch);
    EXPECT_EQ(dialog->Text6.Text(), u"250");
}

// The pairs stand on both sides of the steps at 900, 700 and 500; a depth equal to a step already
// takes the larger clearance.
TEST_F(SleeveCheck, ClearanceThresholds) {
    const std::pair<double, int> rows[] = {{899, 200}, {900, 250}, {699, 175}, {700, 200}, {499, 0}, {500, 175}};
    for (auto [depth, clearance] : rows) EXPECT_EQ(sleeve::Clearance(depth), clearance) << depth;
}

// With zeros both margins come to minus half the diameter and a third of the depth is 0, so
// several rules fail at once and the upper margin is the one reported.
TEST_F(SleeveCheck, EveryFieldZeroReportsTheUpperMargin) {
    dialog->Combo2.SetListIndex(0);
    dialog->Combo1.SetListIndex(0);
    EXPECT_EQ(dialog->Text8.Text(), sleeve::kUpperShort);
    EXPECT_EQ(dialog->Text7.Text(), u"");
    EXPECT_FALSE(dialog->Command1.Enabled());
}

TEST_F(SleeveCheck, WithoutADiameterNothingIsChecked) {
    dialog->Combo2.SetListIndex(0);
    SetFields(u"3100", u"2500", u"900", u"0", u"250");
    EXPECT_EQ(dialog->Text8.Text(), u"");
    EXPECT_EQ(dialog->Text7.Text(), u"");
    EXPECT_FALSE(dialog->Command1.Enabled());
}

TEST_F(SleeveCheck, AnEmptyPipeTypeStillComposesALabel) {
    SetFields(u"3100", u"2500", u"900", u"0", u"250");
    dialog->Combo1.SetListIndex(3);
    // A changed depth makes the check run with no pipe type chosen: 901 - 600 - 50 = 251 passes,
    // and the label leaves out the (R).
    dialog->Text4.SetText(u"901");
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245FL+2500芯(-600)");
}

}  // namespace
}  // namespace brenvik
