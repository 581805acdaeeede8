// The drawing file's header as read: the one program-wide record, and its type.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace brenvik::jww {

struct JwwHeader {
    std::u16string FilePath;
    std::u16string Signature;
    int32_t Version = 0;
    std::u16string Memo;
    // One colour per pen colour number 0 to 356, Windows RGB form; what was not read stays 0.
    std::array<int32_t, 357> PenColor{};
};

// The program-wide header that the drawing reader fills.
JwwHeader& GlobalJwwHeader();

}  // namespace brenvik::jww
