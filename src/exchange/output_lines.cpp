// Lines for temp.txt checked for control characters, and the message naming the line.
#include "exchange/output_lines.h"

#include <algorithm>

#include "text/split.h"

namespace brenvik::exchange {
namespace {

// A first word longer than any key of the host's lines is cut here in the message.
constexpr size_t kLongestKey = 8;

}  // namespace

const std::u16string* LineWithControl(const std::vector<std::u16string>& lines) {
    for (const std::u16string& line : lines)
        if (std::any_of(line.begin(), line.end(), text::IsControl)) return &line;
    return nullptr;
}

std::u16string ControlInHostLine(std::u16string_view line) {
    size_t end = 0;
    while (end < line.size() && end < kLongestKey && line[end] != u' ' && !text::IsControl(line[end])) ++end;
    std::u16string named = end == 0 ? u"" : u"「" + std::u16string(line.substr(0, end)) + u"」の";
    return u"｢JWC_TEMP.TXT｣の" + named + u"行に改行などの制御文字があるので、作図できません。";
}

}  // namespace brenvik::exchange
