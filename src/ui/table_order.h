// The order in which a table shows its rows when the user sorts it by a column: a view's order
// only, the model's rows stay as they are.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik::ui {

// Whether a column sorted from the smallest up shows cell `a` before cell `b`: numbers ("245",
// "-600", "12.5") by their value and before other texts; other texts character by character,
// a run of digits in them by its value ("S-7" before "S-12", "φ75" before "φ100"); empty cells last.
bool CellBefore(std::u16string_view a, std::u16string_view b);

// The model's rows in the order a column sorts them, given that column's cells in the model's
// order: from the smallest up, or from the largest down. Rows whose cells are alike keep the
// model's order either way.
std::vector<size_t> SortedRows(std::span<const std::u16string> cells, bool descending);

}  // namespace brenvik::ui
