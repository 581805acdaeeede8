// Grouping and ordering the labels of a selection.
#include "tally/tally.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <optional>
#include <string_view>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "sleeve/drawn_label.h"
#include "sleeve/standard_lists.h"
#include "text/codepage.h"
#include "text/number.h"
#include "text/words.h"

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

}  // namespace

// The groups as their texts give them, one text at a time.
class LabelCounter::Groups {
public:
    Groups() = default;
    Groups(const Groups&) = delete;  // it points into itself
    Groups& operator=(const Groups&) = delete;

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

    // A text as the host wrote it: a label or a sleeve number read from its bytes where they allow
    // it, else its characters decide.
    void Add(std::string_view bytes) {
        Seen* seen = nullptr;
        Words words{};
        if (bytes.size() <= kSeenBytes) {
            words = WordsOf(bytes.data(), bytes.size());
            // Most often the text before it again.
            seen = last_->size == bytes.size() && Same(last_->words, words) ? last_ : &seen_[PlaceOf(words, bytes.size())];
            last_ = seen;
        }
        if (seen && seen->size == bytes.size() && Same(seen->words, words)) {
            if (seen->count) {
                ++*seen->count;
                ++tally_.counted;
                return;
            }
            if (seen->not_label < tally_.not_labels.size()) {
                std::u16string again = tally_.not_labels[seen->not_label];
                tally_.not_labels.push_back(std::move(again));
                return;
            }
        }
        if (sleeve::ReadDrawnLabelBytes(bytes, label_)) {
            int64_t* const count = Add(label_);
            if (seen) *seen = {words, bytes.size(), count, kNone};
            return;
        }
        std::optional<int64_t> number;
        // ASCII alone holds no φ: a sleeve number or no label.
        if (sleeve::ReadSleeveNumberBytes(bytes, number) && number) {
            ++tally_.numbers;
            return;
        }
        text::FromCp932(bytes, buffer_);
        const size_t not_labels = tally_.not_labels.size();
        Add(buffer_);
        if (seen && tally_.not_labels.size() > not_labels) *seen = {words, bytes.size(), nullptr, not_labels};
    }

    // The rows in their order.
    Tally Finish() {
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
        return std::move(tally_);
    }

private:
    // A label read from its bytes: grouped on them, so that its characters and numbers are made
    // once a group, and groups of other bytes with the same characters and numbers join them.
    // Where the group's count stands: it stays there as groups are added.
    int64_t* Add(const sleeve::LabelBytes& label) {
        key_.assign(label.diameter);
        key_.push_back('\0');  // neither the digits nor the type hold one
        key_.append(label.length);
        key_.push_back('\0');
        key_.append(label.type);
        int64_t& count = by_bytes_[key_];
        ++count;
        ++tally_.counted;
        return &count;
    }

    // A floor's texts are a few labels and notes again and again: the texts met last that were
    // labels or no label, by their bytes, taken without being read again.
    static constexpr size_t kSeenWords = 6;
    static constexpr size_t kSeenBytes = 8 * kSeenWords;
    static constexpr size_t kNone = SIZE_MAX;
    // A text's bytes as words, zeros after them.
    struct Words {
        uint64_t w[kSeenWords];
    };
    struct Seen {
        Words words{};
        size_t size = SIZE_MAX;    // none while the place is free
        int64_t* count = nullptr;  // a label's group
        size_t not_label = kNone;  // else where the same text stands among the texts that are no label
    };

    // Spelt out word by word, so that the words stay in registers.
    static Words WordsOf(const char* p, size_t n) {
        auto at = [p, n](size_t from) -> uint64_t {
            uint64_t word = 0;
            if (from + 8 <= n)
                std::memcpy(&word, p + from, 8);
            else if (from < n)
                word = Tail(p, n);
            return word;
        };
        return {{at(0), at(8), at(16), at(24), at(32), at(40)}};
    }

    static size_t PlaceOf(const Words& words, size_t n) {
        auto mixed = [&words](size_t i, uint64_t odd) { return (words.w[i] ^ (words.w[i] >> 29)) * odd; };
        uint64_t hash = n ^ mixed(0, 0x9E3779B97F4A7C15u) ^ mixed(1, 0xC2B2AE3D27D4EB4Fu) ^ mixed(2, 0x165667B19E3779F9u) ^
                        mixed(3, 0xD6E8FEB86659FD93u) ^ mixed(4, 0xFF51AFD7ED558CCDu) ^ mixed(5, 0xC4CEB9FE1A85EC53u);
        hash *= 0x9E3779B97F4A7C15u;
        return static_cast<size_t>(hash >> (64 - kSeenPlacesLog2));
    }

    // The last n % 8 bytes of a text of n bytes as a word, zeros after them: loaded whole where the
    // text allows it, rather than byte by byte.
    static uint64_t Tail(const char* p, size_t n) {
        const size_t left = n % 8;
        if constexpr (std::endian::native != std::endian::little) return text::LoadWord(p + n - left, p + n);
        uint64_t word = 0;
        if (n >= 8) {
            std::memcpy(&word, p + n - 8, 8);
            return word >> (8 * (8 - left));
        }
        uint32_t low = 0, high = 0;
        if (n >= 4) {
            std::memcpy(&low, p, 4);
            std::memcpy(&high, p + n - 4, 4);
            return uint64_t{low} | uint64_t{high} << (8 * (n - 4));
        }
        for (size_t i = 0; i < n; ++i) word |= uint64_t{static_cast<unsigned char>(p[i])} << (8 * i);
        return word;
    }

    static bool Same(const Words& a, const Words& b) {
        return ((a.w[0] ^ b.w[0]) | (a.w[1] ^ b.w[1]) | (a.w[2] ^ b.w[2]) | (a.w[3] ^ b.w[3]) | (a.w[4] ^ b.w[4]) |
                (a.w[5] ^ b.w[5])) == 0;
    }

    Tally tally_;
    struct Group {
        Key key;
        int64_t count;
    };
    std::vector<Group> groups_;  // a text's label, or a group of bytes; the same key may come again
    std::unordered_map<std::string, int64_t> by_bytes_;
    std::string key_;
    sleeve::LabelBytes label_;
    std::u16string buffer_;
    static constexpr unsigned kSeenPlacesLog2 = 8;
    std::array<Seen, size_t{1} << kSeenPlacesLog2> seen_{};
    Seen* last_ = seen_.data();
};

LabelCounter::LabelCounter() : groups_(std::make_unique<Groups>()) {}
LabelCounter::~LabelCounter() = default;

void LabelCounter::Take(std::string_view bytes) { groups_->Add(bytes); }
void LabelCounter::Take(std::u16string_view characters) { groups_->Add(characters); }

Tally LabelCounter::Finish() {
    Tally tally = groups_->Finish();
    groups_ = std::make_unique<Groups>();
    return tally;
}

Tally CountLabels(std::span<const std::u16string> texts) {
    LabelCounter counter;
    for (const std::u16string& t : texts) counter.Take(std::u16string_view(t));
    return counter.Finish();
}

Tally CountLabels(const exchange::Selection& selection, const text::Steps& steps) {
    LabelCounter counter;
    std::u16string buffer;
    // The selection holds its texts in one of the two.
    const size_t n = selection.TextCount();
    for (size_t i = 0; i < n; ++i) {
        if (steps && i % text::kItemsPerStep == 0) steps(static_cast<double>(i) / static_cast<double>(n));
        const exchange::TextRef& t = i < selection.refs.size() ? selection.refs[i] : selection.texts[i - selection.refs.size()];
        if (t.encoded) {
            counter.Take(std::string_view(selection.bytes).substr(t.begin, t.size));
        } else {
            selection.Text(t, buffer);
            counter.Take(std::u16string_view(buffer));
        }
    }
    return counter.Finish();
}

}  // namespace brenvik::tally
