// Code page 932 through iconv, for the Linux builds (tests and the script runner).
#include "text/codepage.h"

#include <iconv.h>

#include <bit>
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

}  // namespace

void FromCp932(std::string_view bytes, std::u16string& result) {
    // Most host lines are plain ASCII, which the code page maps one to one.
    size_t ascii = 0;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    result.assign(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(ascii));
    bytes.remove_prefix(ascii);
    if (bytes.empty()) return;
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
        size_t produced = buffer.size() - out_left;
        for (size_t i = 0; i + 1 < produced; i += 2)
            result.push_back(static_cast<char16_t>(static_cast<unsigned char>(buffer[i]) |
                                                   static_cast<unsigned char>(buffer[i + 1]) << 8));
        if (done) break;
        // Skip the byte that cannot start a character (a lone lead byte takes its trail along).
        auto b = static_cast<unsigned char>(*in);
        size_t skip = (IsCp932LeadByte(b) && in_left >= 2) ? 2 : 1;
        in += skip;
        in_left -= skip;
        result.push_back(kUndecodable);
    }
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
