// Text boxes found by their distance to a box, through trees of their bounds (PlanBoxIndex): the
// labels near a sleeve number, the texts near a place for a new one. No layout of texts makes a
// search measure every box.
#pragma once

#include <cstddef>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "exchange/drawn.h"
#include "sleeve_list/measure.h"
#include "sleeve_list/neighbours.h"

namespace brenvik::sleeve_list {

// The boxes that stand about an area, found once for the searches of several places in it.
using Around = std::vector<PlanBoxIndex::Entry>;

// Text boxes in 28 bytes each, not 64: a text along x or y, as most are, needs no more than its
// start, length and height (as measures), its direction and script; any other is held in full
// beside them.
class HeldBoxes {
public:
    void Reserve(size_t count) { boxes_.reserve(count); }
    void Add(const exchange::TextBox& box);
    size_t Size() const { return boxes_.size(); }
    exchange::TextBox Box(size_t i) const;
    exchange::PlanPoint Start(size_t i) const { return {boxes_[i].x, boxes_[i].y}; }
    double Height(size_t i) const;

private:
#pragma pack(push, 4)
    struct Held {
        double x, y;
        Measure length, height;
        uint32_t form;  // kOdd and its place among odd_, or else its direction (kAlong) and kVertical
    };
#pragma pack(pop)
    static_assert(sizeof(Held) == 28);
    static constexpr uint32_t kVertical = 4, kOdd = 8;
    static constexpr double kAlong[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // ux, uy
    std::vector<Held> boxes_;
    std::vector<exchange::TextBox> odd_;
    std::vector<double> measures_;  // the lengths and heights a float does not hold
};

// The labels' boxes, each with its reach: how far a number may stand from it and be its own.
class LabelBoxes {
public:
    // Box i reaches reach[i] (0 where `reach` is shorter, or not finite and above 0). The boxes
    // must have finite start points.
    LabelBoxes(std::vector<exchange::TextBox> boxes, const std::vector<double>& reach);
    // Box i reaches reach_per_height times its height (0 where that is not finite and above 0),
    // and holds no reach of its own.
    LabelBoxes(std::vector<exchange::TextBox> boxes, double reach_per_height);
    // The same of `count` boxes read through box_of(i), not held twice while they are read.
    LabelBoxes(size_t count, const std::function<exchange::TextBox(size_t)>& box_of, double reach_per_height);

    size_t Size() const { return boxes_.Size(); }
    exchange::TextBox Box(size_t i) const { return boxes_.Box(i); }
    exchange::PlanPoint Start(size_t i) const { return boxes_.Start(i); }
    double Reach(size_t i) const { return reach_.empty() ? ReachOf(reach_per_height_ * boxes_.Height(i)) : reach_[i]; }

    // The label whose box is nearest to the number's box, nearer than the label's reach: on equal
    // distance the nearer start point, then the first. Size() when none.
    size_t Nearest(const exchange::TextBox& number) const;
    // Whether a label other than `own` comes nearer than `limit` to the box.
    bool Crowd(const exchange::TextBox& box, double limit, size_t own) const;
    // Replaces `around` with every label that may come nearer than `limit` to a box within `area`
    // (upright boxes where `upright`), for the places of a label looked up together; false when
    // they are too many to be worth it, and then `around` is of no use.
    bool Find(const exchange::PlanBounds& area, bool upright, double limit, Around& around) const;
    // Crowd of a box of that area, of the labels `around` it, with a limit at most that one; the
    // one found is put first in `around`.
    bool Crowd(const exchange::TextBox& box, double limit, size_t own, Around& around) const;

private:
    static double ReachOf(double reach) { return reach > 0 && std::isfinite(reach) ? reach : 0; }
    void MakeIndex();

    HeldBoxes boxes_;
    std::vector<double> reach_;  // empty where each box reaches reach_per_height_ times its height
    double reach_per_height_ = 0;
    PlanBoxIndex index_;
};

// Boxes a new number keeps clear of: the selection's other texts, and the new numbers placed,
// added one by one.
class ClearBoxes {
public:
    // The boxes must have finite start points.
    explicit ClearBoxes(const std::vector<exchange::TextBox>& boxes);
    explicit ClearBoxes(HeldBoxes boxes);

    // Adds a box after those given at the start.
    void Add(const exchange::TextBox& box);
    // Forgets the boxes added.
    void Forget();
    // Whether some box comes nearer than `limit` to the box.
    bool Crowd(const exchange::TextBox& box, double limit) const;
    // As LabelBoxes::Find; `around` is of no use once a box is added.
    bool Find(const exchange::PlanBounds& area, bool upright, double limit, Around& around) const;
    // Crowd of a box of that area, of the boxes `around` it; the one found is put first.
    bool Crowd(const exchange::TextBox& box, double limit, Around& around) const;

private:
    exchange::TextBox Box(size_t i) const { return i < given_.Size() ? given_.Box(i) : added_[i - given_.Size()]; }

    HeldBoxes given_;
    PlanBoxIndex index_;
    // The added boxes in trees of 16, 32, 64 … of them, the largest first, each made anew from
    // the smaller ones when one is added (so each box is sorted in some log₂ n trees), and the last
    // few not in a tree yet.
    struct Level {
        size_t first;  // the first of the added boxes it holds; it holds them all up to the next level
        PlanBoxIndex index;
    };
    std::vector<exchange::TextBox> added_;
    std::vector<Level> levels_;
    size_t indexed_ = 0;  // the added boxes in the trees
};

}  // namespace brenvik::sleeve_list
