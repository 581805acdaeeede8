// Reading a selected label back into its parts: the shapes accepted and the ones turned away.
#include "sleeve/label_parser.h"

#include <gtest/gtest.h>

#include "text/codepage.h"

namespace brenvik::sleeve {
namespace {

// The text field of a "ch" line: the host's double quote, then the text.
std::u16string Field(std::u16string_view label) { return u"\"" + std::u16string(label); }

TEST(ParseLabel, ReadsTheFourPartsOfALabel) {
    std::optional<LabelParts> p = ParseLabel(Field(u"φ100x245(R)FL+2500芯(-600)"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->diameter, u"φ100");
    EXPECT_EQ(p->pipe_length, u"245");
    EXPECT_EQ(p->pipe_type, u"(R)");
    EXPECT_EQ(p->centre_height, u"2500");
    EXPECT_EQ(p->centre_depth, u"-600");
}

TEST(ParseLabel, ReadsFullWidthFormsLikeTheirNarrowOnes) {
    std::optional<LabelParts> p = ParseLabel(Field(u"φ１００ｘ２４５（ＶＰ）FL+２５００芯（－６００）"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->diameter, u"φ100");
    EXPECT_EQ(p->pipe_length, u"245");
    EXPECT_EQ(p->pipe_type, u"(VP)");
    EXPECT_EQ(p->centre_height, u"2500");
    EXPECT_EQ(p->centre_depth, u"-600");
}

TEST(ParseLabel, ALabelWithoutXHasNoLength) {
    // "FL+" stands at the ninth character, so the shape holds; there is just no length to read.
    std::optional<LabelParts> p = ParseLabel(Field(u"φ1000(R)FL+2500芯(-600)"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->diameter, u"φ1000");
    EXPECT_FALSE(p->pipe_length);
    EXPECT_EQ(p->pipe_type, u"(R)");
}

TEST(ParseLabel, ACentreHeightOfNothingButFlPlusIsEmpty) {
    std::optional<LabelParts> p = ParseLabel(Field(u"φ100x245(R)FL+芯(-600)"));
    ASSERT_TRUE(p);
    EXPECT_EQ(p->centre_height, u"");
}

TEST(ParseLabel, TurnsAwayTextsWithoutTheShapeOfALabel) {
    for (std::u16string_view text : {
             u"φ100(R)FL+2500芯(-600)",           // "FL+" at the eighth character
             u"配管スリーブ",                      // a plain note
             u"Aφ100x245(R)FL+2500芯(-600)",      // "φ" not first
             u"φ100x245(R)FL+2500芯(-600)(D)",    // six fields
             u"φ100x245 (R)FL+2500芯(-600)",      // a blank too many: five fields
             u"φ100x245(R)ＦＬ＋2500芯(-600)",    // FL+ is looked for before narrowing
             u"φ100x245(R)2500芯(-600)",          // no "FL+"
             u"",
         })
        EXPECT_FALSE(ParseLabel(Field(text))) << text::ToUtf8(text);
    EXPECT_FALSE(ParseLabel(u""));
    EXPECT_FALSE(ParseLabel(u"φ100x245(R)FL+2500芯(-600)"));  // no quote: "φ" at the first position
}

}  // namespace
}  // namespace brenvik::sleeve
