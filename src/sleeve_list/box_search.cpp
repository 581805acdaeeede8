// The searches over the labels' and the other texts' boxes, and the trees of the boxes added.
#include "sleeve_list/box_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace brenvik::sleeve_list {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A bound of distances is taken a little short of itself, so that the rounding in it never hides a
// nearer label: the comparisons that decide are those of the labels themselves.
constexpr double kShort = 1 - 1e-9;
// A turned box's distance comes from its corners and may fall short of its bounds' by some units
// of the last place of its coordinates; far more than that is taken off.
constexpr double kTurnedRounding = 1e-12;

PlanBox BoundsOf(const exchange::TextBox& box) {
    const exchange::PlanBounds b = box.Bounds();
    return {b.left, b.bottom, b.right, b.top};
}

// Two boxes every distance takes for the same: the same bits in every field.
bool Same(const exchange::TextBox& a, const exchange::TextBox& b) {
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    return bits(a.x) == bits(b.x) && bits(a.y) == bits(b.y) && bits(a.ux) == bits(b.ux) && bits(a.uy) == bits(b.uy) &&
           bits(a.length) == bits(b.length) && bits(a.height) == bits(b.height) && bits(a.across) == bits(b.across) &&
           a.vertical == b.vertical;
}

// How far apart a box and a region stand along x and along y, each no more than the same of any
// box in the region: the terms of exchange::Distance for upright boxes.
struct Gaps {
    double x, y;
};
Gaps GapsOf(const PlanBox& a, const PlanBox& region) {
    return {std::max({0.0, a.left - region.right, region.left - a.right}),
            std::max({0.0, a.bottom - region.top, region.bottom - a.top})};
}

// At most the plan distance of boxes so far apart along x and y, exactly it where a gap is 0 as
// the distance of upright boxes takes it (the hypotenuse is never shorter than a side).
double GapDistance(Gaps g) {
    if (g.x == 0) return g.y;
    if (g.y == 0) return g.x;
    // Without the call to hypot where the squares stay within range.
    if (g.x < 1e150 && g.y < 1e150) return std::sqrt(g.x * g.x + g.y * g.y) * kShort;
    return std::max(g.x, g.y);
}

// At most the distance from an upright box to any upright box of the region.
double UprightBound(const PlanBox& box, const PlanBox& region) { return GapDistance(GapsOf(box, region)); }

// At most the distance from the box to any box of the region where either is turned.
double TurnedBound(const PlanBox& box, const PlanBox& region) {
    const double largest = std::max({std::abs(box.left), std::abs(box.right), std::abs(box.bottom), std::abs(box.top),
                                     std::abs(region.left), std::abs(region.right), std::abs(region.bottom),
                                     std::abs(region.top)});
    const double bound = GapDistance(GapsOf(box, region)) - kTurnedRounding * largest;
    return bound > 0 ? bound : 0;  // NaN too
}

// At most the distance from a point to any start point of the region; exactly it for a region of
// one start point.
double StartBound(exchange::PlanPoint p, const PlanBox& starts) {
    if (starts.left == starts.right && starts.bottom == starts.top) return std::hypot(p.x - starts.left, p.y - starts.bottom);
    return GapDistance(GapsOf({p.x, p.y, p.x, p.y}, starts));
}

exchange::PlanBounds Bounds(const PlanBox& b) { return {b.left, b.bottom, b.right, b.top}; }

PlanBoxIndex IndexOf(const std::vector<exchange::TextBox>& boxes, size_t first, size_t end) {
    std::vector<PlanBox> bounds;
    std::vector<exchange::PlanPoint> starts;
    bounds.reserve(end - first);
    starts.reserve(end - first);
    for (size_t i = first; i < end; ++i) {
        bounds.push_back(BoundsOf(boxes[i]));
        starts.push_back({boxes[i].x, boxes[i].y});
    }
    return PlanBoxIndex(bounds, starts, {});
}

// Boxes added before they are put in a tree.
constexpr size_t kLoose = 16;

}  // namespace

LabelBoxes::LabelBoxes(std::vector<exchange::TextBox> boxes, const std::vector<double>& reach)
    : boxes_(std::move(boxes)), reach_(boxes_.size(), 0), place_(boxes_.size(), 0) {
    for (size_t i = 0; i < boxes_.size() && i < reach.size(); ++i)
        reach_[i] = reach[i] > 0 && std::isfinite(reach[i]) ? reach[i] : 0;
    upright_ = PartOf(true);
    turned_ = PartOf(false);
}

LabelBoxes::Part LabelBoxes::PartOf(bool upright) {
    Part part;
    std::vector<PlanBox> bounds;
    std::vector<exchange::PlanPoint> starts;
    std::vector<double> reach;
    for (size_t i = 0; i < boxes_.size(); ++i) {
        if (boxes_[i].Upright() != upright) continue;
        place_[i] = static_cast<uint32_t>(part.labels.size());
        part.labels.push_back(static_cast<uint32_t>(i));
        bounds.push_back(BoundsOf(boxes_[i]));
        starts.push_back({boxes_[i].x, boxes_[i].y});
        reach.push_back(reach_[i]);
    }
    part.index = PlanBoxIndex(bounds, starts, reach, [&](size_t a, size_t b) {
        const uint32_t i = part.labels[a], j = part.labels[b];
        return Same(boxes_[i], boxes_[j]) && reach_[i] == reach_[j];
    });
    return part;
}

double LabelBoxes::DistanceTo(const exchange::TextBox& box, const exchange::PlanBounds& bounds, const Part& part,
                              const PlanBoxIndex::Entry& e) const {
    // Two upright boxes are as far apart as their bounds, which the entry holds.
    if (&part == &upright_ && box.Upright()) return exchange::Distance(bounds, Bounds(e.box));
    return exchange::Distance(box, boxes_[part.labels[e.index]]);
}

size_t LabelBoxes::Nearest(const exchange::TextBox& number) const {
    const exchange::PlanBounds bounds = number.Bounds();
    const PlanBox box{bounds.left, bounds.bottom, bounds.right, bounds.top};
    const exchange::PlanPoint start{number.x, number.y};
    size_t nearest = Size();
    double best = kInfinity, best_start = kInfinity;
    for (const Part* part : {&upright_, &turned_}) {
        const bool upright = part == &upright_ && number.Upright();
        // No label of a region can do better than its bounds allow: nearer, or as near with a
        // nearer start, or as near with as near a start and an earlier place.
        // The nearest parts first, of those as near the nearest starts.
        auto look = [&](const PlanBoxIndex::Region& r) {
            if (PlanBoxIndex::Apart(r, box, 0)) return PlanBoxIndex::kNever;
            const double d = upright ? UprightBound(box, r.boxes) : TurnedBound(box, r.boxes);
            if (d > best || d >= r.reach) return PlanBoxIndex::kNever;
            const double s = StartBound(start, r.starts);
            if (d >= best && (s > best_start || (s >= best_start && part->labels[r.first] > nearest))) return PlanBoxIndex::kNever;
            return PlanBoxIndex::Promise{d, s};
        };
        auto visit = [&](const PlanBoxIndex::Entry& e) {
            if (PlanBoxIndex::Apart(e, box, 0)) return true;
            const double d = DistanceTo(number, bounds, *part, e);
            if (!(d < e.reach)) return true;
            const double s = std::hypot(number.x - e.start.x, number.y - e.start.y);
            const size_t i = part->labels[e.index];
            if (d < best || (d == best && (s < best_start || (s == best_start && i < nearest)))) {
                best = d;
                best_start = s;
                nearest = i;
            }
            return true;
        };
        // Of labels alike only the first can be the nearest.
        part->index.Search(look, visit, PlanBoxIndex::Alike::First);
    }
    return nearest;
}

bool LabelBoxes::Crowd(const exchange::TextBox& box, double limit, size_t own) const {
    const exchange::PlanBounds bounds = box.Bounds();
    const PlanBox plan{bounds.left, bounds.bottom, bounds.right, bounds.top};
    bool crowded = false;
    for (const Part* part : {&upright_, &turned_}) {
        const bool owns = own < Size() && boxes_[own].Upright() == (part == &upright_);
        part->index.Near(
            plan, limit,
            [&](const PlanBoxIndex::Entry& e) {
                crowded = part->labels[e.index] != own && DistanceTo(box, bounds, *part, e) < limit;
                return !crowded;
            },
            owns ? place_[own] : PlanBoxIndex::kNowhere);
        if (crowded) return true;
    }
    return false;
}

ClearBoxes::ClearBoxes(std::vector<exchange::TextBox> boxes)
    : given_(std::move(boxes)), index_(IndexOf(given_, 0, given_.size())) {}

void ClearBoxes::Add(const exchange::TextBox& box) {
    added_.push_back(box);
    if (added_.size() - indexed_ < kLoose) return;
    // The new boxes and every tree no larger than them make one tree.
    size_t first = indexed_;
    while (!levels_.empty() && first - levels_.back().first <= added_.size() - first) {
        first = levels_.back().first;
        levels_.pop_back();
    }
    levels_.push_back({first, IndexOf(added_, first, added_.size())});
    indexed_ = added_.size();
}

void ClearBoxes::Forget() {
    added_.clear();
    levels_.clear();
    indexed_ = 0;
}

bool ClearBoxes::Crowd(const std::vector<exchange::TextBox>& boxes, size_t first, const PlanBoxIndex& index,
                       const exchange::TextBox& box, double limit) {
    const exchange::PlanBounds bounds = box.Bounds();
    const PlanBox plan{bounds.left, bounds.bottom, bounds.right, bounds.top};
    const bool upright = box.Upright();
    bool crowded = false;
    index.Near(plan, limit, [&](const PlanBoxIndex::Entry& e) {
        const exchange::TextBox& other = boxes[first + e.index];
        // Two upright boxes are as far apart as their bounds, which the entry holds.
        const double d = upright && other.Upright() ? exchange::Distance(bounds, Bounds(e.box)) : exchange::Distance(box, other);
        crowded = d < limit;
        return !crowded;
    });
    return crowded;
}

bool ClearBoxes::Crowd(const exchange::TextBox& box, double limit) const {
    if (Crowd(given_, 0, index_, box, limit)) return true;
    for (const Level& level : levels_)
        if (Crowd(added_, level.first, level.index, box, limit)) return true;
    const PlanBox bounds = BoundsOf(box);
    for (size_t i = indexed_; i < added_.size(); ++i) {
        const PlanBoxIndex::Entry e{BoundsOf(added_[i]), {added_[i].x, added_[i].y}, 0, i};
        if (!PlanBoxIndex::Apart(e, bounds, limit) && exchange::Distance(box, added_[i]) < limit) return true;
    }
    return false;
}

}  // namespace brenvik::sleeve_list
