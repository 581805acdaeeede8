// Text boxes in a grid of square cells, so that what stands near a box is found without measuring
// every other box: the labels near a sleeve number, the texts near a place for a new one.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "exchange/drawn.h"

namespace brenvik::sleeve_list {

class BoxSearch {
public:
    // Box i is found by a search that comes within reach[i] of it (0 when `reach` is shorter).
    // About one box to a cell; a box far from the others or wider than many cells costs the search
    // of others nothing.
    BoxSearch(std::vector<exchange::TextBox> boxes, const std::vector<double>& reach);

    size_t Size() const { return boxes_.size(); }
    const exchange::TextBox& Box(size_t i) const { return boxes_[i]; }
    double Reach(size_t i) const { return reach_[i]; }
    // Adds a box after those given at the start, found from now on; its index is the size before.
    void Add(const exchange::TextBox& box, double reach = 0);
    // Forgets the boxes added after the first `size` (not those given at the start).
    void Truncate(size_t size);

    // Calls visit(i, distance) once for every box i whose distance from `box` is at most
    // radius + Reach(i), until visit returns false.
    template <typename Visit>
    void Near(const exchange::TextBox& box, double radius, Visit&& visit) const;

private:
    struct Cells {
        size_t first_column, last_column, first_row, last_row;
        size_t Count() const { return (last_column - first_column + 1) * (last_row - first_row + 1); }
    };
    // A box in a cell, with what tells whether a search looks at it there: its bounds widened by
    // its reach, and the first cell it takes. A box in several cells is looked at in the first of
    // them that the search covers, so that it is found once.
    struct Slot {
        exchange::PlanBounds bounds;
        uint32_t box;
        uint32_t column, row;
    };
    struct Added {
        Slot slot;
        uint32_t next;  // the cell's next added box, or kEnd
        uint32_t cell;
    };
    static constexpr uint32_t kEnd = UINT32_MAX;
    // Wider than this many cells, a box is looked at by every search instead.
    static constexpr size_t kWideCells = 64;

    Cells CellsOf(const exchange::PlanBounds& b, double widen) const;
    Slot SlotOf(size_t i) const;
    // Visits the slot when the search (bounds `b`, cells `q`) covers it first in cell (c, r).
    template <typename Visit>
    bool Look(const Slot& s, const exchange::TextBox& box, const exchange::PlanBounds& b, double radius, const Cells& q,
              size_t c, size_t r, Visit& visit) const;

    std::vector<exchange::TextBox> boxes_;
    std::vector<double> reach_;
    size_t given_ = 0;
    double left_ = 0, bottom_ = 0, cell_ = 1;
    size_t columns_ = 1, rows_ = 1;
    std::vector<uint32_t> starts_;  // the given boxes of cell c are slots_[starts_[c]] up to slots_[starts_[c + 1]]
    std::vector<Slot> slots_;
    std::vector<uint32_t> added_heads_;  // per cell once a box is added: its last added box, or kEnd
    std::vector<Added> added_;
    std::vector<Slot> wide_;
};

template <typename Visit>
bool BoxSearch::Look(const Slot& s, const exchange::TextBox& box, const exchange::PlanBounds& b, double radius,
                     const Cells& q, size_t c, size_t r, Visit& visit) const {
    if (std::max<size_t>(s.column, q.first_column) != c || std::max<size_t>(s.row, q.first_row) != r) return true;
    const exchange::PlanBounds& o = s.bounds;
    if (o.left > b.right + radius || b.left > o.right + radius || o.bottom > b.top + radius || b.bottom > o.top + radius)
        return true;
    const double d = exchange::Distance(box, boxes_[s.box]);
    if (!(d <= radius + reach_[s.box])) return true;
    return visit(static_cast<size_t>(s.box), d);
}

template <typename Visit>
void BoxSearch::Near(const exchange::TextBox& box, double radius, Visit&& visit) const {
    const exchange::PlanBounds b = box.Bounds();
    for (const Slot& s : wide_) {
        const Cells all{s.column, s.column, s.row, s.row};
        if (!Look(s, box, b, radius, all, s.column, s.row, visit)) return;
    }
    const Cells q = CellsOf(b, radius);
    for (size_t r = q.first_row; r <= q.last_row; ++r) {
        for (size_t c = q.first_column; c <= q.last_column; ++c) {
            const size_t cell = r * columns_ + c;
            for (uint32_t i = starts_[cell]; i < starts_[cell + 1]; ++i)
                if (!Look(slots_[i], box, b, radius, q, c, r, visit)) return;
            if (added_heads_.empty()) continue;
            for (uint32_t e = added_heads_[cell]; e != kEnd; e = added_[e].next)
                if (!Look(added_[e].slot, box, b, radius, q, c, r, visit)) return;
        }
    }
}

}  // namespace brenvik::sleeve_list
