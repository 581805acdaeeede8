// Grouping and ordering the labels of a selection.
#include "tally/tally.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string_view>
#include <tuple>
#include <unordered_map>

#include "sleeve/drawn_label.h"
#include "sleeve/standard_lists.h"
#include "text/codepage.h"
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

size_t RankOf(const std::u16string& type) {
    const auto& order = sleeve::kStandardPipeTypes;
    auto at = std::find(std::begin(order), std::end(order), type);
    return static_cast<size_t>(at - std::begin(order));  // past the standard ones when not among them
}

Key KeyOf(std::u16string diameter, double length, std::u16string type) {
    const double value = text::Val(std::u16string_view(diameter).substr(1));
    const size_t rank = RankOf(type);
    return {value, std::move(diameter), length, rank, std::move(type)};
}

// The groups as their texts give them, one text at a time.
class Groups {
public:
    explicit Groups(Tally& tally) : tally_(tally) {}

    void Add(std::u16string_view text) {
        if (std::optional<sleeve::LabelParts> parts = sleeve::ReadDrawnLabel(text)) {
            ++groups_[KeyOf(std::move(parts->diameter), text::Val(*parts->pipe_length), std::move(parts->pipe_type))];
            ++tally_.counted;
        } else if (sleeve::ReadSleeveNumber(text)) {
            ++tally_.numbers;
        } else {
            tally_.not_labels.emplace_back(text);
        }
    }

    void AddNumber() { ++tally_.numbers; }

    // A label read from its bytes: grouped on them, so that its characters and numbers are made
    // once a group, and groups of other bytes with the same characters and numbers join them.
    void Add(const sleeve::LabelBytes& label) {
        key_.assign(label.diameter);
        key_.push_back('\0');  // neither the digits nor the type hold one
        key_.append(label.length);
        key_.push_back('\0');
        key_.append(label.type);
        ++by_bytes_[key_];
        ++tally_.counted;
    }

    // The rows in their order.
    void Finish() {
        for (const auto& [bytes, count] : by_bytes_) {
            const std::string_view key = bytes;
            const size_t length_at = key.find('\0') + 1, type_at = key.find('\0', length_at) + 1;
            std::u16string diameter = u"φ" + text::FromCp932(key.substr(0, length_at - 1));
            std::u16string type = u"(" + text::FromCp932(key.substr(type_at)) + u")";
            const double length = text::Val(text::FromCp932(key.substr(length_at, type_at - 1 - length_at)));
            groups_[KeyOf(std::move(diameter), length, std::move(type))] += count;
        }
        by_bytes_ = {};
        tally_.rows.reserve(groups_.size());
        for (const auto& [key, count] : groups_)
            tally_.rows.push_back({key.diameter, text::NumberText(key.length), key.type, count});
        groups_ = {};
    }

private:
    Tally& tally_;
    std::map<Key, int64_t> groups_;
    std::unordered_map<std::string, int64_t> by_bytes_;
    std::string key_;
};

}  // namespace

Tally CountLabels(std::span<const std::u16string> texts) {
    Tally tally;
    Groups groups(tally);
    for (const std::u16string& t : texts) groups.Add(t);
    groups.Finish();
    return tally;
}

Tally CountLabels(const exchange::Selection& selection) {
    Tally tally;
    Groups groups(tally);
    std::u16string buffer;
    sleeve::LabelBytes label;
    for (const exchange::SelectedText& t : selection.texts) {
        if (t.encoded) {
            const std::string_view bytes = std::string_view(selection.bytes).substr(t.begin, t.size);
            std::optional<int64_t> number;
            if (sleeve::ReadDrawnLabelBytes(bytes, label)) {
                groups.Add(label);
                continue;
            }
            // ASCII alone holds no φ: a sleeve number or no label.
            if (sleeve::ReadSleeveNumberBytes(bytes, number) && number) {
                groups.AddNumber();
                continue;
            }
        }
        selection.Text(t, buffer);
        groups.Add(buffer);
    }
    groups.Finish();
    return tally;
}

}  // namespace brenvik::tally
