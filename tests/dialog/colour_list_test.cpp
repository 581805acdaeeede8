// The colour list: filling it from the drawing, the start-up pick, Color_Set, and the clicks.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "jww/jww_data_global.h"
#include "support/dialog_fixture.h"
#include "support/jww_writer.h"
#include "support/samples.h"

namespace brenvik {
namespace {

using testing::DialogTest;
using testing::HostHeader;
using testing::JwwWriter;
using testing::DemoDrawing;
using testing::SampleDrawing;

// Drives the dialog through its colour list, from the host's lines and a drawing on disk to the
// colour of the label preview. The tests hand the host's lines to Start, which reads the drawing's
// header, fills the list and makes the first pick. That pick or one made by a test raises a click,
// which either puts up a hint or passes the entry's colour on to the pipe type and from there to
// the preview. Color_Set is also called directly, to check what it does with a pick, with a
// selected label and with neither.
constexpr std::u16string_view kNotYet = u"まだ出来ません。";
// A selected label as the host writes it: the text follows a single opening quote, with no closing
// one. Its pipe type is (R), which start-up selects in the pipe type list.
const std::u16string kLabel = u"ch 100 200 1 0 \"φ100x245(R)FL+2500芯(-600)";

// Builds the host's lines, the drawings and the sleeve that the tests share. The order in a test
// is Start first, then the sleeve or a pick, since start-up fills the list and may make a pick of
// its own.
class ColourList : public DialogTest {
protected:
    // The typical host lines with another drawing and text-type line; more lines at the end.
    static std::vector<std::u16string> Host(std::u16string drawing, std::u16string text_type,
                                            std::vector<std::u16string> more = {}) {
        std::vector<std::u16string> lines = HostHeader();
        lines[1] = u"file=" + drawing;
        lines[8] = std::move(text_type);
        lines.insert(lines.end(), more.begin(), more.end());
        return lines;
    }
    // Writes a drawing of the header into the working folder; returns its path.
    std::u16string Drawing(const jww::JwwHeader& header, const std::string& name = "pens.jww") {
        // A second call with the same name overwrites the first drawing. The file holds only what
        // the writer makes of the header, which is enough for start-up to fill the list.
        dir.Write(name, JwwWriter().Header(header).bytes());
        return (dir.path() / name).u16string();
    }
    ui::ComboBox& colours() { return dialog->Combo4; }

    // A sleeve that passes the beam rules with φ100 and the pipe type at `type`.
    void DescribePassingSleeve(int type = 0) {
        // The pipe type and the diameter come before the fields, so the label can be complete once
        // the last field is set. The floor height 3100 and the centre height 2500 give the (-600)
        // in the label, 2500 - 3100.
        dialog->Combo2.SetListIndex(type);
        dialog->Combo1.SetListIndex(3);
        SetFields(u"3100", u"2500", u"900", u"0", u"250");
    }
};

TEST_F(ColourList, HoldsTheDrawingsPenColoursUnder266Labels) {
    SKIP_WITHOUT_SAMPLES();
    // Start returns true when the program ended during start-up, so false means that the dialog
    // goes on.
    ASSERT_FALSE(Start(Host(SampleDrawing("sample-v700-utf16.jww"), u"cn3")));
    EXPECT_TRUE(platform.messages.empty());
    const jww::JwwHeader& header = dialog->DrawingHeader();
    EXPECT_TRUE(header == jww::GlobalJwwHeader());  // the dialog's copy
    ASSERT_EQ(colours().ListCount(), 266);
    struct Label {
        int entry;
        std::u16string_view text;
    } labels[] = {{0, u"線色1"},        {9, u"線色10"},           {10, u"SXF対応線色1"},
                  {25, u"SXF対応線色16"}, {26, u"ユーザ定義線色17"}, {265, u"ユーザ定義線色256"}};
    for (const Label& l : labels) EXPECT_EQ(colours().List(l.entry), l.text) << l.entry;
    // The list skips the pen colours 11 to 100. Entries 0 to 9 hold the colours 1 to 10, and from
    // entry 10 on the offset is 91: entry 10 holds colour 101 and entry 265 holds colour 356.
    for (int k = 0; k < 266; ++k) EXPECT_EQ(colours().ItemData(k), header.PenColor[k <= 9 ? k + 1 : k + 91]) << k;
    EXPECT_EQ(colours().ItemData(0), 12583104);  // the UTF-16 drawing's own pen colour 1
    EXPECT_EQ(colours().ItemData(9), 0);         // pen colour 10 is never read: black
    EXPECT_EQ(colours().ItemData(11), 0x0000FF);  // SXF colour 102, red
    EXPECT_TRUE(colours().Visible());
}

TEST_F(ColourList, ARedPenColour5GivesEntry4TheItemData255) {
    jww::JwwHeader h;
    h.Version = 700;
    // The entry lies one below its colour number, so pen colour 5 must turn up in entry 4.
    h.PenColor[5] = 255;
    ASSERT_FALSE(Start(Host(Drawing(h), u"cn3")));
    EXPECT_EQ(colours().List(4), u"線色5");
    EXPECT_EQ(colours().ItemData(4), 255);
}

TEST_F(ColourList, ADrawingBelowVersion420GivesBlackFromEntry10On) {
    // Version 419 is the last one below the limit. Its header carries distinct colours, so an
    // entry filled from the wrong place would show.
    jww::JwwHeader h = testing::DistinctHeader(419);
    ASSERT_FALSE(Start(Host(Drawing(h), u"cn3")));
    EXPECT_TRUE(platform.messages.empty());
    // Entries 0 to 8 are the pen colours 1 to 9, which such a drawing still supplies; entry 9 is
    // black here as in newer drawings.
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(colours().ItemData(k), h.PenColor[k + 1]) << k;
    EXPECT_EQ(colours().ItemData(9), 0);
    for (int k = 10; k < 266; ++k) EXPECT_EQ(colours().ItemData(k), 0) << k;
}

TEST_F(ColourList, WithoutASavedDrawingTheProgramEndsWithoutReadingAnyFile) {
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        std::u16string_view message;
    } cases[] = {
        {"a fil line without a path", Host(u"", u"cn3"),
         u"ファイルが一度も保存されていません。この外変を実行前に保存してください。"},
        {"no fil line", {u"hq", u"lg0", u"ly0", u"cn3"},
         u"ファイル名が出力されていません。BATファイルに｢hr｣の記載が必要です。"},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        dialog = std::make_unique<dialog::Brenvik>(platform);
        // A marker in the global header: reading a drawing would replace the path, so finding the
        // marker afterwards shows that no header was read.
        jww::GlobalJwwHeader().FilePath = u"untouched";
        EXPECT_TRUE(Start(c.lines)) << c.what;
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].text, c.message);
        EXPECT_EQ(platform.messages[0].title, dialog->Caption());
        EXPECT_EQ(platform.messages[0].icon, app::Icon::Error);
        EXPECT_EQ(jww::GlobalJwwHeader().FilePath, u"untouched") << c.what;
        // The program ends before the list is filled, so not even black entries are there.
        EXPECT_EQ(colours().ListCount(), 0) << c.what;
    }
}

// Three kinds of failure have their own texts: a path that cannot be opened, a file that is not a
// JWW one, and a header that breaks off. None of them ends the program; the list still gets its
// 266 entries, all black.
TEST_F(ColourList, ABadDrawingIsToldOnceAndTheRunGoesOnInBlack) {
    std::filesystem::create_directory(dir.path() / "folder.jww");
    dir.Write("empty.jww", "");
    // The first 3000 bytes start like a proper drawing but stop inside the header, so opening
    // succeeds and reading fails.
    dir.Write("short.jww", JwwWriter().Header(testing::DistinctHeader(700)).bytes().substr(0, 3000));
    dir.Write("foreign.jww", "JwcData. an older drawing, not a JWW one................................");
    // The signature and the version are right, but the file stops straight after the last number,
    // so this counts as a read error and not as a foreign file.
    dir.Write("past.jww", JwwWriter().Bytes("JwwData.").Int(700).Byte(0xFF).U16(0xFFFF).U32(99999).bytes());
    auto at = [&](const char* name) { return (dir.path() / name).u16string(); };
    // Copied into a string of its own, because the loop replaces the dialog that the caption comes
    // from.
    const std::u16string kCaption(dialog->Caption());
    struct Case {
        std::u16string path;
        std::u16string text;
        std::u16string title;
        app::Icon icon;
    } cases[] = {
        {at("missing.jww"), u"図面ファイル｢" + at("missing.jww") + u"｣を開けないので、線色はすべて黒になります。",
         kCaption, app::Icon::Error},
        {at("folder.jww"), u"図面ファイル｢" + at("folder.jww") + u"｣を開けないので、線色はすべて黒になります。",
         kCaption, app::Icon::Error},
        {at("foreign.jww"),
         u"図面ファイル｢" + at("foreign.jww") + u"｣はJWWファイルではないので、線色はすべて黒になります。", kCaption,
         app::Icon::Error},
        {at("empty.jww"), u"ヘッド情報読み込みエラーです。", u"JwwDataRead", app::Icon::None},
        {at("short.jww"), u"ヘッド情報読み込みエラーです。", u"JwwDataRead", app::Icon::None},
        {at("past.jww"), u"ヘッド情報読み込みエラーです。", u"JwwDataRead", app::Icon::None},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        dialog = std::make_unique<dialog::Brenvik>(platform);
        EXPECT_FALSE(Start(Host(c.path, u"cn3")));
        ASSERT_EQ(platform.messages.size(), 1u) << text::ToUtf8(c.path);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].title, c.title);
        EXPECT_EQ(platform.messages[0].icon, c.icon);
        // The count is asserted first, so that the loop below does not ask for entries that are
        // not there.
        ASSERT_EQ(colours().ListCount(), 266);
        for (int k = 0; k < 266; ++k) ASSERT_EQ(colours().ItemData(k), 0) << k;
        EXPECT_EQ(colours().ListIndex(), 2);  // text type 3 is still offered, in black
        EXPECT_TRUE(colours().Visible());
    }
}

// Colour numbers 1 to 10 pick the entry one lower and 101 to 356 the entry 91 lower, so 116 gives
// 116 - 91 = 25. For the text types 1, 3 and 10 the type itself is the colour number; for type 0
// the last number on the line is.
TEST_F(ColourList, TheStartUpPickFollowsTheHostsTextType) {
    struct Case {
        std::u16string text_type;  // the "cn" line
        // The expected ListIndex, where -1 means that nothing is picked.
        int entry;
    } cases[] = {
        {u"cn3", 2},             // text type 3: 線色3
        {u"cn1", 0},
        {u"cn10", 9},
        {u"lg0", -1},            // no text-type line at all
        {u"cn0 3 3 0 5", 4},     // free size, colour number 5
        {u"cn0 3 3 0 10", 9},
        {u"cn0 3 3 0 101", 10},  // SXF対応線色1
        {u"cn0 3 3 0 116", 25},
        {u"cn0 3 3 0 117", 26},
        {u"cn0 3 3 0 356", 265},
        {u"cn0 3 3 0 4.5", 4},   // index 3.5 rounds to the even 4
        // Colour numbers without an entry leave the list without a pick.
        {u"cn0 3 3 0 0", -1},
        {u"cn0 3 3 0 11", -1},
        {u"cn0 3 3 0 50", -1},
        {u"cn0 3 3 0 99", -1},
        {u"cn0 3 3 0 100", -1},
        {u"cn0 3 3 0 357", -1},
        {u"cn0 3 3 0 -2", -1},
        {u"cn0 3 3 0 x", -1},
        {u"cn0 3 3 0", -1},      // no colour number written
    };
    for (const Case& c : cases) {
        // Each case needs a fresh dialog, since a pick left over from the last case would hide a
        // missing one.
        dialog = std::make_unique<dialog::Brenvik>(platform);
        ASSERT_FALSE(Start(Host(DemoDrawing(), c.text_type))) << text::ToUtf8(c.text_type);
        EXPECT_EQ(colours().ListIndex(), c.entry) << text::ToUtf8(c.text_type);
        // A pick raised the click before any diameter: only the hint. No pick, no click.
        EXPECT_EQ(colours().ToolTipText(), c.entry == -1 ? u"" : kNotYet) << text::ToUtf8(c.text_type);
        // There is no label at this point, so the pick must leave the preview black.
        EXPECT_EQ(dialog->Text7.ForeColor(), 0u);
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(ColourList, WithoutAPickTheEndOfStartUpGivesThePreviewThePipeTypesColourOrBlack) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"lg0")));
    ASSERT_EQ(colours().ListIndex(), -1);
    // A colour that only the pipe type's entry holds, so the preview can have it from nowhere
    // else.
    dialog->Combo2.SetItemData(1, 0x00FF00);
    dialog->Combo2.SetListIndex(1);
    dialog->Color_Set();
    EXPECT_EQ(dialog->Text7.ForeColor(), 0x00FF00u);
    dialog->Combo2.SetItemData(1, 0);
    // Neither the pipe type's colour nor black, so the 0 below must have been written by
    // Color_Set.
    dialog->Text7.SetForeColor(123);
    dialog->Color_Set();
    EXPECT_EQ(dialog->Text7.ForeColor(), 0u);
}

TEST_F(ColourList, ASelectedLabelTakesItsColourEntryAgainAtTheEndOfStartUp) {
    jww::JwwHeader h;
    h.Version = 700;
    // Two different colours in the two entries that the cases pick, so that a pick of the wrong
    // entry shows in the preview.
    h.PenColor[5] = 0x0000FF;
    h.PenColor[3] = 0x00FF00;
    struct Case {
        std::u16string text_type;
        int entry;
        int32_t colour;
    } cases[] = {
        {u"cn0 3 3 0 5", 4, 0x0000FF},
        {u"cn3", 2, 0x00FF00},
    };
    for (const Case& c : cases) {
        dialog = std::make_unique<dialog::Brenvik>(platform);
        ASSERT_FALSE(Start(Host(Drawing(h), c.text_type, {kLabel})));
        EXPECT_EQ(colours().ListIndex(), c.entry);
        // The click that the pick raises gave the label's pipe type the colour, first in its list.
        EXPECT_EQ(dialog->Combo2.List(0), u"(R)");
        EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
        // The colour travels in two steps: from the colour entry to the pipe type's item data, and
        // from there to the preview. Both ends are checked.
        EXPECT_EQ(dialog->Combo2.ItemData(0), c.colour);
        EXPECT_EQ(dialog->Text7.ForeColor(), static_cast<uint32_t>(c.colour));
    }
}

// These two numbers have no entry, yet Color_Set treats them differently from 50, which clears the
// pick: here an existing pick stays and gives the preview its colour.
TEST_F(ColourList, ColourNumbers99And100LeaveThePickAsItWas) {
    for (std::u16string number : {u"99", u"100"}) {
        dialog = std::make_unique<dialog::Brenvik>(platform);
        ASSERT_FALSE(Start(Host(DemoDrawing(), u"cn0 3 3 0 " + number, {kLabel})));
        EXPECT_EQ(colours().ListIndex(), -1);  // no entry: start-up picked nothing
        // Start-up left no pick, so one is made here; otherwise a pick that was kept could not be
        // told from one that was cleared.
        colours().SetListIndex(7);
        dialog->Color_Set();
        EXPECT_EQ(colours().ListIndex(), 7);
        EXPECT_EQ(dialog->Text7.ForeColor(), static_cast<uint32_t>(colours().ItemData(7)));
    }
}

TEST_F(ColourList, ALabelColourWithoutAnEntryClearsThePickAndThePreviewTakesThePipeTypesColour) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"cn0 3 3 0 50", {kLabel})));
    colours().SetListIndex(7);
    // Set after the pick, because the click of a pick can give the pipe type the colour of the
    // picked entry. The value differs from black, the colour used when the pipe type has none.
    dialog->Combo2.SetItemData(dialog->Combo2.ListIndex(), 0x123456);
    dialog->Color_Set();
    EXPECT_EQ(colours().ListIndex(), -1);
    EXPECT_EQ(dialog->Text7.ForeColor(), 0x123456u);
}

TEST_F(ColourList, WithAPickButNoSelectedLabelColorSetChangesNothing) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"cn3")));
    dialog->Text7.SetForeColor(0xABCDEF);
    colours().UserPick(5);
    // Set once more after the pick, so that the check below tells what Color_Set does and not what
    // the click did.
    dialog->Text7.SetForeColor(0xABCDEF);
    dialog->Color_Set();
    EXPECT_EQ(colours().ListIndex(), 5);
    EXPECT_EQ(dialog->Text7.ForeColor(), 0xABCDEFu);
}

TEST_F(ColourList, AClickBeforeAnyDiameterOnlyPutsUpTheHint) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"lg0")));
    EXPECT_EQ(colours().ToolTipText(), u"");
    // Without a text-type line start-up picks nothing, so this is the first click and the hint can
    // only come from it.
    colours().UserPick(3);
    EXPECT_EQ(colours().ToolTipText(), kNotYet);
    EXPECT_EQ(dialog->Combo2.List(0), u"(R)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 0);
    EXPECT_EQ(dialog->Text7.ForeColor(), 0u);
}

TEST_F(ColourList, AClickWhileALabelStandsGivesThePipeTypeTheColourAndThePreviewTurnsIt) {
    SKIP_WITHOUT_SAMPLES();
    // Colour number 1 picks entry 0 during start-up, before there is a diameter, which is why the
    // hint is already up.
    ASSERT_FALSE(Start(Host(SampleDrawing("sample-v700-utf16.jww"), u"cn0 3 3 0 1", {u"hp1  10 20"})));
    EXPECT_EQ(colours().ToolTipText(), kNotYet);
    DescribePassingSleeve(2);  // (SP)
    ASSERT_EQ(dialog->Text7.Text(), u"φ100x245(SP)FL+2500芯(-600)");
    EXPECT_EQ(colours().ToolTipText(), u"");  // the label cleared the hint

    colours().UserPick(11);  // SXF対応線色2, colour number 102: red
    const int32_t red = colours().ItemData(11);
    ASSERT_EQ(red, 0x0000FF);
    std::vector<std::u16string> types;
    for (int i = 0; i < dialog->Combo2.ListCount(); ++i) types.push_back(dialog->Combo2.List(i));
    // (SP) moves from place 2 to the top and the others keep their order, so the list still has
    // ten entries.
    EXPECT_EQ(types, (std::vector<std::u16string>{u"(SP)", u"(R)", u"(D)", u"(汚)", u"(水)", u"(通)", u"(湯)", u"(OA)",
                                                  u"(EA)", u"(空)"}));
    EXPECT_EQ(dialog->Combo2.ListIndex(), 0);
    EXPECT_EQ(dialog->Combo2.ItemData(0), red);
    EXPECT_EQ(dialog->Text7.ForeColor(), static_cast<uint32_t>(red));
    EXPECT_EQ(colours().ToolTipText(), u"");
    // A pick changes only the colour; the label's text stays as it was.
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(SP)FL+2500芯(-600)");

    // With the free-size text type, "作　図" writes the picked entry's colour number.
    EXPECT_TRUE(Run([&] { dialog->Command1_Click(); }));
    std::string out = dir.Read("temp.txt");
    // Entry 11 goes back to its colour number as 11 + 91 = 102, which replaces the 1 that the host
    // sent; the numbers before it are kept.
    EXPECT_NE(out.find("cn0 3 3 0 102\r\n"), std::string::npos) << out;
}

TEST_F(ColourList, AClickThatPutsUpTheHintComesBackOffWhenALabelStands) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"cn3")));
    dialog->Combo1.SetListIndex(3);  // a diameter, but no pipe type yet and no label
    colours().UserPick(4);
    EXPECT_EQ(colours().ToolTipText(), kNotYet);
    DescribePassingSleeve(0);
    // The entry is the one picked already, and picking it again must still colour the preview now
    // that a label stands.
    colours().UserPick(4);
    EXPECT_EQ(colours().ToolTipText(), u"");
    EXPECT_EQ(dialog->Text7.ForeColor(), static_cast<uint32_t>(colours().ItemData(4)));
}

TEST_F(ColourList, AClickWithANewTypedPipeTypeAddsItAtTheTopUnpickedAndRechecks) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"cn3")));
    DescribePassingSleeve(0);
    // A marker colour: if the click coloured the preview, it would be gone at the end of the test.
    dialog->Text7.SetForeColor(0xABCDEF);
    dialog->Combo2.UserClear();
    // Typed one character at a time, as at the keyboard, so the text matches no entry of the list
    // and nothing is picked there.
    for (char16_t c : std::u16string(u"(X)")) dialog->Combo2.UserType(c);
    colours().UserPick(4);
    EXPECT_EQ(dialog->Combo2.List(0), u"(X)");
    EXPECT_EQ(dialog->Combo2.ListIndex(), -1);
    EXPECT_EQ(dialog->Combo2.ItemData(0), colours().ItemData(4));
    // The ten types of the list and the typed one: it is added, not put in place of another.
    EXPECT_EQ(dialog->Combo2.ListCount(), 11);
    EXPECT_EQ(dialog->Text7.Text(), u"φ100x245(X)FL+2500芯(-600)");  // the check ran on the typed type
    EXPECT_EQ(dialog->Text7.ForeColor(), 0xABCDEFu);  // no picked type to take the colour from
}

TEST_F(ColourList, TheChangeColourButtonShowsTheList) {
    ASSERT_FALSE(Start(Host(DemoDrawing(), u"cn3")));
    // Start-up leaves the list shown, so it is hidden first; otherwise the check would hold
    // without the button.
    colours().SetVisible(false);
    dialog->Command3.UserClick();
    EXPECT_TRUE(colours().Visible());
}

}  // namespace
}  // namespace brenvik
