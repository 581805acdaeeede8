// The grammar of a sleeve label, φ100x245(R)FL+2500芯(-600).
#pragma once

#include <string>
#include <string_view>

namespace brenvik::sleeve {

// Diameter text, "x", pipe length, pipe type, "FL+", centre height, "芯(-", centre depth, ")".
std::u16string ComposeLabel(std::u16string_view diameter, double pipe_length, std::u16string_view pipe_type,
                            std::u16string_view centre_height, std::u16string_view centre_depth);

// Tells whether a centre height or depth can stand in a label: it holds a digit 0 to 9. A field
// the user cleared, or one whose full-width digits the filter removed, holds none.
bool HoldsDigit(std::u16string_view number);

// The error line while a centre height or depth holds no digit: no label is composed.
inline constexpr std::u16string_view kCentreHeightMissing = u"スリーブ芯の高さを入力してください。";

}  // namespace brenvik::sleeve
