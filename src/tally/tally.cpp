// Grouping and ordering the labels of a selection.
#include "tally/tally.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "sleeve/label_parser.h"
#include "sleeve/standard_lists.h"
#include "text/number.h"

namespace brenvik::tally {
namespace {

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
    for (const std::u16string& text : texts) {
        std::optional<sleeve::LabelParts> parts = sleeve::ParseDrawnLabel(text);
        if (!parts) {
            tally.not_labels.push_back(text);
            continue;
        }
        std::u16string_view number = std::u16string_view(parts->diameter).substr(1);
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
