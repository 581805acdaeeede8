// A tree of boxes built once by halving, searched from the root with the more promising half first.
#include "sleeve_list/neighbours.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brenvik::sleeve_list {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Items a leaf holds at most: few enough to compare one by one. The boxes' leaves hold more, as
// each box is passed by on its bounds alone and a million labels need fewer nodes.
constexpr size_t kLeafItems = 16, kLeafBoxes = 32;

// A bound is taken a little short of itself, so that rounding in it can never hide a nearer
// item: the exact comparisons are those on the items themselves.
constexpr double kShort = 1 - 1e-9;

template <size_t Dims>
struct Node {
    double low[Dims], high[Dims];  // around every item below it
    double widest = 0;             // the widest sleeve below it
    // In 32 bits, as a floor's million sleeves make some hundred thousand nodes.
    uint32_t lowest = 0;           // the first of its items in the caller's order
    uint32_t begin = 0, end = 0;   // its items
    uint32_t first_child = 0;      // the second follows it; 0 for a leaf
};

// Puts the key of the middle's place by its centre on `side` there, the lower ones before it: the
// side known when the comparison is compiled.
template <size_t Dims, size_t Side, typename Of, typename Iterator>
void SplitAt(size_t side, Iterator begin, Iterator middle, Iterator end) {
    if constexpr (Side < Dims) {
        if (side != Side) return SplitAt<Dims, Side + 1, Of>(side, begin, middle, end);
        std::nth_element(begin, middle, end,
                         [](const auto& a, const auto& b) { return Of::Centre(a, Side) < Of::Centre(b, Side); });
    }
}

// A key's centre along a side.
struct KeyOf {
    template <typename Key>
    static double Centre(const Key& k, size_t d) { return k.centre[d]; }
};

// Puts items[order[k].at] at k for every k, in place, so that the items are never held twice;
// `order` is used up.
template <typename Item, typename Key>
void PermuteInPlace(std::vector<Item>& items, std::vector<Key>& order) {
    constexpr uint32_t kDone = std::numeric_limits<uint32_t>::max();
    for (size_t first = 0; first < order.size(); ++first) {
        if (order[first].at == kDone) continue;
        if (order[first].at == first) {
            order[first].at = kDone;
            continue;
        }
        Item held = std::move(items[first]);
        size_t at = first;
        while (order[at].at != first) {
            const size_t from = order[at].at;
            items[at] = std::move(items[from]);
            order[at].at = kDone;
            at = from;
        }
        items[at] = std::move(held);
        order[at].at = kDone;
    }
}

// Orders `items` into the tree's order and gives its nodes, the root first: each node holding
// more than a leaf splits its items in two halves at the median of the side along which their
// centres spread widest (of the first SplitDims), so every layout of items gives a tree of about
// log₂ n levels. The halving moves only the centres and the items' places; the items are moved
// once at the end, in place, and the nodes' boxes are made from the leaves up. `Of` reads an
// item: its Low, High and Centre along a side, its Widest and its Index.
template <size_t Dims, size_t SplitDims, size_t LeafItems, typename Of, typename Item>
std::vector<Node<Dims>> BuildTree(std::vector<Item>& items, const Of& of = Of{}) {
    std::vector<Node<Dims>> nodes;
    if (items.empty()) return nodes;
    // Items little larger than a key (the sleeves') are split themselves, so that no keys are
    // held beside them; else keys of their centres and places are, and the items moved once at
    // the end.
    struct Key {
        double centre[SplitDims];
        uint32_t at;
    };
    std::vector<Key> keys;
    if constexpr (!Of::kSplitItems) {
        keys.resize(items.size());
        for (size_t i = 0; i < items.size(); ++i) {
            for (size_t d = 0; d < SplitDims; ++d) keys[i].centre[d] = Of::Centre(items[i], d);
            keys[i].at = static_cast<uint32_t>(i);
        }
    }
    auto centre = [&](size_t i, size_t d) {
        if constexpr (Of::kSplitItems)
            return Of::Centre(items[i], d);
        else
            return keys[i].centre[d];
    };
    if (items.size() > std::numeric_limits<uint32_t>::max()) throw std::length_error("items");
    nodes.reserve(4 * (items.size() / LeafItems + 1));
    nodes.push_back({});
    nodes[0].end = static_cast<uint32_t>(items.size());
    for (size_t k = 0; k < nodes.size(); ++k) {
        const size_t begin = nodes[k].begin, end = nodes[k].end;
        if (end - begin <= LeafItems) continue;
        double low[SplitDims], high[SplitDims];
        for (size_t d = 0; d < SplitDims; ++d) low[d] = kInfinity, high[d] = -kInfinity;
        for (size_t i = begin; i < end; ++i) {
            for (size_t d = 0; d < SplitDims; ++d) {
                low[d] = std::min(low[d], centre(i, d));
                high[d] = std::max(high[d], centre(i, d));
            }
        }
        size_t side = 0;
        for (size_t d = 1; d < SplitDims; ++d)
            if (high[d] - low[d] > high[side] - low[side]) side = d;
        const size_t middle = begin + (end - begin) / 2;
        if constexpr (Of::kSplitItems)
            SplitAt<SplitDims, 0, Of>(side, items.begin() + static_cast<std::ptrdiff_t>(begin),
                                      items.begin() + static_cast<std::ptrdiff_t>(middle),
                                      items.begin() + static_cast<std::ptrdiff_t>(end));
        else
            SplitAt<SplitDims, 0, KeyOf>(side, keys.begin() + static_cast<std::ptrdiff_t>(begin),
                                         keys.begin() + static_cast<std::ptrdiff_t>(middle),
                                         keys.begin() + static_cast<std::ptrdiff_t>(end));
        nodes[k].first_child = static_cast<uint32_t>(nodes.size());
        Node<Dims> half;
        half.begin = static_cast<uint32_t>(begin);
        half.end = static_cast<uint32_t>(middle);
        nodes.push_back(half);
        half.begin = static_cast<uint32_t>(middle);
        half.end = static_cast<uint32_t>(end);
        nodes.push_back(half);
    }
    if constexpr (!Of::kSplitItems) {
        PermuteInPlace(items, keys);
        std::vector<Key>().swap(keys);  // not "= {}", which would keep its room
    }
    // The halves follow their node: from the last node back, each node's halves are done.
    for (size_t k = nodes.size(); k-- > 0;) {
        Node<Dims>& node = nodes[k];
        for (size_t d = 0; d < Dims; ++d) node.low[d] = kInfinity, node.high[d] = -kInfinity;
        node.widest = 0;
        node.lowest = std::numeric_limits<uint32_t>::max();
        if (node.first_child == 0) {
            for (size_t i = node.begin; i < node.end; ++i) {
                const Item& item = items[i];
                for (size_t d = 0; d < Dims; ++d) {
                    node.low[d] = std::min(node.low[d], of.Low(item, d));
                    node.high[d] = std::max(node.high[d], of.High(item, d));
                }
                node.widest = std::max(node.widest, of.Widest(item));
                node.lowest = std::min(node.lowest, static_cast<uint32_t>(of.Index(item)));
            }
            continue;
        }
        for (const Node<Dims>& half : {nodes[node.first_child], nodes[node.first_child + 1]}) {
            for (size_t d = 0; d < Dims; ++d) {
                node.low[d] = std::min(node.low[d], half.low[d]);
                node.high[d] = std::max(node.high[d], half.high[d]);
            }
            node.widest = std::max(node.widest, half.widest);
            node.lowest = std::min(node.lowest, half.lowest);
        }
    }
    return nodes;
}

// The distance from a point to a node's box, in as many dimensions as the box has.
template <size_t Dims>
inline double Distance(const double (&at)[Dims], const Node<Dims>& node) {
    double squared = 0;
    for (size_t d = 0; d < Dims; ++d) {
        const double off = std::max(std::max(node.low[d] - at[d], at[d] - node.high[d]), 0.0);
        squared += off * off;
    }
    return std::sqrt(squared);
}

struct SleeveItem {
    double at[3];  // x, y, centre height
    double diameter;
    uint32_t index;
};
struct SleeveOf {
    static constexpr bool kSplitItems = true;  // 40 bytes, a key 32
    static double Low(const SleeveItem& s, size_t d) { return s.at[d]; }
    static double High(const SleeveItem& s, size_t d) { return s.at[d]; }
    static double Centre(const SleeveItem& s, size_t d) { return s.at[d]; }
    static double Widest(const SleeveItem& s) { return s.diameter; }
    static size_t Index(const SleeveItem& s) { return s.index; }
};

}  // namespace

std::vector<Neighbour> FindNeighbours(std::span<const SleeveAt> sleeves) {
    std::vector<Neighbour> found(sleeves.size());
    FindNeighbours(
        sleeves.size(), [&](size_t i) { return sleeves[i]; }, [&](size_t i, const Neighbour& n) { found[i] = n; });
    return found;
}

void FindNeighbours(size_t count, const std::function<SleeveAt(size_t)>& sleeve,
                    const std::function<void(size_t, const Neighbour&)>& found) {
    std::vector<SleeveItem> items(count);
    for (size_t i = 0; i < count; ++i) {
        const SleeveAt at = sleeve(i);
        items[i] = {{at.x, at.y, at.height}, at.diameter, static_cast<uint32_t>(i)};
    }
    const std::vector<Node<3>> nodes = BuildTree<3, 3, kLeafItems, SleeveOf>(items);

    // No sleeve of a node can come nearer than its box allows with its widest diameter.
    auto bound = [&](const SleeveItem& s, const Node<3>& node) {
        return Distance(s.at, node) / (1.5 * (s.diameter + node.widest)) * kShort;
    };
    struct Pending {
        size_t node;
        double bound;
    };
    std::vector<Pending> pending;
    // Leaf by leaf, each sleeve's search starting from the sleeves beside it: the best ratio among
    // them bounds the rest, and a sleeve's search reads what the one before it read.
    for (size_t leaf = 0; leaf < nodes.size(); ++leaf) {
        if (nodes[leaf].first_child != 0) continue;
        for (size_t i = nodes[leaf].begin; i < nodes[leaf].end; ++i) {
            const SleeveItem& s = items[i];
            double best = kInfinity;
            Neighbour n;
            auto compare = [&](const Node<3>& node) {
                for (size_t j = node.begin; j < node.end; ++j) {
                    const SleeveItem& o = items[j];
                    if (j == i) continue;
                    const double dx = s.at[0] - o.at[0], dy = s.at[1] - o.at[1], dh = s.at[2] - o.at[2];
                    const double d = CentreDistance(dx, dy, dh);
                    const double r = RequiredSpacing(s.diameter, o.diameter);
                    const double ratio = d / r;
                    if (ratio < best || (ratio == best && o.index < n.row)) {
                        best = ratio;
                        n = {o.index, d, r};
                    }
                }
            };
            // A node can give a better neighbour only below the best ratio, or at it with an
            // earlier sleeve: on one point every ratio is 0 and the first sleeve ends the search.
            auto promising = [&](const Node<3>& node, double b) {
                return b < best || (b == best && node.lowest < n.row);
            };
            compare(nodes[leaf]);
            pending.assign(1, {0, 0});
            while (!pending.empty()) {
                const Pending p = pending.back();
                pending.pop_back();
                const Node<3>& node = nodes[p.node];
                if (p.node == leaf || !promising(node, p.bound)) continue;
                if (node.first_child == 0) {
                    compare(node);
                    continue;
                }
                // The more promising half is searched first, so it is pushed last.
                const size_t a = node.first_child, b = a + 1;
                const double bound_a = bound(s, nodes[a]), bound_b = bound(s, nodes[b]);
                const bool a_first = bound_a < bound_b || (bound_a == bound_b && nodes[a].lowest < nodes[b].lowest);
                const Pending first{a_first ? a : b, a_first ? bound_a : bound_b};
                const Pending second{a_first ? b : a, a_first ? bound_b : bound_a};
                if (promising(nodes[second.node], second.bound)) pending.push_back(second);
                if (promising(nodes[first.node], first.bound)) pending.push_back(first);
            }
            found(s.index, n);
        }
    }
}

double Distance(const PlanBox& a, const PlanBox& b) {
    const double dx = std::max({a.left - b.right, 0.0, b.left - a.right});
    const double dy = std::max({a.bottom - b.top, 0.0, b.bottom - a.top});
    return std::sqrt(dx * dx + dy * dy);
}

namespace {

// An entry in the tree as it is built: halved along x and y by the middle of its box, its start
// point two sides more.
struct EntryOf {
    using Entry = PlanBoxIndex::Entry;
    static constexpr bool kSplitItems = true;  // 24 bytes, as a key
    const std::function<exchange::PlanPoint(size_t)>& start_of;
    double Start(const Entry& e, size_t d) const {
        const exchange::PlanPoint p = start_of(e.index);
        return d == 2 ? p.x : p.y;
    }
    double Low(const Entry& e, size_t d) const { return d == 0 ? e.left : d == 1 ? e.bottom : Start(e, d); }
    double High(const Entry& e, size_t d) const { return d == 0 ? e.right : d == 1 ? e.top : Start(e, d); }
    // Along x and y alone.
    static double Centre(const Entry& e, size_t d) {
        const double c = d == 0 ? double{e.left} + e.right : double{e.bottom} + e.top;  // twice the middle: the same order
        return std::isnan(c) ? 0 : c;  // a box from -∞ to ∞: any place will do, its bounds tell the rest
    }
    static double Widest(const Entry& e) { return e.reach; }
    static size_t Index(const Entry& e) { return e.index; }
};

bool NoBounds(const PlanBoxIndex::Entry& e, exchange::PlanPoint start) {
    return std::isnan(double{e.left} + e.bottom + e.right + e.top + start.x + start.y);
}

// Boxes of other bounds, start or reach are never alike: only the others are asked about.
bool SameEntry(const PlanBoxIndex::Entry& a, const PlanBoxIndex::Entry& b,
               const std::function<exchange::PlanPoint(size_t)>& start_of, const std::function<bool(size_t, size_t)>& alike) {
    auto bits = [](float v) { return std::bit_cast<uint32_t>(v); };
    if (!(bits(a.left) == bits(b.left) && bits(a.bottom) == bits(b.bottom) && bits(a.right) == bits(b.right) &&
          bits(a.top) == bits(b.top) && bits(a.reach) == bits(b.reach) && a.exact == b.exact))
        return false;
    const exchange::PlanPoint p = start_of(a.index), q = start_of(b.index);
    return bits(p.x) == bits(q.x) && bits(p.y) == bits(q.y) && alike(a.index, b.index);
}

std::vector<PlanBoxIndex::Entry> EntriesOf(std::span<const PlanBox> boxes) {
    std::vector<PlanBoxIndex::Entry> entries(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i)
        entries[i] = PlanBoxIndex::Entry::Of(boxes[i], 0, i, true);
    return entries;
}

}  // namespace

PlanBoxIndex::PlanBoxIndex(std::span<const PlanBox> boxes)
    : PlanBoxIndex(EntriesOf(boxes), [&](size_t i) { return exchange::PlanPoint{boxes[i].left, boxes[i].bottom}; }) {}

PlanBoxIndex::PlanBoxIndex(std::vector<Entry> entries, const std::function<exchange::PlanPoint(size_t)>& start_of,
                           const std::function<bool(size_t, size_t)>& alike) {
    // The boxes without bounds aside, the others in their order.
    auto loose = [&](const Entry& e) { return NoBounds(e, start_of(e.index)); };
    for (const Entry& e : entries)
        if (loose(e)) loose_.push_back(e);
    if (!loose_.empty()) entries.erase(std::remove_if(entries.begin(), entries.end(), loose), entries.end());
    entries_ = std::move(entries);
    const std::vector<brenvik::sleeve_list::Node<4>> nodes = BuildTree<4, 2, kLeafBoxes>(entries_, EntryOf{start_of});
    nodes_.resize(nodes.size());
    // The halves follow their node: from the last node back, each node's halves are known.
    for (size_t k = nodes.size(); k-- > 0;) {
        const brenvik::sleeve_list::Node<4>& from = nodes[k];
        Node& node = nodes_[k];
        node.region = {{from.low[0], from.low[1], from.high[0], from.high[1]},
                       {from.low[2], from.low[3], from.high[2], from.high[3]},
                       from.widest,
                       from.lowest,
                       true};
        node.begin = static_cast<uint32_t>(from.begin);
        node.end = static_cast<uint32_t>(from.end);
        node.first_child = static_cast<uint32_t>(from.first_child);
        if (from.first_child == 0) {
            for (uint32_t i = node.begin; i < node.end; ++i) {
                if (entries_[i].index == from.lowest) node.first_at = i;
                node.region.exact = node.region.exact && entries_[i].exact;
            }
            node.alike = static_cast<bool>(alike);
            for (uint32_t i = node.begin; i < node.end && node.alike; ++i)
                node.alike = i == node.first_at || SameEntry(entries_[node.first_at], entries_[i], start_of, alike);
        } else {
            const Node& a = nodes_[from.first_child];
            const Node& b = nodes_[from.first_child + 1];
            node.first_at = a.region.first < b.region.first ? a.first_at : b.first_at;
            node.region.exact = a.region.exact && b.region.exact;
            node.alike = a.alike && b.alike && SameEntry(entries_[a.first_at], entries_[b.first_at], start_of, alike);
        }
    }
}

namespace {

// A float at most v, and one at least v: the nearest where v is one; NaN stays NaN.
float Down(double v) {
    if (v > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (v < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::infinity();
    const auto f = static_cast<float>(v);
    return f > v ? std::nextafter(f, -std::numeric_limits<float>::infinity()) : f;
}
float Up(double v) { return -Down(-v); }

}  // namespace

static_assert(sizeof(PlanBoxIndex::Entry) == 24);

PlanBoxIndex::Entry PlanBoxIndex::Entry::Of(const PlanBox& bounds, double reach, size_t index, bool exact) {
    if (index >= (size_t{1} << 31)) throw std::length_error("boxes");
    Entry e;
    e.left = Down(bounds.left);
    e.bottom = Down(bounds.bottom);
    e.right = Up(bounds.right);
    e.top = Up(bounds.top);
    e.reach = Up(reach);
    e.index = static_cast<uint32_t>(index) & 0x7FFFFFFF;
    e.exact = exact ? 1 : 0;
    return e;
}

PlanBoxIndex::PlanBoxIndex(PlanBoxIndex&&) noexcept = default;
PlanBoxIndex& PlanBoxIndex::operator=(PlanBoxIndex&&) noexcept = default;
PlanBoxIndex::~PlanBoxIndex() = default;

void PlanBoxIndex::Within(std::span<const PlanBox> boxes, const PlanBox& box, double limit,
                          std::vector<size_t>& found) const {
    found.clear();
    Search([&](const Region& r) { return Distance(box, r.boxes) * kShort > limit ? kNever : Promise{}; },
           [&](const Entry& e) {
               if (Distance(box, boxes[e.index]) <= limit) found.push_back(e.index);
               return true;
           });
    std::sort(found.begin(), found.end());
}

}  // namespace brenvik::sleeve_list
