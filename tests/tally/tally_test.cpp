// Counting the labels of a selection: which texts are labels, how they group, how rows are ordered.
#include "tally/tally.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "text/codepage.h"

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
        Label(u"φ100", u"245", u"(ABCDEFGA)"),    // longer types whose first eight characters agree
        Label(u"φ100", u"245", u"(ABCDEFG0)"),
        Label(u"φ100", u"245", u"(ABCDEFG)"),
        Label(u"φ100", u"245.0", u"(R)"),         // the same length as a number
    };
    Tally t = CountLabels(texts);
    std::vector<TallyRow> want = {
        {u"φ75", u"245", u"(R)", 1},  {u"φ100", u"245", u"(R)", 3},  {u"φ100", u"245", u"(D)", 1},
        {u"φ100", u"245", u"(AB)", 1}, {u"φ100", u"245", u"(ABCDEFG)", 1}, {u"φ100", u"245", u"(ABCDEFG0)", 1},
        {u"φ100", u"245", u"(ABCDEFGA)", 1}, {u"φ100", u"245", u"(VP)", 1}, {u"φ100", u"1000", u"(R)", 1},
        {u"φ150", u"245", u"(R)", 1},
    };
    EXPECT_EQ(t.rows, want);
    EXPECT_EQ(t.counted, 12);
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
        {"no 芯", u"φ100x245(R)FL+2500(-600)"},
        {"no brackets", u"φ100x245 R FL+2500芯 -600"},
        {"a sleeve number of 16 digits", u"S-1234567890123456"},
    };
    std::vector<std::u16string> texts = {Label(u"φ100", u"245", u"(R)")};
    for (const Case& c : cases) texts.push_back(c.text);
    Tally t = CountLabels(texts);
    EXPECT_EQ(t.counted, 1);
    ASSERT_EQ(t.not_labels.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(t.not_labels[i], cases[i].text) << cases[i].why;
}

TEST(Tally, LabelsAsDraftersTypeThemCountInTheirGroupAndNumbersApart) {
    std::vector<std::u16string> texts = {
        u"φ100x245(R)FL+2500芯(-600)", u"Φ100x245(R)FL+2500芯(-600)",  u"φ100×245(R)FL+2500芯(-600)",
        u"φ100Ｘ245(R)ＦＬ＋2500芯(-600)", u" φ100x245(R) FL+2500 芯(-600)", u"S-1", u"Ｓ－２", u"X1通り",
    };
    Tally t = CountLabels(texts);
    EXPECT_EQ(t.rows, (std::vector<TallyRow>{{u"φ100", u"245", u"(R)", 5}}));
    EXPECT_EQ(t.counted, 5);
    EXPECT_EQ(t.numbers, 2);
    EXPECT_EQ(t.not_labels, std::vector<std::u16string>{u"X1通り"});
}

// A selection's texts count alike whether they are read from their bytes or as characters, and
// groups of both kinds join.
TEST(Tally, ASelectionCountsAsItsTexts) {
    std::vector<std::u16string> texts = {
        Label(u"φ100", u"245", u"(汚)"), u"φ１００x２４５(汚)FL+2500芯(-600)", Label(u"Φ100", u"245.0", u"(汚)"),
        Label(u"φ75", u"245", u"(ｶﾞｽ)"), Label(u"φ75", u"245", u"(ガス)"), Label(u"φ0100", u"245", u"(R)"),
        u"S-3", u"S-0", u"φ100x245(R)FL+2500芯(-600) 追加", u"配管", Label(u"φ100", u"245", u"(R)", u"abc"),
    };
    exchange::Selection selection;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (i % 4 == 3)
            selection.Add(0, 0, texts[i]);
        else
            selection.AddEncoded({}, text::ToCp932(texts[i]));
    }
    Tally from_selection = CountLabels(selection), from_texts = CountLabels(texts);
    EXPECT_EQ(from_selection.rows, from_texts.rows);
    EXPECT_EQ(from_selection.counted, from_texts.counted);
    EXPECT_EQ(from_selection.numbers, 1);
    EXPECT_EQ(from_selection.not_labels, from_texts.not_labels);
    EXPECT_EQ(from_selection.rows.size(), 4u);  // φ75 (ｶﾞｽ) twice, φ100 (汚) thrice, φ0100 and φ100 (R) apart
}

TEST(Tally, NothingSelectedGivesAnEmptyTally) {
    Tally t = CountLabels(std::vector<std::u16string>{});
    EXPECT_TRUE(t.rows.empty());
    EXPECT_EQ(t.counted, 0);
    EXPECT_TRUE(t.not_labels.empty());
}

}  // namespace
}  // namespace brenvik::tally
