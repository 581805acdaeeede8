// A length or height in 32 bits where a float holds it exactly, as whole millimetres below 2²⁴ and
// most text sizes do; any other value stands in a table beside, the measure holding its place.
#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace brenvik::sleeve_list {

// The value itself as a float, or else its place in the table as a float that is not a number
// (which no value kept as a float is): all its exponent bits set and some of the others, the
// positive places first, then the negative.
struct Measure {
    uint32_t bits = 0;

    static constexpr uint32_t kNotANumber = 0x7F800000, kSign = 0x80000000, kPlaces = 0x7FFFFF;

    // Keeps `value`, in `table` where a float does not hold it (a value not a number, or infinite,
    // too).
    static Measure Of(double value, std::vector<double>& table) {
        const auto near = static_cast<float>(value);
        if (std::isfinite(near) && static_cast<double>(near) == value) return {std::bit_cast<uint32_t>(near)};  // the sign of 0 kept too
        const size_t at = table.size();
        if (at >= 2 * static_cast<size_t>(kPlaces)) throw std::length_error("measures");
        table.push_back(value);
        const auto place = static_cast<uint32_t>(at % kPlaces) + 1;
        return {kNotANumber | (at < kPlaces ? 0 : kSign) | place};
    }
    double Value(const std::vector<double>& table) const {
        if ((bits & kNotANumber) != kNotANumber) return std::bit_cast<float>(bits);
        return table[(bits & kPlaces) - 1 + ((bits & kSign) ? kPlaces : 0)];
    }
};

}  // namespace brenvik::sleeve_list
