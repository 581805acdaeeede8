// Splitting, narrowing and the code page.
#include <gtest/gtest.h>
#include <iconv.h>

#include <optional>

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

// What the system's converter makes of the bytes, when it takes all of them.
std::optional<std::u16string> SystemDecoding(std::string_view bytes) {
    iconv_t cd = iconv_open("UTF-16LE", "CP932");
    std::string in(bytes);
    char* from = in.data();
    size_t from_left = in.size();
    char out[16];
    char* to = out;
    size_t to_left = sizeof out;
    size_t r = iconv(cd, &from, &from_left, &to, &to_left);
    iconv_close(cd);
    if (r == static_cast<size_t>(-1) || from_left != 0) return std::nullopt;
    std::u16string units;
    for (char* p = out; p + 1 < to; p += 2)
        units.push_back(static_cast<char16_t>(static_cast<unsigned char>(p[0]) | static_cast<unsigned char>(p[1]) << 8));
    return units;
}

// Decoding keeps what it learnt of each character: every byte and every pair of bytes, alone and
// between ASCII, decodes as the system's converter decodes it, or to U+30FB where it cannot.
TEST(Cp932, EveryOneAndTwoByteSequenceDecodesAsTheSystemConverterDecodesIt) {
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            std::string bytes(1, static_cast<char>(first));
            if (second >= 0) bytes += static_cast<char>(second);
            std::optional<std::u16string> want = SystemDecoding(bytes);
            std::u16string got = FromCp932(bytes);
            std::u16string between = FromCp932("a" + bytes + "b");
            if (want) {
                ASSERT_EQ(got, *want) << first << " " << second;
                ASSERT_EQ(between, u"a" + *want + u"b") << first << " " << second;
            } else {
                ASSERT_NE(got.find(u'\u30FB'), std::u16string::npos) << first << " " << second;
                ASSERT_EQ(between.substr(0, 1), u"a");
            }
        }
    }
}

}  // namespace
}  // namespace brenvik::text
