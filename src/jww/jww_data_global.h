// JwwDataGlobal: the drawing file's header as read, its type and the one program-wide record.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brenvik::jww {

// Every value of the header, each in the shape the host's format gives it, in file order.
// Nothing reads the fields beyond Version and PenColor; their sizes decide where PenColor lies.
// The header is a fixed sequence of blocks, numbered here 1 to 45 in file order; fields with no
// name of their own carry the number of the block that fills them. Whatever the
// file does not supply stays 0 or empty.
struct JwwHeader {
    // Block 5: the four values of each of the 16 entries of the first two-level table.
    struct GroupEntry {
        int32_t A = 0;
        int32_t B = 0;
        double C = 0;
        int32_t D = 0;
        bool operator==(const GroupEntry&) const = default;
    };
    // Block 5: the two values of each cell [g][m].
    struct Cell {
        int32_t A = 0;
        int32_t B = 0;
        bool operator==(const Cell&) const = default;
    };
    // Block 38: one of the 33 entries; Row[0] is never read.
    struct Block38Entry {
        std::u16string Name;
        int32_t Value = 0;
        std::array<double, 11> Row{};
        bool operator==(const Block38Entry&) const = default;
    };

    std::u16string FilePath;  // as passed to the reader, stored before the file is opened
    std::u16string Signature;  // block 1: the first 8 bytes as text
    int32_t Version = 0;       // block 2
    std::u16string Memo;       // block 3

    std::array<int32_t, 2> Block4{};
    std::array<GroupEntry, 16> Groups{};                  // block 5, [g]
    std::array<std::array<Cell, 16>, 16> Cells{};         // block 5, [g][m]
    std::array<int32_t, 16> T16{};                        // blocks 6 (0-13), 8 (14), 22 (15)
    std::array<int32_t, 5> Block7{};
    int32_t Block9 = 0;
    std::array<double, 3> Block10{};
    std::array<int32_t, 2> Block11{};
    std::array<double, 5> Block12{};
    std::array<std::array<std::u16string, 16>, 16> CellNames;  // block 13, [g][m]
    std::array<std::u16string, 16> GroupNames;                 // block 14, [g]
    std::array<double, 2> Block15{};
    int32_t Block16 = 0;
    std::array<double, 3> Block17{};
    int32_t Block18 = 0;
    std::array<double, 6> Block19{};
    // Block 20: entry k = 1 to 8 of four 9-entry tables; entry 0 is never read.
    std::array<double, 9> Block20A{};
    std::array<double, 9> Block20B{};
    std::array<double, 9> Block20C{};
    std::array<int32_t, 9> Block20D{};
    std::array<double, 3> Block21{};
    std::array<double, 3> Block23{};
    int32_t Block24 = 0;
    std::array<double, 10> Block25{};
    double Block26 = 0;

    // One colour per pen colour number 0 to 356, Windows RGB form (red in the lowest byte):
    // 0 to 9 from block 27, 100 to 356 from block 35 (version 420 on); 10 to 99 are never read.
    std::array<int32_t, 357> PenColor{};
    std::array<int32_t, 357> PenSecond{};  // the second pen table of blocks 27 and 35
    // The three pen tables of blocks 28 and 36.
    std::array<int32_t, 357> PenThird{};
    std::array<int32_t, 357> PenFourth{};
    std::array<double, 357> PenFifth{};
    std::array<std::u16string, 257> PenName;  // block 36: entry n - 100 for pen colour number n

    // Blocks 29 to 31 and 37, indexed by s; of L2x and L4x only 11 to 15 are read.
    std::array<int32_t, 63> L1{};
    std::array<int32_t, 63> L2{};
    std::array<int32_t, 63> L3{};
    std::array<int32_t, 63> L4{};
    std::array<int32_t, 20> L2x{};
    std::array<int32_t, 20> L4x{};
    std::array<int32_t, 16> Block32{};
    std::array<double, 9> Block33{};
    std::array<int32_t, 2> Block34{};
    std::array<Block38Entry, 33> Block38{};
    // Block 39: entry t = 1 to 10 of four 11-entry tables; entry 0 is never read.
    std::array<double, 11> Block39A{};
    std::array<double, 11> Block39B{};
    std::array<double, 11> Block39C{};
    std::array<int32_t, 11> Block39D{};
    std::array<double, 3> Block40{};
    std::array<int32_t, 2> Block41{};
    std::array<double, 2> Block42{};
    int32_t Block43 = 0;
    std::array<double, 3> Block44{};
    std::array<double, 3> Block45{};

    bool operator==(const JwwHeader&) const = default;
};

// The version from which the file holds blocks 35 to 38.
inline constexpr int32_t kVersionWithSxfPens = 420;

// Returns the program-wide header that the drawing reader fills.
JwwHeader& GlobalJwwHeader();

}  // namespace brenvik::jww
