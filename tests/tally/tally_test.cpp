// Counting the labels of a selection: which texts are labels, how they group, how rows are ordered.
#include "tally/tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace brenvik::tally {
namespace {

std::u16string Label(std::u16string_view diameter, std::u16string_view length, std::u16string_view type,
                     std::u16string_view height = u"2500") {
    return std::u16string(diameter) + u"x" + std::u16string(length) + std::u16string(type) + u"FL+" +
           std::u16string(height) + u"芯(-600)";
}

TEST(Tally, GroupsByDiameterLengthAndTypeAndOrdersByNumberThenStandardType) {
    std::vector<std::u16string> texts = {
        Label(u"φ100", u"245", u"(R)"),
        Label(u"φ75", u"245", u"(R)"),
        Label(u"φ100", u"245", u"(R)", u"2800"),  // another height: the same sleeve to order
        Label(u"φ100", u"1000", u"(R)"),          // longer pipe, though "1000" < "245" as text
        Label(u"φ100", u"245", u"(D)"),           // (D) after (R) among the standard types
        Label(u"φ150", u"245", u"(R)"),           // φ150 after φ100, before any text order would
        Label(u"φ100", u"245", u"(VP)"),          // no standard type: after the standard ones
        Label(u"φ100", u"245", u"(AB)"),          // ... in text order
        Label(u"φ100", u"245.0", u"(R)"),         // the same length as a number
    };
    Tally t = CountLabels(texts);
    std::vector<TallyRow> want = {
        {u"φ75", u"245", u"(R)", 1},  {u"φ100", u"245", u"(R)", 3},  {u"φ100", u"245", u"(D)", 1},
        {u"φ100", u"245", u"(AB)", 1}, {u"φ100", u"245", u"(VP)", 1}, {u"φ100", u"1000", u"(R)", 1},
        {u"φ150", u"245", u"(R)", 1},
    };
    EXPECT_EQ(t.rows, want);
    EXPECT_EQ(t.counted, 9);
    EXPECT_TRUE(t.not_labels.empty());
}

TEST(Tally, TheTenStandardTypesComeInTheirOrderThenTheOthersInTextOrder) {
    // Whatever order the selection gives them in, and whatever the dialog's list holds.
    const std::u16string_view given[] = {u"(VP)", u"(空)", u"(汚)", u"(EA)", u"(R)", u"(AB)", u"(OA)",
                                         u"(湯)", u"(通)", u"(水)", u"(SP)", u"(D)"};
    std::vector<std::u16string> texts;
    for (std::u16string_view type : given) texts.push_back(Label(u"φ100", u"245", type));
    std::vector<std::u16string> types;
    for (const TallyRow& r : CountLabels(texts).rows) types.push_back(r.type);
    EXPECT_EQ(types, (std::vector<std::u16string>{u"(R)", u"(D)", u"(SP)", u"(汚)", u"(水)", u"(通)", u"(湯)",
                                                  u"(OA)", u"(EA)", u"(空)", u"(AB)", u"(VP)"}));
}

TEST(Tally, FullWidthDigitsAndBracketsReadAsTheirNarrowForm) {
    std::vector<std::u16string> texts = {u"φ１００x２４５（Ｒ）FL+2500芯(-600)", Label(u"φ100", u"245", u"(R)")};
    Tally t = CountLabels(texts);
    EXPECT_EQ(t.rows, (std::vector<TallyRow>{{u"φ100", u"245", u"(R)", 2}}));
}

TEST(Tally, TextsThatAreNoLabelAreListedInTheirOrder) {
    struct Case {
        const char* why;
        std::u16string text;
    } cases[] = {
        {"a plain note", u"X1通り"},
        {"empty", u""},
        {"FL+ too early: no pipe length", u"φ100(R)FL+2500芯(-600)"},
        {"a pipe length that is no number", u"φ100xABC(R)FL+2500芯(-600)"},
        {"a pipe length with a unit", u"φ100x245mm(R)FL+2500芯(-600)"},
        {"a pipe length ending in its point", u"φ100x245.(R)FL+2500芯(-600)"},
        {"no x before the length", u"φ1000(R)FL+2500芯(-600)"},
        {"a diameter that is no number", u"φAAx245(R)FL+2500芯(-600)"},
        {"a blank inside", u"φ100x245(R)FL+2500芯(-600) 追加"},
        {"a control character in the pipe type", u"φ100x245(R\x01)FL+2500芯(-600)"},
        {"full-width FL+", u"φ100x245(R)ＦＬ＋2500芯(-600)"},
    };
    std::vector<std::u16string> texts = {Label(u"φ100", u"245", u"(R)")};
    for (const Case& c : cases) texts.push_back(c.text);
    Tally t = CountLabels(texts);
    EXPECT_EQ(t.counted, 1);
    ASSERT_EQ(t.not_labels.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(t.not_labels[i], cases[i].text) << cases[i].why;
}

TEST(Tally, NothingSelectedGivesAnEmptyTally) {
    Tally t = CountLabels(std::vector<std::u16string>{});
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(t.counted, 0);
    EXPECT_TRUE(t.not_labels.empty());
}

}  // namespace
}  // namespace brenvik::tally
