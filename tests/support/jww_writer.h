// A test-only writer of drawing-file headers, byte by byte, so that tests state fixtures in a few lines.
#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "jww/jww_data_global.h"
#include "text/codepage.h"

namespace brenvik::testing {

// The forms a string can take in the file.
enum class StringForm {
    CodePage,  // the shortest code page 932 form: one length byte below 255, else 255 and 16 bits
    Utf16,     // 255, 0xFFFE, then the length prefix again in UTF-16 units, then UTF-16LE units
    Long,      // 255, 0xFFFF, a 32-bit length, then code page 932 bytes
};

// Visits every value of the header in file order, from the values after the memo to the end of the header, with the version
// gate at 420: `visit` is called with an int32_t&, a double& or a std::u16string&. Stating the
// table a second time, apart from the reader, is what lets the round trip check the reader.
template <typename Header, typename Visit>
void ForEachBodyValue(Header& h, Visit&& visit) {
    for (auto& v : h.Block4) visit(v);
    for (int g = 0; g < 16; ++g) {
        visit(h.Groups[g].A), visit(h.Groups[g].B), visit(h.Groups[g].C), visit(h.Groups[g].D);
        for (int m = 0; m < 16; ++m) visit(h.Cells[g][m].A), visit(h.Cells[g][m].B);
    }
    for (int i = 0; i <= 13; ++i) visit(h.T16[i]);
    for (auto& v : h.Block7) visit(v);
    visit(h.T16[14]);
    visit(h.Block9);
    for (auto& v : h.Block10) visit(v);
    for (auto& v : h.Block11) visit(v);
    for (auto& v : h.Block12) visit(v);
    for (int g = 0; g < 16; ++g)
        for (int m = 0; m < 16; ++m) visit(h.CellNames[g][m]);
    for (int g = 0; g < 16; ++g) visit(h.GroupNames[g]);
    for (auto& v : h.Block15) visit(v);
    visit(h.Block16);
    for (auto& v : h.Block17) visit(v);
    visit(h.Block18);
    for (auto& v : h.Block19) visit(v);
    for (int k = 1; k <= 8; ++k) visit(h.Block20A[k]), visit(h.Block20B[k]), visit(h.Block20C[k]), visit(h.Block20D[k]);
    for (auto& v : h.Block21) visit(v);
    visit(h.T16[15]);
    for (auto& v : h.Block23) visit(v);
    visit(h.Block24);
    for (auto& v : h.Block25) visit(v);
    visit(h.Block26);
    for (int p = 0; p <= 9; ++p) visit(h.PenColor[p]), visit(h.PenSecond[p]);
    for (int p = 0; p <= 9; ++p) visit(h.PenThird[p]), visit(h.PenFourth[p]), visit(h.PenFifth[p]);
    for (int s = 2; s <= 9; ++s) visit(h.L1[s]), visit(h.L2[s]), visit(h.L3[s]), visit(h.L4[s]);
    for (int s = 11; s <= 15; ++s) visit(h.L1[s]), visit(h.L2x[s]), visit(h.L3[s]), visit(h.L4x[s]), visit(h.L4[s]);
    for (int s = 16; s <= 19; ++s) visit(h.L1[s]), visit(h.L2[s]), visit(h.L3[s]), visit(h.L4[s]);
    for (auto& v : h.Block32) visit(v);
    for (auto& v : h.Block33) visit(v);
    for (auto& v : h.Block34) visit(v);
    if (h.Version >= 420) {
        for (int p = 100; p <= 356; ++p) visit(h.PenColor[p]), visit(h.PenSecond[p]);
        for (int p = 100; p <= 356; ++p)
            visit(h.PenName[p - 100]), visit(h.PenThird[p]), visit(h.PenFourth[p]), visit(h.PenFifth[p]);
        for (int s = 30; s <= 62; ++s) visit(h.L1[s]), visit(h.L2[s]), visit(h.L3[s]), visit(h.L4[s]);
        for (int n = 0; n <= 32; ++n) {
            visit(h.Block38[n].Name), visit(h.Block38[n].Value);
            for (int i = 1; i <= 10; ++i) visit(h.Block38[n].Row[i]);
        }
    }
    for (int t = 1; t <= 10; ++t) visit(h.Block39A[t]), visit(h.Block39B[t]), visit(h.Block39C[t]), visit(h.Block39D[t]);
    for (auto& v : h.Block40) visit(v);
    for (auto& v : h.Block41) visit(v);
    for (auto& v : h.Block42) visit(v);
    visit(h.Block43);
    for (auto& v : h.Block44) visit(v);
    for (auto& v : h.Block45) visit(v);
}

// Returns a header of the version whose every value read from the file differs from every
// other (ints, doubles and names counting up), so that a value stored in the wrong place shows.
inline jww::JwwHeader DistinctHeader(int32_t version, std::u16string memo = u"メモ") {
    jww::JwwHeader h;
    h.Signature = u"JwwData.";
    h.Version = version;
    h.Memo = std::move(memo);
    int32_t next = 1;
    ForEachBodyValue(h, [&](auto& v) {
        using T = std::remove_reference_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::u16string>)
            v = u"名" + std::u16string(1, static_cast<char16_t>(u'A' + next % 26)) + text::FromUtf8(std::to_string(next));
        else if constexpr (std::is_same_v<T, double>)
            v = next + 0.5;
        else
            v = next * 7;
        ++next;
    });
    return h;
}

class JwwWriter {
public:
    JwwWriter& Bytes(std::string_view bytes) {
        bytes_ += bytes;
        return *this;
    }
    JwwWriter& Byte(uint8_t b) { return Bytes(std::string(1, static_cast<char>(b))); }
    JwwWriter& U16(uint16_t v) { return Little(v, 2); }
    JwwWriter& U32(uint32_t v) { return Little(v, 4); }
    JwwWriter& U64(uint64_t v) { return Little(v, 8); }
    JwwWriter& Int(int32_t v) { return Little(static_cast<uint32_t>(v), 4); }
    JwwWriter& Double(double v) { return Little(std::bit_cast<uint64_t>(v), 8); }

    // A string of code page 932 bytes with its length prefix.
    JwwWriter& CodePageString(std::string_view bytes, StringForm form = StringForm::CodePage) {
        if (form == StringForm::Long) {
            Byte(0xFF).U16(0xFFFF).U32(static_cast<uint32_t>(bytes.size()));
        } else if (bytes.size() < 255) {
            Byte(static_cast<uint8_t>(bytes.size()));
        } else {
            Byte(0xFF).U16(static_cast<uint16_t>(bytes.size()));
        }
        return Bytes(bytes);
    }
    // A string in the form given: converted to code page 932, or written as UTF-16.
    JwwWriter& String(std::u16string_view text, StringForm form = StringForm::CodePage) {
        if (form != StringForm::Utf16) return CodePageString(text::ToCp932(text), form);
        Byte(0xFF).U16(0xFFFE);
        if (text.size() < 255)
            Byte(static_cast<uint8_t>(text.size()));
        else
            Byte(0xFF).U16(static_cast<uint16_t>(text.size()));
        for (char16_t c : text) U16(c);
        return *this;
    }

    // The whole header: signature, version, memo and blocks 4 to 45, strings in the form given.
    JwwWriter& Header(const jww::JwwHeader& header, StringForm form = StringForm::CodePage) {
        Bytes(header.Signature.empty() ? std::string("JwwData.") : text::ToCp932(header.Signature));
        Int(header.Version);
        String(header.Memo, form);
        jww::JwwHeader copy = header;
        ForEachBodyValue(copy, [&](auto& v) {
            using T = std::remove_reference_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::u16string>)
                String(v, form);
            else if constexpr (std::is_same_v<T, double>)
                Double(v);
            else
                Int(v);
        });
        return *this;
    }

    const std::string& bytes() const { return bytes_; }
    size_t size() const { return bytes_.size(); }

private:
    JwwWriter& Little(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    std::string bytes_;
};

// The int stored little-endian at the offset.
inline int32_t IntAt(std::string_view bytes, size_t offset) {
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[offset + i]);
    return static_cast<int32_t>(v);
}

}  // namespace brenvik::testing
