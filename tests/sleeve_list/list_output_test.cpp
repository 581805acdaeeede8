// The sleeve list read from the host's file, its CSV byte for byte and where it goes, and the new
// numbers' lines for temp.txt.
#include "sleeve_list/list_output.h"

#include <gtest/gtest.h>

#include "sleeve_list/number_places.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/split.h"

namespace brenvik::sleeve_list {
namespace {

using text::Split;

// A range selection as the host writes it: text type 2 (2.5 high) at scale 100, texts 250 high.
std::vector<std::u16string> Host(std::u16string_view drawing = u"C:\\図面\\3F梁.jww") {
    return {u"hq",
            u"file=" + std::u16string(drawing),
            u"hs 100 50 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
            u"hcw 2 2.5 3 4 5 6 7 8 9 10",
            u"hch 2 2.5 3 4 5 6 7 8 9 10",
            u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
            u"hn 0 0 1000 1000",
            u"lg0",
            u"ly0",
            u"cn2"};
}

ListSource Read(std::vector<std::u16string> lines) {
    SourceResult r = ReadListSource(text::EncodeLines(lines));
    EXPECT_EQ(r.error, exchange::JwcTempError::None);
    return r.source;
}

std::vector<std::u16string> WithTexts(std::vector<std::u16string> texts) {
    std::vector<std::u16string> lines = Host();
    lines.insert(lines.end(), texts.begin(), texts.end());
    return lines;
}

// A label and its number, a vertical-script label down from 250 beside it, a note.
const std::vector<std::u16string> kTooClosePair = {
    u"ch 1000.4 2000.5 4785 0 \"φ100x245(R)FL+2500芯(-600)",
    u"ch 1000 2375 500 0 \"S-3",
    u"cv 1250 2000 0 -4785 \"φ100x245(R)FL+2500芯(-600)",
    u"ch 0 0 500 0 \"X1通り",
};

TEST(SleeveListOutput, TheRowsCellsAsTheListShowsThem) {
    ListSource source = Read(WithTexts(kTooClosePair));
    SleeveList list = PlacedList(source);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(RowCells(list, list.rows[0]),
              (std::array<std::u16string, kColumns>{u"S-3", u"φ100", u"245", u"(R)", u"2500", u"600", u"S-4", u"250",
                                                    u"300", u"間隔不足", u""}));
    EXPECT_EQ(RowCells(list, list.rows[1])[0], u"S-4");
    EXPECT_EQ(RowCells(list, list.rows[1])[10], u"新規");
    list.rows[1].place = Sleeve::kNoPlace;
    EXPECT_EQ(RowCells(list, list.rows[1])[10], u"置き場なし");
    EXPECT_EQ(list.not_labels, std::vector<std::u16string>{u"X1通り"});
    EXPECT_EQ(list.too_close, 2);
}

TEST(SleeveListOutput, TheCsvHoldsTheCaptionsAndOneLinePerRowInCodePage932WithCrLf) {
    std::vector<std::u16string> texts = kTooClosePair;
    texts.push_back(u"ch -5000.5 -7000.5 4785 0 \"φ100x245(A,\"B\")FL+2500芯(-600)");
    // The third label's sleeve drawn below it, 114.3 across; grid line X1 along x = 0 with its bubble.
    texts.insert(texts.end(), {u"ci -4000 -7100 57.15", u"lt5", u" 0 -8000 0 5000", u"ci 0 -8450 450",
                               u"ch -100 -8575 200 0 \"X1"});
    SleeveList list = PlacedList(Read(WithTexts(texts)));
    EXPECT_EQ(text::EncodeLines(ListCsvLines(list)),
              text::ToCp932(u"番号,管径,管長,管種,FL+,芯深さ,X,Y,近いスリーブ,芯々距離,必要間隔,判定,番号作図,X通り,X寸法,Y通り,Y寸法,位置\r\n"
                            u"S-3,φ100,245,(R),2500,600,1000,2000,S-4,250,300,間隔不足,,X1,1000,,,注記\r\n"
                            u"S-4,φ100,245,(R),2500,600,1250,2000,S-3,250,300,間隔不足,新規,X1,1250,,,注記\r\n"
                            u"S-5,φ100,245,\"(A,\"\"B\"\")\",2500,600,-4000,-7100,S-3,10384,322,OK,新規,X1,-4000,,,円\r\n"));
    EXPECT_EQ(PlaceCells(list, list.rows[2]), (std::array<std::u16string, 2>{u"X1-4000", u"円"}));
    EXPECT_EQ(PlaceCells(list, list.rows[0]), (std::array<std::u16string, 2>{u"X1+1000", u"注記"}));
}

TEST(SleeveListOutput, TheCsvIsNamedAfterTheDrawingBesideIt) {
    struct Case {
        std::u16string_view drawing;
        exchange::CsvFilePlace want;
    } cases[] = {
        {u"C:\\図面\\3F梁.jww", {u"C:\\図面\\3F梁_スリーブ一覧.csv", false}},
        {u"/home/jw/3F.v2.jww", {u"/home/jw/3F.v2_スリーブ一覧.csv", false}},
        {u"C:\\3F", {u"C:\\3F_スリーブ一覧.csv", false}},                  // no extension
        {u"C:\\図面\\", {u"C:\\図面\\スリーブ一覧.csv", false}},           // no name
        {u"C:\\図面\\.jww", {u"C:\\図面\\スリーブ一覧.csv", false}},
        {u"", {u"D:\\jww\\スリーブ一覧.csv", true}},                       // never saved
        {u"3F.jww", {u"D:\\jww\\3F_スリーブ一覧.csv", false}},             // a bare name: the working folder
        {u".jww", {u"D:\\jww\\スリーブ一覧.csv", false}},                 // and no name before its extension
    };
    for (const Case& c : cases) {
        exchange::CsvFilePlace got = PlaceListCsv(c.drawing, u"D:\\jww", u'\\');
        EXPECT_EQ(got.path, c.want.path) << text::ToUtf8(c.drawing);
        EXPECT_EQ(got.in_working_folder, c.want.in_working_folder) << text::ToUtf8(c.drawing);
    }
    EXPECT_EQ(PlaceListCsv(u"", u"D:\\", u'\\').path, u"D:\\スリーブ一覧.csv");
    EXPECT_EQ(PlaceListCsv(u"", u"/tmp/w", u'/').path, u"/tmp/w/スリーブ一覧.csv");
}

TEST(SleeveListOutput, NumberingDrawsTheNewNumbersInTheirLabelsStateWhereTheyReadBack) {
    ListSource source = Read(WithTexts(kTooClosePair));
    NumberingOutput out = BuildNumbering(source, PlacedList(source));
    ASSERT_EQ(out.error, u"");
    // Before the vertical label's start it would stand on the other label: after its end, in its
    // direction, "S-4" three half-width characters of 125; the current state again at the end.
    EXPECT_EQ(out.lines, (std::vector<std::u16string>{u"lg0", u"ly0", u"cn2", u"cv 1250 -2910 0 -375 \"S-4", u"lg0",
                                                      u"ly0", u"cn2", u""}));
    EXPECT_EQ(out.notice, u"");
    std::string bytes = text::EncodeLines(out.lines);
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");

    // The free-size type at the layer group's scale: 4 high at 50 makes 200, the number half of
    // that before the label's start.
    std::vector<std::u16string> lines = WithTexts({u"ch 10 20 4785 0 \"φ100x245(R)FL+2500芯(-600)"});
    lines.push_back(u"lg1");
    lines.push_back(u"cn0 3 4 1 5");
    ListSource free = Read(lines);
    NumberingOutput free_out = BuildNumbering(free, PlacedList(free));
    EXPECT_EQ(free_out.lines, (std::vector<std::u16string>{u"lg1", u"ly0", u"cn0 3 4 1 5", u"ch -415 20 325 0 \"S-1",
                                                           u"lg1", u"ly0", u"cn0 3 4 1 5", u""}));
}

TEST(SleeveListOutput, TheLabelsOwnStateIsWrittenBeforeItsNumbersAndTheCurrentOneAfter) {
    std::vector<std::u16string> lines = Host();
    for (std::u16string line : {u"#", u"lg2", u"ly5", u"cn3", u"ch 0 0 4785 0 \"φ100x245(R)FL+2500芯(-600)", u"lg0",
                                u"ly1", u"cn0 3 4 1 5", u"ch 0 9000 4785 0 \"φ100x245(R)FL+2500芯(-600)"})
        lines.push_back(line);
    ListSource source = Read(lines);
    NumberingOutput out = BuildNumbering(source, PlacedList(source));
    ASSERT_EQ(out.error, u"");
    // Type 3 at layer group 2's 100: 300 high, "S-2" 150 + 50 + 150 + 50 + 150 long; the free size
    // at 100 (S-1 in reading order, the state read second).
    EXPECT_EQ(out.lines, (std::vector<std::u16string>{u"lg2", u"ly5", u"cn3", u"ch -700 0 550 0 \"S-2", u"lg0", u"ly1",
                                                      u"cn0 3 4 1 5", u"ch -850 9000 650 0 \"S-1", u"lg0", u"ly0",
                                                      u"cn2", u""}));
}

TEST(SleeveListOutput, AHeaderThatCannotSizeTheNumbersGivesTheTallysMessagesAndNoLinesUpToTheLargestSize) {
    struct Case {
        const char* what;
        std::u16string_view drop;      // the line taken out, by its key
        std::u16string_view add;       // a line put in
        std::u16string_view message;
    } cases[] = {
        {"no scale line", u"hs ", u"", u"｢JWC_TEMP.TXT｣に縮尺の行（hs）がないので、作図できません。"},
        {"no widths", u"hcw", u"", u"｢JWC_TEMP.TXT｣に文字幅の行（hcw）がないので、作図できません。"},
        {"no layer group", u"lg", u"", u"｢JWC_TEMP.TXT｣にレイヤグループの行（lg）がないので、作図できません。"},
        {"texts of no height", u"hch", u"hch 2 0 3", u"文字の大きさが 0 なので、番号を作図できません。"},
        {"texts beyond the largest size", u"hs ", u"hs 1E300 1E300", u"文字の大きさが大きすぎるので、番号を作図できません。"},
        {"characters beyond it", u"hcw", u"hcw 2 1E300 3", u"文字の大きさが大きすぎるので、番号を作図できません。"},
        {"texts of exactly the largest size", u"hch", u"hch 2 1E10 3", u""},  // drawn
        {"a free size holding a line feed", u"cn2", u"cn0 3 3 0.5 2\nhd",
         u"｢JWC_TEMP.TXT｣の「cn0」の行に改行などの制御文字があるので、作図できません。"},
    };
    for (const Case& c : cases) {
        std::vector<std::u16string> lines;
        for (const std::u16string& line : WithTexts(kTooClosePair))
            if (line.substr(0, c.drop.size()) != c.drop) lines.push_back(line);
        if (!c.add.empty()) lines.push_back(std::u16string(c.add));
        ListSource source = Read(lines);
        NumberingOutput out = BuildNumbering(source, PlacedList(source));
        EXPECT_EQ(out.error, c.message) << c.what;
        EXPECT_EQ(out.lines.empty(), !c.message.empty()) << c.what;
    }
}

TEST(SleeveListOutput, NoNumberIsDrawnPastTheLargestTheListReads) {
    ListSource source = Read(WithTexts({u"ch 0 0 4785 0 \"φ100x245(R)FL+2500芯(-600)", u"ch -600 0 500 0 \"S-999999999999999",
                                        u"ch 0 9000 4785 0 \"φ100x245(R)FL+2500芯(-600)"}));
    SleeveList list = PlacedList(source);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[1].number, kLargestNumber + 1);
    NumberingOutput out = BuildNumbering(source, list);
    EXPECT_EQ(out.error, u"番号が S-999999999999999 を超えるので、番号を作図できません。");
    EXPECT_TRUE(out.lines.empty());
}

// A number goes by the texts' height (hch), not their width (hcw): 2.5 heights above its label's
// start, 250 high at 1:100, it stands within two heights of the label's box.
TEST(SleeveListOutput, ANumberKeepsItsLabelByTheTextHeightWhateverTheWidth) {
    std::vector<std::u16string> lines =
        WithTexts({u"ch 0 0 4785 0 \"φ100x245(R)FL+2500芯(-600)", u"ch 0 625 375 0 \"S-3"});
    lines[3] = u"hcw 1 1 1 1 1 1 1 1 1 1";  // characters narrower than they are high
    SleeveList list = PlacedList(Read(lines));
    ASSERT_EQ(list.rows.size(), 1u);
    EXPECT_TRUE(list.rows[0].number_drawn);
    EXPECT_EQ(list.rows[0].number, 3);
    EXPECT_TRUE(list.not_labels.empty());
}

TEST(SleeveListOutput, ANumberedSelectionReadsAsNumberedTheSecondTime) {
    ListSource source = Read(WithTexts(kTooClosePair));
    SleeveList list = PlacedList(source);
    std::vector<std::u16string> texts = kTooClosePair;
    std::vector<std::u16string> drawn = BuildNumbering(source, list).lines;
    texts.insert(texts.end(), drawn.begin(), drawn.end() - 1);
    SleeveList again = PlacedList(Read(WithTexts(texts)));
    EXPECT_FALSE(again.CanNumber());
    for (Sleeve& row : list.rows) row.number_drawn = true;  // drawn now
    EXPECT_EQ(text::EncodeLines(ListCsvLines(again)), text::EncodeLines(ListCsvLines(list)));
}

}  // namespace
}  // namespace brenvik::sleeve_list
