// The label output: temp.txt line by line and byte by byte, as the host reads it back.
#include "exchange/label_writer.h"
#include "exchange/output_lines.h"

#include <gtest/gtest.h>

#include "support/dialog_fixture.h"
#include "text/file.h"
#include "text/split.h"

namespace brenvik::exchange {
namespace {

using text::Split;

// Fills the parsed data by hand, so these tests do not depend on the parser. There are sixteen
// scales, one for each layer group from 0 to f. Of the extra lines only ch and cn0 have an effect,
// others are ignored, and a cn0 line needs at least four fields because field 3 is read. The
// point's -2000.50 keeps its last zero here to show that the output drops it.
JwcTempData Host(std::initializer_list<std::u16string_view> extra = {}) {
    JwcTempData d;
    d.HsParts = Split(u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100", u' ');
    d.HcwParts = Split(u"hcw 2 2.5 3 4 5 6 7 8 9 10", u' ');
    d.HcdParts = Split(u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1", u' ');
    d.LgParts = {u"lg0"};
    d.LgLine = u"lg0";
    d.LyLine = u"ly0";
    d.Hp1Parts = Split(u"hp1 1000 -2000.50", u' ');
    for (std::u16string_view line : extra) {
        if (line.substr(0, 2) == u"ch") {
            d.ChParts = Split(line, u' ');
            d.TextSelected = true;
            d.ChCount = 1;
        } else if (line.substr(0, 3) == u"cn0") {
            d.Cn0Parts = Split(line, u' ');
            d.FreeTextType = true;
            d.HcwParts[0] = d.Cn0Parts[1];  // as the reader puts the free size
            d.HcdParts[0] = d.Cn0Parts[3];
        }
    }
    return d;
}

const std::u16string kLabel = u"φ100x245(R)FL+2500芯(-600)";

// With no text selected the label starts at the hp1 point, and no delete, layer group or layer
// line is written. A label of n characters has n widths and n - 1 spacings, halved: (25 × 3 + 24 ×
// 0.5) × 100 / 2 = 4350, then × 1.1 = 4785. φ and 芯 count as one character each, although each
// takes two bytes in the file.
TEST(LabelWriter, FreshLabelAtThePickedPoint) {
    LabelOutput out = BuildLabelOutput(Host(), {kLabel, u"3", -1, true});
    ASSERT_EQ(out.error, u"");
    // 25 characters of width 3 and spacing 0.5 at scale 100: h = 4350, a = 4785.
    EXPECT_EQ(text::EncodeLines(out.lines),
              "cn3\r\nch 1000 -2000.5 4785 0 \"" + text::ToCp932(kLabel) + "\r\n\r\n");
}

TEST(LabelWriter, ReplacingASelectedLabelDeletesItFirstAndTakesItsPlace) {
    JwcTempData d = Host({u"ch 12.50 -30 100 0 \"old"});
    // LgLine is what gets copied to the output, LgParts is what the scale is looked up by, so both
    // have to change. The digit f means group 15, whose scale is field 16. At 50 instead of 100
    // the length halves to 2392.5, and as the label is not horizontal it goes into the second
    // direction value.
    d.LgLine = u"lgf";
    d.LgParts = {u"lgf"};  // group 15: the last scale
    d.HsParts.back() = u"50";
    LabelOutput out = BuildLabelOutput(d, {kLabel, u"3", -1, false});
    ASSERT_EQ(out.error, u"");
    EXPECT_EQ(out.lines, (std::vector<std::u16string>{u"hd", u"lgf", u"ly0", u"cn3",
                                                        u"ch 12.5 -30 0 2392.5 \"" + kLabel, u""}));
}

TEST(LabelWriter, AFreeSizeTypeWritesThePickedColourNumber) {
    // The first ten entries give the entry plus 1, those from 10 on the entry plus 91: 9 gives 10,
    // but 10 gives 101. The free size also overrides the requested type 3, and the surplus field
    // of the cn0 line is not passed on.
    const std::pair<int, std::u16string_view> rows[] = {
        {0, u"1"}, {9, u"10"}, {10, u"101"}, {25, u"116"}, {26, u"117"}, {-1, u"7"}};  // -1: the host's own
    for (auto [entry, colour] : rows) {
        LabelOutput out = BuildLabelOutput(Host({u"cn0 4 4 1 7 extra"}), {u"ab", u"3", entry, true});
        ASSERT_EQ(out.error, u"");
        EXPECT_EQ(out.lines[0], u"cn0 4 4 1 " + std::u16string(colour));
        // Width 4 and spacing 1 of the free size: (2 × 4 + 1) × 100 / 2 = 450, × 1.1 = 495.
        EXPECT_EQ(out.lines[1], u"ch 1000 -2000.5 495 0 \"ab");
    }
}

// Blanks are trimmed at the ends only, while control characters, the tab and DEL among them, are
// taken out wherever they stand. The length is worked out from the cleaned text.
TEST(LabelWriter, TheLabelIsTrimmedAndCleanedOfLineBreaks) {
    // A pasted preview may carry a line break, which would start a new host command.
    LabelOutput out = BuildLabelOutput(Host(), {u"  ab\r\nhd\tc\x7f  ", u"1", -1, true});
    ASSERT_EQ(out.error, u"");
    // "abhdc": 5 characters of width 2 and spacing 0: h = 500, a = 550.
    EXPECT_EQ(out.lines[1], u"ch 1000 -2000.5 550 0 \"abhdc");
    EXPECT_EQ(out.lines.size(), 3u);
}

// Without a free size, field 0 of the width and spacing lists is still the line's name, so type 0
// has no width to measure with and both direction values are 0.
TEST(LabelWriter, TextTypeZeroWithoutAFreeSizeWritesNoLength) {
    LabelOutput out = BuildLabelOutput(Host(), {u"ab", u"0", -1, false});
    EXPECT_EQ(out.lines[0], u"cn0");
    EXPECT_EQ(out.lines[1], u"ch 1000 -2000.5 0 0 \"ab");
}

// The field counts include the name. A doubled blank adds an empty field, so with four fields the
// point is still the last two.
TEST(LabelWriter, ThePointLineAsTheHostDocumentsIt) {
    const std::pair<std::u16string_view, std::u16string_view> rows[] = {
        {u"hp1 10 20", u"ch 10 20"},        // three fields: the last two
        {u"hp1  10 20", u"ch 10 20"},       // four fields: the last two
        {u"hp1 a b 10 20", u"ch 10 20"},    // five or more: fields 3 and 4
    };
    for (auto [line, start] : rows) {
        JwcTempData d = Host();
        d.Hp1Parts = Split(line, u' ');
        LabelOutput out = BuildLabelOutput(d, {u"a", u"3", -1, true});
        ASSERT_EQ(out.error, u"") << std::string(line.begin(), line.end());
        EXPECT_EQ(out.lines[1].substr(0, start.size()), start);
    }
}

// Each list is cut just short of the field that is needed: 16 scale fields end at index 15 while
// group f needs 16, and 10 width fields end at 9 while type 10 needs 10. The cn0 line without a
// colour can come from the reader, which accepts the three sizes alone, but it cannot be written
// when no colour is picked.
TEST(LabelWriter, LinesTooShortForTheOutputAreReported) {
    auto missing = [](std::u16string_view what) {
        return u"｢JWC_TEMP.TXT｣に" + std::u16string(what) + u"がないので、作図できません。";
    };
    struct Case {
        void (*spoil)(JwcTempData&);
        std::u16string_view type;
        std::u16string message;
    } cases[] = {
        {[](JwcTempData& d) { d.HsParts = {u"hs"}; }, u"3", missing(u"縮尺の行（hs）")},
        {[](JwcTempData& d) { d.LgParts = {u"lgf"}; d.HsParts.resize(16); }, u"3", missing(u"縮尺の行（hs）")},
        {[](JwcTempData& d) { d.HcwParts.resize(3); }, u"3", missing(u"文字幅の行（hcw）")},
        {[](JwcTempData& d) { d.HcwParts.resize(10); }, u"10", missing(u"文字幅の行（hcw）")},  // type 10: the 11th field
        {[](JwcTempData& d) { d.HcdParts.clear(); }, u"3", missing(u"文字間隔の行（hcd）")},
        {[](JwcTempData& d) { d.LgParts.clear(); }, u"3", missing(u"レイヤグループの行（lg）")},
        {[](JwcTempData& d) { d.Hp1Parts = {u"hp1", u"10"}; }, u"3", missing(u"指示点の行（hp1）")},
        {[](JwcTempData& d) { d.Hp1Parts.clear(); }, u"3", missing(u"指示点の行（hp1）")},
        {[](JwcTempData& d) { d.FreeTextType = true; d.Cn0Parts = {u"cn0", u"1", u"2", u"3"}; }, u"3",
         missing(u"任意サイズ文字の行（cn0）")},
    };
    for (const Case& c : cases) {
        JwcTempData d = Host();
        c.spoil(d);
        LabelOutput out = BuildLabelOutput(d, {u"a", std::u16string(c.type), -1, true});
        EXPECT_EQ(out.error, c.message);
        EXPECT_TRUE(out.lines.empty());
    }
    // The type must be a plain whole number from 0 to 10. A leading blank or a fraction is
    // refused, not trimmed or rounded.
    for (auto type : {u"11", u"-1", u"3.5", u" 3", u"", u"x"}) {
        LabelOutput out = BuildLabelOutput(Host(), {u"a", type, -1, true});
        EXPECT_EQ(out.error, u"文字種は 0 から 10 の整数で指定してください。");
    }
}

// A host line copied into temp.txt with a line break inside would give the host a second
// command: the output is refused, naming the line, and nothing is written.
TEST(LabelWriter, AHostLineHoldingAControlCharacterIsRefused) {
    auto refused = [](std::u16string_view key) {
        return u"｢JWC_TEMP.TXT｣の「" + std::u16string(key) + u"」の行に改行などの制御文字があるので、作図できません。";
    };
    // What counts is whether the spoiled field would be written. A picked colour takes the place
    // of the pen, so a line feed there never reaches the output and the label is written. The
    // height is copied in any case and is refused even with a colour picked. The NUL case gives
    // its length, 6, because the string would otherwise end at the NUL.
    struct Case {
        const char* what;
        void (*spoil)(JwcTempData&);
        int colour_entry;
        std::u16string message;  // empty: written
    } cases[] = {
        {"a line feed in the free size's pen", [](JwcTempData& d) { d.Cn0Parts[4] = u"2\nhd"; }, -1, refused(u"cn0")},
        {"a carriage return in its height", [](JwcTempData& d) { d.Cn0Parts[2] = u"3\rhd"; }, 4, refused(u"cn0")},
        {"a picked colour replacing the pen that held it", [](JwcTempData& d) { d.Cn0Parts[4] = u"2\nhd"; }, 4, u""},
        {"a line feed in the layer group line", [](JwcTempData& d) { d.LgLine = u"lg0\nhd"; }, -1, refused(u"lg0")},
        {"a NUL in the layer line", [](JwcTempData& d) { d.LyLine = std::u16string(u"ly0\0hd", 6); }, -1, refused(u"ly0")},
    };
    for (const Case& c : cases) {
        // The ch line selects a text, and that is what brings the layer group and layer lines into
        // the output. Without it their cases would have nothing to refuse.
        JwcTempData d = Host({u"cn0 3 3 0.5 2", u"ch 10 20 100 0 \"old"});
        c.spoil(d);
        LabelOutput out = BuildLabelOutput(d, {kLabel, u"3", c.colour_entry, true});
        EXPECT_EQ(out.error, c.message) << c.what;
        EXPECT_EQ(out.lines.empty(), !c.message.empty()) << c.what;
    }
    // A line that starts with its control character is named by none.
    EXPECT_EQ(ControlInHostLine(u"\nhd"), u"｢JWC_TEMP.TXT｣の行に改行などの制御文字があるので、作図できません。");
    // The name shown is the part before the control character, cut to eight characters.
    EXPECT_EQ(ControlInHostLine(u"lgffffffffff\n"), refused(u"lgffffff"));
}

// The click of "作　図" in a started dialog.
class Draw : public testing::DialogTest {
protected:
    // Brings the dialog to a state in which drawing is allowed and the label is kLabel. Passing
    // other extra lines replaces the hp1 line too, so such a test has no picked point unless it
    // gives one.
    void StartWithPassingSleeve(std::vector<std::u16string> extra = {u"hp1 1000 2000"}) {
        std::vector<std::u16string> lines = testing::HostHeader();
        lines.insert(lines.end(), extra.begin(), extra.end());
        Start(lines);
        dialog->Combo2.SetListIndex(0);
        dialog->Combo1.SetListIndex(3);
        SetFields(u"3100", u"2500", u"900", u"0", u"250");
        ASSERT_TRUE(dialog->Command1.Enabled());
    }
};

TEST_F(Draw, WritesTempTxtAndEnds) {
    StartWithPassingSleeve();
    EXPECT_TRUE(Run([&] { dialog->Command1.UserClick(); }));
    EXPECT_EQ(dir.Read("temp.txt"), "cn3\r\nch 1000 2000 4785 0 \"" + text::ToCp932(kLabel) + "\r\n\r\n");
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Draw, AnErrorLineIgnoresTheClick) {
    StartWithPassingSleeve();
    dialog->Text8.SetText(u"x");
    // The handler is called directly, not through the button, so that its own check has to stop
    // the drawing.
    EXPECT_FALSE(Run([&] { dialog->Command1_Click(); }));
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

// A missing pipe type is a mistake the user can mend, so the dialog stays open with the focus on
// the list, and a second click in the same dialog succeeds.
TEST_F(Draw, AsksForAPipeTypeAndWritesOnceOneIsGiven) {
    StartWithPassingSleeve();
    dialog->Combo2.UserClear();
    EXPECT_FALSE(Run([&] { dialog->Command1.UserClick(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"管種が選択されていません。");
    EXPECT_EQ(dialog->Form().Focus(), &dialog->Combo2);
    EXPECT_FALSE(dir.Exists("temp.txt"));
    dialog->Combo2.SetListIndex(1);
    EXPECT_TRUE(Run([&] { dialog->Command1.UserClick(); }));
    EXPECT_TRUE(dir.Exists("temp.txt"));
}

TEST_F(Draw, SeveralSelectedTextsEndWithoutOutput) {
    // Either line alone would select a text. It is the count of 2 that ends the program, since the
    // label could take the place of just one.
    StartWithPassingSleeve({u"ch 1 2 100 0 \"a", u"ch 3 4 100 0 \"b"});
    EXPECT_TRUE(Run([&] { dialog->Command1.UserClick(); }));
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, u"文字が複数選択されていますので、終了します。");
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

TEST_F(Draw, ALineTooShortKeepsTheDialogOpenWithNothingWritten) {
    StartWithPassingSleeve({u"hp1"});
    EXPECT_FALSE(Run([&] { dialog->Command1.UserClick(); }));
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, u"｢JWC_TEMP.TXT｣に指示点の行（hp1）がないので、作図できません。");
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

TEST_F(Draw, AnOutputThatCannotBeWrittenEndsWithAMessageAndNoPartialFile) {
    StartWithPassingSleeve();
    // A directory that is not empty cannot be replaced by a file of the same name, so writing the
    // output has to fail at that point.
    std::filesystem::create_directories(dir.path() / "temp.txt" / "x");
    EXPECT_TRUE(Run([&] { dialog->Command1.UserClick(); }));
    ASSERT_FALSE(platform.messages.empty());
    EXPECT_EQ(platform.messages.back().text, u"｢temp.txt｣ファイルを書き込めないので、終了します。");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "temp.txt"));
    EXPECT_FALSE(dir.HasNameStartingWith("temp.txt.brenvik-new"));
    // The settings must not be stored before the output has succeeded, or a failed run would leave
    // a trace.
    EXPECT_FALSE(dir.Exists("brenvik_int.dat"));  // no settings saved either
}

}  // namespace
}  // namespace brenvik::exchange
