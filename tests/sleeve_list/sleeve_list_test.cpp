// The sleeve list's rules: which texts are labels and numbers, where the numbers go, the reading
// order, the neighbours and the verdicts.
#include "sleeve_list/sleeve_list.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <random>

#include "exchange/text_type.h"
#include "sleeve_list/list_output.h"
#include "text/number.h"

namespace brenvik::sleeve_list {
namespace {

// A selected text as the host places it: along x, as long as the host sets it in square characters
// of the text height, half-width ones half as wide.
struct Placed {
    double x, y;
    std::u16string text;
};

SleeveList Build(const std::vector<Placed>& texts, double text_height) {
    exchange::Selection selection;
    selection.SetState({.type = 2, .layer_group = 0, .height = text_height});
    const exchange::TextSize size{text_height, text_height, 0};
    for (const Placed& t : texts) selection.Add({t.x, t.y, exchange::TextLength(t.text, size), 0}, t.text);
    return BuildSleeveList(selection);
}

constexpr double kHeight = 250;  // text type 2 at scale 100: a label 3375 long, "S-3" 375

std::u16string Label(std::u16string_view diameter = u"φ100", std::u16string_view height = u"2500") {
    return std::u16string(diameter) + u"x245(R)FL+" + std::u16string(height) + u"芯(-600)";
}

Placed At(double x, double y, std::u16string text) { return {x, y, std::move(text)}; }

// The numbers of the rows in row order.
std::vector<int64_t> Numbers(const SleeveList& list) {
    std::vector<int64_t> n;
    for (const Sleeve& s : list.rows) n.push_back(s.number);
    return n;
}

TEST(SleeveList, ReadsLabelsAsTheTallyDoesWithWholeHeights) {
    struct Case {
        const char* what;
        Placed text;
        bool label;
    } cases[] = {
        {"a label", At(0, 0, Label()), true},
        {"full-width digits and brackets", At(0, 0, u"φ１００x２４５（Ｒ）FL+２５００芯(-６００)"), true},
        {"as drafters type it", At(0, 0, u" Φ100×245(R) ＦＬ＋2500 芯(-600)"), true},
        {"no 芯", At(0, 0, u"φ100x245(R)FL+2500(-600)"), false},
        {"a centre height below the floor", At(0, 0, Label(u"φ100", u"-100")), true},
        {"a depth written with two minus signs", At(0, 0, u"φ100x245(R)FL+2500芯(--600)"), true},
        {"a fraction after FL+", At(0, 0, Label(u"φ100", u"2500.5")), false},
        {"nothing after FL+", At(0, 0, u"φ100x245(R)FL+芯(-600)"), false},
        {"a fraction in the depth", At(0, 0, u"φ100x245(R)FL+2500芯(-600.5)"), false},
        {"a depth without its minus", At(0, 0, u"φ100x245(R)FL+2500芯(600)"), false},
        {"a pipe length that is no number", At(0, 0, u"φ100xABC(R)FL+2500芯(-600)"), false},
        {"a diameter of 0", At(0, 0, Label(u"φ0")), false},
        {"a note", At(0, 0, u"X1通り"), false},
        {"a start point at the largest value", At(-1e12, 1e12, Label()), true},
        {"a start point beyond it", At(1.5e12, 0, Label()), false},
        {"the largest double", At(0, DBL_MAX, Label()), false},
        {"no start point", At(NAN, NAN, Label()), false},
        {"a height beyond the largest value", At(0, 0, Label(u"φ100", u"2000000000000")), false},
        {"a diameter beyond it", At(0, 0, Label(u"φ2000000000000")), false},
    };
    for (const Case& c : cases) {
        SleeveList list = Build(std::vector<Placed>{c.text}, kHeight);
        EXPECT_EQ(list.rows.size(), c.label ? 1u : 0u) << c.what;
        EXPECT_EQ(list.not_labels.size(), c.label ? 0u : 1u) << c.what;
    }
    SleeveList list = Build(std::vector<Placed>{At(0, 0, u"φ１００x２４５（Ｒ）FL+-２５００芯(--６００)")}, kHeight);
    const Sleeve& s = list.rows.at(0);
    EXPECT_EQ(list.Diameter(s), u"φ100");
    EXPECT_EQ(list.DiameterValue(s), 100);
    EXPECT_EQ(list.Length(s), 245);
    EXPECT_EQ(list.Type(s), u"(R)");
    EXPECT_EQ(list.Height(s), -2500);
    EXPECT_EQ(list.Depth(s), -600);
}

TEST(SleeveList, ANumberBelongsToTheLabelWhoseBoxIsNearestWithinTwoOfItsHeights) {
    // The label's box: x from 0 to 3375, y from 0 to 250.
    struct Case {
        const char* what;
        Placed number;
        int64_t kept;  // 0: the number is listed with the texts that are no label
    } cases[] = {
        {"S-3 1.5 heights above, as numbers were drawn before", At(0, 375, u"S-3"), 3},
        {"before the start on the baseline", At(-500, 0, u"S-3"), 3},
        {"full-width", At(0, 375, u"Ｓ－３"), 3},
        {"leading zeros", At(0, 375, u"S-007"), 7},
        {"on the label", At(1000, 100, u"S-3"), 3},
        {"just within 2 heights after its end", At(3874.9, 0, u"S-3"), 3},
        {"at 2 heights", At(3875, 0, u"S-3"), 0},
        {"just within 2 heights above its middle", At(1500, 749.9, u"S-3"), 3},
        {"S-0 is no number", At(0, 375, u"S-0"), 0},
        {"lower case", At(0, 375, u"s-3"), 0},
        {"a letter after the digits", At(0, 375, u"S-3a"), 0},
        {"no digits", At(0, 375, u"S-"), 0},
        {"fifteen digits", At(0, 375, u"S-999999999999999"), 999999999999999},
        {"sixteen digits", At(0, 375, u"S-1000000000000000"), 0},
        {"a number far away", At(1e12, 1e12, u"S-3"), 0},
        {"a number at no start point", At(NAN, NAN, u"S-3"), 0},
    };
    for (const Case& c : cases) {
        SleeveList list = Build(std::vector<Placed>{At(0, 0, Label()), c.number}, kHeight);
        ASSERT_EQ(list.rows.size(), 1u) << c.what;
        EXPECT_EQ(list.rows[0].number_drawn, c.kept != 0) << c.what;
        if (c.kept != 0) {
            EXPECT_EQ(list.rows[0].number, c.kept) << c.what;
            EXPECT_TRUE(list.not_labels.empty()) << c.what;
        } else {
            EXPECT_EQ(list.not_labels, std::vector<std::u16string>{c.number.text}) << c.what;
        }
    }
}

TEST(SleeveList, OnEqualDistanceTheNearerStartPointThenTheFirstLabelTakesTheNumber) {
    // Two labels, the number's box equally far from both boxes.
    struct Case {
        const char* what;
        Placed first, second, number;
        int keeper;  // the label that keeps the number: 0 the first, 1 the second
    } cases[] = {
        // One above the other, the number halfway: 250 from both boxes.
        {"both starts 500 away: the first in the host's order", At(0, 0, Label()), At(0, 1000, Label(u"φ150")),
         At(0, 500, u"S-3"), 0},
        {"the upper start nearer", At(-200, 0, Label()), At(0, 1000, Label(u"φ150")), At(0, 500, u"S-3"), 1},
        {"the lower start nearer", At(0, 0, Label()), At(200, 1000, Label(u"φ150")), At(0, 500, u"S-3"), 0},
        // Side by side, the number above both: 50 from both boxes, its start as far from theirs.
        {"the starts left and right, equally near: the first", At(-100, 0, Label()), At(100, 0, Label(u"φ150")),
         At(0, 300, u"S-3"), 0},
    };
    for (const Case& c : cases) {
        SleeveList list = Build(std::vector<Placed>{c.first, c.second, c.number}, kHeight);
        ASSERT_EQ(list.rows.size(), 2u) << c.what;
        const Sleeve& second = list.Diameter(list.rows[0]) == u"φ150" ? list.rows[0] : list.rows[1];
        const Sleeve& first = &second == &list.rows[0] ? list.rows[1] : list.rows[0];
        const Sleeve& keeper = c.keeper == 0 ? first : second;
        const Sleeve& other = c.keeper == 0 ? second : first;
        EXPECT_TRUE(keeper.number_drawn && keeper.number == 3) << c.what;
        EXPECT_FALSE(other.number_drawn) << c.what;
        EXPECT_TRUE(list.not_labels.empty()) << c.what;
    }
}

TEST(SleeveList, ALabelKeepsTheSmallerOfTwoNumbersAndTheNearerLabelTakesANumber) {
    SleeveList list = Build(
        std::vector<Placed>{
            At(-9000, 0, u"Y1通り"), At(0, 0, Label()), At(0, 375, u"S-9"), At(10, 375, u"S-4"), At(20, 375, u"S-4"),
            At(4000, 0, Label(u"φ150")), At(3500, 0, u"S-2"),  // before the second label, after the first
            At(9000, 0, u"X1通り"),
        },
        kHeight);
    EXPECT_EQ(Numbers(list), (std::vector<int64_t>{2, 4}));
    EXPECT_EQ(list.Diameter(list.rows[0]), u"φ150");
    // The other numbers, for the user to find and delete, in the host's order among the notes.
    EXPECT_EQ(list.not_labels, (std::vector<std::u16string>{u"Y1通り", u"S-9", u"S-4", u"X1通り"}));
    EXPECT_FALSE(list.CanNumber());
}

TEST(SleeveList, NewNumbersFollowTheHighestInReadingOrder) {
    // Rows of one text height: the first starts at the highest label (y 1200) and takes those down
    // to 950; the next starts at 900. Within a row left to right; equal x the higher first, then
    // the host's order.
    std::vector<Placed> texts = {
        At(1000, 1200, Label()),  // row 1, second
        At(0, 1000, Label()),     // row 1, first
        At(500, 900, Label()),    // row 2, third
        At(-100, 700, Label()),   // row 2, first: 200 below its row's top
        At(200, 800, Label()),    // row 2, second (equal x with the next, higher)
        At(200, 700, Label()),    // row 2, after the higher one at x 200
        At(200, 700, Label()),    // the same point: the host's order
        At(0, 300, Label()),      // row 3
        At(0, -5000, u"S-12"),    // a number far from every label: still the highest
    };
    SleeveList list = Build(texts, kHeight);
    ASSERT_EQ(list.rows.size(), 8u);
    std::vector<std::pair<double, double>> at;
    for (const Sleeve& s : list.rows) at.push_back({list.X(s), list.Y(s)});
    EXPECT_EQ(at, (std::vector<std::pair<double, double>>{
                      {0, 1000}, {1000, 1200}, {-100, 700}, {200, 800}, {200, 700}, {200, 700}, {500, 900}, {0, 300}}));
    EXPECT_EQ(Numbers(list), (std::vector<int64_t>{13, 14, 15, 16, 17, 18, 19, 20}));
    EXPECT_TRUE(list.CanNumber());

    // Without any number the first is S-1; numbered labels keep theirs and the rows go by number.
    std::vector<Placed> mixed = {At(0, 0, Label()), At(1000, 0, Label()), At(1000, 375, u"S-5")};
    EXPECT_EQ(Numbers(Build(mixed, kHeight)), (std::vector<int64_t>{5, 6}));
    mixed.pop_back();
    EXPECT_EQ(Numbers(Build(mixed, kHeight)), (std::vector<int64_t>{1, 2}));
}

// The two labels' row cells 近いスリーブ, 芯々距離, 必要間隔, 判定 for the first one.
std::array<std::u16string, 4> PairCells(const Placed& a, const Placed& b) {
    SleeveList list = Build(std::vector<Placed>{a, b}, kHeight);
    EXPECT_EQ(list.rows.size(), 2u);
    std::array<std::u16string, kColumns> cells = RowCells(list, list.rows.at(0));
    return {cells[6], cells[7], cells[8], cells[9]};
}

TEST(SleeveList, TheSpacingIsThreeTimesTheMeanDiameterAndTheDistanceIncludesTheHeights) {
    struct Case {
        const char* what;
        Placed other;
        std::array<std::u16string, 4> cells;
    } cases[] = {
        {"φ100 beside φ100", At(250, 0, Label()), {u"S-2", u"250", u"300", u"間隔不足"}},
        {"φ100 beside φ100 at the spacing", At(300, 0, Label()), {u"S-2", u"300", u"300", u"OK"}},
        {"φ100 beside φ150", At(370, 0, Label(u"φ150")), {u"S-2", u"370", u"375", u"間隔不足"}},
        {"φ100 beside φ150 far enough", At(400, 0, Label(u"φ150")), {u"S-2", u"400", u"375", u"OK"}},
        {"plan 300 and heights 400 apart", At(300, 0, Label(u"φ100", u"2900")), {u"S-2", u"500", u"300", u"OK"}},
        {"one point, one height: D = 0", At(0, 0, Label()), {u"S-2", u"0", u"300", u"間隔不足"}},
        {"D rounds half to even", At(250.5, 0, Label()), {u"S-2", u"250", u"300", u"間隔不足"}},
        {"... and up from 251.5", At(251.5, 0, Label()), {u"S-2", u"252", u"300", u"間隔不足"}},
        {"R rounds up", At(262, 0, Label(u"φ75")), {u"S-2", u"262", u"263", u"間隔不足"}},
        {"the unrounded values compare", At(262.6, 0, Label(u"φ75")), {u"S-2", u"263", u"263", u"OK"}},
        {"the largest values", At(1e12, 1e12, Label(u"φ100", u"-999999999999")),
         {u"S-2", u"1732050809012", u"300", u"OK"}},
    };
    for (const Case& c : cases) EXPECT_EQ(PairCells(At(0, 0, Label()), c.other), c.cells) << c.what;
}

TEST(SleeveList, TheNeighbourHasTheSmallestRatioOfDistanceToSpacingTiesTheSmallerNumber) {
    std::vector<Placed> texts = {
        At(0, 0, Label()), At(0, 375, u"S-1"),
        At(280, 0, Label()), At(280, 375, u"S-2"),           // D / R = 280 / 300
        At(-300, 0, Label(u"φ250")), At(-300, 375, u"S-3"),  // 300 / 525: farther, but needs more
    };
    SleeveList list = Build(texts, kHeight);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(RowCells(list, list.rows[0])[6], u"S-3");
    EXPECT_EQ(list.rows[0].verdict, Verdict::TooClose);
    EXPECT_EQ(RowCells(list, list.rows[1])[6], u"S-1");

    // Two neighbours at one ratio: the smaller number, whatever the host's order.
    std::vector<Placed> tie = {At(0, 0, Label()), At(0, 375, u"S-5"), At(400, 0, Label()), At(400, 375, u"S-9"),
                                     At(-400, 0, Label()), At(-400, 375, u"S-7")};
    SleeveList t = Build(tie, kHeight);
    EXPECT_EQ(RowCells(t, t.rows[0])[6], u"S-7");
}

TEST(SleeveList, OneLabelStandsAloneAndDuplicateNumbersAreTold) {
    SleeveList one = Build(std::vector<Placed>{At(0, 0, Label())}, kHeight);
    EXPECT_EQ(RowCells(one, one.rows.at(0)),
              (std::array<std::u16string, kColumns>{u"S-1", u"φ100", u"245", u"(R)", u"2500", u"600", u"", u"", u"", u"OK", u"置き場なし"}));

    SleeveList none = Build(std::vector<Placed>{At(0, 0, u"X1通り")}, kHeight);
    EXPECT_TRUE(none.rows.empty());
    EXPECT_FALSE(none.CanNumber());

    // The same number beside two labels: both are told, before their spacing; too close is not counted.
    std::vector<Placed> texts = {At(0, 0, Label()),   At(0, 375, u"S-3"),  At(100, 0, Label()),
                                       At(100, 375, u"S-3"), At(5000, 0, Label()), At(5100, 0, Label())};
    SleeveList list = Build(texts, kHeight);
    ASSERT_EQ(list.rows.size(), 4u);
    EXPECT_EQ(list.rows[0].verdict, Verdict::DuplicateNumber);
    EXPECT_EQ(list.rows[1].verdict, Verdict::DuplicateNumber);
    EXPECT_EQ(list.rows[2].verdict, Verdict::TooClose);
    EXPECT_EQ(list.rows[3].verdict, Verdict::TooClose);
    EXPECT_EQ(list.too_close, 2);
    EXPECT_EQ(Numbers(list), (std::vector<int64_t>{3, 3, 4, 5}));
}

TEST(SleeveList, WithoutATextHeightNoNumberBelongsAndRowsAreLevels) {
    for (double height : {0.0, -1.0}) {
        SleeveList list = Build(
            std::vector<Placed>{At(100, 0, Label()), At(0, 1, Label()), At(0, 0, Label()), At(0, 20, u"S-1")},
            height);
        ASSERT_EQ(list.rows.size(), 3u);
        EXPECT_EQ(list.not_labels, std::vector<std::u16string>{u"S-1"});
        EXPECT_EQ(list.Y(list.rows[0]), 1);  // a row of its own
        EXPECT_EQ(list.rows[0].number, 2);
    }
}

// The neighbours are those of comparing every pair (on a tie the earlier row), for labels spread
// evenly, bunched, in a line along a beam, with a stray label far away, all on one point, on a
// square pitch where many pairs tie, with one enormous sleeve among small ones, and few along a
// strip 20000 × 600 with every 15th sleeve a φ250.
TEST(SleeveList, TheNeighboursAreThoseThatComparingEveryPairFinds) {
    std::mt19937 random(3);
    std::uniform_real_distribution<double> spread(0, 20000), across(0, 600);
    std::normal_distribution<double> bunch(0, 300);
    const std::u16string_view diameters[] = {u"φ50", u"φ100", u"φ150", u"φ250"};
    for (int layout = 0; layout < 8; ++layout) {
        std::vector<Placed> texts;
        for (int i = 0; i < (layout == 7 ? 60 : 400); ++i) {
            double x = layout == 1 ? bunch(random) : spread(random);
            double y = layout == 1 ? bunch(random) : layout == 2 ? 5000 : layout == 7 ? across(random) : spread(random);
            if (layout == 4) x = y = 1000;
            if (layout == 5) x = (i % 20) * 500, y = (i / 20) * 500;
            std::u16string height = text::NumberText(2500 + 10 * (i % 7));
            std::u16string_view diameter = layout == 6   ? (i == 200 ? u"φ100000" : u"φ50")
                                           : layout == 7 ? (i % 15 == 0 ? u"φ250" : u"φ100")
                                                         : diameters[i % 4];
            texts.push_back(At(std::round(x / 10) * 10, std::round(y / 10) * 10, Label(diameter, layout == 5 ? u"2500" : height)));
        }
        if (layout == 3) texts.push_back(At(9e11, -9e11, Label()));
        SleeveList list = Build(texts, kHeight);
        for (size_t i = 0; i < list.rows.size(); ++i) {
            const Sleeve& s = list.rows[i];
            double best = INFINITY;
            size_t nearest = 0;
            for (size_t j = 0; j < list.rows.size(); ++j) {
                if (j == i) continue;
                const Sleeve& o = list.rows[j];
                const double dx = list.X(s) - list.X(o), dy = list.Y(s) - list.Y(o), dh = list.Height(s) - list.Height(o);
                double d = std::sqrt(dx * dx + dy * dy + dh * dh);
                double ratio = d / (1.5 * (list.DiameterValue(s) + list.DiameterValue(o)));
                if (ratio < best) best = ratio, nearest = j;
            }
            ASSERT_TRUE(s.HasNeighbour()) << layout << " " << i;
            EXPECT_EQ(s.neighbour, nearest) << layout << " " << i;
        }
    }
}

}  // namespace
}  // namespace brenvik::sleeve_list
