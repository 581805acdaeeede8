// Label composition.
#include "sleeve/label.h"

#include <algorithm>

#include "text/number.h"

namespace brenvik::sleeve {

// Joins finished parts without checking them: the pipe type brings its own brackets, while the
// depth's minus is added here, so 600 becomes (-600).
std::u16string ComposeLabel(std::u16string_view diameter, double pipe_length, std::u16string_view pipe_type,
                            std::u16string_view centre_height, std::u16string_view centre_depth) {
    std::u16string label(diameter);
    label += u"x";
    label += text::NumberText(pipe_length);
    label += pipe_type;
    label += u"FL+";
    label += centre_height;
    label += u"芯(-";
    label += centre_depth;
    label += u")";
    return label;
}

// One digit anywhere is enough, so "-5a" passes; an empty text gives false.
bool HoldsDigit(std::u16string_view number) {
    return std::any_of(number.begin(), number.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

}  // namespace brenvik::sleeve
