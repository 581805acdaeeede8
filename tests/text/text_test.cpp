// Splitting, narrowing and the code page.
#include <gtest/gtest.h>

#include "text/codepage.h"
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

TEST(Split, IntoAReusedListGivesTheSameFields) {
    Fields reused;
    for (std::u16string_view text : {u"ch 1 2 3 0 \"a long text", u"hp1  10", u"", u" a", u"hs 100 100 100 100"}) {
        Split(text, u' ', reused);
        EXPECT_EQ(reused, Split(text, u' '));
    }
}

TEST(Narrow, ReplacesFullWidthFormsOnly) {
    EXPECT_EQ(Narrow(u"（Ｒ）"), u"(R)");
    EXPECT_EQ(Narrow(u"１２３　ＡＢｃ"), u"123 ABc");
    EXPECT_EQ(Narrow(u"！～"), u"!~");                            // the first and last of the full-width forms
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

}  // namespace
}  // namespace brenvik::text
