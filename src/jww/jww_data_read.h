// JwwDataRead: the readers of the drawing header's parts, over a file read once from its first byte.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "jww/jww_data_global.h"
#include "text/file.h"

namespace brenvik::jww {

// Why a read of the header stopped.
enum class ReadError {
    None,
    Truncated,      // the file ended inside a value
    LengthPastEnd,  // a string's length prefix points past the end of the file
    StringTooLong,  // a string's length prefix claims more than any header field holds
    NotJww,         // the first 8 bytes are not "JwwData."
};

// A drawing file read sequentially from its first byte through a small buffer: it never seeks,
// never reads more than the header needs plus one buffer, and never writes. The first failed
// read is kept: every later read fails at once and leaves its target as it was.
class JwwFile {
public:
    // Reads an open file; `size` is its length in bytes when known, so that a length prefix
    // past the end fails before anything is read.
    JwwFile(text::File file, std::optional<uint64_t> size);
    // Reads bytes held in memory (tests, the fuzzer).
    explicit JwwFile(std::string_view bytes);

    // Reads n bytes; false (with the error kept) when the file ends first.
    bool ReadBytes(char* out, size_t n);
    bool Read(uint8_t& value);
    bool Read(uint16_t& value);
    bool Read(uint32_t& value);
    bool Read(uint64_t& value);
    bool Read(int32_t& value);
    bool Read(double& value);
    // Reads the entries one after the other.
    template <typename T, size_t N>
    bool Read(std::array<T, N>& values) {
        for (T& v : values)
            if (!Read(v)) return false;
        return true;
    }

    // Reads a text of n bytes (after its length prefix): fails without reading when the file
    // is known to end before them.
    bool ReadPayload(std::string& out, uint64_t n);

    bool Ok() const { return error_ == ReadError::None; }
    ReadError Error() const { return error_; }
    // Marks the read as failed here; only the first failure is kept.
    void Fail(ReadError error);
    // The bytes consumed so far (at the failure, once one happened).
    uint64_t Position() const { return position_; }
    // The bytes left behind the position, when the file's size is known.
    std::optional<uint64_t> Remaining() const;

private:
    bool Fill();

    std::optional<text::File> file_;
    std::optional<uint64_t> size_;
    std::vector<char> storage_;
    std::string_view buffer_;  // the unread part of the current chunk
    uint64_t position_ = 0;
    ReadError error_ = ReadError::None;
};

// The longest string of a header. The one- and two-byte length prefixes reach 65,534; only a
// text longer than that needs the 32-bit form, and no field of a header (the memo, the layer,
// group and pen names) comes near it. A longer length is a broken or hostile file, whose text
// would otherwise be buffered whole, gigabytes of it.
inline constexpr uint64_t kMaxStringLength = 0xFFFF;

// Reads one string at the current position (Get_JwwString, which also decodes the UTF-16 form):
// the class library's serialized form. A first byte L below 255 gives L bytes of code page 932
// text; 255 is followed by an unsigned 16-bit length, where 0xFFFE marks UTF-16 (the length
// prefix follows again, counted in UTF-16 units, then that many little-endian units) and 0xFFFF
// a 32-bit length (0xFFFFFFFF a 64-bit one). In the code-page form a trailing single byte is
// kept only when it has a full-width form (a NUL or other control byte is dropped). A length
// above kMaxStringLength fails the read before anything of the text is read. Empty when the
// read fails.
std::u16string Get_JwwString(JwwFile& file);

// Blocks 1 to 3: the signature, then Version and Memo when it is "JwwData.". False when the
// header cannot be read on (file.Error() says why; a foreign signature is NotJww).
bool Read_JwwSignature(JwwFile& file, JwwHeader& header);

// Blocks 4 to 45. Returns 0 when every block was read, otherwise the bytes of the file consumed
// when the first read failed (always more than 0).
uint64_t Read_JwwHeadBody(JwwFile& file, JwwHeader& header);

}  // namespace brenvik::jww
