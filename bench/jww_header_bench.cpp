// Reading a drawing's header: a 50 MB drawing costs what a 20 KB one does, since only the header is
// read; against the floor of reading the header's bytes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "jww/read_header.h"

namespace {

// A drawing of `size` bytes: a version-700 header whose values are all 0 and whose strings are
// all empty (a 0 length byte each), then entity bytes up to the size.
class Drawing {
public:
    explicit Drawing(int64_t size) {
        path_ = std::filesystem::temp_directory_path() / ("brenvik-bench-" + std::to_string(size) + ".jww");
        std::string header = std::string("JwwData.") + std::string("\xBC\x02\x00\x00", 4);
        header.resize(13532 + 563, '\0');
        std::ofstream out(path_, std::ios::binary);
        out.write(header.data(), static_cast<std::streamsize>(header.size()));
        std::string entities(1 << 20, '\xFF');
        for (int64_t left = size - static_cast<int64_t>(header.size()); left > 0; left -= entities.size())
            out.write(entities.data(), static_cast<std::streamsize>(std::min<int64_t>(left, entities.size())));
    }
    ~Drawing() { std::filesystem::remove(path_); }
    std::u16string path() const { return path_.u16string(); }

private:
    std::filesystem::path path_;
};

void BM_ReadJwwHeader(benchmark::State& state) {
    Drawing drawing(state.range(0));
    brenvik::jww::JwwHeader header;
    std::u16string path = drawing.path();
    for (auto _ : state) {
        auto result = brenvik::jww::Read_JwwHeader(path, header);
        if (result != brenvik::jww::HeaderRead::Read) state.SkipWithError("the header was not read");
        benchmark::DoNotOptimize(result);
        benchmark::DoNotOptimize(header.PenColor[356]);
    }
    state.SetLabel(std::to_string(state.range(0) / 1024) + " KB drawing");
}
BENCHMARK(BM_ReadJwwHeader)->Arg(20 * 1024)->Arg(50 * 1024 * 1024)->Unit(benchmark::kMicrosecond);

// The floor: opening the drawing and reading the header's bytes in one go, nothing decoded.
void BM_FloorReadHeaderBytes(benchmark::State& state) {
    Drawing drawing(state.range(0));
    std::string path = std::filesystem::path(drawing.path()).string();
    std::string bytes(13532 + 563, '\0');
    for (auto _ : state) {
        std::FILE* f = std::fopen(path.c_str(), "rb");
        size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
        std::fclose(f);
        benchmark::DoNotOptimize(n);
    }
    state.SetLabel(std::to_string(state.range(0) / 1024) + " KB drawing");
}
BENCHMARK(BM_FloorReadHeaderBytes)->Arg(20 * 1024)->Arg(50 * 1024 * 1024)->Unit(benchmark::kMicrosecond);

}  // namespace
