// Reading a text-heavy range selection (texts on most lines, 100 MB) for the tally and the sleeve
// list, against the floor of reading its bytes and finding its line ends.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "host_file.h"
#include "exchange/jwc_temp.h"
#include "sleeve_list/list_source.h"
#include "text/file.h"
#include "text/number.h"
#include "tally/tally_source.h"

namespace {

using namespace brenvik;

// The line entities of the selection below short enough to be a sleeve's side; the others run
// across the floor, as beams do.
int64_t short_lines = 0;

// A range selection of a floor's labels as the host writes it: the header, then nine texts in
// ten lines (horizontal and vertical labels, sleeve numbers, notes) among line entities, every
// start point real. About 65 bytes a line: 100 MB for 1.6 million lines.
const std::string& TextHeavySelection() {
    static const std::string bytes = [] {
        std::string b = bench::HostHeader();
        std::mt19937 random(7);
        std::uniform_real_distribution<double> coordinate(-20000, 20000);
        char line[256];
        for (int64_t i = 0; b.size() < 100'000'000; ++i) {
            int n = 0;
            double x = coordinate(random), y = coordinate(random);
            switch (i % 10) {
                case 0: {
                    const bool near = i % 20 == 0;  // within 1 m of its start, else anywhere on the floor
                    const double x2 = near ? x + coordinate(random) / 20'000 * 1000 : coordinate(random);
                    const double y2 = near ? y + coordinate(random) / 20'000 * 1000 : coordinate(random);
                    short_lines += near || std::hypot(x2 - x, y2 - y) <= sleeve_list::kLongestSleeveSide;
                    n = std::snprintf(line, sizeof line, " %.15g %.15g %.15g %.15g\r\n", x, y, x2, y2);
                    break;
                }
                case 1:
                    n = std::snprintf(line, sizeof line, "cv %.15g %.15g 0 4785 \"\x83\xd3" "150x245(D)FL+2800\x90\x63(-300)\r\n", x, y);
                    break;
                case 2:
                    n = std::snprintf(line, sizeof line, "ch %.15g %.15g 500 0 \"S-%d\r\n", x, y, static_cast<int>(i));
                    break;
                case 3:
                    n = std::snprintf(line, sizeof line, "ch %.15g %.15g 1250 0 \"X%d\x92\xca\x82\xe8\r\n", x, y, static_cast<int>(i % 20));
                    break;
                default:
                    n = std::snprintf(line, sizeof line, "ch %.15g %.15g 4785 0 \"\x83\xd3" "100x245(R)FL+2500\x90\x63(-600)\r\n", x, y);
                    break;
            }
            b.append(line, static_cast<size_t>(n));
        }
        return b;
    }();
    return bytes;
}

constexpr size_t kTexts = 9;  // of every ten lines

// The selection's file opened for a floor's pass; nothing, and the benchmark skipped, where it
// cannot be.
std::optional<text::File> OpenSelection(benchmark::State& state) {
    std::optional<text::File> f = text::File::Open("jwc_temp.txt");
    if (!f) state.SkipWithError("jwc_temp.txt cannot be opened");
    return f;
}

// A "ch " or "cv " line with room for more than its key.
bool TextLine(std::string_view line) {
    return line.size() >= 4 && line[0] == 'c' && (line[1] == 'h' || line[1] == 'v') && line[2] == ' ';
}

void BM_FloorReadAndFindLineEnds(benchmark::State& state) {
    bench::HostFile file("selection", TextHeavySelection());
    for (auto _ : state) benchmark::DoNotOptimize(bench::ReadAndFindLineEnds());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FloorReadAndFindLineEnds)->Unit(benchmark::kMillisecond);

// The least a single pass that stores nothing can do for the list: every line found by the
// program's own line reader, and on each text line its start point and direction (four plain
// decimals) read, as the boxes need them. No text is stored, decoded or looked at.
void BM_FloorReadTextPlaces(benchmark::State& state) {
    bench::HostFile file("selection", TextHeavySelection());
    for (auto _ : state) {
        std::optional<text::File> f = OpenSelection(state);
        if (!f) return;
        text::LineReader lines(std::move(*f));
        double sum = 0;
        size_t texts = 0;
        while (std::optional<std::string_view> line = lines.Next()) {
            if (!TextLine(*line)) continue;
            const char* p = line->data() + 3;
            const char* const end = line->data() + line->size();
            for (int k = 0; k < 4 && p != nullptr && p < end; ++k) {
                double v = 0;
                p = text::ReadPlainDecimal(p, end, v);
                if (p != nullptr) ++p, sum += v;
            }
            ++texts;
        }
        if (texts < kTexts * 100'000) state.SkipWithError("the texts were not all read");
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FloorReadTextPlaces)->Unit(benchmark::kMillisecond);

// The least a single pass storing only what the list needs can do: as the pass above, each text
// line's start point, direction and text's bytes kept, in storage reserved from the file's size as
// the list's reading reserves it, and each line entity's ends kept. No state line is looked at.
void BM_FloorReadAndKeepTextPlaces(benchmark::State& state) {
    bench::HostFile file("selection", TextHeavySelection());
    for (auto _ : state) {
        std::optional<text::File> f = OpenSelection(state);
        if (!f) return;
        exchange::Selection kept;
        kept.Reserve(f->Size());
        text::LineReader lines(std::move(*f));
        while (std::optional<std::string_view> line = lines.Next()) {
            const bool entity = !line->empty() && (*line)[0] == ' ';
            if (!entity && !TextLine(*line)) continue;
            const char* p = line->data() + (entity ? 1 : 3);
            const char* const end = line->data() + line->size();
            double v[4] = {};
            for (int k = 0; k < 4 && p != nullptr && p < end; ++k) {
                p = text::ReadPlainDecimal(p, end, v[k]);
                if (p != nullptr && p < end) ++p;
            }
            if (p == nullptr) continue;
            if (entity) {
                kept.lines.push_back({v[0], v[1], v[2], v[3], 1});
                continue;
            }
            if (p >= end || *p != '"') continue;
            kept.AddEncoded({v[0], v[1], v[2], v[3], (*line)[1] == 'v'}, std::string_view(p + 1, static_cast<size_t>(end - p - 1)));
        }
        if (kept.texts.size() < kTexts * 100'000 || kept.lines.size() < 100'000) state.SkipWithError("not all were read");
        benchmark::DoNotOptimize(kept.texts.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FloorReadAndKeepTextPlaces)->Unit(benchmark::kMillisecond);

// A single pass keeping every text: every line found by the program's own line reader, and of each
// text line the text after its quote kept with where it stands, in storage reserved from the
// file's size. What the tally's reading would cost at the least if it kept the texts to count them
// afterwards.
void BM_FloorReadAndKeepTexts(benchmark::State& state) {
    bench::HostFile file("selection", TextHeavySelection());
    for (auto _ : state) {
        std::optional<text::File> f = OpenSelection(state);
        if (!f) return;
        exchange::Selection kept;
        kept.keep = exchange::Selection::Keep::Texts;
        kept.Reserve(f->Size());
        text::LineReader lines(std::move(*f));
        while (std::optional<std::string_view> line = lines.Next()) {
            if (!TextLine(*line)) continue;
            const size_t quote = line->find('"', 3);
            if (quote != std::string_view::npos) kept.AddEncodedText(line->substr(quote + 1), (*line)[1] == 'v');
        }
        if (kept.refs.size() < kTexts * 100'000) state.SkipWithError("the texts were not all read");
        benchmark::DoNotOptimize(kept.refs.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_FloorReadAndKeepTexts)->Unit(benchmark::kMillisecond);

// The tally's reading: the header, every selected text counted as it is read, the texts that are
// no label kept, and the extent of their start points.
void BM_ReadTallySelection(benchmark::State& state) {
    bench::HostFile file("selection", TextHeavySelection());
    for (auto _ : state) {
        tally::CountResult read = tally::CountTallySourceFile();
        const tally::Tally& t = read.source.tally;
        if (t.counted + t.numbers + static_cast<int64_t>(t.not_labels.size()) < static_cast<int64_t>(kTexts * 100'000))
            state.SkipWithError("the texts were not all counted");
        benchmark::DoNotOptimize(t.rows.data());
        benchmark::DoNotOptimize(read.source.source.text_extent);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadTallySelection)->Unit(benchmark::kMillisecond);

// The list's reading: the header, every selected text with its start point, direction and state,
// and every line entity short enough to be a sleeve's side.
void BM_ReadListSelection(benchmark::State& state) {
    bench::HostFile file("selection", TextHeavySelection());
    for (auto _ : state) {
        sleeve_list::SourceResult read = sleeve_list::ReadListSourceFile();
        if (read.source.selection.texts.size() < kTexts * 100'000) state.SkipWithError("the texts were not all read");
        if (static_cast<int64_t>(read.source.selection.lines.size()) != short_lines)
            state.SkipWithError("the lines short enough to be a sleeve's side were not all read, or others too");
        benchmark::DoNotOptimize(read.source.selection.texts.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size()));
}
BENCHMARK(BM_ReadListSelection)->Unit(benchmark::kMillisecond);

}  // namespace
