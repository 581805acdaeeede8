// Text boxes in a grid of square cells, so that what stands near a box is found without measuring
// every other box: the labels near a sleeve number, the texts near a place for a new one.
#pragma once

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
    // Forgets the boxes added after the first `size`.
    void Truncate(size_t size);

    // Calls visit(i, distance) once for every box i whose distance from `box` is at most
    // radius + Reach(i).
    template <typename Visit>
    void Near(const exchange::TextBox& box, double radius, Visit&& visit);

private:
    struct Entry {
        uint32_t box;
        uint32_t next;  // the cell's next entry, or kEnd
        uint32_t cell;
    };
    static constexpr uint32_t kEnd = UINT32_MAX;
    // Wider than this many cells, a box is looked at by every search instead.
    static constexpr size_t kWideCells = 64;

    struct Cells {
        size_t first_column, last_column, first_row, last_row;
        size_t Count() const { return (last_column - first_column + 1) * (last_row - first_row + 1); }
    };
    Cells CellsOf(const exchange::PlanBounds& b, double widen) const;
    void Register(size_t i);
    bool Marked(size_t i);

    std::vector<exchange::TextBox> boxes_;
    std::vector<double> reach_;
    std::vector<exchange::PlanBounds> bounds_;  // each box's bounds, widened by its reach
    double left_ = 0, bottom_ = 0, cell_ = 1;
    size_t columns_ = 1, rows_ = 1;
    std::vector<uint32_t> heads_;  // per cell, its last entry or kEnd
    std::vector<Entry> entries_;
    std::vector<uint32_t> wide_;
    std::vector<uint32_t> seen_;  // per box, the search that last visited it
    uint32_t search_ = 0;
};

template <typename Visit>
void BoxSearch::Near(const exchange::TextBox& box, double radius, Visit&& visit) {
    if (++search_ == 0) {
        std::fill(seen_.begin(), seen_.end(), 0);
        search_ = 1;
    }
    const exchange::PlanBounds b = box.Bounds();
    auto look = [&](uint32_t i) {
        if (Marked(i)) return;
        const exchange::PlanBounds& o = bounds_[i];
        if (o.left > b.right + radius || b.left > o.right + radius || o.bottom > b.top + radius || b.bottom > o.top + radius)
            return;
        const double d = exchange::Distance(box, boxes_[i]);
        if (d <= radius + reach_[i]) visit(static_cast<size_t>(i), d);
    };
    for (uint32_t i : wide_) look(i);
    const Cells cells = CellsOf(b, radius);
    for (size_t r = cells.first_row; r <= cells.last_row; ++r)
        for (size_t c = cells.first_column; c <= cells.last_column; ++c)
            for (uint32_t e = heads_[r * columns_ + c]; e != kEnd; e = entries_[e].next) look(entries_[e].box);
}

}  // namespace brenvik::sleeve_list
