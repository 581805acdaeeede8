// Grouping and ordering the labels of a selection.
#include "tally/tally.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sleeve/drawn_label.h"
#include "sleeve/standard_lists.h"
#include "text/codepage.h"
#include "text/number.h"

namespace brenvik::tally {
namespace {

// The first eight characters of a pipe type in one number each half, so that most types compare
// without reading their text: a tally of a million types of their own is sorted in memory that
// stays together.
struct TypeHead {
    uint64_t first = 0, second = 0;
    explicit TypeHead(std::u16string_view type) {
        for (size_t i = 0; i < 8; ++i) {
            const uint64_t unit = i < type.size() ? type[i] : 0;  // no type holds a control character
            (i < 4 ? first : second) |= unit << (16 * (3 - i % 4));
        }
    }
};

struct Key {
    double diameter_value;
    std::u16string diameter;
    double length;
    size_t type_rank;
    std::u16string type;
    TypeHead head{type};
    bool operator<(const Key& o) const {
        if (diameter_value != o.diameter_value) return diameter_value < o.diameter_value;
        if (diameter != o.diameter) return diameter < o.diameter;
        if (length != o.length) return length < o.length;
        if (type_rank != o.type_rank) return type_rank < o.type_rank;
        if (head.first != o.head.first) return head.first < o.head.first;
        if (head.second != o.head.second) return head.second < o.head.second;
        return (type.size() > 8 || o.type.size() > 8) && type < o.type;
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
    TypeHead head(type);
    return {value, std::move(diameter), length, rank, std::move(type), head};
}

// A part of a label between the characters the reading took off: "φ" and "100", "(" "R" ")".
std::u16string Joined(std::u16string_view before, std::string_view bytes, std::u16string_view after) {
    std::u16string joined(before);
    joined += text::FromCp932(bytes);
    joined += after;
    return joined;
}

// The groups as their texts give them, one text at a time.
class Groups {
public:
    explicit Groups(Tally& tally) : tally_(tally) {}

    void Add(std::u16string_view text) {
        if (std::optional<sleeve::LabelParts> parts = sleeve::ReadDrawnLabel(text)) {
            groups_.push_back({KeyOf(std::move(parts->diameter), text::Val(*parts->pipe_length), std::move(parts->pipe_type)), 1});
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
            std::u16string diameter = Joined(u"φ", key.substr(0, length_at - 1), u"");
            std::u16string type = Joined(u"(", key.substr(type_at), u")");
            const double length = text::Val(text::FromCp932(key.substr(length_at, type_at - 1 - length_at)));
            groups_.push_back({KeyOf(std::move(diameter), length, std::move(type)), count});
        }
        by_bytes_ = {};
        // Sorted once rather than kept in order as they come: a tally of a million pipe types
        // stays one block of memory.
        std::sort(groups_.begin(), groups_.end(), [](const Group& a, const Group& b) { return a.key < b.key; });
        for (size_t i = 0; i < groups_.size();) {
            Group& g = groups_[i];
            for (++i; i < groups_.size() && !(g.key < groups_[i].key); ++i) g.count += groups_[i].count;
            tally_.rows.push_back({std::move(g.key.diameter), text::NumberText(g.key.length), std::move(g.key.type), g.count});
        }
        groups_ = {};
    }

private:
    Tally& tally_;
    struct Group {
        Key key;
        int64_t count;
    };
    std::vector<Group> groups_;  // a text's label, or a group of bytes; the same key may come again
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

Tally CountLabels(const exchange::Selection& selection, const text::Steps& steps) {
    Tally tally;
    Groups groups(tally);
    std::u16string buffer;
    sleeve::LabelBytes label;
    auto count = [&](const exchange::TextRef& t) {
        if (t.encoded) {
            const std::string_view bytes = std::string_view(selection.bytes).substr(t.begin, t.size);
            std::optional<int64_t> number;
            if (sleeve::ReadDrawnLabelBytes(bytes, label)) {
                groups.Add(label);
                return;
            }
            // ASCII alone holds no φ: a sleeve number or no label.
            if (sleeve::ReadSleeveNumberBytes(bytes, number) && number) {
                groups.AddNumber();
                return;
            }
        }
        selection.Text(t, buffer);
        groups.Add(buffer);
    };
    // The selection holds its texts in one of the two.
    const size_t n = selection.TextCount();
    for (size_t i = 0; i < n; ++i) {
        if (steps && i % text::kItemsPerStep == 0) steps(static_cast<double>(i) / static_cast<double>(n));
        count(i < selection.refs.size() ? selection.refs[i] : selection.texts[i - selection.refs.size()]);
    }
    groups.Finish();
    return tally;
}

}  // namespace brenvik::tally
