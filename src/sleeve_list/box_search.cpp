// Sorting the boxes into their cells.
#include "sleeve_list/box_search.h"

#include <algorithm>
#include <cmath>

namespace brenvik::sleeve_list {

BoxSearch::BoxSearch(std::vector<exchange::TextBox> boxes, const std::vector<double>& reach)
    : boxes_(std::move(boxes)) {
    const size_t n = boxes_.size();
    reach_.assign(n, 0);
    for (size_t i = 0; i < n && i < reach.size(); ++i) reach_[i] = reach[i] > 0 && std::isfinite(reach[i]) ? reach[i] : 0;
    bounds_.resize(n);
    double right = 0, top = 0;
    std::vector<double> extents;
    extents.reserve(n);
    bool first = true;
    for (size_t i = 0; i < n; ++i) {
        exchange::PlanBounds b = boxes_[i].Bounds();
        b = {b.left - reach_[i], b.bottom - reach_[i], b.right + reach_[i], b.top + reach_[i]};
        bounds_[i] = b;
        const double cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
        if (!std::isfinite(cx) || !std::isfinite(cy)) continue;
        if (first) left_ = right = cx, bottom_ = top = cy, first = false;
        left_ = std::min(left_, cx), right = std::max(right, cx);
        bottom_ = std::min(bottom_, cy), top = std::max(top, cy);
        extents.push_back(std::max(b.right - b.left, b.top - b.bottom));
    }
    // Cells as wide as most boxes, so that a box takes a few cells; no more cells than boxes.
    double cell = 0;
    if (!extents.empty()) {
        std::nth_element(extents.begin(), extents.begin() + static_cast<std::ptrdiff_t>(extents.size() / 2), extents.end());
        cell = extents[extents.size() / 2];
    }
    const double width = right - left_, height = top - bottom_;
    const double count = static_cast<double>(std::max<size_t>(n, 1));
    cell = std::max({cell, std::sqrt(width * height / count), std::max(width, height) / count});
    if (!(cell > 0) || !std::isfinite(cell)) cell = 1;
    cell_ = cell;
    columns_ = static_cast<size_t>(std::min(width / cell, count)) + 1;
    rows_ = static_cast<size_t>(std::min(height / cell, count)) + 1;
    heads_.assign(columns_ * rows_, kEnd);
    seen_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) Register(i);
}

// A box outside the grid takes the border cells nearest to it, and so does a search: the cells a
// search looks at still hold every box whose widened bounds it meets.
BoxSearch::Cells BoxSearch::CellsOf(const exchange::PlanBounds& b, double widen) const {
    auto column = [&](double x) {
        const double at = (x - left_) / cell_;
        if (!(at > 0)) return size_t{0};  // NaN too
        return std::min(static_cast<size_t>(std::min(at, 1e18)), columns_ - 1);
    };
    auto row = [&](double y) {
        const double at = (y - bottom_) / cell_;
        if (!(at > 0)) return size_t{0};
        return std::min(static_cast<size_t>(std::min(at, 1e18)), rows_ - 1);
    };
    return {column(b.left - widen), column(b.right + widen), row(b.bottom - widen), row(b.top + widen)};
}

void BoxSearch::Register(size_t i) {
    const exchange::PlanBounds& b = bounds_[i];
    const bool placed = std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.bottom) && std::isfinite(b.top);
    const Cells cells = CellsOf(b, 0);
    if (!placed || cells.Count() > kWideCells) {
        wide_.push_back(static_cast<uint32_t>(i));
        return;
    }
    for (size_t r = cells.first_row; r <= cells.last_row; ++r) {
        for (size_t c = cells.first_column; c <= cells.last_column; ++c) {
            const auto cell = static_cast<uint32_t>(r * columns_ + c);
            entries_.push_back({static_cast<uint32_t>(i), heads_[cell], cell});
            heads_[cell] = static_cast<uint32_t>(entries_.size() - 1);
        }
    }
}

void BoxSearch::Add(const exchange::TextBox& box, double reach) {
    boxes_.push_back(box);
    reach_.push_back(reach > 0 && std::isfinite(reach) ? reach : 0);
    const double r = reach_.back();
    exchange::PlanBounds b = box.Bounds();
    bounds_.push_back({b.left - r, b.bottom - r, b.right + r, b.top + r});
    seen_.push_back(0);
    Register(boxes_.size() - 1);
}

void BoxSearch::Truncate(size_t size) {
    if (size >= boxes_.size()) return;
    // Later boxes stand first in their cells and last in the entries.
    while (!entries_.empty() && entries_.back().box >= size) {
        heads_[entries_.back().cell] = entries_.back().next;
        entries_.pop_back();
    }
    while (!wide_.empty() && wide_.back() >= size) wide_.pop_back();
    boxes_.resize(size);
    reach_.resize(size);
    bounds_.resize(size);
    seen_.resize(size);
}

bool BoxSearch::Marked(size_t i) {
    if (seen_[i] == search_) return true;
    seen_[i] = search_;
    return false;
}

}  // namespace brenvik::sleeve_list
