// Splitting, narrowing, the code page and the host's line rule.
#include <gtest/gtest.h>

#include "support/work_dir.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/narrow.h"
#include "text/split.h"

namespace brenvik::text {
namespace {

using Fields = std::vector<std::u16string>;

TEST(Split, EverySeparatorEndsAField) {
    EXPECT_EQ(Split(u"hp1 10 20", u' '), (Fields{u"hp1", u"10", u"20"}));
    EXPECT_EQ(Split(u"hp1  10", u' '), (Fields{u"hp1", u"", u"10"}));  // two blanks: an empty field
    EXPECT_EQ(Split(u" a", u' '), (Fields{u"", u"a"}));
    EXPECT_EQ(Split(u"a ", u' '), (Fields{u"a", u""}));
    EXPECT_EQ(Split(u"", u' '), Fields{});
    EXPECT_EQ(Split(u"φ100x245", u'x'), (Fields{u"φ100", u"245"}));
}

TEST(Narrow, ReplacesFullWidthFormsOnly) {
    EXPECT_EQ(Narrow(u"（Ｒ）"), u"(R)");
    EXPECT_EQ(Narrow(u"１２３　ＡＢｃ"), u"123 ABc");
    EXPECT_EQ(Narrow(u"(汚)ひらがなφ"), u"(汚)ひらがなφ");       // kanji, hiragana and φ stay
    EXPECT_EQ(Narrow(u"カガパー"), u"ｶｶﾞﾊﾟｰ");                    // a voiced kana becomes two characters
    EXPECT_EQ(Narrow(u"ヴ"), u"ｳﾞ");
}

TEST(Cp932, RoundTripsTheLabelsCharacters) {
    std::u16string label = u"φ100x245(R)FL+2500芯(-600)";
    std::string bytes = ToCp932(label);
    EXPECT_EQ(bytes.substr(0, 2), "\x83\xD3");  // φ
    EXPECT_EQ(FromCp932(bytes), label);
    EXPECT_EQ(ToCp932(u"ａ中\u00E9😀"), "\x82\x81\x92\x86??");  // what the code page cannot hold is "?"
    EXPECT_EQ(FromCp932("a\x81"), u"a\u30FB");                     // a lone lead byte at the end
}

TEST(LineReader, EndsLinesAtCrAndKeepsLoneLineFeeds) {
    testing::WorkDir dir;
    dir.Write("f.txt", std::string("hq\r\nlg0\r\r\na\nb\r\nlast"));
    LineReader reader(*File::Open("f.txt", "rb"));
    std::vector<std::string> lines;
    while (auto line = reader.Next()) lines.push_back(*line);
    EXPECT_EQ(lines, (std::vector<std::string>{"hq", "lg0", "", "a\nb", "last"}));
}

TEST(LineReader, ReadsAnEmptyLastLineAndLinesAcrossItsBuffer) {
    testing::WorkDir dir;
    std::string big(200000, 'x');
    dir.Write("f.txt", big + "\r\n\r\n");
    LineReader reader(*File::Open("f.txt", "rb"));
    EXPECT_EQ(reader.Next(), big);
    EXPECT_EQ(reader.Next(), "");
    EXPECT_EQ(reader.Next(), std::nullopt);
}

TEST(File, DoesNotOpenAFolderOrAMissingFile) {
    testing::WorkDir dir;
    std::filesystem::create_directory(dir.path() / "jwc_temp.txt");
    EXPECT_FALSE(File::Open("jwc_temp.txt", "rb"));
    EXPECT_FALSE(File::Open("missing.txt", "rb"));
}

TEST(ReplaceFile, PutsTheNewFileInPlaceWhole) {
    testing::WorkDir dir;
    dir.Write("temp.txt", "old");
    EXPECT_TRUE(ReplaceFile("temp.txt", "new\r\n"));
    EXPECT_EQ(dir.Read("temp.txt"), "new\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // nothing left beside it
}

TEST(ReplaceFile, LeavesTheOldFileWhenTheNewOneCannotBePutInPlace) {
    testing::WorkDir dir;
    std::filesystem::create_directories(dir.path() / "temp.txt" / "inside");  // a folder that rename cannot replace
    EXPECT_FALSE(ReplaceFile("temp.txt", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "temp.txt"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

}  // namespace
}  // namespace brenvik::text
