// Reading numbers from texts and writing them back, as every field and host line does.
#include "text/number.h"

#include <gtest/gtest.h>

#include <limits>

namespace brenvik::text {
namespace {

TEST(Val, ReadsTheNumberAtTheStartOfTheText) {
    struct Case {
        std::u16string_view text;
        double value;
    } cases[] = {
        {u"245", 245},
        {u"", 0},
        {u"abc", 0},
        {u" 1 2 3", 123},        // blanks are skipped wherever they stand
        {u"\t-\n5", -5},         // tabs and line feeds too
        {u"12.5mm", 12.5},       // stops at the first character that cannot continue
        {u"1.2.3", 1.2},
        {u"&hf", 15},            // hexadecimal, as the layer group digit is read
        {u"&HFF", 255},
        {u"&h", 0},
        {u"1E3", 1000},
        {u"2.5e-1", 0.25},
        {u"1E", 1},              // an exponent without digits is not part of the number
        {u"1E+", 1},
        {u"-", 0},
        {u".5", 0.5},
        {u"+7", 7},
        {u"1e999", std::numeric_limits<double>::max()},  // beyond the range: the largest double
        {u"1e-999", 0},
        {u"１２", 0},            // full-width digits are no digits
    };
    for (const Case& c : cases) EXPECT_EQ(Val(c.text), c.value) << std::string(c.text.begin(), c.text.end());
}

TEST(NumberText, WritesAtMostFifteenDigitsWithoutTrailingZeros) {
    struct Case {
        double value;
        std::u16string_view text;
    } cases[] = {
        {245, u"245"},       {4785, u"4785"},          {12.5, u"12.5"},  {-100, u"-100"},
        {0, u"0"},           {-0.0, u"0"},             {0.1 + 0.2, u"0.3"},
        {4350 * 1.1, u"4785"},                         // the product's binary tail is rounded away
        {1e15, u"1E+15"},    {123456789012345, u"123456789012345"},
        {1e-5, u"1E-05"},    {0.0001, u"0.0001"},
        {std::numeric_limits<double>::infinity(), u"1.79769313486232E+308"},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(RoundHalfEven, RoundsHalvesToTheEvenNeighbour) {
    EXPECT_EQ(RoundHalfEven(2.5), 2);
    EXPECT_EQ(RoundHalfEven(3.5), 4);
    EXPECT_EQ(RoundHalfEven(-2.5), -2);
    EXPECT_EQ(RoundHalfEven(2.4999), 2);
    EXPECT_EQ(RoundHalfEven(-0.6), -1);
}

TEST(ToInt, NarrowsOnlyWhatFits) {
    EXPECT_EQ(ToInt16(32767.4), 32767);
    EXPECT_EQ(ToInt16(32767.5), std::nullopt);  // rounds to 32768
    EXPECT_EQ(ToInt16(-32768), -32768);
    EXPECT_EQ(ToInt32(2147483647), 2147483647);
    EXPECT_EQ(ToInt32(2147483648.0), std::nullopt);
    EXPECT_EQ(ToInt32(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

}  // namespace
}  // namespace brenvik::text
