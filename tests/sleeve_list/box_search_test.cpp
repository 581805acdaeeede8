// The labels near a number and the texts near a place are those of measuring every box, on layouts
// where the trees' bounds must be exact: labels on one point, in stacks whose distances tie,
// turned, far apart and enormous.
#include "sleeve_list/box_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <utility>
#include <cmath>
#include <random>

namespace brenvik::sleeve_list {
namespace {

using exchange::TextBox;

// Whether a search looks at the box at all: its bounds widened by its reach come within `limit`
// of the other's along x and along y. What the searches find is decided among these.
bool Looked(const TextBox& box, const TextBox& other, double reach, double limit) {
    const exchange::PlanBounds b = box.Bounds(), o = other.Bounds();
    return !(o.left - reach > b.right + limit || b.left > o.right + reach + limit || o.bottom - reach > b.top + limit ||
             b.bottom > o.top + reach + limit);
}

exchange::PlanBounds Union(const TextBox& a, const TextBox& b) {
    const exchange::PlanBounds p = a.Bounds(), q = b.Bounds();
    return {std::min(p.left, q.left), std::min(p.bottom, q.bottom), std::max(p.right, q.right), std::max(p.top, q.top)};
}

// Comparing every label: the nearest within its reach, then the nearer start, then the first.
size_t NearestOfAll(const std::vector<TextBox>& labels, const std::vector<double>& reach, const TextBox& number) {
    size_t nearest = labels.size();
    double best = INFINITY, best_start = INFINITY;
    for (size_t i = 0; i < labels.size(); ++i) {
        if (!Looked(number, labels[i], reach[i], 0)) continue;
        const double d = exchange::Distance(number, labels[i]);
        if (!(d < reach[i])) continue;
        const double s = std::hypot(number.x - labels[i].x, number.y - labels[i].y);
        if (d < best || (d == best && (s < best_start || (s == best_start && i < nearest)))) best = d, best_start = s, nearest = i;
    }
    return nearest;
}

bool CrowdOfAll(const std::vector<TextBox>& boxes, const std::vector<double>& reach, const TextBox& box, double limit,
                size_t own) {
    for (size_t i = 0; i < boxes.size(); ++i)
        if (i != own && Looked(box, boxes[i], i < reach.size() ? reach[i] : 0, limit) &&
            exchange::Distance(box, boxes[i]) < limit)
            return true;
    return false;
}

// Labels 250 high as the host lays them out, in one of the layouts, some turned.
std::vector<TextBox> Labels(int layout, std::mt19937& random) {
    std::uniform_real_distribution<double> at(0, 20000), unit(0, 1);
    std::vector<TextBox> labels;
    for (int i = 0; i < 600; ++i) {
        double x = at(random), y = std::round(at(random) / 2000) * 2000, dx = 3375, dy = 0;
        switch (layout) {
            case 0: break;                                         // along beams
            case 1: x = y = 1000; break;                           // all on one point
            case 2: x = 1000 + (i % 50) * 0.25, y = 1000; break;   // a stack whose distances above tie
            case 3: x = 1000 + (i % 7), y = 1000 + (i % 3) * 250; break;  // few places, many alike
            case 4: if (i == 300) x = y = 9e11; break;             // a stray label
            case 5: if (i == 300) dx = 1e9; break;                 // one enormously long
            default: break;
        }
        if (unit(random) < (layout == 6 ? 0.9 : 0.2)) {  // turned, or vertical
            const double a = unit(random) < 0.5 ? M_PI / 2 : unit(random) * 2 * M_PI;
            dx = 3375 * std::cos(a), dy = 3375 * std::sin(a);
        }
        labels.push_back(TextBox::Of(x, y, dx, dy, 250, unit(random) < 0.2));
    }
    return labels;
}

TEST(BoxSearch, TheNearestLabelAndTheCrowdAreThoseOfMeasuringEveryBox) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> off(-700, 700), unit(0, 1);
    int too_many = 0;
    for (int layout = 0; layout < 7; ++layout) {
        const std::vector<TextBox> labels = Labels(layout, random);
        std::vector<double> reach;
        for (size_t i = 0; i < labels.size(); ++i) reach.push_back(i % 5 == 0 ? 250 : 500);
        const LabelBoxes search(labels, reach);
        Around around;
        for (int q = 0; q < 400; ++q) {
            const size_t own = static_cast<size_t>(q) % labels.size();
            const TextBox& near = labels[own];
            // A number 375 above its label's start, or anywhere about it, upright or turned.
            const bool turned = unit(random) < 0.3;
            const double a = unit(random) * 2 * M_PI;
            const TextBox number = TextBox::Of(near.x + (q % 2 ? 0 : off(random)), near.y + (q % 2 ? 375 : off(random)),
                                               turned ? 375 * std::cos(a) : 375, turned ? 375 * std::sin(a) : 0, 250,
                                               false);
            EXPECT_EQ(search.Nearest(number), NearestOfAll(labels, reach, number)) << layout << " " << q;
            for (double limit : {0.0, 60.0, 300.0}) {
                const bool want = CrowdOfAll(labels, reach, number, limit, own);
                EXPECT_EQ(search.Crowd(number, limit, own), want) << layout << " " << q << " " << limit;
                // The labels about the number alone, or about it and the label (as about a label's
                // places), where they are few enough to be found together.
                if (search.Find(q % 3 ? number.Bounds() : Union(number, near), !turned, limit + (q % 3) * 100, around)) {
                    EXPECT_EQ(search.Crowd(number, limit, own, around), want) << layout << " " << q << " " << limit;
                } else {
                    ++too_many;
                }
            }
        }
    }
    EXPECT_GT(too_many, 0);  // on one point
}

TEST(BoxSearch, TheTextsNearAPlaceAreThoseGivenAndAddedUntilForgotten) {
    std::mt19937 random(12);
    std::uniform_real_distribution<double> at(0, 20000), unit(0, 1);
    const std::vector<TextBox> given = Labels(0, random);
    ClearBoxes clear(given);
    Around around;
    std::vector<TextBox> all = given;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 300; ++i) {
            const TextBox box = TextBox::Of(at(random), at(random), unit(random) < 0.8 ? 375 : 300, unit(random) < 0.8 ? 0 : 200, 250,
                                            false);
            for (double limit : {12.5, 400.0}) {
                const bool want = CrowdOfAll(all, {}, box, limit, all.size());
                EXPECT_EQ(clear.Crowd(box, limit), want) << round << " " << i;
                if (clear.Find(i % 2 ? box.Bounds() : Union(box, given[static_cast<size_t>(i)]), box.Upright(), limit, around)) {
                    EXPECT_EQ(clear.Crowd(box, limit, around), want) << round << " " << i;
                }
            }
            clear.Add(box);
            all.push_back(box);
        }
        clear.Forget();
        all = given;
    }
}

// A box comes back as it was added, to the bit: lengths and heights a float holds and those it
// does not (held beside), an empty text, one not a number, vertical and turned ones.
TEST(BoxSearch, HeldBoxesGiveBackEveryBoxAsAdded) {
    const TextBox boxes[] = {
        TextBox::Of(7051.1614, 0, 4785, 0, 250, false),     // length and height floats hold
        TextBox::Of(0.1, -0.3, 4785.3, 0, 2.7, false),     // neither
        TextBox::Of(1e300, 5, 0, -1e300, 1e-300, true),    // vertical, down, out of a float's range
        TextBox::Of(-0.0, 0, 0, 0, -0.0, false),           // empty, signed zeros
        TextBox::Of(10, 20, 300, 400, NAN, true),          // turned, no height
        TextBox::Of(10, 20, -300, 0, INFINITY, false),     // backwards
    };
    HeldBoxes held;
    for (const TextBox& b : boxes) held.Add(b);
    auto bits = [](double v) { return std::bit_cast<uint64_t>(v); };
    ASSERT_EQ(held.Size(), std::size(boxes));
    for (size_t i = 0; i < std::size(boxes); ++i) {
        const TextBox& a = boxes[i];
        const TextBox b = held.Box(i);
        for (auto [x, y] : {std::pair{a.x, b.x}, {a.y, b.y}, {a.ux, b.ux}, {a.uy, b.uy}, {a.length, b.length},
                            {a.height, b.height}, {a.across, b.across}})
            EXPECT_EQ(bits(x), bits(y)) << i;
        EXPECT_EQ(a.vertical, b.vertical) << i;
        EXPECT_EQ(bits(held.Height(i)), bits(a.height)) << i;
    }
}

}  // namespace
}  // namespace brenvik::sleeve_list
