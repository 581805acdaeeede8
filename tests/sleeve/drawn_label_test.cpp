// Reading labels and sleeve numbers as drafters type them: the forms read, the ones turned away,
// and the reading of bytes held to the reading of characters.
#include "sleeve/drawn_label.h"

#include <gtest/gtest.h>

#include <random>

#include "text/codepage.h"

namespace brenvik::sleeve {
namespace {

TEST(ReadDrawnLabel, ReadsTheFormsDraftersType) {
    for (std::u16string_view text : {
             u"φ100x245(R)FL+2500芯(-600)",
             u"Φ100x245(R)FL+2500芯(-600)",            // capital phi
             u"φ100X245(R)FL+2500芯(-600)",            // X, ×, full-width Ｘ and ｘ
             u"φ100×245(R)FL+2500芯(-600)",
             u"φ100Ｘ245(R)FL+2500芯(-600)",
             u"φ100ｘ245(R)FL+2500芯(-600)",
             u"φ100x245(R)ＦＬ＋2500芯(-600)",         // full-width FL+, or its plus alone
             u"φ100x245(R)FL＋2500芯(-600)",
             u"  φ100x245(R)FL+2500芯(-600)",          // blanks before, between the parts, after
             u"φ100x245(R) FL+2500 芯(-600)",
             u"φ100 x 245 ( R ) FL+ 2500 芯 ( -600 ) ",
             u"\u3000φ100x245(R)\u3000FL+2500芯(-600)",  // ideographic spaces
             u"φ１００x２４５（Ｒ）FL+２５００芯（－６００）",
         }) {
        std::optional<LabelParts> p = ReadDrawnLabel(text);
        ASSERT_TRUE(p) << text::ToUtf8(text);
        EXPECT_EQ(p->diameter, u"φ100") << text::ToUtf8(text);
        EXPECT_EQ(p->pipe_length, u"245");
        EXPECT_EQ(p->pipe_type, u"(R)");
        EXPECT_EQ(p->centre_height, u"2500");
        EXPECT_EQ(p->centre_depth, u"-600");
    }
}

TEST(ReadDrawnLabel, TurnsAwayTextsThatAreNoLabel) {
    for (std::u16string_view text : {
             u"",
             u"X1通り",
             u"φ100(R)FL+2500芯(-600)",          // no pipe length
             u"φ100xABC(R)FL+2500芯(-600)",      // a pipe length that is no number
             u"φ100x245mm(R)FL+2500芯(-600)",    // ... with a unit
             u"φ100x245.(R)FL+2500芯(-600)",     // ... ending in its point
             u"φAAx245(R)FL+2500芯(-600)",       // a diameter that is no number
             u"φ1 00x245(R)FL+2500芯(-600)",     // a blank inside a number
             u"φ100x245RFL+2500芯(-600)",        // no brackets round the type
             u"φ100x245()FL+2500芯(-600)",       // no type
             u"φ100x245(R\x01)FL+2500芯(-600)",  // a control character in the type
             u"φ100x245(R)FL+2500(-600)",        // no 芯
             u"φ100x245(R)FL+2500芯-600",        // no brackets round the depth
             u"φ100x245(R)FL+2500芯()",          // no depth
             u"φ100x245(R)F L+2500芯(-600)",     // FL+ parted
             u"φ100x245(R)fl+2500芯(-600)",      // in small letters
             u"φ100x245(R)FL+2500芯(-600) 追加",  // more after it
             u"φ100x245(R)FL+2500芯(-600)(D)",
             u"Aφ100x245(R)FL+2500芯(-600)",
         })
        EXPECT_FALSE(ReadDrawnLabel(text)) << text::ToUtf8(text);
}

TEST(ReadSleeveNumber, ReadsSNWithFullWidthFormsUpToFifteenDigits) {
    struct Case {
        std::u16string_view text;
        std::optional<int64_t> number;
    } cases[] = {
        {u"S-1", 1}, {u"Ｓ－２", 2}, {u"S-007", 7}, {u"S-999999999999999", kLargestSleeveNumber},
        {u"S-1000000000000000", std::nullopt}, {u"S-0", std::nullopt}, {u"S-", std::nullopt},
        {u"S-1a", std::nullopt}, {u"s-1", std::nullopt}, {u" S-1", std::nullopt}, {u"S1", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ReadSleeveNumber(c.text), c.number) << text::ToUtf8(c.text);
}

// Whatever the bytes, a label read from them is the label their characters give, part by part;
// bytes the reading leaves to the characters are read through them.
TEST(ReadDrawnLabelBytes, ReadsWhatTheCharactersReadWhereItReadsAtAll) {
    const std::u16string_view pieces[] = {
        u"φ", u"Φ", u"100", u"75.5", u"x", u"X", u"×", u"Ｘ", u"245", u"(", u")", u"R", u"汚", u"ｶﾞｽ", u"ガス",
        u"ＶＰ", u"FL+", u"ＦＬ＋", u"2500", u"芯", u"-600", u" ", u"\u3000", u"\x01", u"・", u"１", u"(R)",
    };
    const std::string odd[] = {"\x80", "\xA0", "\xFD", "\x83", "\x81\x20", "\xEE\xFC", "\xFA\x56"};
    std::mt19937 random(17);
    std::uniform_int_distribution<size_t> piece(0, std::size(pieces) - 1), odd_one(0, std::size(odd) - 1);
    std::uniform_int_distribution<int> change(0, 9);
    const std::u16string label = u"φ100x245(汚)FL+2500芯(-600)";
    size_t read = 0;
    for (int round = 0; round < 20000; ++round) {
        // A label with a few pieces put in, taken out or changed: most stay near labels.
        std::u16string text = label;
        std::string bytes;
        for (int k = change(random) % 3; k >= 0; --k) {
            size_t at = std::uniform_int_distribution<size_t>(0, text.size())(random);
            if (change(random) < 5) text.insert(at, pieces[piece(random)]);
            else if (at < text.size()) text.erase(at, 1);
        }
        bytes = text::ToCp932(text);
        if (change(random) == 0) bytes.insert(std::uniform_int_distribution<size_t>(0, bytes.size())(random), odd[odd_one(random)]);
        LabelBytes b;
        const std::u16string characters = text::FromCp932(bytes);
        std::optional<LabelParts> p = ReadDrawnLabel(characters);
        if (!ReadDrawnLabelBytes(bytes, b)) continue;
        ++read;
        ASSERT_TRUE(p) << text::ToUtf8(characters);
        EXPECT_EQ(u"φ" + text::FromCp932(b.diameter), p->diameter) << text::ToUtf8(characters);
        EXPECT_EQ(text::FromCp932(b.length), p->pipe_length);
        EXPECT_EQ(u"(" + text::FromCp932(b.type) + u")", p->pipe_type);
        EXPECT_EQ(text::FromCp932(b.height), p->centre_height);
        EXPECT_EQ(text::FromCp932(b.depth), p->centre_depth);
    }
    EXPECT_GT(read, 2000u);  // the bytes were read often enough to tell
    LabelBytes b;
    const std::string kanji_type = text::ToCp932(u"Φ100×245(汚水) FL+2500 芯(-600)");
    EXPECT_TRUE(ReadDrawnLabelBytes(kanji_type, b));
    EXPECT_EQ(b.type, text::ToCp932(u"汚水"));
    EXPECT_FALSE(ReadDrawnLabelBytes(text::ToCp932(u"φ１００x245(R)FL+2500芯(-600)"), b));  // left to the characters
}

}  // namespace
}  // namespace brenvik::sleeve
