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

// Counts the texts 0 to n - 1; text(i) gives each, valid until it is asked for the next.
template <typename TextAt>
Tally Count(size_t n, TextAt text) {
    auto rank_of = [](const std::u16string& type) {
        const auto& order = sleeve::kStandardPipeTypes;
        auto at = std::find(std::begin(order), std::end(order), type);
        return static_cast<size_t>(at - std::begin(order));  // past the standard ones when not among them
    };
    std::map<Key, int64_t> groups;
    Tally tally;
    for (size_t i = 0; i < n; ++i) {
        const std::u16string_view t = text(i);
        std::optional<sleeve::LabelParts> parts = sleeve::ParseDrawnLabel(t);
        if (!parts) {
            tally.not_labels.emplace_back(t);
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

}  // namespace

Tally CountLabels(std::span<const std::u16string> texts) {
    return Count(texts.size(), [&](size_t i) -> std::u16string_view { return texts[i]; });
}

Tally CountLabels(const exchange::Selection& selection, const text::Steps& steps) {
    std::u16string buffer;
    const size_t n = selection.texts.size();
    return Count(n, [&](size_t i) -> std::u16string_view {
        if (steps && i % text::kItemsPerStep == 0) steps(static_cast<double>(i) / static_cast<double>(n));
        selection.Text(selection.texts[i], buffer);
        return buffer;
    });
}

}  // namespace brenvik::tally
