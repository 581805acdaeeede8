// The four beam rules a sleeve must meet, decided on the dimensions alone.
#pragma once

#include <string_view>

namespace brenvik::sleeve {

// The concrete required above and below the sleeve for a beam of depth h.
int Clearance(double beam_depth);

// What the error line says of the rule that failed.
inline constexpr std::u16string_view kDiameterTooLarge = u"スリーブ径が大きすぎます。";
inline constexpr std::u16string_view kUpperShort = u"スリーブ上側が不足しています。";
inline constexpr std::u16string_view kLowerShort = u"スリーブ下側が不足しています。";
inline constexpr std::u16string_view kWidthInvalid = u"梁巾の値が異常です。";

// The sleeve and the beam it passes through, all lengths in the diameters' unit.
struct BeamSleeve {
    double diameter = 0;      // d
    double centre_depth = 0;  // c: sleeve centre below the upper floor level
    double beam_depth = 0;    // h
    double beam_top = 0;      // t: beam top below the upper floor level
    double beam_width = 0;    // w
    double deduction = 0;     // k: taken off the beam width for the pipe length
};

// The rule among the upper margin, the lower margin and the pipe length that failed first.
enum class MarginRule { Held, UpperShort, LowerShort, WidthInvalid };

struct BeamCheck {
    // h/3 is not greater than d; it stands only when the other three rules hold.
    bool diameter_too_large = false;
    MarginRule failed = MarginRule::Held;
    double pipe_length = 0;  // L = w - k
};

// Applies the diameter rule, then the upper margin, the lower margin and the pipe length in
// that order, stopping at the first of the three that fails. A margin equal to the clearance
// passes; h/3 equal to d and a length of 0 fail.
BeamCheck CheckBeam(const BeamSleeve& s);

}  // namespace brenvik::sleeve
