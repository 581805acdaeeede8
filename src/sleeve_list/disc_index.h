// Things of the drawing as discs (a centre and a radius) sorted into square cells, each size of
// disc into cells of about its own size, so that finding what comes near a point reads only the
// cells around it, however large or small the other discs and however far apart they lie.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

namespace brenvik::sleeve_list {

struct Disc {
    double x = 0, y = 0;
    double r = 0;
};

class DiscIndex {
public:
    // `reach` is about the reach of a typical search: the cells are twice as wide, so that such a
    // search of a small disc looks at four of them. A disc wider than the reach goes to cells
    // two, four, … times as large. A disc that is not finite is never found.
    explicit DiscIndex(std::span<const Disc> discs, double reach = 1);

    // Calls `visit(i)` once for every disc i that comes within `reach` of (x, y), and for some
    // that do not: the caller measures what it visits. Discs of one cell come in their order; a
    // visit that returns false ends the search.
    template <typename Visit>
    void Near(double x, double y, double reach, Visit&& visit) const;

    // Calls `visit(i)` for every disc found, cell by cell: an order in which discs near one
    // another come together, so that searches around each in turn read memory already read.
    template <typename Visit>
    void Each(Visit&& visit) const {
        for (size_t i : indices_) visit(i);
    }

private:
    // A cell that holds discs: they are indices_[begin, end).
    struct Cell {
        int64_t row, column;
        size_t begin, end;
    };
    // The discs of one size: cells_[begin, end), by row, then column.
    struct SizeClass {
        double cell;
        double widest;  // the largest radius of the class
        size_t begin, end;
    };
    // A search spanning at most this many cells looks each up; a wider one walks what the class holds.
    static constexpr double kLookUpCells = 16;
    static int64_t CellOf(double v, double cell) {
        // Far beyond any drawing every disc shares the border cell: the search stays a superset.
        return static_cast<int64_t>(std::clamp(std::floor(v / cell), -4e18, 4e18));
    }
    static uint64_t Hash(size_t size_class, int64_t row, int64_t column) {
        uint64_t h = static_cast<uint64_t>(row) * 0x9E3779B97F4A7C15u ^ static_cast<uint64_t>(column) * 0xC2B2AE3D27D4EB4Fu ^
                     size_class * 0x165667B19E3779F9u;
        return h ^ (h >> 29);
    }
    // The cell of the class at (row, column), or nullptr.
    const Cell* Find(size_t size_class, int64_t row, int64_t column) const {
        const SizeClass& c = classes_[size_class];
        for (size_t slot = Hash(size_class, row, column) & mask_;; slot = (slot + 1) & mask_) {
            const uint32_t k = table_[slot];
            if (k == 0) return nullptr;
            const Cell& cell = cells_[k - 1];
            if (cell.row == row && cell.column == column && k - 1 >= c.begin && k - 1 < c.end) return &cell;
        }
    }
    template <typename Visit>
    static bool VisitCell(const Cell& cell, const std::vector<size_t>& indices, Visit& visit) {
        for (size_t i = cell.begin; i < cell.end; ++i) {
            if constexpr (std::is_same_v<std::invoke_result_t<Visit&, size_t>, bool>) {
                if (!visit(indices[i])) return false;
            } else {
                visit(indices[i]);
            }
        }
        return true;
    }

    std::vector<SizeClass> classes_;
    std::vector<Cell> cells_;
    std::vector<size_t> indices_;
    std::vector<uint32_t> table_;  // cells by place: 1 + their position in cells_, 0 for none
    size_t mask_ = 0;
};

template <typename Visit>
void DiscIndex::Near(double x, double y, double reach, Visit&& visit) const {
    if (!std::isfinite(x) || !std::isfinite(y) || !(reach >= 0)) return;
    for (size_t k = 0; k < classes_.size(); ++k) {
        const SizeClass& c = classes_[k];
        const double margin = reach + c.widest;
        const int64_t first_column = CellOf(x - margin, c.cell), last_column = CellOf(x + margin, c.cell);
        const int64_t first_row = CellOf(y - margin, c.cell), last_row = CellOf(y + margin, c.cell);
        const double spanned = (static_cast<double>(last_row - first_row) + 1) * (static_cast<double>(last_column - first_column) + 1);
        if (spanned <= kLookUpCells) {
            // A search of a few cells looks each of them up.
            for (int64_t row = first_row; row <= last_row; ++row)
                for (int64_t column = first_column; column <= last_column; ++column)
                    if (const Cell* cell = Find(k, row, column); cell && !VisitCell(*cell, indices_, visit)) return;
            continue;
        }
        // A wide search over a sparse class walks the cells the class holds, skipping to the
        // next row or to the first column within reach.
        auto before = [](const Cell& cell, std::pair<int64_t, int64_t> at) {
            return cell.row != at.first ? cell.row < at.first : cell.column < at.second;
        };
        const auto end = cells_.begin() + static_cast<std::ptrdiff_t>(c.end);
        auto it = std::lower_bound(cells_.begin() + static_cast<std::ptrdiff_t>(c.begin), end,
                                   std::pair{first_row, first_column}, before);
        while (it != end && it->row <= last_row) {
            if (it->column < first_column) {
                it = std::lower_bound(it, end, std::pair{it->row, first_column}, before);
            } else if (it->column > last_column) {
                if (it->row == last_row) break;
                it = std::lower_bound(it, end, std::pair{it->row + 1, first_column}, before);
            } else {
                if (!VisitCell(*it, indices_, visit)) return;
                ++it;
            }
        }
    }
}

}  // namespace brenvik::sleeve_list
