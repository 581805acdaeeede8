// The searches over the labels' and the other texts' boxes, and the trees of the boxes added.
#include "sleeve_list/box_search.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace brenvik::sleeve_list {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A bound of distances is taken a little short of itself, so that the rounding in it never hides a
// nearer label: the comparisons that decide are those of the labels themselves.
constexpr double kShort = 1 - 1e-9;
// A turned box's distance comes from its corners and may fall short of its bounds' by some units
// of the last place of its coordinates; far more than that is taken off.
constexpr double kTurnedRounding = 1e-12;

// No caller knows a box by this index.
constexpr size_t kNoBox = std::numeric_limits<size_t>::max();

// Whether the box's distance to an upright box is that of their bounds: an upright box of a place.
bool ByBounds(const exchange::TextBox& box) {
    return box.Upright() && !std::isnan(box.x + box.y + box.length + box.height + box.across);
}

PlanBoxIndex::Entry EntryOf(const exchange::TextBox& box, size_t index, double reach) {
    const exchange::PlanBounds b = box.Bounds();
    return PlanBoxIndex::Entry::Of({b.left, b.bottom, b.right, b.top}, reach, index, ByBounds(box));
}

PlanBox Plan(const exchange::PlanBounds& b) { return {b.left, b.bottom, b.right, b.top}; }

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

// The distance from the box to the entry's, as exchange::Distance gives it: two upright boxes are
// as far apart as their bounds.
template <typename BoxOf>
double DistanceTo(const exchange::TextBox& box, const exchange::PlanBounds& bounds, const PlanBoxIndex::Entry& e,
                  const BoxOf& box_of) {
    const exchange::TextBox other = box_of(e.index);
    return e.exact && ByBounds(box) ? exchange::Distance(bounds, other.Bounds()) : exchange::Distance(box, other);
}

// Whether a box of those around, but `own`, comes nearer than `limit` to the box: of those a search
// of the box itself looks at. The box found goes first, for the next place beside it.
template <typename BoxOf>
bool Crowded(const exchange::TextBox& box, double limit, Around& around, size_t own, const BoxOf& box_of) {
    const exchange::PlanBounds bounds = box.Bounds();
    const PlanBox plan = Plan(bounds);
    for (PlanBoxIndex::Entry& e : around) {
        if (e.index != own && !PlanBoxIndex::Apart(e, plan, limit) && DistanceTo(box, bounds, e, box_of) < limit) {
            std::swap(e, around.front());
            return true;
        }
    }
    return false;
}

// At most the distance from a box, upright or turned, to any box within `other`, all of them
// upright where `exact`.
double Bound(const PlanBox& box, bool upright, const PlanBox& other, bool exact) {
    return upright && exact ? UprightBound(box, other) : TurnedBound(box, other);
}

// Whether a box of the index (known by first + its index) but `own` comes nearer than `limit` to
// the box: of those a search of the box looks at, the nearest parts first, none whose bounds keep
// its boxes at `limit` or farther.
template <typename BoxOf>
bool CrowdIn(const PlanBoxIndex& index, size_t first, const exchange::TextBox& box, double limit, size_t own,
             const BoxOf& box_of) {
    const exchange::PlanBounds bounds = box.Bounds();
    const PlanBox plan = Plan(bounds);
    const bool upright = ByBounds(box);
    bool crowded = false;
    index.Search(
        [&](const PlanBoxIndex::Region& r) {
            if (PlanBoxIndex::Apart(r, plan, limit)) return PlanBoxIndex::kNever;
            const double d = Bound(plan, upright, r.boxes, r.exact);
            return d < limit ? PlanBoxIndex::Promise{d} : PlanBoxIndex::kNever;
        },
        [&](const PlanBoxIndex::Entry& e) {
            PlanBoxIndex::Entry known = e;
            known.index = static_cast<uint32_t>(first + e.index);
            crowded = known.index != own && !PlanBoxIndex::Apart(e, plan, limit) && DistanceTo(box, bounds, known, box_of) < limit;
            return !crowded;
        });
    return crowded;
}

// Adds to `around` each box of the index (known by first + its index) that a search nearer than
// `limit` to a box within `area` (upright ones where `upright`) looks at and its bounds allow to
// come that near; false, with some of them, when they are more than `most`.
bool Gather(const PlanBoxIndex& index, size_t first, const PlanBox& area, bool upright, double limit, size_t most,
            Around& around) {
    bool all = true;
    index.Search(
        [&](const PlanBoxIndex::Region& r) {
            if (PlanBoxIndex::Apart(r, area, limit)) return PlanBoxIndex::kNever;
            const double d = Bound(area, upright, r.boxes, r.exact);
            return d < limit ? PlanBoxIndex::Promise{d} : PlanBoxIndex::kNever;
        },
        [&](const PlanBoxIndex::Entry& e) {
            if (PlanBoxIndex::Apart(e, area, limit) || !(Bound(area, upright, e.Box(), e.exact) < limit)) return true;
            all = around.size() < most;
            if (!all) return false;
            around.push_back(e);
            around.back().index = static_cast<uint32_t>(first + e.index);
            return true;
        });
    return all;
}

// The boxes a row's places gather at most: past them the places are looked up one by one, each
// search ending at the first box that crowds it.
constexpr size_t kMostAround = 64;

// The tree of box_of(first) up to box_of(end), known by their place after `first`.
template <typename BoxOf>
PlanBoxIndex IndexOf(const BoxOf& box_of, size_t first, size_t end) {
    std::vector<PlanBoxIndex::Entry> entries;
    entries.reserve(end - first);
    for (size_t i = first; i < end; ++i) entries.push_back(EntryOf(box_of(i), i - first, 0));
    return PlanBoxIndex(std::move(entries), [&](size_t i) {
        const exchange::TextBox box = box_of(first + i);
        return exchange::PlanPoint{box.x, box.y};
    });
}

HeldBoxes HeldOf(const std::vector<exchange::TextBox>& boxes) {
    HeldBoxes held;
    held.Reserve(boxes.size());
    for (const exchange::TextBox& b : boxes) held.Add(b);
    return held;
}

// Boxes added before they are put in a tree.
constexpr size_t kLoose = 16;

}  // namespace

LabelBoxes::LabelBoxes(std::vector<exchange::TextBox> boxes, const std::vector<double>& reach)
    : reach_(boxes.size(), 0) {
    for (size_t i = 0; i < boxes.size() && i < reach.size(); ++i) reach_[i] = ReachOf(reach[i]);
    boxes_.Reserve(boxes.size());
    for (const exchange::TextBox& b : boxes) boxes_.Add(b);
    MakeIndex();
}

LabelBoxes::LabelBoxes(std::vector<exchange::TextBox> boxes, double reach_per_height)
    : reach_per_height_(reach_per_height) {
    boxes_.Reserve(boxes.size());
    for (const exchange::TextBox& b : boxes) boxes_.Add(b);
    MakeIndex();
}

LabelBoxes::LabelBoxes(size_t count, const std::function<exchange::TextBox(size_t)>& box_of, double reach_per_height)
    : reach_per_height_(reach_per_height) {
    boxes_.Reserve(count);
    for (size_t i = 0; i < count; ++i) boxes_.Add(box_of(i));
    MakeIndex();
}

void HeldBoxes::Add(const exchange::TextBox& b) {
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    uint32_t form = kOdd;
    for (uint32_t d = 0; d < 4; ++d)
        if (bits(b.ux) == bits(kAlong[d][0]) && bits(b.uy) == bits(kAlong[d][1])) form = d;
    // The across of every text of that height and script, as TextBox::Of makes it.
    if (bits(b.across) != bits(b.vertical ? -b.height / 2 : 0)) form = kOdd;
    if (form == kOdd) {
        if (odd_.size() >= std::numeric_limits<uint32_t>::max() / kOdd - 1) throw std::length_error("boxes");
        form = kOdd * static_cast<uint32_t>(odd_.size() + 1);
        odd_.push_back(b);
        boxes_.push_back({b.x, b.y, {}, {}, form});
        return;
    }
    if (b.vertical) form |= kVertical;
    boxes_.push_back({b.x, b.y, Measure::Of(b.length, measures_), Measure::Of(b.height, measures_), form});
}

exchange::TextBox HeldBoxes::Box(size_t i) const {
    const Held& h = boxes_[i];
    if (h.form >= kOdd) return odd_[h.form / kOdd - 1];
    const bool vertical = (h.form & kVertical) != 0;
    const double* along = kAlong[h.form & 3];
    const double height = h.height.Value(measures_);
    return {.x = h.x,
            .y = h.y,
            .ux = along[0],
            .uy = along[1],
            .length = h.length.Value(measures_),
            .height = height,
            .across = vertical ? -height / 2 : 0,
            .vertical = vertical};
}

double HeldBoxes::Height(size_t i) const {
    const Held& h = boxes_[i];
    return h.form >= kOdd ? odd_[h.form / kOdd - 1].height : h.height.Value(measures_);
}

void LabelBoxes::MakeIndex() {
    std::vector<PlanBoxIndex::Entry> entries;
    entries.reserve(Size());
    for (size_t i = 0; i < Size(); ++i) entries.push_back(EntryOf(Box(i), i, Reach(i)));
    index_ = PlanBoxIndex(
        std::move(entries), [&](size_t i) { return Start(i); },
        [&](size_t i, size_t j) {
            return Same(Box(i), Box(j)) && std::bit_cast<uint64_t>(Reach(i)) == std::bit_cast<uint64_t>(Reach(j));
        });
}

size_t LabelBoxes::Nearest(const exchange::TextBox& number) const {
    const exchange::PlanBounds bounds = number.Bounds();
    const PlanBox box = Plan(bounds);
    const exchange::PlanPoint start{number.x, number.y};
    const bool upright = ByBounds(number);
    auto box_of = [&](size_t i) { return Box(i); };
    size_t nearest = Size();
    double best = kInfinity, best_start = kInfinity;
    // No label of a region can do better than its bounds allow: nearer, or as near with a nearer
    // start, or as near with as near a start and an earlier place. The nearest regions first, of
    // those as near the nearest starts.
    auto look = [&](const PlanBoxIndex::Region& r) {
        if (PlanBoxIndex::Apart(r, box, 0)) return PlanBoxIndex::kNever;
        const double d = upright && r.exact ? UprightBound(box, r.boxes) : TurnedBound(box, r.boxes);
        if (d > best || d >= r.reach) return PlanBoxIndex::kNever;
        const double s = StartBound(start, r.starts);
        if (d >= best && (s > best_start || (s >= best_start && r.first > nearest))) return PlanBoxIndex::kNever;
        return PlanBoxIndex::Promise{d, s};
    };
    auto visit = [&](const PlanBoxIndex::Entry& e) {
        if (PlanBoxIndex::Apart(e, box, 0)) return true;
        const double d = DistanceTo(number, bounds, e, box_of);
        if (!(d < Reach(e.index))) return true;
        const exchange::PlanPoint label = Start(e.index);
        const double s = std::hypot(number.x - label.x, number.y - label.y);
        if (d < best || (d == best && (s < best_start || (s == best_start && e.index < nearest)))) {
            best = d;
            best_start = s;
            nearest = e.index;
        }
        return true;
    };
    // Of labels alike only the first can be the nearest.
    index_.Search(look, visit, PlanBoxIndex::Alike::First);
    return nearest;
}

bool LabelBoxes::Find(const exchange::PlanBounds& area, bool upright, double limit, Around& around) const {
    around.clear();
    return Gather(index_, 0, Plan(area), upright, limit, kMostAround, around);
}

bool LabelBoxes::Crowd(const exchange::TextBox& box, double limit, size_t own, Around& around) const {
    return Crowded(box, limit, around, own, [&](size_t i) { return Box(i); });
}

bool LabelBoxes::Crowd(const exchange::TextBox& box, double limit, size_t own) const {
    return CrowdIn(index_, 0, box, limit, own, [&](size_t i) { return Box(i); });
}

ClearBoxes::ClearBoxes(const std::vector<exchange::TextBox>& boxes) : ClearBoxes(HeldOf(boxes)) {}

ClearBoxes::ClearBoxes(HeldBoxes boxes)
    : given_(std::move(boxes)), index_(IndexOf([&](size_t i) { return given_.Box(i); }, 0, given_.Size())) {}

void ClearBoxes::Add(const exchange::TextBox& box) {
    added_.push_back(box);
    if (added_.size() - indexed_ < kLoose) return;
    // The new boxes and every tree no larger than them make one tree.
    size_t first = indexed_;
    while (!levels_.empty() && first - levels_.back().first <= added_.size() - first) {
        first = levels_.back().first;
        levels_.pop_back();
    }
    levels_.push_back({first, IndexOf([&](size_t i) -> const exchange::TextBox& { return added_[i]; }, first, added_.size())});
    indexed_ = added_.size();
}

void ClearBoxes::Forget() {
    added_.clear();
    levels_.clear();
    indexed_ = 0;
}

bool ClearBoxes::Find(const exchange::PlanBounds& area, bool upright, double limit, Around& around) const {
    around.clear();
    const PlanBox plan = Plan(area);
    if (!Gather(index_, 0, plan, upright, limit, kMostAround, around)) return false;
    for (const Level& level : levels_)
        if (!Gather(level.index, given_.Size() + level.first, plan, upright, limit, kMostAround, around)) return false;
    for (size_t i = indexed_; i < added_.size(); ++i) {
        const PlanBoxIndex::Entry e = EntryOf(added_[i], given_.Size() + i, 0);
        if (PlanBoxIndex::Apart(e, plan, limit) || !(Bound(plan, upright, e.Box(), e.exact) < limit)) continue;
        if (around.size() == kMostAround) return false;
        around.push_back(e);
    }
    return true;
}

bool ClearBoxes::Crowd(const exchange::TextBox& box, double limit, Around& around) const {
    return Crowded(box, limit, around, kNoBox, [&](size_t i) { return Box(i); });
}

bool ClearBoxes::Crowd(const exchange::TextBox& box, double limit) const {
    auto box_of = [&](size_t i) { return Box(i); };
    if (CrowdIn(index_, 0, box, limit, kNoBox, box_of)) return true;
    for (const Level& level : levels_)
        if (CrowdIn(level.index, given_.Size() + level.first, box, limit, kNoBox, box_of)) return true;
    const exchange::PlanBounds bounds = box.Bounds();
    for (size_t i = indexed_; i < added_.size(); ++i) {
        const PlanBoxIndex::Entry e = EntryOf(added_[i], given_.Size() + i, 0);
        if (!PlanBoxIndex::Apart(e, Plan(bounds), limit) && DistanceTo(box, bounds, e, box_of) < limit) return true;
    }
    return false;
}

}  // namespace brenvik::sleeve_list
