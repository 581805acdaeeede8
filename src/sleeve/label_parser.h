// Reading a sleeve label back into its parts, φ100x245(R)FL+2500芯(-600) → φ100, 245, (R), 2500, -600.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenvik::sleeve {

struct LabelParts {
    std::u16string diameter;                   // the text before the first "x", such as "φ100"
    std::optional<std::u16string> pipe_length;  // the text after it; none when there is no "x"
    std::u16string pipe_type;                  // the code in parentheses, "(R)"
    std::u16string centre_height;              // what follows "FL+" (empty when nothing does)
    std::u16string centre_depth;               // the depth with its minus sign, "-600"
};

// Reads the text field of a selected "ch" line: a double quote (not looked at) and the text.
// Nothing when the text does not have the shape of a label.
std::optional<LabelParts> ParseLabel(std::u16string_view field);

}  // namespace brenvik::sleeve
