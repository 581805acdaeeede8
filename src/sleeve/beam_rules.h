// The four beam rules a sleeve must meet, decided on the dimensions alone.
#pragma once

namespace brenvik::sleeve {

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
