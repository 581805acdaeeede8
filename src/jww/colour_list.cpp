// The colour list's entry texts and the entries that computed indices name.
#include "jww/colour_list.h"

#include "text/number.h"

namespace brenvik::jww {

std::u16string ColourEntryLabel(int k) {
    if (k <= 9) return u"線色" + text::IntText(k + 1);
    if (k <= 25) return u"SXF対応線色" + text::IntText(k - 9);
    return u"ユーザ定義線色" + text::IntText(k - 9);
}

int ColourEntryWithin(double index, int first, int last) {
    double entry = text::RoundHalfEven(index);
    if (!(entry >= first && entry <= last)) return -1;
    return static_cast<int>(entry);
}

}  // namespace brenvik::jww
