// The order a table shows when sorted by a column: numbers and the numbers in texts by value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/table_order.h"

namespace brenvik::ui {
namespace {

// Each row: cells of one column in the order a sort from the smallest up shows them.
const std::vector<std::vector<std::u16string>> kAscending = {
    {u"-1100", u"-600", u"-0.5", u"0", u"12.5", u"245", u"1136", u"2500", u"10000000000000000000001"},  // numbers
    {u"S-2", u"S-7", u"S-12", u"S-100"},                 // sleeve numbers by value
    {u"φ50", u"φ75", u"φ100", u"φ250"},                  // diameters
    {u"300", u"OK", u"番号重複", u"間隔不足", u""},      // numbers, then texts by character, empty last
    {u"(D)", u"(R)", u"(SP)", u"(汚)"},
    {u"X1", u"X1通り", u"X2"},                           // a text that starts another goes first
};

TEST(TableOrder, CellsSortAsTheyRead) {
    for (const auto& column : kAscending)
        for (size_t i = 0; i < column.size(); ++i)
            for (size_t j = 0; j < column.size(); ++j)
                EXPECT_EQ(CellBefore(column[i], column[j]), i < j)
                    << "cells " << i << " and " << j << " of the column starting " << column[0].size();
}

TEST(TableOrder, CellsEqualInValueAreAlike) {
    for (auto [a, b] : {std::pair{u"-0", u"0"}, {u"1.50", u"1.5"}, {u"007", u"7"}, {u"S-07", u"S-7"}}) {
        EXPECT_FALSE(CellBefore(a, b));
        EXPECT_FALSE(CellBefore(b, a));
    }
}

TEST(TableOrder, TheSecondSortReversesAndAlikeRowsKeepTheModelsOrder) {
    const std::vector<std::u16string> verdicts = {u"OK", u"間隔不足", u"OK", u"番号重複", u"間隔不足"};
    EXPECT_EQ(SortedRows(verdicts, false), (std::vector<size_t>{0, 2, 3, 1, 4}));
    EXPECT_EQ(SortedRows(verdicts, true), (std::vector<size_t>{1, 4, 3, 0, 2}));
    EXPECT_TRUE(SortedRows({}, false).empty());
}

}  // namespace
}  // namespace brenvik::ui
