// The sleeve list of a floor with 10⁵ labels, half of them numbered, from the bytes of
// jwc_temp.txt to every row's cells and the places of the new numbers: what the window does before
// it opens.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "host_file.h"
#include "sleeve_list/list_output.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/number_places.h"

namespace {

using namespace brenvik;

constexpr int kLabels = 100'000;

// Labels 4785 wide along the beams of a floor 1 km square, every second one with its number 375
// above it, and some notes; diameters and heights vary, so that many pairs stand too close.
const std::string& Floor() {
    static const std::string bytes = [] {
        std::string b = bench::HostHeader("cn2");
        std::mt19937 random(5);
        std::uniform_real_distribution<double> along(0, 1'000'000);
        std::uniform_int_distribution<int> beam(0, 199);
        const char* diameters[] = {"75", "100", "125", "150", "200"};
        char line[256];
        for (int i = 0; i < kLabels; ++i) {
            double x = along(random), y = beam(random) * 5000.0;
            int n = std::snprintf(line, sizeof line, "ch %.10g %.10g 4785 0 \"\x83\xd3%sx245(R)FL+%d\x90\x63(-600)\r\n", x, y,
                                  diameters[i % 5], 2400 + 50 * (i % 7));
            b.append(line, static_cast<size_t>(n));
            if (i % 2 == 0) {
                n = std::snprintf(line, sizeof line, "ch %.10g %.10g 500 0 \"S-%d\r\n", x, y + 375, i / 2 + 1);
                b.append(line, static_cast<size_t>(n));
            }
            if (i % 50 == 0) {
                n = std::snprintf(line, sizeof line, "ch %.10g %.10g 1000 0 \"X%d\x92\xca\x82\xe8\r\n", x, y - 1000, i % 20);
                b.append(line, static_cast<size_t>(n));
            }
        }
        return b;
    }();
    return bytes;
}

void BM_SleeveListOf100000Labels(benchmark::State& state) {
    const std::string& bytes = Floor();
    for (auto _ : state) {
        sleeve_list::SourceResult read = sleeve_list::ReadListSource(bytes);
        sleeve_list::SleeveList list = sleeve_list::PlacedList(read.source);
        size_t cells = 0;
        for (const sleeve_list::Sleeve& row : list.rows) cells += sleeve_list::RowCells(list, row)[0].size();
        if (list.rows.size() != kLabels || list.not_labels.size() != kLabels / 50 || !list.CanNumber() ||
            list.rows[0].number != 1 || list.rows.back().number != kLabels) {
            state.SkipWithError("the list does not hold every label once");
            return;
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_SleeveListOf100000Labels)->Unit(benchmark::kMillisecond);

}  // namespace
