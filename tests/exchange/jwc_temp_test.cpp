// Reading the host's interchange file: which lines count, and what each sets.
#include "exchange/jwc_temp.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cfloat>
#include <cmath>

#include "support/dialog_fixture.h"
#include "text/number.h"

namespace brenvik::exchange {
namespace {

// Encodes the lines to CP932 with CR LF line ends, the form the host writes, and parses them
// without a Selection, as the dialog does. The bytes sit in a local of their own so that they
// outlive the reader working on them.
JwcTempResult Parse(const std::vector<std::u16string>& lines) {
    std::string bytes = text::EncodeLines(lines);
    text::LineReader reader(bytes);
    return ParseJwcTemp(reader);
}

TEST(JwcTemp, TheFirstLineMustBeExactlyHq) {
    EXPECT_EQ(Parse({u"hq"}).error, JwcTempError::None);
    // The comparison neither trims nor folds case nor width: one trailing blank or the full-width
    // letters already make the file a foreign one.
    for (auto first : {u"hq ", u"HQ", u"", u"hqx", u"ｈｑ"}) EXPECT_EQ(Parse({first}).error, JwcTempError::NotFromHost);
    EXPECT_EQ(Parse({}).error, JwcTempError::NotFromHost);  // an empty file has no first line
}

TEST(JwcTemp, ALineLongerThanAnyTheHostWritesMakesTheFileNoHosts) {
    // Both fillers are plain ASCII, so characters and bytes count alike. "file=" takes 5 bytes:
    // with path.substr(5) the line is exactly kMaxLineBytes long and passes, with path.substr(4)
    // it is one over. The last two cases show that the cap holds whatever the line's kind, even
    // for one the parser would skip.
    std::u16string path(text::kMaxLineBytes, u'a');
    std::u16string blanks(text::kMaxLineBytes, u' ');
    struct Case {
        const char* what;
        std::vector<std::u16string> lines;
        JwcTempError error;
    } cases[] = {
        {"a path at the cap", {u"hq", u"file=" + path.substr(5)}, JwcTempError::None},
        {"a path one byte longer", {u"hq", u"file=" + path.substr(4)}, JwcTempError::NotFromHost},
        {"a scale line of blanks", {u"hq", u"hs " + blanks}, JwcTempError::NotFromHost},
        {"a long line of a kind not read", {u"hq", u" " + blanks, u"lg0"}, JwcTempError::NotFromHost},
    };
    for (const Case& c : cases) {
        JwcTempResult r = Parse(c.lines);
        EXPECT_EQ(r.error, c.error) << c.what;
        // The accepted case keeps the path without the 5 bytes of "file=". A refused file must
        // hand back an empty path, even though the line began like a good one.
        size_t kept = r.error == JwcTempError::None ? text::kMaxLineBytes - 5 : 0;  // nothing kept of a file no host's
        EXPECT_EQ(r.data.DrawingPath.size(), kept) << c.what;
    }
}

TEST(JwcTemp, AFileOfOnlyHqLeavesEverythingUnset) {
    JwcTempData d = Parse({u"hq"}).data;
    EXPECT_TRUE(d.HsParts.empty() && d.HcwParts.empty() && d.Hp1Parts.empty() && d.ChParts.empty());
    EXPECT_FALSE(d.TextSelected || d.FreeTextType || d.FilSeen);
}

TEST(JwcTemp, ReadsTheHeaderLinesInAnyOrder) {
    // The last three lines hold "hs" after a full-width letter, after a kanji and after a blank.
    // They must not replace the scale line, since a kind is recognised only at the very start of a
    // line.
    JwcTempResult r = Parse({u"hq", u"lg1", u"hp1  10 20", u"hs 100 50", u"hs100", u"ly2", u"file=C:\\図面\\a.jww",
                             u"hcw 2 3", u"hcd 0 1", u"hch 9", u"ｈs 7", u"亜hs 7", u" hs 7"});
    const JwcTempData& d = r.data;
    EXPECT_EQ(d.HsParts, (FieldList{u"hs", u"100", u"50"}));  // "hs100" has no blank: not the scale line
    // Two blanks in a row leave an empty field between them, so this line has four fields and the
    // point moves from fields 1 and 2 to 2 and 3. Code that takes a point from Hp1Parts has to
    // allow for that.
    EXPECT_EQ(d.Hp1Parts, (FieldList{u"hp1", u"", u"10", u"20"}));
    EXPECT_EQ(d.LgParts, (FieldList{u"lg1"}));
    EXPECT_EQ(d.LgLine, u"lg1");
    EXPECT_EQ(d.LyLine, u"ly2");
    EXPECT_EQ(d.DrawingPath, u"C:\\図面\\a.jww");
    EXPECT_TRUE(d.FilSeen);
    EXPECT_EQ(d.HcwParts, (FieldList{u"hcw", u"2", u"3"}));
}

TEST(JwcTemp, TheDrawingsPathFollowsFileAndAShortLineGivesAnEmptyOne) {
    struct Case {
        std::u16string_view line, path;
    } cases[] = {{u"file=", u""}, {u"fil", u""}, {u"file", u""}, {u"file=a", u"a"}};
    // The first three letters decide that it is the path's line, while the path itself starts
    // after five characters. A line of three or four characters therefore still sets FilSeen, and
    // the cut must not run past its end.
    for (const Case& c : cases) {
        JwcTempData d = Parse({u"hq", std::u16string(c.line)}).data;
        EXPECT_TRUE(d.FilSeen);
        EXPECT_EQ(d.DrawingPath, c.path) << text::ToUtf8(c.line);
    }
}

TEST(JwcTemp, TextTypeLines) {
    struct Case {
        std::vector<std::u16string> lines;
        std::u16string type_no;
        bool free_size;
        bool shows_zero;
    } cases[] = {
        {{u"cn10"}, u"10", false, false},
        {{u"cn3", u"cn11"}, u"3", false, false},               // 11 is no text type
        {{u"cn3", u"cn-1"}, u"3", false, false},
        {{u"cn3", u"cn\"$<ＭＳ ゴシック>"}, u"3", false, false},  // the font line
        {{u"cn3", u"cnab"}, u"3", false, false},               // no number
        {{u"cn3", u"cn+5"}, u"+5", false, false},              // a sign is read with the number
        {{u"cn0 3.5 3.5 0.5 5"}, u"", true, true},
        {{u"cn0 3.5 3.5 0.5 5", u"cn3"}, u"3", false, true},   // a later numbered type wins
        {{u"cn0 3.5 3.5 0.5"}, u"", true, true},                // no colour: the sizes are enough
        {{u"cn0 3.5"}, u"", false, false},                      // too short to give a size
        {{u"cn0 3.5 3.5"}, u"", false, false},                  // a width but no spacing
    };
    for (const Case& c : cases) {
        // The width and spacing lists come first because a free size is stored into their element
        // 0, which has to exist by then.
        std::vector<std::u16string> lines = {u"hq", u"hcw 2 2.5 3", u"hcd 0 0 0.5"};
        lines.insert(lines.end(), c.lines.begin(), c.lines.end());
        JwcTempResult r = Parse(lines);
        EXPECT_EQ(r.data.TextTypeNo, c.type_no) << text::ToUtf8(c.lines.back());
        EXPECT_EQ(r.data.FreeTextType, c.free_size) << text::ToUtf8(c.lines.back());
        // This effect stays set once a usable cn0 line has been read, although a later numbered
        // type clears FreeTextType: "cn0 3.5 3.5 0.5 5" followed by "cn3" ends as type 3 with the
        // effect still true.
        EXPECT_EQ(r.effects.free_size_seen, c.shows_zero) << text::ToUtf8(c.lines.back());
    }
}

TEST(JwcTemp, TheFreeSizeGoesIntoElementZeroOfTheSizeLists) {
    JwcTempData d = Parse({u"hq", u"hcw 2 2.5", u"hcd 0 0", u"cn0 3.5 4 0.7 5", u"cn3"}).data;
    // Type n finds its width in field n of the list, so putting the free width over the name "hcw"
    // lets type 0 be looked up like the others. The later cn3 does not undo this. The height, 4,
    // stays in Cn0Parts alone.
    EXPECT_EQ(d.HcwParts[0], u"3.5");
    EXPECT_EQ(d.HcdParts[0], u"0.7");
    EXPECT_EQ(d.Cn0Parts, (FieldList{u"cn0", u"3.5", u"4", u"0.7", u"5"}));
}

// A line counts from five blank-separated fields on, but it selects a text only with exactly six:
// name, x, y, two direction values and a text without blanks. The direction 100 0 reads as
// horizontal, 0 100 as not.
TEST(JwcTemp, SelectedTexts) {
    JwcTempResult one = Parse({u"hq", u"ch 10 20 100 0 \"φ100x245(R)FL+2500芯(-600)"});
    EXPECT_TRUE(one.data.TextSelected);
    EXPECT_EQ(one.data.ChCount, 1);
    EXPECT_EQ(one.effects.horizontal, true);

    // The second line is kept, a six-field line anywhere selects, the direction is the last one's.
    JwcTempResult two = Parse({u"hq", u"ch 1 2 3 0 \"a", u"ch 5 6 0 100 \"b c"});
    EXPECT_TRUE(two.data.TextSelected);
    EXPECT_EQ(two.data.ChCount, 2);
    EXPECT_EQ(two.data.ChParts[1], u"5");
    EXPECT_EQ(two.effects.horizontal, false);

    JwcTempResult blanks = Parse({u"hq", u"ch 1 2 3 0 \"a b"});  // a text with blanks: seven fields
    EXPECT_FALSE(blanks.data.TextSelected);
    EXPECT_EQ(blanks.data.ChCount, 1);

    JwcTempResult short_line = Parse({u"hq", u"ch 1 2"});  // no direction: ignored
    EXPECT_EQ(short_line.data.ChCount, 0);
    EXPECT_FALSE(short_line.effects.horizontal);
}

// 40000 is above 32767, the largest signed 16-bit number, so a counter of that width would
// overflow here. The resize to 40001 includes the "hq" line.
TEST(JwcTemp, CountsSelectedTextsPastSixteenBits) {
    std::vector<std::u16string> lines = {u"hq"};
    lines.resize(40001, u"ch 1 2 3 0 \"a");
    EXPECT_EQ(Parse(lines).data.ChCount, 40000);
}

// In CP932 a lead byte and the byte after it form one character, so a blank or quote in second
// place separates nothing. For example "ch 1 2\x81 3" splits into "ch", "1" and "2\x81 3": three
// fields, too few to count. A plain search for blanks would find four.
TEST(JwcTemp, BlanksAndQuotesThatALeadByteTakesAlongAreNoSeparators) {
    struct Case {
        const char* what;
        std::string line;  // raw bytes
        int count;
        bool selected;
    } cases[] = {
        {"a blank after a kanji", text::ToCp932(u"ch 1 2 3 0 \"芯 芯"), 1, false},  // seven fields
        {"a blank after a lone lead byte", "ch 1 2 3 0 \"\x81 a", 1, true},      // the pair is one character
        {"a quote after a lone lead byte", "ch 1 2 3\x81\"x y", 1, false},
        {"a short line", "ch 1 2\x81 3", 0, false},
        {"a blank after a lead byte in the direction", "ch 1 2 3\x83 0 \"a", 1, false},  // five fields
        {"a text with a blank", "ch 1 2 3 \"a b", 1, true},                           // six fields
        {"a blank after a lead byte across a word", "ch 1 23\x83 0 \"a b", 1, false},  // the 8th byte: five fields
        {"four fields", "ch 1 2 \"a", 0, false},                                       // no direction
    };
    for (const Case& c : cases) {
        // The file is put together from raw bytes because a lone lead byte belongs to no UTF-16
        // text that EncodeLines could be given.
        std::string bytes = "hq\r\n" + c.line + "\r\n";
        text::LineReader reader(bytes);
        JwcTempResult r = ParseJwcTemp(reader);
        EXPECT_EQ(r.data.ChCount, c.count) << c.what;
        EXPECT_EQ(r.data.TextSelected, c.selected) << c.what;
        // A line that did not count leaves ChParts empty, so its first field may be looked at only
        // after the count has been checked.
        if (c.count > 0) {
            EXPECT_EQ(text::ToCp932(r.data.ChParts[0]), "ch") << c.what;
        }
    }
}

// Parses with a Selection to fill, which is what makes the parser collect texts, lines and
// circles. The error is checked with EXPECT because a fatal gtest assertion cannot stand in a
// function that returns a value.
Selection ReadSelection(const std::vector<std::u16string>& lines) {
    std::string bytes = text::EncodeLines(lines);
    text::LineReader reader(bytes);
    Selection selection;
    EXPECT_EQ(ParseJwcTemp(reader, &selection).error, JwcTempError::None);
    return selection;
}

// A text begins after the first quote of a ch or cv line and runs to the line's end, so later
// quotes and blanks belong to it. The numbers are taken by their place: in "ch  7 8 3 0" the empty
// field is x, read as 0, and 7 becomes y. A line without a quote, or with another letter after ch
// or cv, gives no text, which leaves six.
TEST(JwcTempSelection, TakesEveryTextWithItsStartPointInTheHostsOrder) {
    Selection s = ReadSelection({
        u"hq",
        u"ch 10 -20.5 4785 0 \"φ100x245(R)FL+2500芯(-600)",
        u"lg2",
        u"cv 1E3 .5 0 4785 \"φ75 \"quoted\"",  // blanks and quotes inside the text stay
        u"ch  7 8 3 0 \"an empty x",           // two blanks: x is the empty field
        u"ch 1\"no start point",
        u"ch 亜 2 3 0 \"a field the host never writes",
        u"ch 1 ２\"a full-width y",
        u"ch 1 2 3 0 no quote: no text",
        u"chx 1 2 3 0 \"not a text line",
        u"cvx 1 2 3 0 \"nor this",
        u"hn 500 -100 100 300",
        u"hch 2 2.5 3",
    });
    ASSERT_EQ(s.texts.size(), 6u);
    struct Want {
        double x, y;
        std::u16string_view text;
    } want[] = {{10, -20.5, u"φ100x245(R)FL+2500芯(-600)"},
                {1000, 0.5, u"φ75 \"quoted\""},
                {0, 7, u"an empty x"},
                {NAN, NAN, u"no start point"},
                {0, 2, u"a field the host never writes"},
                {1, 0, u"a full-width y"}};
    for (size_t i = 0; i < s.texts.size(); ++i) {
        EXPECT_EQ(s.Text(s.texts[i]), want[i].text) << i;
        // A head too short for both coordinates gives NaN for both, to tell it from a text that
        // really starts at 0, 0. NaN is unequal even to itself, so it needs its own check instead
        // of EXPECT_EQ.
        if (std::isnan(want[i].x)) {
            EXPECT_TRUE(std::isnan(s.texts[i].x) && std::isnan(s.texts[i].y)) << i;
        } else {
            EXPECT_EQ(s.texts[i].x, want[i].x) << i;
            EXPECT_EQ(s.texts[i].y, want[i].y) << i;
        }
    }
    ASSERT_TRUE(s.range);
    EXPECT_EQ(s.range->left, 100);  // the corners in either order
    EXPECT_EQ(s.range->right, 500);
    EXPECT_EQ(s.range->bottom, -100);
    EXPECT_EQ(s.range->top, 300);
    EXPECT_EQ(s.heights, (FieldList{u"hch", u"2", u"2.5", u"3"}));
}

// A number is read from the front as far as it makes sense: "12abc" is 12, "1.2.3" is 1.2 and a
// field without digits is 0. The words NaN and inf count as no digits, and a value too large stops
// at DBL_MAX, so a coordinate read from a field is finite. A tab inside a number is passed over,
// which makes "1\t2" read as 12.
TEST(JwcTempSelection, NumbersReadAsTheDialogReadsThem) {
    struct Case {
        std::u16string_view field;
        double value;
    } cases[] = {
        {u"-12000.5", -12000.5}, {u"5.", 5},       {u"-.25", -0.25},  {u"+3", 3},     {u"1e2", 100},
        {u"&h10", 16},           {u"12abc", 12},   {u"-", 0},         {u".", 0},      {u"1.2.3", 1.2},
        {u"1E999", DBL_MAX},     {u"-1E999", -DBL_MAX}, {u"0.000000000000000000000000000001", 1e-30},
        {u"123456789012345678901234567890", 1.2345678901234568e29},
        {u"-1234567.89012345", -1234567.89012345}, {u"12345678.5", 12345678.5}, {u"1234567890123456", 1234567890123456},
        {u"1\t2", 12},       {u"NaN", 0},          {u"-inf", 0},      {u"1e400", DBL_MAX}, {u"0.1", 0.1},
    };
    for (const Case& c : cases) {
        Selection s = ReadSelection({u"hq", u"ch " + std::u16string(c.field) + u" " + std::u16string(c.field) + u" 1 0 \"t"});
        ASSERT_EQ(s.texts.size(), 1u);
        EXPECT_EQ(s.texts[0].x, c.value) << text::ToUtf8(c.field);
        // The selection must agree exactly with text::Val, not just nearly, or the same field
        // would mean two different numbers in two places.
        EXPECT_EQ(s.texts[0].x, text::Val(c.field)) << text::ToUtf8(c.field);
    }
}

// A header of the host's default sizes (text type 3: 3 high) and scales 100 and 50 for layer groups
// 0 and 1; the current state `current` before "#".
std::vector<std::u16string> StateHeader(std::vector<std::u16string> current) {
    // In these lists type n has its size in field n, while layer group n has its scale in field n
    // + 1 because field 0 is the name. With four scales given, groups 0 to 3 have one. The
    // caller's lines go in last and may themselves hold "#" and texts.
    std::vector<std::u16string> lines = {u"hq", u"hs 100 50 100 100", u"hcw 2 2.5 3 4 5 6 7 8 9 10",
                                         u"hch 2 2.5 3 4 5 6 7 8 9 10", u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1"};
    lines.insert(lines.end(), current.begin(), current.end());
    return lines;
}

TEST(JwcTempSelection, EachTextTakesTheStateLinesBeforeItAndTheHeaderGivesTheCurrentState) {
    std::vector<std::u16string> lines = StateHeader({u"cn6", u"ly3", u"lg1"});
    for (std::u16string line : {
             u"#",
             u"ch 0 0 100 0 \"the header's state: type 6 at 50",
             u"cn2",
             u"ch 0 0 100 0 \"type 2 at 50",
             u"lg0",
             u"ly5",
             u"cv 0 0 0 -100 \"type 2 at 100, vertical",
             u"cn0 3 4 1 5",
             u"ch 0 0 100 0 \"free size 4 high at 100",
             u"cn\"$<ＭＳ ゴシック>",
             u"cn11",
             u"lgz",
             u"ch 0 0 100 0 \"neither the font line nor the wrong ones change it",
             u"cn2",
             u"ch 0 0 100 0 \"type 2 again",
         })
        lines.push_back(line);
    Selection s = ReadSelection(lines);
    ASSERT_EQ(s.texts.size(), 6u);
    // A height is the type's height times the scale of the layer group: type 6 in group 1 gives 6
    // × 50 = 300, type 2 there 2.5 × 50 = 125 and in group 0 2.5 × 100 = 250. The free size gives
    // 4 × 100 = 400, and keeps it past the font line, cn11 and lgz.
    const double heights[] = {300, 125, 250, 400, 400, 250};
    for (size_t i = 0; i < s.texts.size(); ++i) EXPECT_EQ(s.StateOf(i).height, heights[i]) << i;
    // The current state is what stood before "#". The state lines after it describe the texts that
    // follow and must not leak back into it.
    EXPECT_EQ(s.Current().type, 6);
    EXPECT_EQ(s.Current().layer_group, 1);
    EXPECT_EQ(s.Current().layer, 3);
    EXPECT_EQ(s.StateOf(2).layer, 5);
    EXPECT_EQ(s.StateOf(2).type, 2);
    // Text 5 returns to type 2 on the same layer and group after a free size came between, and it
    // finds the earlier state again instead of adding an equal one.
    EXPECT_EQ(s.StateIndex(5), s.StateIndex(2));  // one state for the texts that share it
    EXPECT_EQ(s.free_sizes.at(s.StateOf(3).free_size), (FieldList{u"cn0", u"3", u"4", u"1", u"5"}));

    // Without "#" every line is the header's: read in any order, the last of its kind counting.
    Selection plain = ReadSelection(StateHeader({u"ch 0 0 100 0 \"a", u"cn2", u"lg1", u"cn4"}));
    EXPECT_EQ(plain.StateOf(0).height, 200);
    // No layer group line, or no scale for it: no height.
    EXPECT_EQ(ReadSelection(StateHeader({u"ch 0 0 100 0 \"a"})).StateOf(0).height, 0);
    EXPECT_EQ(ReadSelection(StateHeader({u"lg9", u"ch 0 0 100 0 \"a"})).StateOf(0).height, 0);
}

TEST(JwcTempSelection, EveryTextHasItsBox) {
    Selection s = ReadSelection(StateHeader({u"lg0", u"#", u"ch 10 20 4785 0 \"along x",
                                             u"ch 10 20 0 4785 \"turned a quarter", u"ch 10 20 30 40 \"askew",
                                             u"cv 10 20 0 -600 \"vertical script", u"ch 10 20 \"no direction",
                                             u"ch 亜 20 0 5 \"a head the host never writes"}));
    ASSERT_EQ(s.texts.size(), 6u);
    struct Want {
        double ux, uy, length, across;
        bool vertical;
    } want[] = {{1, 0, 4785, 0, false}, {0, 1, 4785, 0, false}, {0.6, 0.8, 50, 0, false},
                {0, -1, 600, -150, true}, {1, 0, 0, 0, false}, {0, 1, 5, 0, false}};
    for (size_t i = 0; i < s.texts.size(); ++i) {
        TextBox box = s.Box(i);
        // No cn line is given, so type 3 applies: 3 high at the scale 100 of group 0.
        EXPECT_EQ(box.height, 300) << i;
        EXPECT_DOUBLE_EQ(box.ux, want[i].ux) << i;
        EXPECT_DOUBLE_EQ(box.uy, want[i].uy) << i;
        EXPECT_DOUBLE_EQ(box.length, want[i].length) << i;
        EXPECT_EQ(box.across, want[i].across) << i;
        EXPECT_EQ(box.vertical, want[i].vertical) << i;
    }
    EXPECT_EQ(s.Box(0).x, 10);
    EXPECT_EQ(s.Box(5).x, 0);  // the fields by their place, as the dialog reads them
    EXPECT_EQ(s.Box(5).y, 20);
}

TEST(JwcTempSelection, DroppingTheTextsGivesBackTheirRoomAndKeepsTheRest) {
    Selection s = ReadSelection(StateHeader({u"lg0", u"#", u"ch 10 20 4785 0 \"along x", u"ci 0 0 50"}));
    // Room is taken on purpose first, so that the checks below can tell freed memory from memory
    // that was never needed.
    s.Reserve(1 << 20);
    ASSERT_EQ(s.texts.size(), 1u);
    const size_t states = s.states.size();
    s.DropTexts();
    // Emptied is not enough: a million texts' room would stay taken.
    EXPECT_EQ(s.texts.capacity(), 0u);
    EXPECT_EQ(s.refs.capacity(), 0u);
    // A string may hold a few characters inside itself, so its capacity need not fall to 0. A
    // newly made string shows the lowest value to expect.
    EXPECT_EQ(s.bytes.capacity(), std::string().capacity());
    EXPECT_EQ(s.characters.capacity(), std::u16string().capacity());
    EXPECT_EQ(s.circles.size(), 1u);
    EXPECT_EQ(s.states.size(), states);
}

// A straight line starts with a blank and needs four numbers. A circle needs a radius above 0 and
// either no further fields or a full turn of flattening 1. The turn may start anywhere: 90 to 450
// spans 360 and counts, 0 to 180 does not. Of the seven circle lines three remain.
TEST(JwcTempSelection, KeepsStraightLinesWithTheirLineTypeAndFullCircles) {
    Selection s = ReadSelection(StateHeader({
        u"lt5",
        u"#",
        u" -5000 0 5000 0",          // the header's dash-dot
        u"lt1",
        u" 1.5 -2.25 3 4",
        u" 1e3 0 +2 &h10",           // numbers the fast reading leaves to the general one
        u" 1 2 3",                   // too short
        u"ci 100 200 50",
        u"ci 100 200 50 0 360 1 0",  // a whole turn of flattening 1
        u"ci 100 200 50 90 450 1 0",
        u"ci 100 200 50 0 180 1 0",  // an arc
        u"ci 100 200 50 0 360 0.5 0",  // an ellipse
        u"ci 100 200 0",             // no radius
        u"ci 100 200 50 0",          // a shape not known
        u"lt",
        u" 0 0 1 1",
    }));
    ASSERT_EQ(s.lines.size(), 4u);
    EXPECT_EQ(s.lines[0].line_type, 5);
    EXPECT_EQ(s.lines[0].x1, -5000);
    EXPECT_EQ(s.lines[1].line_type, 1);
    EXPECT_EQ(s.lines[1].y1, -2.25);
    // "1e3", "+2" and "&h10" come out as 1000, 2 and 16, so the quick way of reading plain numbers
    // must not change what the other forms mean.
    EXPECT_EQ(s.lines[2].x1, 1000);
    EXPECT_EQ(s.lines[2].x2, 2);
    EXPECT_EQ(s.lines[2].y2, 16);
    EXPECT_EQ(s.lines[3].line_type, 1);  // a line type without a number changes nothing
    ASSERT_EQ(s.circles.size(), 3u);
    EXPECT_EQ(s.circles[0].x, 100);
    EXPECT_EQ(s.circles[0].r, 50);
    // Without "#" the header's line type, wherever it stands, is every line's.
    EXPECT_EQ(ReadSelection({u"hq", u" 0 0 1 1", u"lt7"}).lines.at(0).line_type, 7);
    // The dialog's own reading leaves them out.
    std::string bytes = text::EncodeLines({u"hq", u" 0 0 1 1", u"ci 0 0 1", u"#", u"lt2"});
    text::LineReader reader(bytes);
    // The same kinds of line without a Selection are no error. They are just not collected.
    EXPECT_EQ(ParseJwcTemp(reader).error, JwcTempError::None);
}

// The bound is inclusive: 60, 80 is exactly 100 long and stays, 100.5 and 101 go. Line type 6 is
// exempt, so its line of 10000 stays. Dropping it for its length would lose the chain line.
TEST(JwcTempSelection, LeavesOutLongLinesButChainLinesAsTheyCome) {
    // Up to 100 long: a beam's long side goes, a short side stays, and so does a long chain line.
    const std::string bytes = text::EncodeLines({u"hq", u"#", u" 0 0 3000 0", u" 0 0 60 80", u" 0 0 0 100.5", u"lt6",
                                                 u" 0 -5000 0 5000", u"lt2", u" 0 0 0 -101"});
    HostSelectionResult r = ReadHostSelection(bytes, 100);
    ASSERT_EQ(r.error, JwcTempError::None);
    ASSERT_EQ(r.source.selection.lines.size(), 2u);
    EXPECT_EQ(r.source.selection.lines[0].x2, 60);
    EXPECT_EQ(r.source.selection.lines[1].line_type, 6);
    EXPECT_EQ(ReadHostSelection(bytes).source.selection.lines.size(), 5u);  // without a bound, every line
}

// The first text is complete, and the over-long line comes after it. The caller must still get an
// empty selection, not the part that was readable.
TEST(JwcTempSelection, AFileThatIsNoHostsLeavesNoSelection) {
    std::string bytes = text::EncodeLines({u"hq", u"ch 1 2 3 0 \"a"}) + "ch " + std::string(text::kMaxLineBytes, 'a');
    text::LineReader reader(bytes);
    Selection s;
    EXPECT_EQ(ParseJwcTemp(reader, &s).error, JwcTempError::NotFromHost);
    EXPECT_TRUE(s.texts.empty());
}

class StartUp : public testing::DialogTest {};

TEST_F(StartUp, AMissingOrBrokenInterchangeFileEndsWithAMessage) {
    struct Case {
        const char* bytes;  // nullptr: no file at all
        std::u16string_view message;
    } cases[] = {
        {nullptr, u"｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。"},
        {"", u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。"},
        {"HQ\r\n", u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。"},
        {"\x89PNG\r\n\x1a\n\0\0", u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。"},
        {"hq\r\nhs ", u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。"},  // + blanks past the cap
    };
    for (const Case& c : cases) {
        // A fresh platform and dialog for each case start the message list and the shown count
        // from zero. The dialog is declared second, so it is destroyed before the platform it was
        // built on.
        testing::FakePlatform p;
        dialog::Brenvik d(p);
        std::filesystem::remove(dir.path() / "jwc_temp.txt");
        // The length is taken up to the first NUL, so the PNG case writes its first eight bytes
        // without the two NULs at its end.
        if (c.bytes) dir.Write("jwc_temp.txt", std::string(c.bytes, c.bytes + std::char_traits<char>::length(c.bytes)));
        if (c.bytes && std::string_view(c.bytes) == "hq\r\nhs ")
            dir.Write("jwc_temp.txt", std::string("hq\r\nhs ") + std::string(text::kMaxLineBytes, ' '));
        EXPECT_TRUE(Run([&] { d.Form_Load(); }));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.message);
        EXPECT_EQ(p.messages[0].title, dialog::kCaption);
        EXPECT_EQ(p.messages[0].icon, app::Icon::Error);
        EXPECT_EQ(p.shown, 1);  // the dialog stood before the box
    }
}

TEST_F(StartUp, AnInterchangeFileThatIsNoRegularFileCannotBeOpened) {
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    // A pipe without a writer would block a plain open, and /dev/zero never ends, so either could
    // hang the start. /dev/null would read as an empty file and give the other message, yet it too
    // must be reported as one that cannot be opened.
    for (const char* target : {"/dev/zero", "pipe", "/dev/null"}) {
        testing::FakePlatform p;
        dialog::Brenvik d(p);
        // This removes the link itself, not what it points to, so the next target can be linked
        // under the same name and the device stays untouched.
        std::filesystem::remove(dir.path() / "jwc_temp.txt");
        std::filesystem::create_symlink(target, dir.path() / "jwc_temp.txt");
        EXPECT_TRUE(Run([&] { d.Form_Load(); })) << target;
        ASSERT_EQ(p.messages.size(), 1u) << target;
        EXPECT_EQ(p.messages[0].text, u"｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。");
    }
}

TEST_F(StartUp, AFreeSizeTypeShowsZeroAndASelectedTextSetsTheDirection) {
    // Option8 is switched on beforehand, so that the horizontal text (100 0) has something to
    // change. Otherwise the check of Option7 could pass on a default.
    dialog->Option8.SetValue(true);
    std::vector<std::u16string> lines = testing::HostHeader();
    lines.push_back(u"cn0 3.5 3.5 0.5 5");
    lines.push_back(u"ch 10 20 100 0 \"note");
    Start(lines);
    EXPECT_EQ(dialog->Combo3.Text(), u"0");
    EXPECT_TRUE(dialog->Option7.Value());
    EXPECT_FALSE(dialog->Option8.Value());
}

}  // namespace
}  // namespace brenvik::exchange
