// The diameters and pipe types the dialog offers before any settings file has changed them.
#pragma once

#include <string_view>

namespace brenvik::sleeve {

inline constexpr std::u16string_view kStandardDiameters[] = {u"φ50",  u"φ75",  u"φ90",  u"φ100", u"φ125",
                                                             u"φ150", u"φ175", u"φ200", u"φ250"};
inline constexpr int kStandardDiameterValues[] = {50, 75, 90, 100, 125, 150, 175, 200, 250};

inline constexpr std::u16string_view kStandardPipeTypes[] = {u"(R)",  u"(D)",  u"(SP)", u"(汚)", u"(水)",
                                                             u"(通)", u"(湯)", u"(OA)", u"(EA)", u"(空)"};

}  // namespace brenvik::sleeve
