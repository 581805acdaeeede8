// The tally of a range selection: 2,000 labels in 40 groups among 500 other texts, from the bytes
// of jwc_temp.txt to the drawn table (two blocks of 20 groups) and the CSV, checked to count
// exactly; and the count of whole floors of 10⁵ and 10⁶ labels, half of them numbered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "floors.h"
#include "sleeve/standard_lists.h"
#include "tally/tally.h"
#include "tally/tally_csv.h"
#include "tally/tally_source.h"
#include "tally/tally_table.h"
#include "text/codepage.h"
#include "text/file.h"

namespace {

using namespace brenvik;

// Eight diameters by five pipe lengths make the 40 groups, each with its own pipe type; every
// label has its own heights, and the other texts are notes and near-labels, shuffled among them.
std::string Selection() {
    static constexpr const char16_t* kDiameters[] = {u"φ50", u"φ75", u"φ100", u"φ125", u"φ150", u"φ175", u"φ200", u"φ250"};
    static constexpr int kLengths[] = {195, 245, 295, 345, 445};
    std::vector<std::u16string> texts;
    for (int i = 0; i < 2000; ++i) {
        int group = i % 40;
        std::u16string height = text::FromCp932(std::to_string(2000 + i));
        texts.push_back(std::u16string(kDiameters[group % 8]) + u"x" + text::FromCp932(std::to_string(kLengths[group / 8])) +
                        std::u16string(sleeve::kStandardPipeTypes[group % 10]) + u"FL+" + height + u"芯(-600)");
    }
    for (int i = 0; i < 500; ++i)
        texts.push_back(i % 2 ? u"X" + text::FromCp932(std::to_string(i)) + u"通り" : u"φ100xABC(R)FL+2500芯(-600)");
    std::shuffle(texts.begin(), texts.end(), std::mt19937(11));
    std::vector<std::u16string> lines = {u"hq",
                                         u"file=C:\\jww\\3F梁.jww",
                                         u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
                                         u"hcw 2 2.5 3 4 5 6 7 8 9 10",
                                         u"hch 2 2.5 3 4 5 6 7 8 9 10",
                                         u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1",
                                         u"hn -12000.5 -8000.25 24000.75 16000.125",
                                         u"lg0",
                                         u"ly0",
                                         u"cn3"};
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-12000, 24000);
    for (const std::u16string& t : texts) {
        char point[64];
        std::snprintf(point, sizeof point, "ch %.10g %.10g 4785 0 \"", coordinate(random), coordinate(random));
        lines.push_back(text::FromCp932(point) + t);
    }
    return text::EncodeLines(lines);
}

void BM_TallyOfASelection(benchmark::State& state) {
    const std::string bytes = Selection();
    for (auto _ : state) {
        tally::CountResult read = tally::CountTallySource(bytes);
        const tally::Tally& t = read.source.tally;
        tally::TableOutput table = tally::BuildTallyTable(read.source.source, t);
        std::string csv = text::EncodeLines(tally::TallyCsvLines(t));
        if (t.rows.size() != 40 || t.counted != 2000 || t.not_labels.size() != 500 || !table.error.empty()) {
            state.SkipWithError("the tally does not count exactly");
            return;
        }
        for (const tally::TallyRow& r : t.rows)
            if (r.count != 50) {
                state.SkipWithError("a group does not hold its 50 labels");
                return;
            }
        if (std::count_if(table.lines.begin(), table.lines.end(),
                          [](const std::u16string& line) { return line.ends_with(u"\"管径"); }) != 2) {
            state.SkipWithError("the table does not stand in two blocks");
            return;
        }
        benchmark::DoNotOptimize(csv);
        benchmark::DoNotOptimize(table.lines);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TallyOfASelection)->Unit(benchmark::kMillisecond);

// From the bytes of a floor's jwc_temp.txt to its counted groups: the labels of five diameters, five
// lengths and six types, the numbers counted apart, the notes kept.
void BM_TallyOfAFloor(benchmark::State& state) {
    const int labels = static_cast<int>(state.range(0));
    const std::string bytes = bench::FloorFile(bench::Layout::Ordinary, labels, true);
    for (auto _ : state) {
        tally::CountResult read = tally::CountTallySource(bytes);
        const tally::Tally& t = read.source.tally;
        if (t.counted != labels || t.numbers != (labels + 1) / 2 || t.not_labels.size() != static_cast<size_t>(labels / 50) ||
            t.rows.size() != 150) {
            state.SkipWithError("the tally does not count exactly");
            return;
        }
        benchmark::DoNotOptimize(t);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TallyOfAFloor)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond);

}  // namespace
