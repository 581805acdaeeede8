// The sleeve list from the bytes of jwc_temp.txt to every row's cells and the places of the new
// numbers, what the window does before it opens: on the ordinary floor, half of its labels
// numbered, at 10⁵ and 10⁶ labels, and on the layouts that once made the neighbour search compare
// every pair, at 10⁵ labels. The counter `per_label` is the time per label, to set each layout
// beside the ordinary floor.
#include <benchmark/benchmark.h>

#include <string>

#include "floors.h"
#include "sleeve_list/list_output.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/number_places.h"

namespace {

using namespace brenvik;
using bench::Layout;

void BM_SleeveList(benchmark::State& state, Layout layout, bool numbered) {
    const int labels = static_cast<int>(state.range(0));
    const std::string bytes = bench::FloorFile(layout, labels, numbered);
    for (auto _ : state) {
        sleeve_list::SourceResult read = sleeve_list::ReadListSource(bytes);
        sleeve_list::SleeveList list = sleeve_list::PlacedList(read.source);
        size_t cells = 0;
        for (const sleeve_list::Sleeve& row : list.rows) cells += sleeve_list::RowCells(list, row)[6].size();
        if (list.rows.size() != static_cast<size_t>(labels) || list.not_labels.size() != static_cast<size_t>(labels / 50) ||
            !list.CanNumber() || list.rows[0].number != 1 || list.rows.back().number != labels) {
            state.SkipWithError("the list does not hold every label once");
            return;
        }
        benchmark::DoNotOptimize(cells);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.counters["per_label"] =
        benchmark::Counter(labels, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

BENCHMARK_CAPTURE(BM_SleeveList, Ordinary, Layout::Ordinary, true)
    ->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);
// Without numbers: the number of every label is new. These layouts stand beside the ordinary floor.
BENCHMARK_CAPTURE(BM_SleeveList, OrdinaryUnnumbered, Layout::Ordinary, false)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SleeveList, OnePoint, Layout::OnePoint, false)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SleeveList, Clusters, Layout::Clusters, false)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SleeveList, Diagonal, Layout::Diagonal, false)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SleeveList, Outlier, Layout::Outlier, false)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SleeveList, Giant5000, Layout::Giant5000, false)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_SleeveList, Giant100000, Layout::Giant100000, false)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
