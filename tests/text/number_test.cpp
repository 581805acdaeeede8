// Reading numbers from texts and writing them back, as every field and host line does.
#include "text/number.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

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

// The fast path for the host's coordinates takes only plain decimals of up to 15 digits, and for
// those gives what Val gives, to the bit; the reader hands everything else to Val. Each field is
// read alone (at the end of its bytes) and followed by the rest of a host line.
TEST(ReadPlainDecimal, TakesOnlyPlainDecimalsAndReadsThemAsValDoes) {
    struct Case {
        std::string_view field;
        bool plain;  // read whole by the fast path
    } cases[] = {
        {"-12000.5", true},           {"16000.125", true},          {"4785", true},
        {"0", true},                  {"-0", true},                 {"-0.0", true},
        {".5", true},                 {"-.25", true},               {"5.", true},
        {"007", true},                {"123456789012345", true},    {"-1234567.89012345", true},
        {"0.00000000000001", true},   {".999999999999999", true},   {"12345678.5", true},
        {"-99999999.9999999", true},  {"19999.9999999999", true},   {"0.1", true},
        {"+3", false},                {"1e2", false},               {"2.5E-1", false},
        {"1234567890123456", false},  {"0.1234567890123456", false}, {"12345678901234567890", false},
        {"9007199254740993", false},  {"99999999999999999999999", false}, {"1.7976931348623157e308", false},
        {" 5", false},                {"5 ", false},                {"\t5", false},
        {"5\t", false},               {"1\t2", false},              {"NaN", false},
        {"-inf", false},              {"Infinity", false},          {"1e400", false},
        {".", false},                 {"-", false},                 {"", false},
        {"1.2.3", false},             {"--1", false},               {"&h10", false},
        {"0.999999999999999", false},  // the leading zero counts among the 15 digits
    };
    for (const Case& c : cases) {
        for (std::string_view after : {"", " 4785 0 \"\x83\xd3" "100x245(R)FL+2500"}) {
            const std::string bytes = std::string(c.field) + std::string(after);
            const char* const begin = bytes.data();
            double value = 0;
            const char* stop = ReadPlainDecimal(begin, begin + bytes.size(), value);
            EXPECT_EQ(stop == begin + c.field.size(), c.plain) << c.field << after.size();
            if (stop == nullptr) continue;
            ASSERT_LE(stop, begin + c.field.size()) << c.field;
            const std::u16string read(begin, stop);
            EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(Val(read))) << c.field << after.size();
        }
    }
}

// Random decimals of the host's shape and near it (up to 17 digits, a point anywhere or none,
// leading zeros, a minus), each at the end of its bytes or followed by the rest of a line: where
// the fast path reads one, it reads all the bytes the number has and gives Val's value, to the bit.
TEST(ReadPlainDecimal, ReadsRandomDecimalsAsValDoes) {
    std::mt19937 random(17);
    std::uniform_int_distribution<int> digit(0, 9), count(1, 17), coin(0, 3);
    int fast = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string number = coin(random) == 0 ? "-" : "";
        const int digits = count(random);
        const int point = std::uniform_int_distribution<int>(-1, digits)(random);  // -1: none
        for (int d = 0; d < digits; ++d) {
            if (d == point) number += '.';
            number += static_cast<char>('0' + (d == 0 && coin(random) != 0 ? 1 + digit(random) % 9 : digit(random)));
        }
        if (point == digits) number += '.';
        for (std::string_view after : {"", " ", " 0 \"S-12", "\""}) {
            const std::string bytes = number + std::string(after);
            double value = 0;
            const char* stop = ReadPlainDecimal(bytes.data(), bytes.data() + bytes.size(), value);
            if (stop == nullptr) continue;
            ++fast;
            ASSERT_EQ(stop, bytes.data() + number.size()) << bytes;
            EXPECT_EQ(std::bit_cast<uint64_t>(value), std::bit_cast<uint64_t>(Val(std::u16string(number.begin(), number.end()))))
                << bytes;
        }
    }
    EXPECT_GT(fast, 400000);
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
