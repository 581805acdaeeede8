// Grouping and ordering the labels of a selection.
#include "tally/tally.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "sleeve/label_parser.h"
#include "sleeve/standard_lists.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::tally {
namespace {

// Digits with an optional fraction, as the dialog writes a diameter or a pipe length.
bool IsPlainNumber(std::u16string_view s) {
    size_t digits = 0;
    size_t i = 0;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i, ++digits;
    if (digits == 0) return false;
    if (i == s.size()) return true;
    if (s[i] != u'.' || ++i == s.size()) return false;
    while (i < s.size() && s[i] >= u'0' && s[i] <= u'9') ++i;
    return i == s.size();
}

// A control character in a label's pipe type would start a new line or command in the host's files.
bool HoldsControl(std::u16string_view s) {
    return std::any_of(s.begin(), s.end(), text::IsControl);
}

struct Key {
    double diameter_value;
    std::u16string diameter;
    double length;
    size_t type_rank;
    std::u16string type;
    bool operator<(const Key& o) const {
        return std::tie(diameter_value, diameter, length, type_rank, type) <
               std::tie(o.diameter_value, o.diameter, o.length, o.type_rank, o.type);
    }
};

}  // namespace

Tally CountLabels(std::span<const std::u16string> texts) {
    auto rank_of = [](const std::u16string& type) {
        const auto& order = sleeve::kStandardPipeTypes;
        auto at = std::find(std::begin(order), std::end(order), type);
        return static_cast<size_t>(at - std::begin(order));  // past the standard ones when not among them
    };
    std::map<Key, int64_t> groups;
    Tally tally;
    std::u16string field;
    for (const std::u16string& text : texts) {
        // The label reader takes the host's text field: a double quote, then the text.
        field.assign(1, u'"');
        field += text;
        std::optional<sleeve::LabelParts> parts = sleeve::ParseLabel(field);
        std::u16string_view number = parts ? std::u16string_view(parts->diameter).substr(1) : u"";
        if (!parts || !IsPlainNumber(number) || !parts->pipe_length || !IsPlainNumber(*parts->pipe_length) ||
            HoldsControl(parts->pipe_type)) {
            tally.not_labels.push_back(text);
            continue;
        }
        Key key{text::Val(number), parts->diameter, text::Val(*parts->pipe_length), rank_of(parts->pipe_type),
                parts->pipe_type};
        ++groups[std::move(key)];
        ++tally.counted;
    }
    tally.rows.reserve(groups.size());
    for (const auto& [key, count] : groups)
        tally.rows.push_back({key.diameter, text::NumberText(key.length), key.type, count});
    return tally;
}

}  // namespace brenvik::tally
