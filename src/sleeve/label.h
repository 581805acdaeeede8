// The beam rules' clearance and the grammar of a sleeve label, φ100x245(R)FL+2500芯(-600).
#pragma once

#include <string>
#include <string_view>

namespace brenvik::sleeve {

// The concrete required above and below the sleeve for a beam of depth h.
int Clearance(double beam_depth);

// Diameter text, "x", pipe length, pipe type, "FL+", centre height, "芯(-", centre depth, ")".
std::u16string ComposeLabel(std::u16string_view diameter, double pipe_length, std::u16string_view pipe_type,
                            std::u16string_view centre_height, std::u16string_view centre_depth);

// Tells whether a centre height or depth can stand in a label: it holds a digit 0 to 9. A field
// the user cleared, or one whose full-width digits the filter removed, holds none.
bool HoldsDigit(std::u16string_view number);

inline constexpr std::u16string_view kDiameterTooLarge = u"スリーブ径が大きすぎます。";
inline constexpr std::u16string_view kUpperShort = u"スリーブ上側が不足しています。";
inline constexpr std::u16string_view kLowerShort = u"スリーブ下側が不足しています。";
inline constexpr std::u16string_view kWidthInvalid = u"梁巾の値が異常です。";
inline constexpr std::u16string_view kCentreHeightMissing = u"スリーブ芯の高さを入力してください。";

}  // namespace brenvik::sleeve
