// Sorting the discs into their size classes and cells once, and the cells into a table by place.
#include "sleeve_list/disc_index.h"

#include <bit>

namespace brenvik::sleeve_list {

DiscIndex::DiscIndex(std::span<const Disc> discs, double reach) {
    if (!(reach > 0) || !std::isfinite(reach)) reach = 1;
    // The class k of a disc: the smallest whose reach · 2^k holds its radius; its cells are twice that.
    constexpr int kTopClass = 60;
    const double cell = 2 * reach;
    struct Placed {
        int size_class;
        int64_t row, column;
        size_t index;
        bool operator<(const Placed& o) const {
            if (size_class != o.size_class) return size_class < o.size_class;
            if (row != o.row) return row < o.row;
            return column != o.column ? column < o.column : index < o.index;
        }
    };
    std::vector<Placed> placed;
    placed.reserve(discs.size());
    for (size_t i = 0; i < discs.size(); ++i) {
        const Disc& d = discs[i];
        if (!std::isfinite(d.x) || !std::isfinite(d.y) || !(d.r >= 0) || !std::isfinite(d.r)) continue;
        int k = d.r <= reach ? 0 : std::min(kTopClass, static_cast<int>(std::ceil(std::log2(d.r / reach))));
        const double size = std::ldexp(cell, k);
        placed.push_back({k, CellOf(d.y, size), CellOf(d.x, size), i});
    }
    std::sort(placed.begin(), placed.end());
    indices_.reserve(placed.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed& p = placed[i];
        const bool new_class = i == 0 || placed[i - 1].size_class != p.size_class;
        if (new_class) classes_.push_back({std::ldexp(cell, p.size_class), 0, cells_.size(), cells_.size()});
        SizeClass& c = classes_.back();
        if (new_class || placed[i - 1].row != p.row || placed[i - 1].column != p.column) {
            cells_.push_back({p.row, p.column, i, i});
            c.end = cells_.size();
        }
        cells_.back().end = i + 1;
        c.widest = std::max(c.widest, discs[p.index].r);
        indices_.push_back(p.index);
    }
    // At most half full, so that a look-up probes a slot or two.
    table_.assign(std::bit_ceil(2 * cells_.size() + 2), 0);
    mask_ = table_.size() - 1;
    for (size_t k = 0; k < classes_.size(); ++k) {
        for (size_t i = classes_[k].begin; i < classes_[k].end; ++i) {
            size_t slot = Hash(k, cells_[i].row, cells_[i].column) & mask_;
            while (table_[slot] != 0) slot = (slot + 1) & mask_;
            table_[slot] = static_cast<uint32_t>(i + 1);
        }
    }
}

}  // namespace brenvik::sleeve_list
