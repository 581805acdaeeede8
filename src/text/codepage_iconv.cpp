// Code page 932 through iconv, for the Linux builds (tests and the script runner).
#include "text/codepage.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <cerrno>
#include <cstddef>
#include <utility>

namespace brenvik::text {
namespace {

constexpr char16_t kUndecodable = u'\u30FB';

// One conversion descriptor per direction, opened once; iconv_t is reset before each use.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (cd_ != reinterpret_cast<iconv_t>(-1)) iconv_close(cd_);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

    // Converts as much as it can; returns false at a sequence it cannot convert (or a
    // truncated one at the end), leaving in/out advanced up to there.
    bool Convert(const char*& in, size_t& in_left, char*& out, size_t& out_left) {
        char* src = const_cast<char*>(in);
        size_t r = iconv(cd_, &src, &in_left, &out, &out_left);
        in = src;
        return r != static_cast<size_t>(-1);
    }
    int last_error() const { return errno; }
    void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t cd_;
};

Iconv& Decoder() {
    thread_local Iconv cd("UTF-16LE", "CP932");
    return cd;
}

Iconv& Encoder() {
    thread_local Iconv cd("CP932", "UTF-16LE");
    return cd;
}


// Decodes from the first byte that is no plain ASCII on, one conversion at a time; a sequence
// iconv cannot decode becomes kUndecodable (a lone lead byte takes its trail along).
void DecodeThroughIconv(std::string_view bytes, std::u16string& result) {
    Iconv& cd = Decoder();
    const char* in = bytes.data();
    size_t in_left = bytes.size();
    thread_local std::string buffer;
    buffer.resize(bytes.size() * 2 + 4);
    while (in_left > 0) {
        cd.Reset();
        char* out = buffer.data();
        size_t out_left = buffer.size();
        bool done = cd.ok() && cd.Convert(in, in_left, out, out_left);
        size_t produced = (buffer.size() - out_left) / 2;
        size_t at = result.size();
        result.resize(at + produced);
        for (size_t i = 0; i < produced; ++i)
            result[at + i] = static_cast<char16_t>(static_cast<unsigned char>(buffer[2 * i]) |
                                                   static_cast<unsigned char>(buffer[2 * i + 1]) << 8);
        if (done) break;
        auto b = static_cast<unsigned char>(*in);
        size_t skip = (IsCp932LeadByte(b) && in_left >= 2) ? 2 : 1;
        in += skip;
        in_left -= skip;
        result.push_back(kUndecodable);
    }
}

// What iconv makes of one character's bytes, asked once per byte or lead byte and kept: a range
// selection holds a million texts, and a call into iconv for each would cost more than reading
// the whole file.
class DecodeTable {
public:
    static constexpr uint32_t kFailed = 0x10000;   // iconv cannot decode it: kUndecodable
    static constexpr uint32_t kUnusual = 0x20000;  // anything else: left to iconv itself

    uint32_t Single(unsigned char b) {
        if (!singles_built_) {
            for (int i = 0; i < 256; ++i) singles_[i] = Ask({static_cast<char>(i)}, 1);
            singles_built_ = true;
            for (uint32_t i = 0; i < 0x80; ++i) plain_ascii_ = plain_ascii_ && singles_[i] == i;
        }
        return singles_[b];
    }
    // Every byte below 0x80 decodes to itself.
    bool PlainAscii() {
        if (!singles_built_) Single(0);
        return plain_ascii_;
    }
    uint32_t Pair(unsigned char lead, unsigned char trail) {
        std::unique_ptr<std::array<uint32_t, 256>>& row = rows_[lead];
        if (!row) {
            row = std::make_unique<std::array<uint32_t, 256>>();
            for (int t = 0; t < 256; ++t) (*row)[t] = Ask({static_cast<char>(lead), static_cast<char>(t)}, 2);
        }
        return (*row)[trail];
    }

private:
    // One UTF-16 unit for the whole character, or why not.
    static uint32_t Ask(std::string bytes, size_t length) {
        Iconv& cd = Decoder();
        if (!cd.ok()) return kUnusual;
        cd.Reset();
        const char* in = bytes.data();
        size_t in_left = length;
        char out[8];
        char* out_at = out;
        size_t out_left = sizeof out;
        bool done = cd.Convert(in, in_left, out_at, out_left);
        size_t produced = sizeof out - out_left;
        if (done && in_left == 0 && produced == 2)
            return static_cast<unsigned char>(out[0]) | static_cast<uint32_t>(static_cast<unsigned char>(out[1])) << 8;
        if (!done && in_left == length && produced == 0 && cd.last_error() == EILSEQ) return kFailed;
        return kUnusual;
    }

    bool singles_built_ = false;
    bool plain_ascii_ = true;
    std::array<uint32_t, 256> singles_{};
    std::array<std::unique_ptr<std::array<uint32_t, 256>>, 256> rows_;
};

}  // namespace

void FromCp932(std::string_view bytes, std::u16string& result) {
    // Most host lines are plain ASCII, which the code page maps one to one.
    size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    if (ascii == bytes.size()) {
        result.assign(bytes.begin(), bytes.end());
        return;
    }
    thread_local DecodeTable table;
    // At most one unit a byte; character by character as iconv frames them: a lead byte and the
    // byte after it, or one byte.
    result.resize(bytes.size());
    char16_t* out = result.data();
    for (size_t i = 0; i < ascii; ++i) *out++ = static_cast<unsigned char>(bytes[i]);
    const bool plain_ascii = table.PlainAscii();
    size_t i = ascii;
    while (i < bytes.size()) {
        auto b = static_cast<unsigned char>(bytes[i]);
        if (b < 0x80 && plain_ascii) {
            *out++ = b;
            ++i;
            continue;
        }
        bool pair = IsCp932LeadByte(b) && i + 1 < bytes.size();
        uint32_t unit = pair ? table.Pair(b, static_cast<unsigned char>(bytes[i + 1]))
                             : IsCp932LeadByte(b) ? DecodeTable::kFailed : table.Single(b);
        if (unit == DecodeTable::kUnusual) {
            result.resize(static_cast<size_t>(out - result.data()));
            DecodeThroughIconv(bytes.substr(i), result);
            return;
        }
        *out++ = unit == DecodeTable::kFailed ? kUndecodable : static_cast<char16_t>(unit);
        i += pair ? 2 : 1;
    }
    result.resize(static_cast<size_t>(out - result.data()));
}

std::string ToCp932(std::u16string_view text) {
    std::string result;
    result.reserve(text.size() * 2);
    Iconv& cd = Encoder();
    std::string buffer(text.size() * 2 + 4, '\0');
    size_t pos = 0;
    while (pos < text.size()) {
        cd.Reset();
        std::string units(reinterpret_cast<const char*>(text.data() + pos), (text.size() - pos) * 2);
        if constexpr (std::endian::native == std::endian::big) {
            for (size_t i = 0; i + 1 < units.size(); i += 2) std::swap(units[i], units[i + 1]);
        }
        const char* in = units.data();
        size_t in_left = units.size();
        char* out = buffer.data();
        size_t out_left = buffer.size();
        bool done = cd.ok() && cd.Convert(in, in_left, out, out_left);
        result.append(buffer.data(), buffer.size() - out_left);
        size_t consumed = (units.size() - in_left) / 2;
        pos += consumed;
        if (done) break;
        // One character the code page cannot hold: a surrogate pair counts as one.
        char16_t c = text[pos];
        bool pair = c >= 0xD800 && c <= 0xDBFF && pos + 1 < text.size() && text[pos + 1] >= 0xDC00 &&
                    text[pos + 1] <= 0xDFFF;
        pos += pair ? 2 : 1;
        result.push_back('?');
    }
    return result;
}

}  // namespace brenvik::text
