// JwwDataGlobal: the drawing file's header as read (Part 4.1), its type and the one program-wide record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brenvik::jww {

// Every value of the header, each in the shape the table of Part 4.1 gives it, in file order.
// Nothing reads the fields beyond Version and PenColor; their sizes decide where PenColor lies.
// Fields the table does not name carry the number of the step that fills them. Whatever the
// file does not supply stays 0 or empty.
struct JwwHeader {
    // Step 5: the four values of each of the 16 entries of the first two-level table.
    struct GroupEntry {
        int32_t A = 0;
        int32_t B = 0;
        double C = 0;
        int32_t D = 0;
        bool operator==(const GroupEntry&) const = default;
    };
    // Step 5: the two values of each cell [g][m].
    struct Cell {
        int32_t A = 0;
        int32_t B = 0;
        bool operator==(const Cell&) const = default;
    };
    // Step 38: one of the 33 entries; Row[0] is never read.
    struct Step38Entry {
        std::u16string Name;
        int32_t Value = 0;
        std::array<double, 11> Row{};
        bool operator==(const Step38Entry&) const = default;
    };

    std::u16string FilePath;  // as passed to the reader, stored before the file is opened
    std::u16string Signature;  // step 1: the first 8 bytes as text
    int32_t Version = 0;       // step 2
    std::u16string Memo;       // step 3

    std::array<int32_t, 2> Step4{};
    std::array<GroupEntry, 16> Groups{};                  // step 5, [g]
    std::array<std::array<Cell, 16>, 16> Cells{};         // step 5, [g][m]
    std::array<int32_t, 16> T16{};                        // steps 6 (0-13), 8 (14), 22 (15)
    std::array<int32_t, 5> Step7{};
    int32_t Step9 = 0;
    std::array<double, 3> Step10{};
    std::array<int32_t, 2> Step11{};
    std::array<double, 5> Step12{};
    std::array<std::array<std::u16string, 16>, 16> CellNames;  // step 13, [g][m]
    std::array<std::u16string, 16> GroupNames;                 // step 14, [g]
    std::array<double, 2> Step15{};
    int32_t Step16 = 0;
    std::array<double, 3> Step17{};
    int32_t Step18 = 0;
    std::array<double, 6> Step19{};
    // Step 20: entry k = 1 to 8 of four 9-entry tables; entry 0 is never read.
    std::array<double, 9> Step20A{};
    std::array<double, 9> Step20B{};
    std::array<double, 9> Step20C{};
    std::array<int32_t, 9> Step20D{};
    std::array<double, 3> Step21{};
    std::array<double, 3> Step23{};
    int32_t Step24 = 0;
    std::array<double, 10> Step25{};
    double Step26 = 0;

    // One colour per pen colour number 0 to 356, Windows RGB form (red in the lowest byte):
    // 0 to 9 from step 27, 100 to 356 from step 35 (version 420 on); 10 to 99 are never read.
    std::array<int32_t, 357> PenColor{};
    std::array<int32_t, 357> PenSecond{};  // the second pen table of steps 27 and 35
    // The three pen tables of steps 28 and 36.
    std::array<int32_t, 357> PenThird{};
    std::array<int32_t, 357> PenFourth{};
    std::array<double, 357> PenFifth{};
    std::array<std::u16string, 257> PenName;  // step 36: entry n - 100 for pen colour number n

    // Steps 29 to 31 and 37, indexed by s; of L2x and L4x only 11 to 15 are read.
    std::array<int32_t, 63> L1{};
    std::array<int32_t, 63> L2{};
    std::array<int32_t, 63> L3{};
    std::array<int32_t, 63> L4{};
    std::array<int32_t, 20> L2x{};
    std::array<int32_t, 20> L4x{};
    std::array<int32_t, 16> Step32{};
    std::array<double, 9> Step33{};
    std::array<int32_t, 2> Step34{};
    std::array<Step38Entry, 33> Step38{};
    // Step 39: entry t = 1 to 10 of four 11-entry tables; entry 0 is never read.
    std::array<double, 11> Step39A{};
    std::array<double, 11> Step39B{};
    std::array<double, 11> Step39C{};
    std::array<int32_t, 11> Step39D{};
    std::array<double, 3> Step40{};
    std::array<int32_t, 2> Step41{};
    std::array<double, 2> Step42{};
    int32_t Step43 = 0;
    std::array<double, 3> Step44{};
    std::array<double, 3> Step45{};

    bool operator==(const JwwHeader&) const = default;
};

// The version from which the file holds steps 35 to 38.
inline constexpr int32_t kVersionWithSxfPens = 420;

// Returns the program-wide header that the drawing reader fills.
JwwHeader& GlobalJwwHeader();

}  // namespace brenvik::jww
