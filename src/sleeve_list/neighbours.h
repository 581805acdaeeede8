// Each sleeve's nearest other sleeve by the ratio of centre distance to required spacing, and the
// texts near a text, through a tree of boxes that halves its items at every level: no layout of
// labels (all on one point, clusters far apart, one beam, a stray label, one enormous sleeve among
// small ones) makes a search compare every pair.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace brenvik::sleeve_list {

// What the neighbour search reads of a sleeve: its centre in plan, its centre height and diameter,
// all finite.
struct SleeveAt {
    double x = 0, y = 0;
    double height = 0;
    double diameter = 0;  // above 0
};

struct Neighbour {
    static constexpr size_t kNone = std::numeric_limits<size_t>::max();
    size_t row = kNone;   // the other sleeve; kNone for a sleeve alone
    double distance = 0;  // D: the centre distance, in plan and in height
    double required = 0;  // R: the spacing the pair needs, 1.5 × (dᵢ + dⱼ)
};

// For each sleeve, the other with the smallest D / R; of several at one ratio the first in
// `sleeves`.
std::vector<Neighbour> FindNeighbours(std::span<const SleeveAt> sleeves);

// A rectangle along the drawing's axes: a text's box, or what it covers when turned.
struct PlanBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// The plan distance between two boxes: 0 where they overlap.
double Distance(const PlanBox& a, const PlanBox& b);

// Boxes found by their distance to another box, such as the labels near a sleeve number.
class PlanBoxIndex {
public:
    // The boxes must be finite.
    explicit PlanBoxIndex(std::span<const PlanBox> boxes);

    // Replaces `found` with the index of every box whose distance to `box` is at most `limit`,
    // in the order of `boxes`.
    void Within(const PlanBox& box, double limit, std::vector<size_t>& found) const;

    PlanBoxIndex(PlanBoxIndex&&) noexcept;
    PlanBoxIndex& operator=(PlanBoxIndex&&) noexcept;
    ~PlanBoxIndex();

private:
    struct Item;
    struct Node;
    std::vector<Item> items_;  // in the tree's order
    std::vector<Node> nodes_;  // the root first
};

}  // namespace brenvik::sleeve_list
