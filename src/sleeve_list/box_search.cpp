// Sorting the boxes into their cells once; the boxes added later, cell by cell, in front of them.
#include "sleeve_list/box_search.h"

#include <algorithm>
#include <cmath>

namespace brenvik::sleeve_list {
namespace {

bool Finite(const exchange::PlanBounds& b) {
    return std::isfinite(b.left) && std::isfinite(b.right) && std::isfinite(b.bottom) && std::isfinite(b.top);
}

}  // namespace

BoxSearch::BoxSearch(std::vector<exchange::TextBox> boxes, const std::vector<double>& reach)
    : boxes_(std::move(boxes)), given_(boxes_.size()) {
    const size_t n = boxes_.size();
    reach_.assign(n, 0);
    for (size_t i = 0; i < n && i < reach.size(); ++i) reach_[i] = reach[i] > 0 && std::isfinite(reach[i]) ? reach[i] : 0;
    std::vector<exchange::PlanBounds> bounds(n);
    double right = 0, top = 0;
    std::vector<double> extents;
    extents.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        exchange::PlanBounds b = boxes_[i].Bounds();
        bounds[i] = b = {b.left - reach_[i], b.bottom - reach_[i], b.right + reach_[i], b.top + reach_[i]};
        const double cx = (b.left + b.right) / 2, cy = (b.bottom + b.top) / 2;
        if (!std::isfinite(cx) || !std::isfinite(cy)) continue;
        if (extents.empty()) left_ = right = cx, bottom_ = top = cy;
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

    // Each box in every cell its widened bounds meet, cell by cell.
    starts_.assign(columns_ * rows_ + 1, 0);
    std::vector<Cells> cells(n);
    std::vector<bool> wide(n, false);
    for (size_t i = 0; i < n; ++i) {
        cells[i] = CellsOf(bounds[i], 0);
        wide[i] = !Finite(bounds[i]) || cells[i].Count() > kWideCells;
        if (wide[i]) {
            wide_.push_back(SlotOf(i));
            continue;
        }
        for (size_t r = cells[i].first_row; r <= cells[i].last_row; ++r)
            for (size_t c = cells[i].first_column; c <= cells[i].last_column; ++c) ++starts_[r * columns_ + c + 1];
    }
    for (size_t c = 1; c < starts_.size(); ++c) starts_[c] += starts_[c - 1];
    slots_.resize(starts_.back());
    std::vector<uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        if (wide[i]) continue;
        const Slot slot = SlotOf(i);
        for (size_t r = cells[i].first_row; r <= cells[i].last_row; ++r)
            for (size_t c = cells[i].first_column; c <= cells[i].last_column; ++c) slots_[next[r * columns_ + c]++] = slot;
    }
}

// A box outside the grid takes the border cells nearest to it, and so does a search: the cells a
// search looks at still hold every box whose widened bounds it meets.
BoxSearch::Cells BoxSearch::CellsOf(const exchange::PlanBounds& b, double widen) const {
    auto place = [&](double v, double from, size_t count) {
        const double at = (v - from) / cell_;
        if (!(at > 0)) return size_t{0};  // NaN too
        return std::min(static_cast<size_t>(std::min(at, 1e18)), count - 1);
    };
    return {place(b.left - widen, left_, columns_), place(b.right + widen, left_, columns_),
            place(b.bottom - widen, bottom_, rows_), place(b.top + widen, bottom_, rows_)};
}

BoxSearch::Slot BoxSearch::SlotOf(size_t i) const {
    const double r = reach_[i];
    exchange::PlanBounds b = boxes_[i].Bounds();
    b = {b.left - r, b.bottom - r, b.right + r, b.top + r};
    const Cells cells = CellsOf(b, 0);
    return {b, static_cast<uint32_t>(i), static_cast<uint32_t>(cells.first_column), static_cast<uint32_t>(cells.first_row)};
}

void BoxSearch::Add(const exchange::TextBox& box, double reach) {
    boxes_.push_back(box);
    reach_.push_back(reach > 0 && std::isfinite(reach) ? reach : 0);
    const Slot slot = SlotOf(boxes_.size() - 1);
    const Cells cells = CellsOf(slot.bounds, 0);
    if (!Finite(slot.bounds) || cells.Count() > kWideCells) {
        wide_.push_back(slot);
        return;
    }
    if (added_heads_.empty()) added_heads_.assign(columns_ * rows_, kEnd);
    for (size_t r = cells.first_row; r <= cells.last_row; ++r) {
        for (size_t c = cells.first_column; c <= cells.last_column; ++c) {
            const auto cell = static_cast<uint32_t>(r * columns_ + c);
            added_.push_back({slot, added_heads_[cell], cell});
            added_heads_[cell] = static_cast<uint32_t>(added_.size() - 1);
        }
    }
}

void BoxSearch::Truncate(size_t size) {
    size = std::max(size, given_);
    if (size >= boxes_.size()) return;
    // Later boxes stand first in their cells and last among the added.
    while (!added_.empty() && added_.back().slot.box >= size) {
        added_heads_[added_.back().cell] = added_.back().next;
        added_.pop_back();
    }
    while (!wide_.empty() && wide_.back().box >= size) wide_.pop_back();
    boxes_.resize(size);
    reach_.resize(size);
}

}  // namespace brenvik::sleeve_list
