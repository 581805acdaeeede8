// Range selections of whole floors for the benchmarks and the scripts beside them: an ordinary
// floor of labels along beams, and the layouts that once made the list compare every pair.
#pragma once

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "host_file.h"

namespace brenvik::bench {

enum class Layout {
    Ordinary,       // along the beams of a square floor, 10⁵ labels to the square kilometre
    OnePoint,       // every label on one point
    Clusters,       // ten dense clusters a hundred kilometres apart
    Diagonal,       // one line, corner to corner
    Outlier,        // the ordinary floor and one label at (1e12, 1e12)
    Giant5000,      // the ordinary floor of φ50 labels and one φ5000
    Giant100000,    // ... and one φ100000
    DistinctTypes,  // the ordinary floor, every label of its own pipe type
};

struct LayoutName {
    std::string_view name;
    Layout layout;
};
inline constexpr LayoutName kLayouts[] = {
    {"ordinary", Layout::Ordinary},          {"one-point", Layout::OnePoint},
    {"clusters", Layout::Clusters},          {"diagonal", Layout::Diagonal},
    {"outlier", Layout::Outlier},            {"giant-5000", Layout::Giant5000},
    {"giant-100000", Layout::Giant100000},   {"distinct-types", Layout::DistinctTypes},
};

inline std::optional<Layout> LayoutNamed(std::string_view name) {
    for (const LayoutName& l : kLayouts)
        if (l.name == name) return l.layout;
    return std::nullopt;
}

// The host's jwc_temp.txt of a range selection of `labels` labels laid out as `layout`
// (`φ100x245(R)FL+2500芯(-600)` and its kin, diameters, lengths, types and heights varied), with
// a note every fiftieth label and, when `numbered`, every second label's number 375 above it.
inline std::string FloorFile(Layout layout, int labels, bool numbered, unsigned seed = 5) {
    std::string b = HostHeader("cn2");
    std::mt19937 random(seed);
    const double scale = std::sqrt(labels / 1e5);
    const double side = 1'000'000 * scale;
    std::uniform_real_distribution<double> along(0, side);
    std::uniform_int_distribution<int> beam(0, std::max(1, static_cast<int>(200 * scale)) - 1);
    std::normal_distribution<double> bunch(0, 1000);
    const bool giant = layout == Layout::Giant5000 || layout == Layout::Giant100000;
    const char* diameters[] = {"75", "100", "125", "150", "200"};
    const char* lengths[] = {"195", "245", "295", "345", "445"};
    // (R) (D) (SP) (汚) (水) (OA): the kanji ones in code page 932.
    const char* types[] = {"R", "D", "SP", "\x89\x98", "\x90\x85", "OA"};
    char line[256];
    for (int i = 0; i < labels; ++i) {
        double x = along(random), y = beam(random) * 5000.0;
        switch (layout) {
            case Layout::OnePoint: x = y = 1000; break;
            case Layout::Clusters: x = (i % 10) * 1e8 + bunch(random), y = bunch(random); break;
            case Layout::Diagonal: x = y = i * 2000.0; break;
            case Layout::Outlier: if (i == labels / 2) x = y = 1e12; break;
            default: break;
        }
        std::string diameter = giant ? "50" : diameters[i % 5];
        if (giant && i == labels / 2) diameter = layout == Layout::Giant5000 ? "5000" : "100000";
        std::string type = layout == Layout::DistinctTypes ? "T" + std::to_string(i) : types[i % 6];
        int n = std::snprintf(line, sizeof line, "ch %.10g %.10g 4785 0 \"\x83\xd3%sx%s(%s)FL+%d\x90\x63(-600)\r\n", x, y,
                              diameter.c_str(), lengths[(i / 5) % 5], type.c_str(), 2400 + 50 * (i % 7));
        b.append(line, static_cast<size_t>(n));
        if (numbered && i % 2 == 0) {
            n = std::snprintf(line, sizeof line, "ch %.10g %.10g 500 0 \"S-%d\r\n", x, y + 375, i / 2 + 1);
            b.append(line, static_cast<size_t>(n));
        }
        if (i % 50 == 0) {
            n = std::snprintf(line, sizeof line, "ch %.10g %.10g 1000 0 \"X%d\x92\xca\x82\xe8\r\n", x, y - 1000, i % 20);
            b.append(line, static_cast<size_t>(n));
        }
    }
    return b;
}

}  // namespace brenvik::bench
