// Comparing a table's cells as a person reads them: numbers as numbers, texts with numbers in them
// by those numbers.
#include "ui/table_order.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace brenvik::ui {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

size_t DigitsFrom(std::u16string_view s, size_t at) {
    size_t end = at;
    while (end < s.size() && IsDigit(s[end])) ++end;
    return end;
}

// A whole number or a decimal, with one leading minus: what the list's numeric cells hold.
bool IsNumber(std::u16string_view s) {
    size_t at = !s.empty() && s[0] == u'-' ? 1 : 0;
    size_t end = DigitsFrom(s, at);
    if (end == at) return false;
    if (end == s.size()) return true;
    if (s[end] != u'.') return false;
    size_t fraction = DigitsFrom(s, end + 1);
    return fraction > end + 1 && fraction == s.size();
}

int Sign(int c) { return (c > 0) - (c < 0); }

// Two runs of digits by their value, however long: fewer digits beyond the leading zeros is smaller.
int CompareDigits(std::u16string_view a, std::u16string_view b) {
    a.remove_prefix(std::min(a.find_first_not_of(u'0'), a.size()));
    b.remove_prefix(std::min(b.find_first_not_of(u'0'), b.size()));
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    return Sign(a.compare(b));
}

// Two numbers (IsNumber) by their value.
int CompareNumbers(std::u16string_view a, std::u16string_view b) {
    auto split = [](std::u16string_view s) {
        const bool negative = s[0] == u'-';
        if (negative) s.remove_prefix(1);
        size_t point = s.find(u'.');
        std::u16string_view whole = s.substr(0, point);
        std::u16string_view fraction = point == s.npos ? std::u16string_view() : s.substr(point + 1);
        fraction = fraction.substr(0, fraction.find_last_not_of(u'0') + 1);
        const bool zero = whole.find_first_not_of(u'0') == whole.npos && fraction.empty();
        return std::tuple{negative && !zero, whole, fraction};
    };
    auto [a_negative, a_whole, a_fraction] = split(a);
    auto [b_negative, b_whole, b_fraction] = split(b);
    if (a_negative != b_negative) return a_negative ? -1 : 1;
    int magnitude = CompareDigits(a_whole, b_whole);
    if (magnitude == 0) magnitude = Sign(a_fraction.compare(b_fraction));
    return a_negative ? -magnitude : magnitude;
}

// Two texts run by run: a run of digits against a run of digits by value, anything else by its characters.
int CompareTexts(std::u16string_view a, std::u16string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            size_t a_end = DigitsFrom(a, i), b_end = DigitsFrom(b, j);
            if (int c = CompareDigits(a.substr(i, a_end - i), b.substr(j, b_end - j))) return c;
            i = a_end;
            j = b_end;
        } else {
            if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
            ++i;
            ++j;
        }
    }
    if (i < a.size() || j < b.size()) return i < a.size() ? 1 : -1;
    return 0;  // alike but for leading zeros ("S-07", "S-7")
}

int Compare(std::u16string_view a, std::u16string_view b) {
    if (a.empty() || b.empty()) return a.empty() == b.empty() ? 0 : a.empty() ? 1 : -1;
    const bool a_number = IsNumber(a), b_number = IsNumber(b);
    if (a_number != b_number) return a_number ? -1 : 1;
    return a_number ? CompareNumbers(a, b) : CompareTexts(a, b);
}

}  // namespace

bool CellBefore(std::u16string_view a, std::u16string_view b) { return Compare(a, b) < 0; }

std::vector<size_t> SortedRows(std::span<const std::u16string> cells, bool descending) {
    std::vector<size_t> rows(cells.size());
    std::iota(rows.begin(), rows.end(), 0);
    std::stable_sort(rows.begin(), rows.end(), [&](size_t a, size_t b) {
        int c = Compare(cells[a], cells[b]);
        return descending ? c > 0 : c < 0;
    });
    return rows;
}

}  // namespace brenvik::ui
