// Reading the interchange file of a large range selection, against the floor of reading its bytes
// and finding its line ends.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>

#include "exchange/jwc_temp.h"
#include "host_file.h"

namespace {

// A jwc_temp.txt as a range selection of `lines` entities writes it: the header lines, then line
// entities with real coordinates, circles and, now and then, a text type and a text (about 60
// bytes a line, 60 MB for a million).
std::string RangeSelection(int64_t lines) {
    std::string bytes = brenvik::bench::HostHeader() +
        "cn\"$<\x82\x6c\x82\x72 \x83\x53\x83\x56\x83\x62\x83\x4e>\r\n";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-20000, 20000);
    char line[256];
    for (int64_t i = 0; i < lines; ++i) {
        int n = 0;
        if (i % 50 == 7) {
            n = std::snprintf(line, sizeof line, "ch %.10g %.10g 4785 0 \"\x83\xd3" "100x245(R)FL+2500\x90\x63(-600)\r\n",
                              coordinate(random), coordinate(random));
        } else if (i % 50 == 6) {
            n = std::snprintf(line, sizeof line, "cn%d\r\n", static_cast<int>(i % 10) + 1);
        } else if (i % 10 == 3) {
            n = std::snprintf(line, sizeof line, "ci %.15g %.15g %.10g\r\n", coordinate(random),
                              coordinate(random), coordinate(random) / 40 + 600);
        } else {
            n = std::snprintf(line, sizeof line, " %.15g %.15g %.15g %.15g\r\n", coordinate(random),
                              coordinate(random), coordinate(random), coordinate(random));
        }
        bytes.append(line, static_cast<size_t>(n));
    }
    return bytes;
}

// The whole reading: every line found, the host's lines kept, converted and split.
void BM_ReadJwcTemp(benchmark::State& state) {
    brenvik::bench::HostFile file(std::to_string(state.range(0)), RangeSelection(state.range(0)));
    for (auto _ : state) {
        auto result = brenvik::exchange::ReadJwcTempFile();
        if (result.error != brenvik::exchange::JwcTempError::None) state.SkipWithError("not read");
        benchmark::DoNotOptimize(result.data.ChCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadJwcTemp)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

// The floor: the file's bytes read in large chunks and its line ends found, nothing else.
void BM_FloorReadAndFindLineEnds(benchmark::State& state) {
    brenvik::bench::HostFile file(std::to_string(state.range(0)), RangeSelection(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(brenvik::bench::ReadAndFindLineEnds());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FloorReadAndFindLineEnds)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
