// Each sleeve's nearest other sleeve by the ratio of centre distance to required spacing, and the
// texts near a text, through trees of boxes that halve their items at every level: no layout of
// labels (all on one point, clusters far apart, one beam, a stray label, one enormous sleeve among
// small ones) makes a search compare every pair.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <vector>

#include "exchange/drawn.h"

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

// D and R of two sleeves whose centres stand (dx, dy, dh) apart, of those diameters: computed the
// same way wherever they are needed, so that what a row shows is what its search found.
inline double CentreDistance(double dx, double dy, double dh) { return std::sqrt(dx * dx + dy * dy + dh * dh); }
inline double RequiredSpacing(double a, double b) { return 1.5 * (a + b); }

// For each sleeve, the other with the smallest D / R; of several at one ratio the first in
// `sleeves`.
std::vector<Neighbour> FindNeighbours(std::span<const SleeveAt> sleeves);
// The same of `count` sleeves read through sleeve(i), each one's neighbour handed to found(i, …)
// once known: a floor's million sleeves are not held again, nor their neighbours.
void FindNeighbours(size_t count, const std::function<SleeveAt(size_t)>& sleeve,
                    const std::function<void(size_t, const Neighbour&)>& found);

// A rectangle along the drawing's axes: a text's box, or what it covers when turned.
struct PlanBox {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// The plan distance between two boxes: 0 where they overlap.
double Distance(const PlanBox& a, const PlanBox& b);

// Boxes found by their distance to another box, such as the labels near a sleeve number or the
// texts near the place of a new one. A box may carry a start point and a reach: how much farther
// than the others it may stand from what finds it.
class PlanBoxIndex {
public:
    // A box as the index holds it: its bounds and reach rounded outward to floats, all a search
    // needs to pass it by, in half the room (what decides is the caller's own box and reach); its
    // start point is the caller's, known by its index.
    struct Entry {
        float left = 0, bottom = 0, right = 0, top = 0;
        float reach = 0;             // 0 or more
        uint32_t index : 31 = 0;     // what the caller knows it by
        uint32_t exact : 1 = 0;      // the box is its bounds (an upright text's), not only within them

        // The reach must be 0 or more, finite; the index below 2³¹.
        static Entry Of(const PlanBox& bounds, double reach, size_t index, bool exact);
        PlanBox Box() const { return {left, bottom, right, top}; }
    };
    // What a search sees of a part of the tree before it goes in.
    struct Region {
        PlanBox boxes;   // around every box in it
        PlanBox starts;  // around their start points
        double reach;    // the widest reach in it
        size_t first;    // the lowest index in it
        bool exact;      // every box in it exact
    };

    // An index of no boxes.
    PlanBoxIndex() = default;
    // The boxes must be finite; each starts at its lower left corner, with no reach, its index its
    // place among them.
    explicit PlanBoxIndex(std::span<const PlanBox> boxes);
    // Each box starts at start_of(its index), within it (asked while the index is made). Boxes of
    // the same bounds, start and reach for which alike(i, j) holds of their indexes are the same
    // to the caller's searches that ask for the first of them alone (Alike::First). A box whose
    // bounds or start are not a number is seen by every search.
    PlanBoxIndex(std::vector<Entry> entries, const std::function<exchange::PlanPoint(size_t)>& start_of,
                 const std::function<bool(size_t, size_t)>& alike = nullptr);

    // Replaces `found` with the index of every box of `boxes`, those the index was made of, whose
    // distance to `box` is at most `limit`, in their order.
    void Within(std::span<const PlanBox> boxes, const PlanBox& box, double limit, std::vector<size_t>& found) const;

    // Whether no box of the region, or the entry's box, widened by its reach, comes within
    // `limit` of `box` along x or along y.
    static bool Apart(const Region& r, const PlanBox& box, double limit) {
        return Apart(r.boxes, r.reach, box, limit);
    }
    static bool Apart(const Entry& e, const PlanBox& box, double limit) { return Apart(e.Box(), e.reach, box, limit); }

    // Whether a search sees each of the boxes alike, or only the first.
    enum class Alike { Each, First };
    // How promising a part of the tree is to a search: the lower the sooner, by `first`, then by
    // `then`; a `first` of infinity is not gone into.
    struct Promise {
        double first = 0, then = 0;
        bool operator<(const Promise& o) const { return first < o.first || (first == o.first && then < o.then); }
        bool Kept() const { return first < std::numeric_limits<double>::infinity(); }
    };
    static constexpr Promise kNever{std::numeric_limits<double>::infinity(), 0};
    // Goes into each part of the tree whose look(region) (a Promise) is kept, the more promising
    // first, and asks again right before going in (the caller may know more by then); calls
    // visit(entry) for the boxes of each part it reaches, until visit returns false.
    template <typename Look, typename Visit>
    void Search(Look&& look, Visit&& visit, Alike alike = Alike::Each) const;

    PlanBoxIndex(PlanBoxIndex&&) noexcept;
    PlanBoxIndex& operator=(PlanBoxIndex&&) noexcept;
    ~PlanBoxIndex();

private:
    struct Node {
        Region region;
        uint32_t begin = 0, end = 0;  // its entries
        uint32_t first_child = 0;     // the second follows it; 0 for a leaf
        uint32_t first_at = 0;        // where its first box stands among the entries
        bool alike = false;           // all its boxes alike
    };
    static bool Apart(const PlanBox& o, double reach, const PlanBox& box, double limit) {
        // All four sides compared, without a branch on each: which boxes are apart is the data's.
        return (o.left - reach > box.right + limit) | (box.left > o.right + reach + limit) |
               (o.bottom - reach > box.top + limit) | (box.bottom > o.top + reach + limit);
    }

    // Visits the boxes of a node that a search goes into; false once visit returned false.
    template <typename Visit>
    bool VisitNode(const Node& node, Visit& visit, Alike alike) const;

    std::vector<Entry> entries_;  // in the tree's order
    std::vector<Node> nodes_;     // the root first
    std::vector<Entry> loose_;    // those without bounds
};

template <typename Visit>
bool PlanBoxIndex::VisitNode(const Node& node, Visit& visit, Alike alike) const {
    if (node.alike && alike == Alike::First) return visit(entries_[node.first_at]);
    for (uint32_t i = node.begin; i < node.end; ++i)
        if (!visit(entries_[i])) return false;
    return true;
}

template <typename Look, typename Visit>
void PlanBoxIndex::Search(Look&& look, Visit&& visit, Alike alike) const {
    for (const Entry& e : loose_)
        if (!visit(e)) return;
    if (nodes_.empty()) return;
    // Halving gives at most 64 levels; a node pushes its two halves in place of itself.
    uint32_t pending[2 * 64 + 2];
    size_t top = 0;
    pending[top++] = 0;
    while (top > 0) {
        const uint32_t at = pending[--top];
        const Node& node = nodes_[at];
        if (!look(node.region).Kept()) continue;
        if (node.first_child == 0 || (node.alike && alike == Alike::First)) {
            if (!VisitNode(node, visit, alike)) return;
            continue;
        }
        const uint32_t a = node.first_child, b = a + 1;
        const Promise look_a = look(nodes_[a].region), look_b = look(nodes_[b].region);
        // The lower is gone into first, so it is pushed last.
        const bool a_first = !(look_b < look_a);
        const uint32_t first = a_first ? a : b, second = a_first ? b : a;
        if ((a_first ? look_b : look_a).Kept()) pending[top++] = second;
        if ((a_first ? look_a : look_b).Kept()) pending[top++] = first;
    }
}

}  // namespace brenvik::sleeve_list
