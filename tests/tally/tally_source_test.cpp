// Reading the host's file for the tally: every horizontal and vertical text, the range, the heights.
#include "tally/tally_source.h"

#include "tally/tally.h"
#include "tally/tally_table.h"

#include <gtest/gtest.h>

#include "text/codepage.h"
#include "text/file.h"

namespace brenvik::tally {
namespace {

SourceResult Read(const std::vector<std::u16string>& lines) { return ReadTallySource(text::EncodeLines(lines)); }

std::vector<std::u16string> Texts(const exchange::Selection& selection) {
    std::vector<std::u16string> texts;
    for (const exchange::TextRef& t : selection.refs) texts.push_back(selection.Text(t));
    return texts;
}

TEST(TallySource, TakesEveryTextOfBothDirectionsWholeAndInOrder) {
    SourceResult r = Read({
        u"hq",
        u"ch 10 20 4785 0 \"φ100x245(R)FL+2500芯(-600)",
        u"lg2",  // lines come in any order
        u"cv 30 -40 0 4785 \"φ75x245(D)FL+2500芯(-600)",
        u"ch 1 2 3 0 \"a note with blanks",
        u"ch 1 2 3 0 \"a \"quoted\" text",
        u"ch 1 2 3 0 \"",
        u"ch 1 2 3 0 no quote: no text",
        u"chx 1 2 3 0 \"not a text line",
        u"hn 500 -100 100 300",
        u"hch 2 2.5 3 4 5 6 7 8 9 10",
    });
    ASSERT_EQ(r.error, exchange::JwcTempError::None);
    EXPECT_EQ(Texts(r.source.selection), (std::vector<std::u16string>{u"φ100x245(R)FL+2500芯(-600)", u"φ75x245(D)FL+2500芯(-600)",
                                                          u"a note with blanks", u"a \"quoted\" text", u""}));
    ASSERT_TRUE(r.source.selection.range);
    EXPECT_EQ(r.source.selection.range->left, 100);  // the corners in either order
    EXPECT_EQ(r.source.selection.range->right, 500);
    EXPECT_EQ(r.source.selection.range->bottom, -100);
    EXPECT_EQ(r.source.selection.range->top, 300);
    EXPECT_FALSE(r.source.text_extent);  // the range stands for the start points
    EXPECT_EQ(r.source.selection.heights.size(), 11u);
    EXPECT_EQ(r.source.host.LgParts[0], u"lg2");  // the header through the dialog's own reader
}

// Without a range the start points stand for it, those of texts in any form; with one written
// first, the texts are taken as well.
TEST(TallySource, TheStartPointsStandForAMissingRange) {
    SourceResult r = Read({u"hq", u"ch 10 20 4785 0 \"φ100", u"cv 30 -40 0 4785 \"X", u"ch -5 1e2 3 0 \"a", u"ch 7 8 \"b"});
    ASSERT_TRUE(r.source.text_extent);
    EXPECT_EQ(r.source.text_extent->left, -5);
    EXPECT_EQ(r.source.text_extent->right, 30);
    EXPECT_EQ(r.source.text_extent->bottom, -40);
    EXPECT_EQ(r.source.text_extent->top, 100);
    SourceResult ranged = Read({u"hq", u"hn 0 0 10 10", u"ch 10 20 4785 0 \"φ100", u"ch 1 2 \"a b", u"ch 1 2 3 0 \"\"q"});
    EXPECT_FALSE(ranged.source.text_extent);
    EXPECT_EQ(Texts(ranged.source.selection), (std::vector<std::u16string>{u"φ100", u"a b", u"\"q"}));
}

// A byte above ASCII right before the quote may be a lead byte that takes it along: such a line is
// read converted, its text found there. One elsewhere in the head changes nothing.
TEST(TallySource, ALeadByteBeforeTheQuoteTakesItAlong) {
    SourceResult r = ReadTallySource("hq\r\nhn 0 0 10 10\r\n"
                                     "ch 1 2 3 4 5 6\x81\"x\r\n"            // the lead byte takes the quote: no text
                                     "ch 12345678\x83\x8a 0 \"y\r\n"      // a kanji in the second word
                                     "ch 1\x8a 2 \"z\r\n");
    EXPECT_EQ(Texts(r.source.selection), (std::vector<std::u16string>{u"y", u"z"}));
}

TEST(TallySource, TheHostsFirstLineAndLineLengthStillHold) {
    EXPECT_EQ(Read({u"HQ", u"ch 1 2 3 0 \"x"}).error, exchange::JwcTempError::NotFromHost);
    EXPECT_EQ(Read({}).error, exchange::JwcTempError::NotFromHost);
    std::u16string huge(text::kMaxLineBytes, u'a');
    SourceResult r = Read({u"hq", u"ch 1 2 3 0 \"" + huge});
    EXPECT_EQ(r.error, exchange::JwcTempError::NotFromHost);
    EXPECT_EQ(r.source.selection.TextCount(), 0u);  // nothing half-read is kept
    EXPECT_EQ(Read({u"hq"}).error, exchange::JwcTempError::None);
}

// The host writes each text's state lines before it; the table is still drawn where the host
// draws it, in the current layer group and text type of the header.
TEST(TallySource, TheTableTakesTheHeadersStateNotThatOfTheLastText) {
    const std::vector<std::u16string> header = {u"hq", u"hs 100 50", u"hcw 2 2.5 3 4 5", u"hcd 0 0 0.5 0.5 0.5",
                                                u"hch 2 2.5 3 4 5", u"hn 0 0 10 10", u"lg0", u"ly0", u"cn2"};
    std::vector<std::u16string> lines = header;
    for (const char16_t* line : {u"#", u"lg1", u"ly3", u"cn5", u"ch 1 2 4785 0 \"φ100x245(R)FL+2500芯(-600)"})
        lines.push_back(line);
    SourceResult drawn = Read(lines);
    ASSERT_EQ(drawn.error, exchange::JwcTempError::None);
    EXPECT_EQ(drawn.source.host.LgParts[0], u"lg0");
    EXPECT_EQ(drawn.source.host.LyLine, u"ly0");
    EXPECT_EQ(drawn.source.host.TextTypeNo, u"2");
    // The same table as for the header alone with the text: type 2 at the scale of group 0.
    std::vector<std::u16string> plain = header;
    plain.push_back(lines.back());
    const Tally t = CountLabels(drawn.source.selection);
    EXPECT_EQ(BuildTallyTable(drawn.source, t).lines, BuildTallyTable(Read(plain).source, t).lines);
    EXPECT_EQ(BuildTallyTable(drawn.source, t).lines.at(0), u"cn2");
    // Without "#" the lines are all the header's, the last of a kind counting.
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(header.size()));
    EXPECT_EQ(Read(lines).source.host.TextTypeNo, u"5");
}

TEST(TallySource, AHundredThousandSelectedTextsAreAllTakenCountedAndDrawn) {
    std::string bytes = text::EncodeLines({u"hq", u"hs 100 100", u"hcw 2 2.5 3", u"hcd 0 0 0.5", u"hn 0 0 10 10", u"lg0"});
    const std::string label = text::ToCp932(u"ch 1 2 4785 0 \"φ100x245(R)FL+2500芯(-600)") + "\r\n";
    const std::string note = text::ToCp932(u"cv 1 2 0 4785 \"X1通り") + "\r\n";
    for (int i = 0; i < 50000; ++i) bytes += label + note;
    SourceResult r = ReadTallySource(bytes);
    ASSERT_EQ(r.error, exchange::JwcTempError::None);
    EXPECT_EQ(r.source.selection.TextCount(), 100000u);
    Tally t = CountLabels(r.source.selection);
    EXPECT_EQ(t.rows, (std::vector<TallyRow>{{u"φ100", u"245", u"(R)", 50000}}));
    EXPECT_EQ(t.not_labels.size(), 50000u);
    TableOutput table = BuildTallyTable(r.source, t);
    EXPECT_EQ(table.error, u"");
    // The type, the title, the rows' and the columns' lines, the captions, the group, the total, the end.
    EXPECT_EQ(table.lines.size(), 1u + 1 + 4 + 5 + 4 + 4 + 2 + 1);
}


// Counting each text as it is read gives what reading every text and counting them afterwards
// gives: the same rows, counts and texts that are no label in their order, the same extent, range
// and heights, the same error. The texts come before and after the range, with lead bytes before
// the quote, full-width digits, notes again and again, labels longer than most, and more distinct
// labels than a few.
TEST(TallySource, CountingAsItReadsCountsAsReadingFirst) {
    const std::u16string head = u"hq\r\nhs 100 100\r\nhcw 2 2.5 3\r\nhcd 0 0 0.5\r\nhch 3 4 5\r\n";
    std::u16string many;
    for (int i = 0; i < 600; ++i) {
        many += u"ch 1 2 3 0 \"φ" + std::u16string(1, static_cast<char16_t>(u'1' + i % 9)) + u"00x" +
                std::u16string(1, static_cast<char16_t>(u'1' + i / 9 % 9)) + u"45(" + (i % 2 ? u"R" : u"汚") +
                u")FL+2500芯(-600)\r\n" + (i % 3 ? u"ch 1 2 3 0 \"X1通り\r\n" : u"cv 5 6 0 3 \"S-" + std::u16string(1, u'1') + u"\r\n");
    }
    const std::u16string texts = u"ch 10 20 4785 0 \"φ100x245(R)FL+2500芯(-600)\r\n"
                                 u"cv -30 40 0 4785 \"φ１００x２４５(汚)FL+2500芯(-600)\r\n"
                                 u"ch 1 2 3 あ\"φ100x245(R)FL+2500芯(-600)\r\nch 1 2 ｱ 0 \"S-5\r\n"
                                 u"ch 1 2 3 0 \"φ100x245(配管用炭素鋼鋼管の長い名前)FL+2500芯(-600)\r\n"
                                 u"ch 1 2 3 0 \"a note\r\nch 1 2 3 0 \"a note\r\nch 1 2 3 0 \"S-3\r\nch 1 2 3 0 \"Ｓ－４\r\n"
                                 u"ch 1 2 3 0 \"\r\nch 1 2 3 0 no quote\r\n";
    const std::u16string range = u"hn 0 0 100 100\r\n";
    for (const std::u16string& file : {head + texts, head + texts + range + texts + many, head + range + many + texts,
                                       head + u"#\r\nlg2\r\n" + texts + u"ci 0 0 5\r\n 0 0 1 1\r\n" + range + texts,
                                       u"hq\r\n" + texts + std::u16string(text::kMaxLineBytes, u'x') + u"\r\n", std::u16string(u"no host\r\n")}) {
        SCOPED_TRACE(text::ToCp932(file.substr(0, 80)));
        std::string bytes = text::ToCp932(file);
        SourceResult read = ReadTallySource(bytes);
        CountResult counted = CountTallySource(bytes);
        ASSERT_EQ(counted.error, read.error);
        const Tally t = CountLabels(read.source.selection), &c = counted.source.tally;
        EXPECT_EQ(c.rows, t.rows);
        EXPECT_EQ(c.counted, t.counted);
        EXPECT_EQ(c.numbers, t.numbers);
        EXPECT_EQ(c.not_labels, t.not_labels);
        const TallySource& s = counted.source.source;
        EXPECT_EQ(s.selection.TextCount(), 0u);
        EXPECT_EQ(s.text_extent.has_value(), read.source.text_extent.has_value());
        if (s.text_extent && read.source.text_extent) {
            EXPECT_EQ(s.text_extent->left, read.source.text_extent->left);
            EXPECT_EQ(s.text_extent->top, read.source.text_extent->top);
        }
        EXPECT_EQ(s.selection.range.has_value(), read.source.selection.range.has_value());
        EXPECT_EQ(s.selection.heights, read.source.selection.heights);
        if (read.error == exchange::JwcTempError::None && !t.rows.empty()) {
            EXPECT_EQ(BuildTallyTable(s, c).lines, BuildTallyTable(read.source, t).lines);
        }
    }
}

}  // namespace
}  // namespace brenvik::tally
