// A floor of N labels, each beside its drawn sleeve, on a grid of 20 × 20 named lines: the grid
// found, the rectangles closed, every label given its shape and every sleeve placed on the grid;
// and the whole list of that floor from the host's file. Run at 10⁴ and 10⁵ labels, so that the
// times show the work growing with the floor, not its square.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "host_file.h"
#include "sleeve_list/drawn_sleeves.h"
#include "sleeve_list/grid_lines.h"
#include "sleeve_list/list_output.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/number_places.h"

namespace {

using namespace brenvik;
using exchange::DrawnCircle;
using exchange::DrawnLine;
using exchange::TextBox;

struct Floor {
    std::vector<sleeve_list::LabelSpot> labels;
    std::vector<DrawnCircle> circles;
    std::vector<DrawnLine> lines;
    std::vector<std::u16string> names;
    std::vector<sleeve_list::GridText> texts;
};

// 20 lines each way, 50 m apart so that the labels stand as far apart as on a real floor (one to
// 10 m²), bubbles of radius 450 at their starts; some beam centre lines
// (chain lines without a name); labels 250 high beside a circle of their size (every third with
// its pipe inside, every fifth a rectangle instead, every seventh nothing), and circles of other
// sizes among them.
Floor MakeFloor(int labels) {
    Floor f;
    constexpr double kBay = 50'000, kHeight = 250;
    const double extent = 19 * kBay;  // 950 m
    f.names.reserve(40);
    for (int i = 0; i < 20; ++i) {
        f.lines.push_back({i * kBay, -2000, i * kBay, extent + 2000, 5});
        f.circles.push_back({i * kBay, -2450, 450});
        f.names.push_back(u"X" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        f.lines.push_back({-2000, i * kBay, extent + 2000, i * kBay, 5});
        f.circles.push_back({-2450, i * kBay, 450});
        f.names.push_back(u"Y" + std::u16string(1, static_cast<char16_t>(u'A' + i)));
        f.lines.push_back({i * kBay + kBay / 2, 0, i * kBay + kBay / 2, extent, 6});
    }
    for (size_t i = 0; i < f.names.size(); ++i) {
        const DrawnCircle& c = f.circles[i];
        f.texts.push_back({TextBox{.x = c.x - 250, .y = c.y - 175, .length = 500, .height = 350}, f.names[i], false});
    }
    std::mt19937 random(5);
    std::uniform_real_distribution<double> place(0, extent), unit(0, 1);
    const double diameters[] = {50, 75, 100, 125, 150, 200};
    for (int i = 0; i < labels; ++i) {
        const double x = place(random), y = place(random), phi = diameters[i % 6];
        f.labels.push_back({TextBox{.x = x, .y = y, .length = 2900, .height = kHeight}, phi});
        const double cx = x + 1450, cy = y - 300 - phi;
        if (i % 7 == 0) continue;
        if (i % 5 == 0) {
            const double w = phi * 1.1, h = 600;
            f.lines.push_back({cx - w / 2, cy - h / 2, cx + w / 2, cy - h / 2, 1});
            f.lines.push_back({cx + w / 2, cy - h / 2, cx + w / 2, cy + h / 2, 1});
            f.lines.push_back({cx + w / 2, cy + h / 2, cx - w / 2, cy + h / 2, 1});
            f.lines.push_back({cx - w / 2, cy + h / 2, cx - w / 2, cy - h / 2, 1});
            continue;
        }
        f.circles.push_back({cx, cy, phi * 0.57});
        if (i % 3 == 0) f.circles.push_back({cx, cy, phi * 0.4});
        if (i % 11 == 0) f.circles.push_back({x + 3000 * unit(random), y - 2000 * unit(random), 20 + 600 * unit(random)});
    }
    return f;
}

void BM_DrawnSleevesOnTheirGrid(benchmark::State& state) {
    const Floor floor = MakeFloor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sleeve_list::Grid grid = sleeve_list::FindGrid(floor.lines, floor.circles, floor.texts);
        std::vector<sleeve_list::DrawnRectangle> rectangles = sleeve_list::FindRectangles(floor.lines);
        std::vector<sleeve_list::SleeveSpot> spots =
            sleeve_list::PlaceSleeves(floor.labels, floor.circles, rectangles, grid.bubbles);
        size_t placed = 0, drawn = 0;
        for (const sleeve_list::SleeveSpot& s : spots) {
            sleeve_list::GridPlace p = sleeve_list::PlaceOnGrid(grid, s.centre);
            placed += p.x.line && p.y.line;
            drawn += s.source != sleeve_list::CentreSource::Label;
        }
        if (grid.lines.size() != 40 || placed != spots.size() || drawn < spots.size() * 4 / 5) {
            state.SkipWithError("the floor is not read as drawn");
            return;
        }
        benchmark::DoNotOptimize(placed);
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_DrawnSleevesOnTheirGrid)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

// Everything on one spot: 10⁴ labels at one point, 10⁴ circles of their size on one centre, 10⁴
// lines ending at one corner and 10⁴ grid lines ending in one bubble. Each pile is one shape, no
// corner and one name: the work stays that of the items, not of their pairs.
void BM_DrawnSleevesPiledUp(benchmark::State& state) {
    constexpr int kItems = 10'000;
    std::vector<sleeve_list::LabelSpot> labels(kItems, {TextBox{.x = 0, .y = 0, .length = 2000, .height = 250}, 100});
    std::vector<DrawnCircle> circles(kItems, DrawnCircle{1000, -100, 55});
    circles.push_back({0, -5000, 450});
    std::vector<DrawnLine> lines;
    for (int i = 0; i < kItems; ++i) {
        lines.push_back({0, 0, 500.0 + i, 300, 1});
        lines.push_back({0, -4550, 0, 20'000.0 + i, 5});
    }
    const std::u16string name = u"X1";
    const sleeve_list::GridText texts[] = {{TextBox{.x = -250, .y = -5175, .length = 500, .height = 350}, name, false}};
    for (auto _ : state) {
        sleeve_list::Grid grid = sleeve_list::FindGrid(lines, circles, texts);
        std::vector<sleeve_list::DrawnRectangle> rectangles = sleeve_list::FindRectangles(lines);
        std::vector<sleeve_list::SleeveSpot> spots = sleeve_list::PlaceSleeves(labels, circles, rectangles, grid.bubbles);
        if (grid.lines.size() != kItems || !rectangles.empty() || spots[0].source != sleeve_list::CentreSource::Circle ||
            spots[1].source != sleeve_list::CentreSource::Label) {
            state.SkipWithError("the piles are not read as one shape, no corner and one name");
            return;
        }
        benchmark::DoNotOptimize(spots.data());
    }
}
BENCHMARK(BM_DrawnSleevesPiledUp)->Unit(benchmark::kMillisecond);

// The same floor as the host writes it: each label, its shapes, the grid and beam lines after
// their line types, and every beam's two long sides, which the reader leaves out.
std::string HostBytes(const Floor& f) {
    std::string b = bench::HostHeader("cn2") + "#\r\n";
    char line[256];
    auto add = [&](int n) { b.append(line, static_cast<size_t>(n)); };
    int type = 1;
    for (const DrawnLine& l : f.lines) {
        if (l.line_type != type) add(std::snprintf(line, sizeof line, "lt%d\r\n", type = l.line_type));
        add(std::snprintf(line, sizeof line, " %.10g %.10g %.10g %.10g\r\n", l.x1, l.y1, l.x2, l.y2));
    }
    if (type != 1) add(std::snprintf(line, sizeof line, "lt1\r\n"));
    for (int i = 0; i < 20; ++i)
        for (double side : {-200.0, 200.0})
            add(std::snprintf(line, sizeof line, " %.10g %.10g %.10g %.10g\r\n", 0.0, i * 50'000 + side, 950'000.0,
                              i * 50'000 + side));
    for (const DrawnCircle& c : f.circles) add(std::snprintf(line, sizeof line, "ci %.10g %.10g %.10g\r\n", c.x, c.y, c.r));
    for (size_t i = 0; i < f.texts.size(); ++i) {
        const TextBox& t = f.texts[i].box;
        add(std::snprintf(line, sizeof line, "ch %.10g %.10g 500 0 \"%c%c\r\n", t.x, t.y, static_cast<char>(f.names[i][0]),
                          static_cast<char>(f.names[i][1])));
    }
    const char* diameters[] = {"50", "75", "100", "125", "150", "200"};
    for (size_t i = 0; i < f.labels.size(); ++i) {
        const TextBox& t = f.labels[i].box;
        add(std::snprintf(line, sizeof line, "ch %.10g %.10g 2900 0 \"\x83\xd3%sx245(R)FL+%d\x90\x63(-600)\r\n", t.x, t.y,
                          diameters[i % 6], 2400 + 50 * static_cast<int>(i % 7)));
    }
    return b;
}

// From the bytes of jwc_temp.txt to every row's cells, the drawn floor of 10⁵ labels: what the
// window does before it opens.
void BM_DrawnFloorList(benchmark::State& state) {
    const Floor floor = MakeFloor(static_cast<int>(state.range(0)));
    const std::string bytes = HostBytes(floor);
    for (auto _ : state) {
        sleeve_list::SourceResult read = sleeve_list::ReadListSource(bytes);
        sleeve_list::SleeveList list = sleeve_list::PlacedList(read.source);
        size_t cells = 0, placed = 0;
        for (const sleeve_list::Sleeve& row : list.rows) {
            cells += sleeve_list::RowCells(list, row)[0].size() + sleeve_list::PlaceCells(list, row)[0].size();
            placed += row.grid_x.name >= 0 && row.grid_y.name >= 0;
        }
        if (list.rows.size() != floor.labels.size() || placed != list.rows.size() || list.grid_names.size() != 40 ||
            read.source.selection.lines.size() != floor.lines.size()) {
            state.SkipWithError("the floor is not read as drawn");
            return;
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_DrawnFloorList)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
