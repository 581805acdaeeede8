// Reading the interchange file: a host file of a million lines costs one linear pass.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/jwc_temp.h"

namespace {

// A working folder holding a jwc_temp.txt of `lines` lines of about ten bytes each.
class HostFile {
public:
    explicit HostFile(int64_t lines) {
        dir_ = std::filesystem::temp_directory_path() / ("brenvik-bench-" + std::to_string(lines));
        std::filesystem::create_directories(dir_);
        std::ofstream out(dir_ / "jwc_temp.txt", std::ios::binary);
        out << "hq\r\nhs 100 100\r\nhcw 2 3\r\nhcd 0 1\r\nlg0\r\nly0\r\ncn3\r\n";
        for (int64_t i = 0; i < lines; ++i) out << (i % 2 ? "hp1 1 2\r\n" : "ch 1 2 3 0 \"a\r\n");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~HostFile() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
};

void BM_ReadJwcTemp(benchmark::State& state) {
    HostFile file(state.range(0));
    for (auto _ : state) {
        auto result = brenvik::exchange::ReadJwcTempFile();
        benchmark::DoNotOptimize(result.data.ChCount);
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_ReadJwcTemp)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
