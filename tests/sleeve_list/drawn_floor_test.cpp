// The sleeve list of a drawn floor: each sleeve where its circle or rectangle stands, its place on
// the named grid lines, and the spacing between the sleeves, not between their labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "sleeve_list/list_output.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/sleeve_list.h"
#include "text/number.h"

namespace brenvik::sleeve_list {
namespace {

std::u16string N(double v) { return text::NumberText(v); }

// A range selection as the host writes it: text type 2 at scale 100 (texts 250 high), then the
// entities, each after the line type it is drawn in.
struct HostFloor {
    std::vector<std::u16string> lines = {u"hq",          u"file=",       u"hs 100 100", u"hcw 2 2.5 3",
                                         u"hch 2 2.5 3", u"hcd 0 0 0.5", u"lg0",        u"ly0",
                                         u"lt1",         u"cn2",         u"#"};
    int line_type = 1;

    void Type(int lt) {
        if (lt != line_type) lines.push_back(u"lt" + N(lt));
        line_type = lt;
    }
    void Line(double x1, double y1, double x2, double y2, int lt = 1) {
        Type(lt);
        lines.push_back(u" " + N(x1) + u" " + N(y1) + u" " + N(x2) + u" " + N(y2));
    }
    void Circle(double x, double y, double r) { lines.push_back(u"ci " + N(x) + u" " + N(y) + u" " + N(r)); }
    void Text(double x, double y, double length, std::u16string_view text) {
        lines.push_back(u"ch " + N(x) + u" " + N(y) + u" " + N(length) + u" 0 \"" + std::u16string(text));
    }
    // A label 2000 long (the host's length for the text type does not matter here).
    void Label(double x, double y, int diameter) {
        Text(x, y, 2000, u"φ" + N(diameter) + u"x245(R)FL+2500芯(-600)");
    }
    // A grid line with its name in a bubble of radius 450 at its start.
    void GridLine(double x1, double y1, double x2, double y2, std::u16string_view name, int lt = 5) {
        Line(x1, y1, x2, y2, lt);
        const double ux = (x2 - x1) / std::hypot(x2 - x1, y2 - y1), uy = (y2 - y1) / std::hypot(x2 - x1, y2 - y1);
        const double cx = x1 - 450 * ux, cy = y1 - 450 * uy;
        Circle(cx, cy, 450);
        Text(cx - 125, cy - 125, 250, name);
    }
    // A w × h rectangle centred on (x, y), its four sides.
    void Rectangle(double x, double y, double w, double h) {
        Line(x - w / 2, y - h / 2, x + w / 2, y - h / 2);
        Line(x + w / 2, y - h / 2, x + w / 2, y + h / 2);
        Line(x + w / 2, y + h / 2, x - w / 2, y + h / 2);
        Line(x - w / 2, y + h / 2, x - w / 2, y - h / 2);
    }

    SleeveList List() const {
        SourceResult r = ReadListSource(text::EncodeLines(lines));
        EXPECT_EQ(r.error, exchange::JwcTempError::None);
        return BuildSleeveList(r.source.selection);
    }
};

// The row of the label that starts at (x, y).
const Sleeve& RowAt(const SleeveList& list, double x, double y) {
    for (const Sleeve& s : list.rows)
        if (list.X(s) == x && list.Y(s) == y) return s;
    ADD_FAILURE() << "no label at " << x << ", " << y;
    return list.rows.at(0);
}

TEST(DrawnFloor, EachSleeveWhereItIsDrawnOnItsGrid) {
    HostFloor f;
    // X1 to X3 every 6 m from y = -1500 to 9500, Y1 and Y2 8 m apart from x = -1500 to 13500; a
    // beam's centre line of a chain type without a name; a solid line with a bubble, no grid line.
    f.GridLine(0, -1500, 0, 9500, u"X1");
    f.GridLine(6000, -1500, 6000, 9500, u"X2");
    f.GridLine(12000, -1500, 12000, 9500, u"X3");
    f.GridLine(-1500, 0, 13500, 0, u"Y1");
    f.GridLine(-1500, 8000, 13500, 8000, u"Y2");
    f.Line(500, 4000, 11500, 4000, 6);
    f.GridLine(18000, 0, 18000, 8000, u"X4", 1);
    // Two labels stacked 400 apart for sleeves 200 apart, the lower's with its pipe inside.
    f.Label(1000, 1000, 100);
    f.Circle(2000, 800, 57.15);
    f.Circle(2000, 800, 44.55);
    f.Label(1000, 1400, 100);
    f.Circle(2200, 800, 57.15);
    // A rectangle across the beam below its label; circles and a rectangle of the wrong size; a
    // label without a shape.
    f.Label(6500, 5000, 150);
    f.Rectangle(7000, 4500, 165, 600);
    f.Label(9000, 6000, 100);
    f.Circle(10000, 5800, 100);
    f.Rectangle(10500, 5500, 300, 600);
    f.Label(3000, 7000, 75);
    // Two φ150 labels stacked 400 apart (their start points too close) for sleeves 3.6 m apart.
    f.Label(4000, 2500, 150);
    f.Circle(3200, 2600, 82.5);
    f.Label(4000, 2900, 150);
    f.Circle(6800, 3000, 82.5);
    // A sleeve far off the grid.
    f.Label(30000, 30000, 100);
    f.Circle(31000, 29800, 57.15);

    SleeveList list = f.List();
    ASSERT_EQ(list.rows.size(), 8u);
    struct Case {
        double x, y;  // the label's start point
        CentreSource source;
        double centre_x, centre_y;
        std::u16string_view place;
        Verdict verdict;
    } cases[] = {
        {1000, 1000, CentreSource::Circle, 2000, 800, u"X1+2000 / Y1+800", Verdict::TooClose},
        {1000, 1400, CentreSource::Circle, 2200, 800, u"X1+2200 / Y1+800", Verdict::TooClose},
        {6500, 5000, CentreSource::Rectangle, 7000, 4500, u"X2+1000 / Y2-3500", Verdict::Ok},
        {9000, 6000, CentreSource::Label, 9000, 6000, u"X2+3000 / Y2-2000", Verdict::Ok},  // X2 and X3 as near: X2 drawn first
        {3000, 7000, CentreSource::Label, 3000, 7000, u"X1+3000 / Y2-1000", Verdict::Ok},
        {4000, 2500, CentreSource::Circle, 3200, 2600, u"X2-2800 / Y1+2600", Verdict::Ok},
        {4000, 2900, CentreSource::Circle, 6800, 3000, u"X2+800 / Y1+3000", Verdict::Ok},
        {30000, 30000, CentreSource::Circle, 31000, 29800, u"", Verdict::Ok},
    };
    for (const Case& c : cases) {
        const Sleeve& s = RowAt(list, c.x, c.y);
        EXPECT_EQ(s.source, c.source) << c.x << ", " << c.y;
        EXPECT_NEAR(s.centre_x, c.centre_x, 1e-9) << c.x << ", " << c.y;
        EXPECT_NEAR(s.centre_y, c.centre_y, 1e-9) << c.x << ", " << c.y;
        EXPECT_EQ(PlaceCells(list, s)[0], c.place) << c.x << ", " << c.y;
        EXPECT_EQ(s.verdict, c.verdict) << c.x << ", " << c.y;
    }
    // The stacked pair's spacing from the drawn diameter, larger than the label's φ100.
    EXPECT_NEAR(list.Required(RowAt(list, 1000, 1000)), 1.5 * (114.3 + 114.3), 1e-9);
    EXPECT_NEAR(list.Distance(RowAt(list, 1000, 1000)), 200, 1e-9);
}

// Floors of labels in a lattice over a grid, each label beside its own shape or none: the list
// against the rules written plainly, sleeve by sleeve and pair by pair.
TEST(DrawnFloor, AgreesWithThePlainRulesOnGeneratedFloors) {
    std::mt19937 random(23);
    const int diameters[] = {50, 75, 100, 125, 150, 200};
    int64_t too_close = 0;
    for (int round = 0; round < 20; ++round) {
        HostFloor f;
        std::uniform_int_distribution<int> bay(4, 9);
        std::vector<double> xs{0}, ys{0};
        for (int i = 0; i < 4; ++i) xs.push_back(xs.back() + 1000.0 * bay(random));
        for (int i = 0; i < 3; ++i) ys.push_back(ys.back() + 1000.0 * bay(random));
        struct Line {
            double at, from, to;
            std::u16string name;
        };
        std::vector<Line> by_x, by_y;  // the model's grid: every line named
        for (size_t i = 0; i < xs.size(); ++i) {
            const double top = random() % 3 == 0 ? ys.back() / 2 : ys.back() + 1500;  // some cut short
            f.GridLine(xs[i], -1500, xs[i], top, u"X" + N(static_cast<double>(i + 1)));
            by_x.push_back({xs[i], -1500, top, u"X" + N(static_cast<double>(i + 1))});
        }
        for (size_t i = 0; i < ys.size(); ++i) {
            f.GridLine(-1500, ys[i], xs.back() + 1500, ys[i], u"Y" + N(static_cast<double>(i + 1)));
            by_y.push_back({ys[i], -1500, xs.back() + 1500, u"Y" + N(static_cast<double>(i + 1))});
        }
        f.Line(xs[1] / 2, -1000, xs[1] / 2, ys.back(), 6);  // a beam's centre line without a name

        struct Drawn {
            double x, y;         // the label's start
            double diameter;
            double cx, cy, size;  // the sleeve as the rules find it: its centre and drawn size
            CentreSource source;
        };
        std::vector<Drawn> model;
        // Labels 3 m apart across and 2.5 m up, each shape 100 below its own label's box, nearer to
        // it than to any other label; or a stacked pair of labels.
        for (double y = -2000; y < ys.back() + 3000; y += 2500) {
            for (double x = -2500; x < xs.back() + 3000; x += 3000) {
                if (random() % 5 == 0) continue;
                const double jitter = static_cast<double>(random() % 400);
                if (random() % 4 == 0) {
                    // Two labels of one size stacked 400 apart, both sleeves drawn below the lower:
                    // the lower's 100 below it, the upper's 150, somewhere beside it.
                    const double phi = static_cast<double>(diameters[random() % 6]), r = 0.55 * phi;
                    const double lower_x = x + jitter + 800, upper_x = lower_x + phi * (1 + static_cast<double>(random() % 50) / 10);
                    f.Label(x + jitter, y, static_cast<int>(phi));
                    f.Circle(lower_x, y - 100 - r, r);
                    f.Label(x + jitter, y + 400, static_cast<int>(phi));
                    f.Circle(upper_x, y - 150 - r, r);
                    model.push_back({x + jitter, y, phi, lower_x, y - 100 - r, 2 * r, CentreSource::Circle});
                    model.push_back({x + jitter, y + 400, phi, upper_x, y - 150 - r, 2 * r, CentreSource::Circle});
                    continue;
                }
                Drawn d{x + jitter, y, static_cast<double>(diameters[random() % 6]), x + jitter, y, 0,
                        CentreSource::Label};
                f.Label(d.x, d.y, static_cast<int>(d.diameter));
                const double cx = d.x + 200 + static_cast<double>(random() % 1600);
                switch (random() % 4) {
                    case 0: {  // a circle of its size, now and then with its pipe
                        const double size = d.diameter * (0.8 + 0.5 * static_cast<double>(random() % 100) / 100);
                        f.Circle(cx, y - 100 - size / 2, size / 2);
                        if (random() % 2) f.Circle(cx, y - 100 - size / 2, size / 3);
                        d = {d.x, d.y, d.diameter, cx, y - 100 - size / 2, size, CentreSource::Circle};
                        break;
                    }
                    case 1: {  // a rectangle across its beam
                        const double size = d.diameter * 1.1;
                        f.Rectangle(cx, y - 400, size, 600);
                        d = {d.x, d.y, d.diameter, cx, y - 400, size, CentreSource::Rectangle};
                        break;
                    }
                    case 2:  // a circle too large to be any label's sleeve
                        f.Circle(cx, y - 300, 200);
                        break;
                    default:
                        break;
                }
                model.push_back(d);
            }
        }
        SleeveList list = f.List();
        ASSERT_EQ(list.rows.size(), model.size());
        too_close += list.too_close;

        // The grid's bay: the median gap of the lines across.
        auto median_gap = [](const std::vector<double>& at) {
            std::vector<double> gaps;
            for (size_t i = 1; i < at.size(); ++i) gaps.push_back(at[i] - at[i - 1]);
            std::sort(gaps.begin(), gaps.end());
            return gaps[(gaps.size() - 1) / 2];
        };
        auto nearest = [](const std::vector<Line>& grid, double place, double along, double margin) -> const Line* {
            const Line* best = nullptr;
            for (const Line& g : grid)
                if (along >= g.from - margin && along <= g.to + margin &&
                    (!best || std::abs(place - g.at) < std::abs(place - best->at)))
                    best = &g;
            return best;
        };
        for (const Drawn& d : model) {
            const Sleeve& s = RowAt(list, d.x, d.y);
            EXPECT_EQ(s.source, d.source) << round << ": " << d.x << ", " << d.y;
            EXPECT_NEAR(s.centre_x, d.cx, 1e-6) << round << ": " << d.x << ", " << d.y;
            EXPECT_NEAR(s.centre_y, d.cy, 1e-6) << round << ": " << d.x << ", " << d.y;
            EXPECT_NEAR(s.drawn_diameter, d.size, 1e-6) << round << ": " << d.x << ", " << d.y;
            const Line* gx = nearest(by_x, d.cx, d.cy, median_gap(ys));
            const Line* gy = nearest(by_y, d.cy, d.cx, median_gap(xs));
            std::u16string place;  // rounded half to even, as the list rounds
            if (gx) place += gx->name + (d.cx - gx->at < 0 ? u"" : u"+") + N(std::nearbyint(d.cx - gx->at));
            if (gx && gy) place += u" / ";
            if (gy) place += gy->name + (d.cy - gy->at < 0 ? u"" : u"+") + N(std::nearbyint(d.cy - gy->at));
            EXPECT_EQ(PlaceCells(list, s)[0], place) << round << ": " << d.x << ", " << d.y;
            // Too close to some other sleeve: their centres nearer than 1.5 times the sum of their
            // diameters, each the larger of its label's and its drawn one.
            bool close = false;
            for (const Drawn& o : model)
                if (&o != &d && std::hypot(d.cx - o.cx, d.cy - o.cy) <
                                    1.5 * (std::max(d.diameter, d.size) + std::max(o.diameter, o.size)))
                    close = true;
            EXPECT_EQ(s.verdict, close ? Verdict::TooClose : Verdict::Ok) << round << ": " << d.x << ", " << d.y;
        }
    }
    EXPECT_GT(too_close, 20) << "the floors hold sleeves too close";
}

}  // namespace
}  // namespace brenvik::sleeve_list
