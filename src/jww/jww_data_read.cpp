// JwwDataRead: buffered sequential reading, the string forms, and the header's blocks in file order.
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
// Exactly eight characters with no terminating zero, so it can be compared with the raw eight
// bytes that Read_JwwSignature takes from the file.
constexpr std::string_view kSignature = "JwwData.";

// Collects the bytes in a local array first, so a value cut off by the end of the file leaves the
// target untouched.
template <typename T>
bool ReadLittleEndian(JwwFile& file, T& value) {
    unsigned char bytes[sizeof(T)];
    if (!file.ReadBytes(reinterpret_cast<char*>(bytes), sizeof bytes)) return false;
    T v = 0;
    // Runs from the last byte, the most significant, down to the first, which makes the result
    // independent of the host's byte order. The bytes 2C 01 give 0x01, then 0x012C, which is 300.
    for (size_t i = sizeof bytes; i-- > 0;) v = static_cast<T>((v << 8) | bytes[i]);
    value = v;
    return true;
}

// The length that follows the UTF-16 mark, or the 32-bit one behind 0xFFFF.
std::optional<uint64_t> ReadLongLength(JwwFile& file) {
    uint32_t length32 = 0;
    if (!file.Read(length32)) return std::nullopt;
    // 0xFFFFFFFF is not a length but the sign that a 64-bit length follows; every smaller value is
    // the length itself.
    if (length32 != 0xFFFFFFFF) return length32;
    uint64_t length64 = 0;
    if (!file.Read(length64)) return std::nullopt;
    return length64;
}

// The length behind the UTF-16 mark, in the same widening steps of one, two, four and eight bytes.
// Here 0xFFFE has no special meaning and counts as a length of 65,534. An empty result means that
// a read failed, and the error is kept in the file.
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
    // Walking from the start is needed because the second byte of a two-byte character can look
    // like a single-byte one. The loop stops with at most one byte left: 82 A0 41 gives whole = 2
    // and leaves 41, while 82 A0 leaves nothing.
    size_t whole = 0;  // bytes[0, whole) are complete characters
    while (bytes.size() - whole >= 2)
        whole += text::IsCp932LeadByte(static_cast<unsigned char>(bytes[whole])) ? 2 : 1;
    std::u16string result = text::FromCp932(bytes.substr(0, whole));
    if (whole < bytes.size()) {
        std::u16string last = text::FromCp932(bytes.substr(whole));
        // The leftover is judged by its decoded character: a final letter stays, a final NUL goes.
        // Only the last byte is tested this way, so a NUL further forward is decoded with the
        // rest.
        if (last.size() == 1 && text::HasFullWidthForm(last[0])) result += last;
    }
    return result;
}

// Joins two bytes, low one first, into each unit and copies surrogates as they come. An odd last
// byte would be dropped, but Get_JwwString passes twice the unit count, so the size is even.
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

// The storage gets its full size here because Fill reads as many bytes as it holds.
JwwFile::JwwFile(text::File file, std::optional<uint64_t> size)
    : file_(std::move(file)), size_(size), storage_(kChunk) {}

// Without a file or storage the given bytes are the only chunk, and Fill reports the end once they
// are used up. They are viewed, not copied, so they must outlive this object.
JwwFile::JwwFile(std::string_view bytes) : size_(bytes.size()), buffer_(bytes) {}

// Replaces the whole chunk, so it may run only when buffer_ is empty; unread bytes would be lost
// otherwise. buffer_ points into storage_, which therefore must not be resized between calls. A
// read error and the end of the file both come back as false.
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
    // The position can pass the size taken at opening if the file has grown since; the comparison
    // keeps the unsigned subtraction from wrapping to a huge number.
    return *size_ > position_ ? *size_ - position_ : 0;
}

// Copies across chunk borders: an 8-byte value starting 4 bytes before the end of a chunk takes 4
// bytes, refills and takes 4 more. On failure the bytes already copied stay in `out` and count in
// the position, so callers must not use `out` then.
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
    // Tested before the loop, so a length known to be too large consumes nothing and the position
    // stays at the start of the text.
    if (std::optional<uint64_t> left = Remaining(); left && n > *left) {
        Fail(ReadError::LengthPastEnd);
        return false;
    }
    // Appended chunk by chunk: a length larger than the file costs no more than the file.
    char chunk[4096];
    while (n > 0) {
        size_t take = static_cast<size_t>(std::min<uint64_t>(n, sizeof chunk));
        if (!ReadBytes(chunk, take)) {
            // A text cut short is discarded whole, so no caller sees part of it.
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

// Reads the unsigned form and keeps its bits: 0xFFFFFFFF becomes -1.
bool JwwFile::Read(int32_t& value) {
    uint32_t bits = 0;
    if (!Read(bits)) return false;
    value = static_cast<int32_t>(bits);
    return true;
}

// Takes the eight bytes as an integer first, which settles the byte order, then reinterprets the
// bits without any numeric conversion.
bool JwwFile::Read(double& value) {
    uint64_t bits = 0;
    if (!Read(bits)) return false;
    value = std::bit_cast<double>(bits);
    return true;
}

// Works in three steps: find the length and the form, check the length, then read and decode. For
// example FF FE FF 03 selects UTF-16 with 3 units, so 6 bytes follow; FF 2C 01 announces 300
// code-page bytes. An empty result may be a real empty text or a failure, and only file.Ok() tells
// them apart.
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
    // Must come before the doubling below: a length of 2^63 units would wrap to a payload of 0 and
    // pass the next check.
    if (utf16 && length > std::numeric_limits<uint64_t>::max() / 2) {
        file.Fail(ReadError::LengthPastEnd);
        return {};
    }
    uint64_t payload = utf16 ? length * 2 : length;
    // Comes before the limit check, so a length that is both past the end and too long is reported
    // as LengthPastEnd. With an unknown size only the limit below applies.
    if (std::optional<uint64_t> left = file.Remaining(); left && payload > *left) {
        file.Fail(ReadError::LengthPastEnd);
        return {};
    }
    // Compares the length, not the payload: 65,535 UTF-16 units are still accepted and take
    // 131,070 bytes.
    if (length > kMaxStringLength) {
        file.Fail(ReadError::StringTooLong);
        return {};
    }
    std::string bytes;
    if (!file.ReadPayload(bytes, payload)) return {};
    return utf16 ? DecodeUtf16(bytes) : DecodeCodePage(bytes);
}

bool Read_JwwSignature(JwwFile& file, JwwHeader& header) {
    char signature[8];
    if (!file.ReadBytes(signature, sizeof signature)) return false;
    // Stored before the comparison, so the header of a foreign file still shows its first eight
    // bytes.
    header.Signature = text::FromCp932(std::string_view(signature, sizeof signature));
    if (std::string_view(signature, sizeof signature) != kSignature) {
        file.Fail(ReadError::NotJww);
        return false;
    }
    if (!file.Read(header.Version)) return false;
    header.Memo = Get_JwwString(file);
    // An empty memo is valid, so success is read from the file's state and not from the text.
    return file.Ok();
}

// Every read below is a no-op once one has failed, so the first failure ends the body: nothing
// more is consumed and every later field keeps its 0 or empty text.
uint64_t Read_JwwHeadBody(JwwFile& f, JwwHeader& h) {
    f.Read(h.Block4);                                                 // block 4
    for (int g = 0; g < 16 && f.Ok(); ++g) {                         // block 5
        JwwHeader::GroupEntry& e = h.Groups[g];
        f.Read(e.A), f.Read(e.B), f.Read(e.C), f.Read(e.D);
        // Each group's 16 cells follow directly behind its own four values, before the next group
        // begins.
        for (JwwHeader::Cell& cell : h.Cells[g]) f.Read(cell.A), f.Read(cell.B);
    }
    for (int i = 0; i < 14; ++i) f.Read(h.T16[i]);                   // block 6
    f.Read(h.Block7);                                                 // block 7
    // T16 is filled from three separate places in the file: 14 entries before this, this one, and
    // the last after block 21.
    f.Read(h.T16[14]);                                               // block 8
    f.Read(h.Block9);                                                 // block 9
    f.Read(h.Block10);                                                // block 10
    f.Read(h.Block11);                                                // block 11
    f.Read(h.Block12);                                                // block 12
    for (auto& names : h.CellNames)                                  // block 13
        for (std::u16string& name : names) ReadString(f, name);
    for (std::u16string& name : h.GroupNames) ReadString(f, name);  // block 14
    f.Read(h.Block15);                                                // block 15
    f.Read(h.Block16);                                                // block 16
    f.Read(h.Block17);                                                // block 17
    f.Read(h.Block18);                                                // block 18
    f.Read(h.Block19);                                                // block 19
    for (int k = 1; k <= 8; ++k)                                     // block 20
        f.Read(h.Block20A[k]), f.Read(h.Block20B[k]), f.Read(h.Block20C[k]), f.Read(h.Block20D[k]);
    f.Read(h.Block21);                                                // block 21
    f.Read(h.T16[15]);                                               // block 22
    f.Read(h.Block23);                                                // block 23
    f.Read(h.Block24);                                                // block 24
    f.Read(h.Block25);                                                // block 25
    f.Read(h.Block26);                                                // block 26
    // The two tables alternate pen by pen in the file, so they cannot be read as whole arrays.
    for (int p = 0; p <= 9; ++p) f.Read(h.PenColor[p]), f.Read(h.PenSecond[p]);  // block 27
    for (int p = 0; p <= 9; ++p)                                                 // block 28
        f.Read(h.PenThird[p]), f.Read(h.PenFourth[p]), f.Read(h.PenFifth[p]);
    for (int s = 2; s <= 9; ++s)                                                 // block 29
        f.Read(h.L1[s]), f.Read(h.L2[s]), f.Read(h.L3[s]), f.Read(h.L4[s]);
    // Five values per entry here instead of four, with L4x ahead of L4. L2 gets nothing for 11 to
    // 15; its place is taken by L2x.
    for (int s = 11; s <= 15; ++s)                                               // block 30
        f.Read(h.L1[s]), f.Read(h.L2x[s]), f.Read(h.L3[s]), f.Read(h.L4x[s]), f.Read(h.L4[s]);
    for (int s = 16; s <= 19; ++s)                                               // block 31
        f.Read(h.L1[s]), f.Read(h.L2[s]), f.Read(h.L3[s]), f.Read(h.L4[s]);
    f.Read(h.Block32);                                                            // block 32
    f.Read(h.Block33);                                                            // block 33
    f.Read(h.Block34);                                                            // block 34
    // An older file goes straight from block 34 to block 39, and the fields of blocks 35 to 38
    // keep 0 or empty text.
    if (h.Version >= kVersionWithSxfPens) {
        for (int p = 100; p <= 356 && f.Ok(); ++p)                               // block 35
            f.Read(h.PenColor[p]), f.Read(h.PenSecond[p]);
        for (int p = 100; p <= 356 && f.Ok(); ++p) {                             // block 36
            // Names are stored from entry 0: pen 100 goes to entry 0 and pen 356 to entry 256, the
            // last one.
            ReadString(f, h.PenName[p - 100]);
            f.Read(h.PenThird[p]), f.Read(h.PenFourth[p]), f.Read(h.PenFifth[p]);
        }
        for (int s = 30; s <= 62 && f.Ok(); ++s)                                 // block 37
            f.Read(h.L1[s]), f.Read(h.L2[s]), f.Read(h.L3[s]), f.Read(h.L4[s]);
        for (JwwHeader::Block38Entry& e : h.Block38) {                             // block 38
            ReadString(f, e.Name);
            f.Read(e.Value);
            for (int i = 1; i <= 10; ++i) f.Read(e.Row[i]);
        }
    }
    for (int t = 1; t <= 10; ++t)                                                // block 39
        f.Read(h.Block39A[t]), f.Read(h.Block39B[t]), f.Read(h.Block39C[t]), f.Read(h.Block39D[t]);
    f.Read(h.Block40);                                                            // block 40
    f.Read(h.Block41);                                                            // block 41
    f.Read(h.Block42);                                                            // block 42
    f.Read(h.Block43);                                                            // block 43
    f.Read(h.Block44);                                                            // block 44
    f.Read(h.Block45);                                                            // block 45
    if (f.Ok()) return 0;
    // Keeps a failure apart from the 0 of success even when the very first byte could not be read.
    return std::max<uint64_t>(f.Position(), 1);
}

}  // namespace brenvik::jww
