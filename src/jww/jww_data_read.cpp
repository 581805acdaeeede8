// JwwDataRead: buffered sequential reading, the string forms, and the header's steps in file order.
#include "jww/jww_data_read.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstring>
#include <limits>

#include "text/codepage.h"
#include "text/narrow.h"

namespace brenvik::jww {
namespace {

// One chunk of the file: a header of version 420 or more takes about 13.5 KB.
constexpr size_t kChunk = 16 * 1024;
constexpr std::string_view kSignature = "JwwData.";

template <typename T>
bool ReadLittleEndian(JwwFile& file, T& value) {
    unsigned char bytes[sizeof(T)];
    if (!file.ReadBytes(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
    T v = 0;
    for (size_t i = sizeof bytes; i-- > 0;) v = static_cast<T>((v << 8) | bytes[i]);
    value = v;
    return true;
}

// The length that follows the UTF-16 mark, or the 32-bit one behind 0xFFFF.
std::optional<uint64_t> ReadLongLength(JwwFile& file) {
    uint32_t length32 = 0;
    if (!file.Read(length32)) return std::nullopt;
    if (length32 != 0xFFFFFFFF) return length32;
    uint64_t length64 = 0;
    if (!file.Read(length64)) return std::nullopt;
    return length64;
}

std::optional<uint64_t> ReadLengthPrefix(JwwFile& file) {
    uint8_t length8 = 0;
    if (!file.Read(length8)) return std::nullopt;
    if (length8 != 0xFF) return length8;
    uint16_t length16 = 0;
    if (!file.Read(length16)) return std::nullopt;
    if (length16 != 0xFFFF) return length16;
    return ReadLongLength(file);
}

// The code-page form: characters up to the end of the text, where a single byte left over is
// kept only when it is a character with a full-width form.
std::u16string DecodeCodePage(std::string_view bytes) {
    size_t whole = 0;  // bytes[0, whole) are complete characters
    while (bytes.size() - whole >= 2)
        whole += text::IsCp932LeadByte(static_cast<unsigned char>(bytes[whole])) ? 2 : 1;
    std::u16string result = text::FromCp932(bytes.substr(0, whole));
    if (whole < bytes.size()) {
        std::u16string last = text::FromCp932(bytes.substr(whole));
        if (last.size() == 1 && text::HasFullWidthForm(last[0])) result += last;
    }
    return result;
}

std::u16string DecodeUtf16(std::string_view bytes) {
    std::u16string result(bytes.size() / 2, u'\0');
    for (size_t i = 0; i < result.size(); ++i)
        result[i] = static_cast<char16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                          static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
    return result;
}

// Reads a string into a field that stays empty when the read has failed already.
void ReadString(JwwFile& file, std::u16string& field) {
    if (file.Ok()) field = Get_JwwString(file);
}

}  // namespace

JwwFile::JwwFile(text::File file, std::optional<uint64_t> size)
    : file_(std::move(file)), size_(size), storage_(kChunk) {}

JwwFile::JwwFile(std::string_view bytes) : size_(bytes.size()), buffer_(bytes) {}

bool JwwFile::Fill() {
    if (!file_) return false;
    size_t n = std::fread(storage_.data(), 1, storage_.size(), file_->get());
    buffer_ = std::string_view(storage_.data(), n);
    return n > 0;
}

void JwwFile::Fail(ReadError error) {
    if (error_ == ReadError::None) error_ = error;
}

std::optional<uint64_t> JwwFile::Remaining() const {
    if (!size_) return std::nullopt;
    return *size_ > position_ ? *size_ - position_ : 0;
}

bool JwwFile::ReadBytes(char* out, size_t n) {
    if (!Ok()) return false;
    while (n > 0) {
        if (buffer_.empty() && !Fill()) {
            Fail(ReadError::Truncated);
            return false;
        }
        size_t take = std::min(n, buffer_.size());
        std::memcpy(out, buffer_.data(), take);
        buffer_.remove_prefix(take);
        position_ += take;
        out += take;
        n -= take;
    }
    return true;
}

bool JwwFile::ReadPayload(std::string& out, uint64_t n) {
    out.clear();
    if (!Ok()) return false;
    if (std::optional<uint64_t> left = Remaining(); left && n > *left) {
        Fail(ReadError::LengthPastEnd);
        return false;
    }
    // Appended chunk by chunk: a length larger than the file costs no more than the file.
    char chunk[4096];
    while (n > 0) {
        size_t take = static_cast<size_t>(std::min<uint64_t>(n, sizeof chunk));
        if (!ReadBytes(chunk, take)) {
            out.clear();
            return false;
        }
        out.append(chunk, take);
        n -= take;
    }
    return true;
}

bool JwwFile::Read(uint8_t& value) { return ReadLittleEndian(*this, value); }
bool JwwFile::Read(uint16_t& value) { return ReadLittleEndian(*this, value); }
bool JwwFile::Read(uint32_t& value) { return ReadLittleEndian(*this, value); }
bool JwwFile::Read(uint64_t& value) { return ReadLittleEndian(*this, value); }

bool JwwFile::Read(int32_t& value) {
    uint32_t bits = 0;
    if (!Read(bits)) return false;
    value = static_cast<int32_t>(bits);
    return true;
}

bool JwwFile::Read(double& value) {
    uint64_t bits = 0;
    if (!Read(bits)) return false;
    value = std::bit_cast<double>(bits);
    return true;
}

std::u16string Get_JwwString(JwwFile& file) {
    uint8_t length8 = 0;
    if (!file.Read(length8)) return {};
    uint64_t length = length8;
    bool utf16 = false;
    if (length8 == 0xFF) {
        uint16_t length16 = 0;
        if (!file.Read(length16)) return {};
        length = length16;
        std::optional<uint64_t> longer;
        if (length16 == 0xFFFE) {
            utf16 = true;
            longer = ReadLengthPrefix(file);
        } else if (length16 == 0xFFFF) {
            longer = ReadLongLength(file);
        }
        if (length16 >= 0xFFFE) {
            if (!longer) return {};
            length = *longer;
        }
    }
    if (utf16 && length > std::numeric_limits<uint64_t>::max() / 2) {
        file.Fail(ReadError::LengthPastEnd);
        return {};
    }
    std::string bytes;
    if (!file.ReadPayload(bytes, utf16 ? length * 2 : length)) return {};
    return utf16 ? DecodeUtf16(bytes) : DecodeCodePage(bytes);
}

bool Read_JwwSignature(JwwFile& file, JwwHeader& header) {
    char signature[8];
    if (!file.ReadBytes(signature, sizeof signature)) return false;
    header.Signature = text::FromCp932(std::string_view(signature, sizeof signature));
    if (std::string_view(signature, sizeof signature) != kSignature) {
        file.Fail(ReadError::NotJww);
        return false;
    }
    if (!file.Read(header.Version)) return false;
    header.Memo = Get_JwwString(file);
    return file.Ok();
}

// Every read below is a no-op once one has failed, so the first failure ends the body: nothing
// more is consumed and every later field keeps its 0 or empty text.
uint64_t Read_JwwHeadBody(JwwFile& f, JwwHeader& h) {
    f.Read(h.Step4);                                                 // step 4
    for (int g = 0; g < 16 && f.Ok(); ++g) {                         // step 5
        JwwHeader::GroupEntry& e = h.Groups[g];
        f.Read(e.A), f.Read(e.B), f.Read(e.C), f.Read(e.D);
        for (JwwHeader::Cell& cell : h.Cells[g]) f.Read(cell.A), f.Read(cell.B);
    }
    for (int i = 0; i < 14; ++i) f.Read(h.T16[i]);                   // step 6
    f.Read(h.Step7);                                                 // step 7
    f.Read(h.T16[14]);                                               // step 8
    f.Read(h.Step9);                                                 // step 9
    f.Read(h.Step10);                                                // step 10
    f.Read(h.Step11);                                                // step 11
    f.Read(h.Step12);                                                // step 12
    for (auto& names : h.CellNames)                                  // step 13
        for (std::u16string& name : names) ReadString(f, name);
    for (std::u16string& name : h.GroupNames) ReadString(f, name);  // step 14
    f.Read(h.Step15);                                                // step 15
    f.Read(h.Step16);                                                // step 16
    f.Read(h.Step17);                                                // step 17
    f.Read(h.Step18);                                                // step 18
    f.Read(h.Step19);                                                // step 19
    for (int k = 1; k <= 8; ++k)                                     // step 20
        f.Read(h.Step20A[k]), f.Read(h.Step20B[k]), f.Read(h.Step20C[k]), f.Read(h.Step20D[k]);
    f.Read(h.Step21);                                                // step 21
    f.Read(h.T16[15]);                                               // step 22
    f.Read(h.Step23);                                                // step 23
    f.Read(h.Step24);                                                // step 24
    f.Read(h.Step25);                                                // step 25
    f.Read(h.Step26);                                                // step 26
    for (int p = 0; p <= 9; ++p) f.Read(h.PenColor[p]), f.Read(h.PenSecond[p]);  // step 27
    for (int p = 0; p <= 9; ++p)                                                 // step 28
        f.Read(h.PenThird[p]), f.Read(h.PenFourth[p]), f.Read(h.PenFifth[p]);
    for (int s = 2; s <= 9; ++s)                                                 // step 29
        f.Read(h.L1[s]), f.Read(h.L2[s]), f.Read(h.L3[s]), f.Read(h.L4[s]);
    for (int s = 11; s <= 15; ++s)                                               // step 30
        f.Read(h.L1[s]), f.Read(h.L2x[s]), f.Read(h.L3[s]), f.Read(h.L4x[s]), f.Read(h.L4[s]);
    for (int s = 16; s <= 19; ++s)                                               // step 31
        f.Read(h.L1[s]), f.Read(h.L2[s]), f.Read(h.L3[s]), f.Read(h.L4[s]);
    f.Read(h.Step32);                                                            // step 32
    f.Read(h.Step33);                                                            // step 33
    f.Read(h.Step34);                                                            // step 34
    if (h.Version >= kVersionWithSxfPens) {
        for (int p = 100; p <= 356 && f.Ok(); ++p)                               // step 35
            f.Read(h.PenColor[p]), f.Read(h.PenSecond[p]);
        for (int p = 100; p <= 356 && f.Ok(); ++p) {                             // step 36
            ReadString(f, h.PenName[p - 100]);
            f.Read(h.PenThird[p]), f.Read(h.PenFourth[p]), f.Read(h.PenFifth[p]);
        }
        for (int s = 30; s <= 62 && f.Ok(); ++s)                                 // step 37
            f.Read(h.L1[s]), f.Read(h.L2[s]), f.Read(h.L3[s]), f.Read(h.L4[s]);
        for (JwwHeader::Step38Entry& e : h.Step38) {                             // step 38
            ReadString(f, e.Name);
            f.Read(e.Value);
            for (int i = 1; i <= 10; ++i) f.Read(e.Row[i]);
        }
    }
    for (int t = 1; t <= 10; ++t)                                                // step 39
        f.Read(h.Step39A[t]), f.Read(h.Step39B[t]), f.Read(h.Step39C[t]), f.Read(h.Step39D[t]);
    f.Read(h.Step40);                                                            // step 40
    f.Read(h.Step41);                                                            // step 41
    f.Read(h.Step42);                                                            // step 42
    f.Read(h.Step43);                                                            // step 43
    f.Read(h.Step44);                                                            // step 44
    f.Read(h.Step45);                                                            // step 45
    if (f.Ok()) return 0;
    return std::max<uint64_t>(f.Position(), 1);
}

}  // namespace brenvik::jww
