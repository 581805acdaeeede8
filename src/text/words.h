// Eight bytes of a host line looked at as one word: the readers of big host files find digits,
// blanks and quotes this way instead of byte by byte.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace brenvik::text {

// Eight bytes from `p` on as one word, the first in its lowest byte; past `end` zero bytes.
inline uint64_t LoadWord(const char* p, const char* end) {
    const auto left = static_cast<size_t>(end - p);
    uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        if (left >= 8)
            std::memcpy(&word, p, 8);  // one load
        else
            std::memcpy(&word, p, left);
    } else {
        for (size_t i = 0; i < 8 && i < left; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
    }
    return word;
}

inline constexpr uint64_t kEveryByte = 0x0101010101010101;
inline constexpr uint64_t kTopBits = 0x8080808080808080;

// The top bit of each byte of the word that equals `c`, and no other bit. Exact for every byte:
// nothing carries from one byte into the next.
inline uint64_t BytesEqual(uint64_t word, unsigned char c) {
    const uint64_t x = word ^ (kEveryByte * c);
    constexpr uint64_t kLow7 = ~kTopBits;
    return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// How many bytes a mask of top bits marks.
inline int MarkedBytes(uint64_t top_bits) { return static_cast<int>(((top_bits >> 7) * kEveryByte) >> 56); }

// The index of the first byte a mask of top bits marks; 8 when none.
inline int FirstMarked(uint64_t top_bits) { return top_bits == 0 ? 8 : std::countr_zero(top_bits) / 8; }

// The marks of the bytes before byte `n` (0 to 8).
inline uint64_t Before(uint64_t top_bits, int n) { return n >= 8 ? top_bits : top_bits & ((uint64_t{1} << (8 * n)) - 1); }

// How many of the word's bytes, from its lowest on, are ASCII digits: those of 0x3_ whose low half
// stays below 10 (adding 6 keeps them in 0x3_). A carry out of a byte only comes from one that is
// no digit, and only reaches those after it.
inline int LeadingDigits(uint64_t word) {
    constexpr uint64_t kHigh = 0xF0F0F0F0F0F0F0F0;
    const uint64_t halves = (word & kHigh) | (((word + 0x0606060606060606) & kHigh) >> 4);
    const uint64_t other = halves ^ 0x3333333333333333;  // zero bytes where the digits are
    return other == 0 ? 8 : std::countr_zero(other) / 8;
}

// The value of the word's first `count` digits (0 to 8): moved to the top so that zeros lead them,
// then combined in pairs, fours and eights, each by one multiplication (no sum carries out of its
// part: 99, 9999, 99999999).
inline uint64_t DigitsValue(uint64_t word, int count) {
    if (count == 0) return 0;
    uint64_t v = (word - 0x3030303030303030) << (8 * (8 - count));  // a borrow only starts past the digits
    v = (v * (10 * 0x100 + 1)) >> 8;
    v = ((v & 0x00FF00FF00FF00FF) * (100 * 0x10000 + 1)) >> 16;
    return ((v & 0x0000FFFF0000FFFF) * (10000 * 0x100000000 + 1)) >> 32;
}

}  // namespace brenvik::text
