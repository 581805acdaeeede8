// A tree of boxes built once by halving, searched from the root with the more promising half first.
#include "sleeve_list/neighbours.h"

#include <algorithm>
#include <cmath>

namespace brenvik::sleeve_list {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Items a leaf holds at most: few enough to compare one by one.
constexpr size_t kLeafItems = 16;

// A bound is taken a little short of itself, so that rounding in it can never hide a nearer
// item: the exact comparisons are those on the items themselves.
constexpr double kShort = 1 - 1e-9;

template <size_t Dims>
struct Node {
    double low[Dims], high[Dims];  // around every item below it
    double widest = 0;             // the widest sleeve below it
    size_t lowest = 0;             // the first of its items in the caller's order
    size_t begin = 0, end = 0;     // its items
    size_t first_child = 0;        // the second follows it; 0 for a leaf
};

// Orders `items` into the tree's order and gives its nodes, the root first: each node holding
// more than a leaf splits its items in two halves at the median of its widest side, so every
// layout of items gives a tree of about log₂ n levels.
template <size_t Dims, typename Item>
std::vector<Node<Dims>> BuildTree(std::vector<Item>& items) {
    std::vector<Node<Dims>> nodes;
    if (items.empty()) return nodes;
    nodes.reserve(4 * (items.size() / kLeafItems + 1));
    nodes.push_back({});
    nodes[0].end = items.size();
    for (size_t k = 0; k < nodes.size(); ++k) {
        Node<Dims> node = nodes[k];
        for (size_t d = 0; d < Dims; ++d) node.low[d] = kInfinity, node.high[d] = -kInfinity;
        node.lowest = std::numeric_limits<size_t>::max();
        for (size_t i = node.begin; i < node.end; ++i) {
            const Item& item = items[i];
            for (size_t d = 0; d < Dims; ++d) {
                node.low[d] = std::min(node.low[d], item.Low(d));
                node.high[d] = std::max(node.high[d], item.High(d));
            }
            node.widest = std::max(node.widest, item.Widest());
            node.lowest = std::min(node.lowest, item.index);
        }
        if (node.end - node.begin > kLeafItems) {
            size_t side = 0;
            for (size_t d = 1; d < Dims; ++d)
                if (node.high[d] - node.low[d] > node.high[side] - node.low[side]) side = d;
            const size_t middle = node.begin + (node.end - node.begin) / 2;
            std::nth_element(items.begin() + static_cast<std::ptrdiff_t>(node.begin),
                             items.begin() + static_cast<std::ptrdiff_t>(middle),
                             items.begin() + static_cast<std::ptrdiff_t>(node.end),
                             [side](const Item& a, const Item& b) { return a.Centre(side) < b.Centre(side); });
            node.first_child = nodes.size();
            Node<Dims> half;
            half.begin = node.begin;
            half.end = middle;
            nodes.push_back(half);
            half.begin = middle;
            half.end = node.end;
            nodes.push_back(half);
        }
        nodes[k] = node;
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
    size_t index;
    double Low(size_t d) const { return at[d]; }
    double High(size_t d) const { return at[d]; }
    double Centre(size_t d) const { return at[d]; }
    double Widest() const { return diameter; }
};

}  // namespace

std::vector<Neighbour> FindNeighbours(std::span<const SleeveAt> sleeves) {
    std::vector<Neighbour> found(sleeves.size());
    std::vector<SleeveItem> items(sleeves.size());
    for (size_t i = 0; i < sleeves.size(); ++i)
        items[i] = {{sleeves[i].x, sleeves[i].y, sleeves[i].height}, sleeves[i].diameter, i};
    const std::vector<Node<3>> nodes = BuildTree<3>(items);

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
            Neighbour& n = found[s.index];
            auto compare = [&](const Node<3>& node) {
                for (size_t j = node.begin; j < node.end; ++j) {
                    const SleeveItem& o = items[j];
                    if (j == i) continue;
                    const double dx = s.at[0] - o.at[0], dy = s.at[1] - o.at[1], dh = s.at[2] - o.at[2];
                    const double d = std::sqrt(dx * dx + dy * dy + dh * dh);
                    const double r = 1.5 * (s.diameter + o.diameter);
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
        }
    }
    return found;
}

double Distance(const PlanBox& a, const PlanBox& b) {
    const double dx = std::max({a.left - b.right, 0.0, b.left - a.right});
    const double dy = std::max({a.bottom - b.top, 0.0, b.bottom - a.top});
    return std::sqrt(dx * dx + dy * dy);
}

struct PlanBoxIndex::Item {
    PlanBox box;
    size_t index;
    double Low(size_t d) const { return d == 0 ? box.left : box.bottom; }
    double High(size_t d) const { return d == 0 ? box.right : box.top; }
    double Centre(size_t d) const { return (Low(d) + High(d)) / 2; }
    double Widest() const { return 0; }
};

struct PlanBoxIndex::Node : brenvik::sleeve_list::Node<2> {};

PlanBoxIndex::PlanBoxIndex(std::span<const PlanBox> boxes) {
    items_.resize(boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) items_[i] = {boxes[i], i};
    for (const brenvik::sleeve_list::Node<2>& node : BuildTree<2>(items_)) nodes_.push_back({node});
}

PlanBoxIndex::PlanBoxIndex(PlanBoxIndex&&) noexcept = default;
PlanBoxIndex& PlanBoxIndex::operator=(PlanBoxIndex&&) noexcept = default;
PlanBoxIndex::~PlanBoxIndex() = default;

void PlanBoxIndex::Within(const PlanBox& box, double limit, std::vector<size_t>& found) const {
    found.clear();
    if (nodes_.empty()) return;
    std::vector<size_t> pending = {0};
    while (!pending.empty()) {
        const Node& node = nodes_[pending.back()];
        pending.pop_back();
        const PlanBox around{node.low[0], node.low[1], node.high[0], node.high[1]};
        if (Distance(box, around) * kShort > limit) continue;
        if (node.first_child != 0) {
            pending.push_back(node.first_child);
            pending.push_back(node.first_child + 1);
            continue;
        }
        for (size_t i = node.begin; i < node.end; ++i)
            if (Distance(box, items_[i].box) <= limit) found.push_back(items_[i].index);
    }
    std::sort(found.begin(), found.end());
}

}  // namespace brenvik::sleeve_list
