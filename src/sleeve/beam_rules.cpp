// The beam rules: diameter against depth, concrete above and below the sleeve, pipe length.
#include "sleeve/beam_rules.h"

namespace brenvik::sleeve {

// Grades a beam's depth into the concrete needed above and below a sleeve, then measures both
// margins from the sleeve's edges against it.
int Clearance(double h) {
    if (h >= 900) return 250;
    if (h >= 700) return 200;
    if (h >= 500) return 175;
    return 0;
}

BeamCheck CheckBeam(const BeamSleeve& s) {
    BeamCheck check;
    const int clearance = Clearance(s.beam_depth);
    const double upper = (s.centre_depth - s.beam_top) - s.diameter / 2;
    const double lower = ((s.beam_depth + s.beam_top) - s.centre_depth) - s.diameter / 2;
    check.pipe_length = s.beam_width - s.deduction;
    check.diameter_too_large = !(s.beam_depth / 3 > s.diameter);
    // The negated tests make a NaN margin fail. With depth 600, top 0, centre 300 and diameter
    // 100, both margins are 250 against 175 and pass.
    if (!(upper >= clearance))
        check.failed = MarginRule::UpperShort;
    else if (!(lower >= clearance))
        check.failed = MarginRule::LowerShort;
    else if (!(check.pipe_length > 0))
        check.failed = MarginRule::WidthInvalid;
    return check;
}

}  // namespace brenvik::sleeve
