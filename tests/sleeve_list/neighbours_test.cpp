// Finding boxes near a box, and a sleeve with no other.
#include "sleeve_list/neighbours.h"

#include <gtest/gtest.h>

#include <random>

namespace brenvik::sleeve_list {
namespace {

TEST(Neighbours, ASleeveAloneHasNone) {
    EXPECT_TRUE(FindNeighbours({}).empty());
    std::vector<Neighbour> one = FindNeighbours(std::vector<SleeveAt>{{0, 0, 2500, 100}});
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].row, Neighbour::kNone);
}

TEST(Neighbours, BoxDistancesAreZeroWhereBoxesMeet) {
    const PlanBox a{0, 0, 10, 10};
    EXPECT_EQ(Distance(a, PlanBox{5, 5, 20, 20}), 0);    // overlapping
    EXPECT_EQ(Distance(a, PlanBox{10, 0, 20, 10}), 0);   // side by side
    EXPECT_EQ(Distance(a, PlanBox{13, 14, 20, 20}), 5);  // corner to corner: 3, 4, 5
    EXPECT_EQ(Distance(a, PlanBox{0, -7, 10, -2}), 2);   // below
}

// The boxes within a limit are those of comparing every box, in their order, for boxes
// scattered, stacked on one point and in a row.
TEST(Neighbours, TheBoxesWithinALimitAreThoseOfComparingEveryBox) {
    std::mt19937 random(9);
    std::uniform_real_distribution<double> at(0, 50000), size(0, 3000);
    for (int layout = 0; layout < 3; ++layout) {
        std::vector<PlanBox> boxes;
        for (int i = 0; i < 500; ++i) {
            double x = layout == 1 ? 100 : at(random), y = layout == 0 ? at(random) : 100;
            boxes.push_back({x, y, x + size(random), y + size(random) / 5});
        }
        PlanBoxIndex index(boxes);
        std::vector<size_t> found;
        for (int q = 0; q < 50; ++q) {
            const PlanBox box = boxes[static_cast<size_t>(q) * 7];
            for (double limit : {0.0, 500.0, 5000.0}) {
                index.Within(boxes, box, limit, found);
                std::vector<size_t> want;
                for (size_t i = 0; i < boxes.size(); ++i)
                    if (Distance(box, boxes[i]) <= limit) want.push_back(i);
                EXPECT_EQ(found, want) << layout << " " << q << " " << limit;
            }
        }
    }
    std::vector<size_t> found = {7};
    PlanBoxIndex().Within({}, {0, 0, 1, 1}, 10, found);
    EXPECT_TRUE(found.empty());
}

}  // namespace
}  // namespace brenvik::sleeve_list
