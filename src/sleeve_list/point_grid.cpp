// Sorting the start points into their cells once.
#include "sleeve_list/point_grid.h"

#include <algorithm>
#include <cmath>

namespace brenvik::sleeve_list {

PointGrid::PointGrid(std::span<const Point> points) {
    if (points.empty()) {
        starts_.assign(2, 0);
        return;
    }
    left_ = right_ = points[0].x;
    bottom_ = top_ = points[0].y;
    for (const Point& p : points) {
        left_ = std::min(left_, p.x);
        right_ = std::max(right_, p.x);
        bottom_ = std::min(bottom_, p.y);
        top_ = std::max(top_, p.y);
    }
    const double width = right_ - left_, height = top_ - bottom_;
    const double n = static_cast<double>(points.size());
    // About one point to a cell over the area; a row of labels along one beam takes cells along it.
    double cell = std::max(std::sqrt(width * height / n), std::max(width, height) / n);
    if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
    cell_ = cell;
    columns_ = static_cast<size_t>(std::min(width / cell, n)) + 1;
    rows_ = static_cast<size_t>(std::min(height / cell, n)) + 1;

    std::vector<size_t> cell_of(points.size());
    starts_.assign(columns_ * rows_ + 1, 0);
    for (size_t i = 0; i < points.size(); ++i) {
        cell_of[i] = Row(points[i].y) * columns_ + Column(points[i].x);
        ++starts_[cell_of[i] + 1];
    }
    for (size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    items_.resize(points.size());
    std::vector<size_t> next(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < points.size(); ++i) items_[next[cell_of[i]]++] = i;
}

// A point outside the grid takes the border cell nearest to it: the distances between cells then
// never exceed those between the points, so the rings' bounds hold for it too.
size_t PointGrid::Column(double x) const {
    double at = (std::clamp(x, left_, right_) - left_) / cell_;
    return std::min(static_cast<size_t>(at), columns_ - 1);
}

size_t PointGrid::Row(double y) const {
    double at = (std::clamp(y, bottom_, top_) - bottom_) / cell_;
    return std::min(static_cast<size_t>(at), rows_ - 1);
}

}  // namespace brenvik::sleeve_list
