// The beam rules on dimensions alone: which rule fails first, and the pipe length.
#include <gtest/gtest.h>

#include "sleeve/beam_rules.h"

namespace brenvik::sleeve {
namespace {

// Runs CheckBeam over a table of dimensions and compares all three results: the diameter flag, the
// first margin rule that fails and the pipe length. The flag is independent of the rule, so a row
// can set it while the margins hold, and the length is given even when a rule fails.
struct Case {
    const char* what;
    BeamSleeve sleeve;  // d, c, h, t, w, k
    bool diameter_too_large;
    MarginRule failed;
    double pipe_length;
};

TEST(CheckBeam, RulesInTheirOrder) {
    // In the 900 beam the clearance is 250: a lower margin of 900 - 600 - 100/2 = 250 just passes,
    // and an upper one of 287.4 - 37.5 = 249.9 fails.
    const Case cases[] = {
        {"the lower margin equals the clearance and passes", {100, 600, 900, 0, 250, 5}, false, MarginRule::Held, 245},
        {"clearance 200 under a 700 beam", {100, 600, 700, 0, 250, 5}, false, MarginRule::LowerShort, 245},
        {"h/3 equal to d fails, the margins hold", {100, 150, 300, 0, 250, 5}, true, MarginRule::Held, 245},
        {"h/3 just above d", {100, 150, 301, 0, 250, 5}, false, MarginRule::Held, 245},
        {"a length of 0 fails", {100, 600, 900, 0, 5, 5}, false, MarginRule::WidthInvalid, 0},
        {"a beam top below the floor", {150, 600, 900, 100, 250, 5}, false, MarginRule::Held, 245},
        {"every field 0: the upper margin is -d/2", {100, 0, 0, 0, 0, 0}, true, MarginRule::UpperShort, 0},
        {"the upper margin is tested before the length", {100, 100, 900, 0, 0, 5}, false, MarginRule::UpperShort, -5},
        {"a diameter of 75 halves to 37.5", {75, 287.5, 900, 0, 250, 5}, false, MarginRule::Held, 245},
        {"37.4 short", {75, 287.4, 900, 0, 250, 5}, false, MarginRule::UpperShort, 245},
    };
    for (const Case& c : cases) {
        BeamCheck check = CheckBeam(c.sleeve);
        EXPECT_EQ(check.diameter_too_large, c.diameter_too_large) << c.what;
        EXPECT_EQ(check.failed, c.failed) << c.what;
        // The length is w - k, here 250 - 5 = 245; whole numbers keep the exact comparison sound.
        EXPECT_EQ(check.pipe_length, c.pipe_length) << c.what;
    }
}

}  // namespace
}  // namespace brenvik::sleeve
