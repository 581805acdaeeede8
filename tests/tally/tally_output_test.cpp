// The drawn table's temp.txt and the CSV, byte for byte, and where the CSV goes.
#include "tally/tally_csv.h"
#include "tally/tally_table.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::tally {
namespace {

using text::Split;

TallySource Host() {
    TallySource s;
    s.host.HsParts = Split(u"hs 100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100", u' ');
    s.host.HcwParts = Split(u"hcw 2 2.5 3 4 5 6 7 8 9 10", u' ');
    s.host.HcdParts = Split(u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1", u' ');
    s.selection.heights = Split(u"hch 2 2.5 3 4 5 6 7 8 9 10", u' ');
    s.host.LgParts = {u"lg0"};
    s.host.TextTypeNo = u"2";
    s.selection.range = Range{-100, -50, 1000, 400};
    return s;
}

Tally OneGroup() { return Tally{{{u"φ100", u"245", u"(R)", 3}}, 3, {u"X1通り"}}; }

TEST(TallyTable, TheGridAndTextsStandRightOfTheRangeInTheHostsLineFormat) {
    // Text type 2 (width and height 2.5, spacing 0) at scale 100: texts 250 high, a full-width
    // character 250 wide and a half-width one 125; rows of 500; 250 free left and right of a text.
    TableOutput out = BuildTallyTable(Host(), OneGroup());
    ASSERT_EQ(out.error, u"");
    std::vector<std::u16string> want = {
        u"cn2",
        // The title, in a row of its own level with the range's top and one text height right of it.
        u"ch 1250 25 1750 0 \"スリーブ集計表",
        // The rows' lines under it: captions, the group, the total.
        u" 1250 -100 5375 -100", u" 1250 -600 5375 -600", u" 1250 -1100 5375 -1100", u" 1250 -1600 5375 -1600",
        // The columns' lines: φ100 makes the first 625 + 500 wide, the others 数量 and its kin
        // 500 + 500; the total's caption spans the first three columns.
        u" 1250 -100 1250 -1600", u" 2375 -100 2375 -1100", u" 3375 -100 3375 -1100", u" 4375 -100 4375 -1600",
        u" 5375 -100 5375 -1600",
        // Captions centred, a quarter row above each row's bottom line.
        u"ch 1562.5 -475 500 0 \"管径", u"ch 2625 -475 500 0 \"管長", u"ch 3625 -475 500 0 \"管種", u"ch 4625 -475 500 0 \"数量",
        // Diameter and type to the left, the numbers to the right.
        u"ch 1500 -975 625 0 \"φ100", u"ch 2750 -975 375 0 \"245", u"ch 3625 -975 375 0 \"(R)", u"ch 5000 -975 125 0 \"3",
        u"ch 2562.5 -1475 500 0 \"合計", u"ch 5000 -1475 125 0 \"3",
        u"",
    };
    EXPECT_EQ(out.lines, want);
    std::string bytes = text::EncodeLines(out.lines);
    EXPECT_EQ(bytes.substr(0, 5), "cn2\r\n");
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
}

TEST(TallyTable, TwentyGroupsABlockSideBySideEachWithItsHeaderTheTotalClosingTheLast) {
    // 41 groups: blocks of 20, 20 and 1. Each block is 1125 + 1000 + 1000 + 1000 wide, the next
    // one a text height (250) to its right.
    Tally t;
    for (int i = 1; i <= 41; ++i) t.rows.push_back({u"φ100", text::IntText(i), u"(R)", 1});
    t.counted = 41;
    TableOutput out = BuildTallyTable(Host(), t);
    ASSERT_EQ(out.error, u"");
    auto has = [&](std::u16string_view line) { return std::find(out.lines.begin(), out.lines.end(), line) != out.lines.end(); };
    EXPECT_EQ(out.lines[1], u"ch 1250 25 1750 0 \"スリーブ集計表");
    EXPECT_EQ(std::count(out.lines.begin(), out.lines.end(), u"ch 1250 25 1750 0 \"スリーブ集計表"), 1);
    // A header row atop each block.
    EXPECT_TRUE(has(u"ch 1562.5 -475 500 0 \"管径"));
    EXPECT_TRUE(has(u"ch 5937.5 -475 500 0 \"管径"));
    EXPECT_TRUE(has(u"ch 10312.5 -475 500 0 \"管径"));
    // The first two blocks end under their twentieth group; the 21st group opens the second.
    EXPECT_TRUE(has(u" 1250 -10600 5375 -10600"));
    EXPECT_TRUE(has(u" 5625 -10600 9750 -10600"));
    EXPECT_TRUE(has(u"ch 7250 -975 250 0 \"21"));
    // The last block: its header, the 41st group and the total, which no other block has.
    EXPECT_TRUE(has(u"ch 11625 -975 250 0 \"41"));
    EXPECT_TRUE(has(u" 10000 -1600 14125 -1600"));
    EXPECT_TRUE(has(u"ch 11312.5 -1475 500 0 \"合計"));
    auto count_ending = [&](std::u16string_view end) {
        return std::count_if(out.lines.begin(), out.lines.end(), [&](const std::u16string& l) { return l.ends_with(end); });
    };
    EXPECT_EQ(count_ending(u"\"合計"), 1);
    // Nothing lower than the first blocks' bottom, nothing right of the last block.
    for (const std::u16string& line : out.lines) {
        std::vector<std::u16string> f = Split(line, u' ');  // " x1 y1 x2 y2" or "ch x y length 0 \"text"
        const size_t first = f.size() == 5 && f[0].empty() ? 1 : line.starts_with(u"ch ") ? 1 : f.size();
        const size_t points = line.starts_with(u"ch ") ? 1 : 2;
        for (size_t p = 0; first < f.size() && p < points; ++p) {
            EXPECT_LE(text::Val(f[first + 2 * p]), 14125) << text::ToUtf8(line);
            EXPECT_GE(text::Val(f[first + 2 * p + 1]), -10600) << text::ToUtf8(line);
        }
    }
    // 40 groups fill two blocks: the total closes the second, and no third one opens.
    t.rows.resize(40);
    t.counted = 40;
    out = BuildTallyTable(Host(), t);
    EXPECT_EQ(count_ending(u"\"管径"), 2);
    EXPECT_TRUE(has(u"ch 6937.5 -10975 500 0 \"合計"));
}

TEST(TallyTable, TakesTheFreeSizeTypeTheLayerGroupsScaleAndTheTextsWithoutARange) {
    TallySource s = Host();
    s.host.FreeTextType = true;
    s.host.Cn0Parts = Split(u"cn0 4 5 1 3", u' ');
    s.host.HcwParts[0] = u"4";
    s.host.HcdParts[0] = u"1";
    s.host.LgParts = {u"lg1"};  // scale 50
    s.selection.range.reset();
    s.text_extent = Range{0, 0, 200, 300};
    TableOutput out = BuildTallyTable(s, OneGroup());
    ASSERT_EQ(out.error, u"");
    EXPECT_EQ(out.lines[0], u"cn0 4 5 1 3");
    // Height 5 at scale 50: 250, one height right of the rightmost selected text, the title's
    // row level with the highest.
    EXPECT_EQ(out.lines[1].substr(0, 11), u"ch 450 -75 ");
    EXPECT_EQ(out.lines[2].substr(0, 10), u" 450 -200 ");
    // Group f takes the last scale, 25 here: the diameter's text a quarter as long as at 100.
    s = Host();
    s.host.LgParts = {u"lgf"};
    s.host.HsParts.back() = u"25";
    out = BuildTallyTable(s, OneGroup());
    EXPECT_TRUE(std::any_of(out.lines.begin(), out.lines.end(),
                            [](const std::u16string& line) { return line.ends_with(u" 156.25 0 \"φ100"); }));
    // No text-type line: the host's type 3. Type 10 takes the tenth width and spacing.
    s = Host();
    s.host.TextTypeNo.clear();
    EXPECT_EQ(BuildTallyTable(s, OneGroup()).lines[0], u"cn3");
    s.host.TextTypeNo = u"10";
    s.host.HcwParts = Split(u"hcw 1 1 1 1 1 1 1 1 1 8", u' ');
    s.host.HcdParts = Split(u"hcd 0 0 0 0 0 0 0 0 0 1", u' ');
    out = BuildTallyTable(s, OneGroup());
    ASSERT_EQ(out.error, u"");
    EXPECT_EQ(out.lines[0], u"cn10");
    // Seven full-width characters 800 wide with six spacings of 100; no tenth height: square.
    EXPECT_TRUE(out.lines[1].ends_with(u" 6200 0 \"スリーブ集計表")) << text::ToUtf8(out.lines[1]);
}

TEST(TallyTable, AHeaderThatCannotPlaceTheTableGivesAMessageAndNoLinesAndOneThatJustCanIsDrawn) {
    struct Case {
        const char* what;
        void (*spoil)(TallySource&);
        std::u16string_view message;
    } cases[] = {
        {"no scale line", [](TallySource& s) { s.host.HsParts.clear(); }, u"｢JWC_TEMP.TXT｣に縮尺の行（hs）がないので、作図できません。"},
        {"no widths", [](TallySource& s) { s.host.HcwParts.clear(); }, u"｢JWC_TEMP.TXT｣に文字幅の行（hcw）がないので、作図できません。"},
        {"no spacings", [](TallySource& s) { s.host.HcdParts.resize(2); }, u"｢JWC_TEMP.TXT｣に文字間隔の行（hcd）がないので、作図できません。"},
        {"no layer group", [](TallySource& s) { s.host.LgParts.clear(); }, u"｢JWC_TEMP.TXT｣にレイヤグループの行（lg）がないので、作図できません。"},
        {"a text type beyond 10", [](TallySource& s) { s.host.TextTypeNo = u"10x"; }, u"｢JWC_TEMP.TXT｣に文字種の行（cn）がないので、作図できません。"},
        {"a free size without its colour", [](TallySource& s) { s.host.FreeTextType = true; s.host.Cn0Parts = {u"cn0", u"1", u"2", u"3"}; },
         u"｢JWC_TEMP.TXT｣に任意サイズ文字の行（cn0）がないので、作図できません。"},
        {"no range and no text", [](TallySource& s) { s.selection.range.reset(); }, u"｢JWC_TEMP.TXT｣に選択範囲の行（hn）がないので、作図できません。"},
        {"texts of no height", [](TallySource& s) { s.selection.heights[2] = u"0"; }, u"文字の大きさが 0 なので、表を作図できません。"},
        {"a negative height", [](TallySource& s) { s.selection.heights[2] = u"-2.5"; }, u"文字の高さが負の値なので、表を作図できません。"},
        {"a negative width", [](TallySource& s) { s.host.HcwParts[2] = u"-2.5"; }, u"文字の幅が負の値なので、表を作図できません。"},
        {"a width of 0", [](TallySource& s) { s.host.HcwParts[2] = u"0"; }, u"文字の幅が 0 なので、表を作図できません。"},
        {"a height next to nothing", [](TallySource& s) { s.selection.heights[2] = u"1e-320"; }, u"文字が小さすぎるので、表を作図できません。"},
        {"a width of 1e-5", [](TallySource& s) { s.host.HcwParts[2] = u"1e-7"; }, u"文字が小さすぎるので、表を作図できません。"},
        {"a size beyond the doubles", [](TallySource& s) { s.host.HcwParts[2] = u"1e400"; }, u"文字の大きさが大きすぎるので、表を作図できません。"},
        {"a scale whose rows overflow", [](TallySource& s) { s.host.HsParts[1] = u"5e307"; }, u"文字の大きさが大きすぎるので、表を作図できません。"},
        {"a range far beyond the text height", [](TallySource& s) { s.selection.range = Range{0, 0, 1e308, 1e308}; },
         u"選択範囲の座標が文字の大きさに比べて大きすぎるので、表を作図できません。"},
        {"a range's top far beyond it", [](TallySource& s) { s.selection.range = Range{0, 0, 1000, 1e12}; },
         u"選択範囲の座標が文字の大きさに比べて大きすぎるので、表を作図できません。"},
        // The host's digits still tell half a text height apart at the range's edge: drawn.
        {"a height of 2 with the range's right at 1e9",
         [](TallySource& s) {
             s.selection.heights[2] = u"0.02";
             s.selection.range = Range{0, 0, 1e9, 0};
         },
         u""},
        {"a free size holding a line feed",
         [](TallySource& s) {
             s.host.FreeTextType = true;
             s.host.Cn0Parts = {u"cn0", u"3", u"3", u"0.5", u"2\nhd"};
             s.host.HcwParts[0] = u"3";  // as the reader puts the free size
         },
         u"｢JWC_TEMP.TXT｣の「cn0」の行に改行などの制御文字があるので、作図できません。"},
    };
    for (const Case& c : cases) {
        TallySource s = Host();
        c.spoil(s);
        TableOutput out = BuildTallyTable(s, OneGroup());
        EXPECT_EQ(out.error, c.message) << c.what;
        EXPECT_EQ(out.lines.empty(), !c.message.empty()) << c.what;
    }
}

TEST(TallyCsv, CaptionsGroupsAndTotalInCodePage932WithCrLf) {
    Tally t{{{u"φ75", u"245", u"(D)", 1}, {u"φ100", u"245", u"(R)", 12}, {u"φ100", u"245", u"(A,\"B\")", 2}}, 15, {}};
    EXPECT_EQ(text::EncodeLines(TallyCsvLines(t)),
              text::ToCp932(u"管径,管長,管種,数量\r\nφ75,245,(D),1\r\nφ100,245,(R),12\r\n"
                            u"φ100,245,\"(A,\"\"B\"\")\",2\r\n合計,,,15\r\n"));
}

TEST(TallyCsv, StandsBesideTheDrawingNamedAfterItOrInTheWorkingFolder) {
    struct Case {
        std::u16string_view drawing;
        CsvPlace want;
    } cases[] = {
        {u"C:\\図面\\3F梁.jww", {u"C:\\図面\\3F梁_スリーブ集計.csv", false}},
        {u"/home/jw/3F.jww", {u"/home/jw/3F_スリーブ集計.csv", false}},
        {u"C:\\3F.jww", {u"C:\\3F_スリーブ集計.csv", false}},
        {u"C:\\図面\\3F.改.jww", {u"C:\\図面\\3F.改_スリーブ集計.csv", false}},  // only the last extension goes
        {u"C:\\v1.2\\3F", {u"C:\\v1.2\\3F_スリーブ集計.csv", false}},          // a dot in the folder is no extension
        {u"C:\\図面\\.jww", {u"C:\\図面\\スリーブ集計.csv", false}},           // no name before the extension
        {u"", {u"D:\\jww\\スリーブ集計.csv", true}},             // never saved: the name as before
        {u"3F.jww", {u"D:\\jww\\3F_スリーブ集計.csv", false}},  // a bare name: the working folder
    };
    for (const Case& c : cases) {
        CsvPlace got = PlaceCsv(c.drawing, u"D:\\jww", u'\\');
        EXPECT_EQ(got.path, c.want.path);
        EXPECT_EQ(got.in_working_folder, c.want.in_working_folder);
    }
    EXPECT_EQ(PlaceCsv(u"", u"D:\\", u'\\').path, u"D:\\スリーブ集計.csv");
    EXPECT_EQ(PlaceCsv(u"", u"/home/jw/", u'/').path, u"/home/jw/スリーブ集計.csv");
    EXPECT_EQ(PlaceCsv(u"3F.jww", u"/home/jw/", u'/').path, u"/home/jw/3F_スリーブ集計.csv");
}

}  // namespace
}  // namespace brenvik::tally
