// Start points in a grid of square cells, searched ring by ring around a point, so that finding a
// nearest label never compares every pair.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace brenvik::sleeve_list {

struct Point {
    double x = 0;
    double y = 0;
};


class PointGrid {
public:
    // The points must be finite. About one point to a cell; a point far from the others shares a
    // border cell, so that a stray label costs no empty rings.
    explicit PointGrid(std::span<const Point> points);

    // Calls `visit(slot)` for every point in the cells of ring `ring` (the cells `ring` steps from
    // the cell of `at`, 0 being that cell); false when the ring lies wholly outside the grid, and
    // so does every ring beyond. Slots number the points cell by cell, so that what a search
    // reads of them can stand together in memory; Index(slot) is the point's index.
    size_t Index(size_t slot) const { return items_[slot]; }
    size_t Size() const { return items_.size(); }
    template <typename Visit>
    bool VisitRing(Point at, size_t ring, Visit&& visit) const;

    // A plan distance from `at` that no point in ring `ring` or beyond comes nearer than. One cell
    // short of the exact bound, so that rounding in placing points never hides a nearer one.
    double RingDistance(size_t ring) const { return ring < 2 ? 0 : static_cast<double>(ring - 2) * cell_; }

private:
    size_t Column(double x) const;
    size_t Row(double y) const;
    template <typename Visit>
    void VisitCell(size_t column, size_t row, Visit& visit) const {
        size_t cell = row * columns_ + column;
        for (size_t slot = starts_[cell]; slot < starts_[cell + 1]; ++slot) visit(slot);
    }

    double left_ = 0, bottom_ = 0, right_ = 0, top_ = 0;
    double cell_ = 1;
    size_t columns_ = 1, rows_ = 1;
    std::vector<size_t> starts_;  // the points of cell c are items_[starts_[c]] up to items_[starts_[c + 1]]
    std::vector<size_t> items_;
};

template <typename Visit>
bool PointGrid::VisitRing(Point at, size_t ring, Visit&& visit) const {
    const size_t column = Column(at.x), row = Row(at.y);
    if (ring == 0) {
        VisitCell(column, row, visit);
        return true;
    }
    const bool left = ring <= column, right = column + ring < columns_;
    const bool below = ring <= row, above = row + ring < rows_;
    if (!left && !right && !below && !above) return false;
    const size_t first_column = left ? column - ring : 0;
    const size_t last_column = right ? column + ring : columns_ - 1;
    for (size_t c = first_column; c <= last_column; ++c) {
        if (below) VisitCell(c, row - ring, visit);
        if (above) VisitCell(c, row + ring, visit);
    }
    const size_t first_row = below ? row - ring + 1 : 0;
    const size_t last_row = above ? row + ring - 1 : rows_ - 1;
    for (size_t r = first_row; r <= last_row; ++r) {
        if (left) VisitCell(column - ring, r, visit);
        if (right) VisitCell(column + ring, r, visit);
    }
    return true;
}

}  // namespace brenvik::sleeve_list
