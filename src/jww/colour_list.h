// The colour list's relation between its entries and the host's pen colour numbers.
#pragma once

#include <string>

namespace brenvik::jww {

// 線色1 to 線色10, SXF対応線色1 to 16, ユーザ定義線色17 to 256.
inline constexpr int kColourEntries = 266;

// Entry k stands for colour number k + 1 up to entry 9 (1 to 10) and k + 91 from entry 10 on
// (101 to 356).
constexpr int ColourNumberOfEntry(int k) { return k <= 9 ? k + 1 : k + 91; }

// The text of entry k: 線色1 to 線色10, SXF対応線色1 to 16, ユーザ定義線色17 to 256.
std::u16string ColourEntryLabel(int k);

// The entry that a computed index names, rounded half to even, when it lies between first and
// last; otherwise -1, no entry. So a colour number without an entry (0, 11 to 100, above 356,
// negative, not a number) names nothing rather than another colour.
int ColourEntryWithin(double index, int first, int last);

}  // namespace brenvik::jww
