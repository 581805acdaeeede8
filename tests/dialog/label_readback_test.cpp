// Moji_Check: a selected label read back into the dialog fields, and the texts it turns away.
#include <gtest/gtest.h>

#include "support/dialog_fixture.h"

namespace brenvik::dialog {
namespace {

using text::ToUtf8;

class MojiCheck : public testing::DialogTest {
protected:
    // Reads an interchange file with the label selected, and a beam that lets it pass.
    void Select(std::u16string_view label, std::u16string_view deduction = u"5") {
        dir.WriteLines("jwc_temp.txt", {u"hq", u"ch 100 200 1 0 \"" + std::u16string(label)});
        dialog->Get_jwc_temp();
        ASSERT_TRUE(dialog->JwcTemp().TextSelected);
        dialog->Text4.SetText(u"900");
        dialog->Text9.SetText(deduction);
    }
};

TEST_F(MojiCheck, TheExampleLabelComesBackAsItWas) {
    Select(u"φ100x245(R)FL+2500芯(-600)");
    EXPECT_TRUE(dialog->Moji_Check());
    EXPECT_EQ(dialog->Combo1.Text(), u"φ100");
    EXPECT_EQ(dialog->Text6.Text(), u"250");
    EXPECT_EQ(dialog->Combo2.Text(), u"(R)");
    EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog->Text2.Text(), u"2500");
    EXPECT_EQ(dialog->Text3.Text(), u"3100");
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(R)FL+2500芯(-600)");
    EXPECT_TRUE(platform.messages.empty());
}

// The direction options show how the selected label runs, one of them always selected.
TEST_F(MojiCheck, TheDirectionOptionsFollowTheSelectedLabel) {
    for (auto [line, horizontal] : {std::pair{u"ch 100 200 1 0 \"", true}, std::pair{u"ch 100 200 0 1 \"", false}}) {
        dir.WriteLines("jwc_temp.txt", {u"hq", line + std::u16string(u"φ100x245(R)FL+2500芯(-600)")});
        dialog->Get_jwc_temp();
        EXPECT_EQ(dialog->Option7.Value(), horizontal);
        EXPECT_EQ(dialog->Option8.Value(), !horizontal);
    }
}

// The beam is the pipe length plus the user's own deduction: correcting only the pipe type
// must not shorten the pipe that the label states.
TEST_F(MojiCheck, TheBeamWidthAddsTheDeductionSoTheLengthStays) {
    Select(u"φ100x245(R)FL+2500芯(-600)", u"10");
    EXPECT_TRUE(dialog->Moji_Check());
    EXPECT_EQ(dialog->Text6.Text(), u"255");
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(R)FL+2500芯(-600)");
}

TEST_F(MojiCheck, AnUnknownPipeTypeIsInsertedAtTheTopAndPicked) {
    Select(u"φ100x245(VP)FL+2500芯(-600)");
    EXPECT_TRUE(dialog->Moji_Check());
    ASSERT_EQ(dialog->Combo2.ListCount(), 11);
    EXPECT_EQ(dialog->Combo2.List(0), u"(VP)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 0);
    EXPECT_EQ(dialog->Combo2.List(1), u"(R)");
    EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(VP)FL+2500芯(-600)");
}

TEST_F(MojiCheck, AnUnknownDiameterWarnsAndTheRestIsStillRead) {
    Select(u"φ65x245(D)FL+2500芯(-600)");
    dialog->Text4.SetFocus();
    EXPECT_TRUE(dialog->Moji_Check());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"管径データを確認してください。");
    EXPECT_EQ(platform.messages[0].title, kCaption);
    EXPECT_EQ(platform.messages[0].icon, app::Icon::Warning);
    EXPECT_EQ(dialog->Combo1.ListIndex(), -1);
    EXPECT_EQ(dialog->Text6.Text(), u"250");
    EXPECT_EQ(dialog->Combo2.Text(), u"(D)");
    EXPECT_EQ(dialog->Text2.Text(), u"2500");
    EXPECT_EQ(dialog->Text3.Text(), u"3100");
    EXPECT_EQ(dialog->Text7.Text(), u"");  // no diameter: no check
    EXPECT_EQ(dialog->Form().Focus(), &dialog->Combo1);
}

TEST_F(MojiCheck, ALabelWithoutLengthLeavesTheBeamWidthAsItWas) {
    Select(u"φ1000(R)FL+2500芯(-600)");
    dialog->Text6.SetText(u"300");
    EXPECT_TRUE(dialog->Moji_Check());
    EXPECT_EQ(platform.messages.size(), 1u);  // φ1000 is no diameter of the list
    EXPECT_EQ(dialog->Text6.Text(), u"300");
    EXPECT_EQ(dialog->Combo2.Text(), u"(R)");
    EXPECT_EQ(dialog->Text2.Text(), u"2500");
    EXPECT_EQ(dialog->Text3.Text(), u"3100");
}

TEST_F(MojiCheck, TextsWithoutTheShapeOfALabelLeaveTheDialogUntouched) {
    for (std::u16string_view text : {u"φ100(R)FL+2500芯(-600)", u"配管スリーブ", u"φ100x245(R)FL+2500芯(-600)(D)"}) {
        SCOPED_TRACE(ToUtf8(text));
        dialog = std::make_unique<Brenvik>(platform);
        Select(text);
        EXPECT_FALSE(dialog->Moji_Check());
        EXPECT_EQ(dialog->Combo1.ListIndex(), -1);
        EXPECT_EQ(dialog->Combo2.ListCount(), 10);
        EXPECT_EQ(dialog->Combo2.ListIndex(), -1);
        EXPECT_EQ(dialog->Text6.Text(), u"0");
        EXPECT_EQ(dialog->Text2.Text(), u"0");
        EXPECT_EQ(dialog->Text3.Text(), u"0");
        EXPECT_TRUE(platform.messages.empty());
    }
}

// The centre height as its field keeps it (the digit filter takes the point out) gives the floor height.
TEST_F(MojiCheck, TheFloorHeightFollowsTheCentreHeightAsItsFieldKeepsIt) {
    Select(u"φ100x245(R)FL+2500.5芯(-600)");
    EXPECT_TRUE(dialog->Moji_Check());
    EXPECT_EQ(dialog->Text2.Text(), u"25005");
    EXPECT_EQ(dialog->Text3.Text(), u"25605");
}

// At start-up a text that is no label is reported, and the dialog stays open.
TEST_F(MojiCheck, StartUpReportsATextThatIsNoLabel) {
    const std::vector<std::u16string> selections[] = {
        {u"ch 100 200 1 0 \"配管スリーブ"},
        {u"ch 100 200 1 0 \"φ100x245(R)FL+2500芯(-600)", u"ch 100 200 1 0"},  // the last line read has no text
    };
    for (const std::vector<std::u16string>& selection : selections) {
        SCOPED_TRACE(ToUtf8(selection.back()));
        dialog = std::make_unique<Brenvik>(platform);
        platform.messages.clear();
        std::vector<std::u16string> lines = {u"hq", u"file=" + testing::DemoDrawing(), u"lg0", u"ly0"};
        lines.insert(lines.end(), selection.begin(), selection.end());
        EXPECT_FALSE(Start(lines));
        ASSERT_FALSE(platform.messages.empty());
        EXPECT_EQ(platform.messages.back().text, u"値の取得に失敗しました。");
        EXPECT_EQ(platform.messages.back().icon, app::Icon::Error);
    }
}

// A list of 32,767 pipe types takes no more: a selected label's type is not picked in another's
// place (start-up still checks the sleeve, which no pick did), and a type confirmed with Enter
// leaves the first entry its colour.
TEST_F(MojiCheck, AFullPipeTypeListTakesNoNewType) {
    while (dialog->Combo2.ListCount() < 32767) dialog->Combo2.AddItem(u"(A)");
    dialog->Combo2.SetItemData(0, 77);
    SetFields(u"3100", u"2500", u"900", u"0", u"250");  // as the label gives them: no change to re-check on
    std::vector<std::u16string> host = testing::HostHeader();
    host.push_back(u"ch 100 200 1 0 \"φ100x245(VP)FL+2500芯(-600)");
    EXPECT_FALSE(Start(host));
    EXPECT_EQ(dialog->Combo2.ListCount(), 32767);
    EXPECT_EQ(dialog->Combo2.ListIndex(), -1);
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245FL+2500芯(-600)");
    for (char16_t c : std::u16string(u"(X)")) dialog->Combo2.UserType(c);
    dialog->Combo2.UserKey(ui::kKeyEnter, 0);
    EXPECT_EQ(dialog->Combo2.ListCount(), 32767);
    EXPECT_EQ(dialog->Combo2.List(0), u"(R)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 77);
}

}  // namespace
}  // namespace brenvik::dialog
