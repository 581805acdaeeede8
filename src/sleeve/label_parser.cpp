// The label's shape: "φ" first, "FL+" after the diameter and length, four parts once the brackets go.
#include "sleeve/label_parser.h"

#include "text/narrow.h"
#include "text/split.h"

namespace brenvik::sleeve {

std::optional<LabelParts> ParseLabel(std::u16string_view field) {
    // Positions below count from 0; the field's first character is the host's double quote.
    if (field.find(u'φ') != 1) return std::nullopt;
    // "FL+" must stand at the label's ninth character or later: φ, a diameter, "x" and a
    // length come before it. It is looked for before narrowing, so a full-width ＦＬ＋ fails.
    size_t fl = field.find(u"FL+");
    if (fl == std::u16string_view::npos || fl < 9) return std::nullopt;

    std::u16string s = text::Narrow(field.substr(1));
    std::u16string cleaned;
    cleaned.reserve(s.size());
    for (char16_t c : s) {
        if (c == u'(' || c == u')')
            cleaned.push_back(u' ');
        else if (c != u'芯')
            cleaned.push_back(c);
    }
    std::vector<std::u16string> fields = text::Split(text::TrimBlanks(cleaned), u' ');
    if (fields.size() != 4 || fields[0].empty() || fields[0][0] != u'φ') return std::nullopt;

    LabelParts parts;
    std::vector<std::u16string> size = text::Split(fields[0], u'x');
    parts.diameter = size[0];
    if (size.size() > 1) parts.pipe_length = size[1];
    parts.pipe_type = u"(" + fields[1] + u")";
    parts.centre_height = fields[2].size() > 3 ? fields[2].substr(3) : std::u16string();
    parts.centre_depth = fields[3];
    return parts;
}

}  // namespace brenvik::sleeve
