// Writes a generated floor's jwc_temp.txt to standard output, for the scripts in bench/ that run
// whole programs on it: floor_file LAYOUT LABELS [numbered] [SEED].
#include <cstdio>
#include <cstdlib>
#include <string>

#include "floors.h"

int main(int argc, char** argv) {
    using namespace brenvik::bench;
    std::optional<Layout> layout = argc >= 3 ? LayoutNamed(argv[1]) : std::nullopt;
    const long labels = argc >= 3 ? std::strtol(argv[2], nullptr, 10) : 0;
    if (!layout || labels < 0 || labels > 100'000'000) {
        std::fputs("usage: floor_file LAYOUT LABELS [numbered] [SEED]\nlayouts:", stderr);
        for (const LayoutName& l : kLayouts) std::fprintf(stderr, " %.*s", static_cast<int>(l.name.size()), l.name.data());
        std::fputs("\n", stderr);
        return 2;
    }
    const bool numbered = argc >= 4 && std::string(argv[3]) == "numbered";
    const unsigned seed = argc >= 5 ? static_cast<unsigned>(std::strtoul(argv[4], nullptr, 10)) : 5;
    const std::string bytes = FloorFile(*layout, static_cast<int>(labels), numbered, seed);
    return std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() ? 0 : 1;
}
