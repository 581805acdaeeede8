// Reading the drawing header from bytes: the string forms, sizes and offsets, the version gate, truncation.
#include "jww/jww_data_read.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "jww/read_header.h"
#include "support/jww_writer.h"

namespace brenvik::jww {
namespace {

using testing::DistinctHeader;
using testing::ForEachBodyValue;
using testing::IntAt;
using testing::JwwWriter;
using testing::StringForm;

// A value unlikely to come out of misaligned bytes: a string read that stops one byte early or
// late makes the following int differ from 4711.
constexpr int32_t kNext = 4711;  // the int that follows a string in the string cases

// What one read leaves behind. The position is part of the result because on success it marks the
// end of the header, and on a failure the place where reading stopped.
struct HeaderRead {
    JwwHeader header;
    ReadError error;
    uint64_t position;
};

// Reads the header straight from memory, without opening a file. The position is taken after the
// read, so it tells how far ReadJwwHeaderFrom got, whether or not it succeeded. The error is
// returned and not checked here, so a test can also look at the header a failed read left.
HeaderRead ReadAll(std::string_view bytes) {
    JwwFile file(bytes);
    HeaderRead r;
    r.error = ReadJwwHeaderFrom(file, r.header);
    r.position = file.Position();
    return r;
}

std::string Repeat(char c, size_t n) { return std::string(n, c); }

// The length prefix comes in steps: one byte, then 0xFF and 16 bits, then 0xFFFF and 32 bits, then
// 0xFFFFFFFF and 64 bits. 0xFFFE in the 16-bit place marks UTF-16, and a length of its own
// follows, built by the same steps and counting units, not bytes. Dropping a trailing byte applies
// to the code-page forms; a UTF-16 string keeps a NUL at its end.
TEST(GetJwwString, ReadsEveryFormAndLeavesTheNextFieldInPlace) {
    std::u16string units300(300, u'字');
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"empty", JwwWriter().Byte(0).bytes(), u""},
        {"trailing letter kept", JwwWriter().Byte(3).Bytes("abc").bytes(), u"abc"},
        {"trailing NUL dropped", JwwWriter().Byte(3).Bytes(std::string("ab\0", 3)).bytes(), u"ab"},
        {"trailing LF dropped", JwwWriter().Byte(3).Bytes("a\r\n").bytes(), u"a\r"},
        {"trailing blank kept", JwwWriter().Byte(2).Bytes("a ").bytes(), u"a "},
        {"trailing double-byte kept whole", JwwWriter().Byte(3).Bytes("a\x82\xA0").bytes(), u"aあ"},
        {"lone lead byte at the end dropped", JwwWriter().Byte(2).Bytes("a\x82").bytes(), u"a"},
        {"trailing half-width katakana kept", JwwWriter().Byte(2).Bytes("a\xB1").bytes(), u"aｱ"},
        {"300 bytes after 255, 0x2C, 0x01", JwwWriter().Byte(0xFF).Byte(0x2C).Byte(0x01).Bytes(Repeat('m', 300)).bytes(),
         std::u16string(300, u'm')},
        {"16-bit length 0x8000 is unsigned", JwwWriter().Byte(0xFF).U16(0x8000).Bytes(Repeat('y', 0x8000)).bytes(),
         std::u16string(0x8000, u'y')},
        {"UTF-16", JwwWriter().String(u"日本語ﾃｷｽﾄ", StringForm::Utf16).bytes(), u"日本語ﾃｷｽﾄ"},
        {"UTF-16 empty", JwwWriter().Byte(0xFF).U16(0xFFFE).Byte(0).bytes(), u""},
        {"UTF-16 keeps every unit", JwwWriter().Byte(0xFF).U16(0xFFFE).Byte(2).U16(u'a').U16(0).bytes(),
         std::u16string(u"a\0", 2)},
        {"UTF-16 with a 16-bit length", JwwWriter().String(units300, StringForm::Utf16).bytes(), units300},
        {"UTF-16 with a 32-bit length",
         JwwWriter().Byte(0xFF).U16(0xFFFE).Byte(0xFF).U16(0xFFFF).U32(2).U16(u'ア').U16(u'イ').bytes(), u"アイ"},
        {"32-bit length", JwwWriter().String(u"長い名前", StringForm::Long).bytes(), u"長い名前"},
        {"32-bit length keeps the trailing-byte rule", JwwWriter().CodePageString(std::string("ab\0", 3), StringForm::Long).bytes(),
         u"ab"},
        {"64-bit length behind 0xFFFFFFFF",
         JwwWriter().Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(3).Bytes("xyz").bytes(), u"xyz"},
    };
    for (const Case& c : cases) {
        // The bytes of a case hold the string alone, so their size is the expected position. A
        // dropped trailing byte still counts as consumed: "ab" with a NUL is 1 + 3 = 4 bytes and
        // must leave the position at 4, though the text has two characters.
        std::string bytes = JwwWriter().Bytes(c.bytes).Int(kNext).bytes();
        JwwFile file(bytes);
        EXPECT_EQ(Get_JwwString(file), c.text) << c.what;
        EXPECT_EQ(file.Position(), c.bytes.size()) << c.what;
        int32_t next = 0;
        EXPECT_TRUE(file.Read(next)) << c.what;
        EXPECT_EQ(next, kNext) << c.what;
    }
}

// 0xFFFF bytes are still accepted, while one more, 0x10000, is StringTooLong in the test below.
// The 32-bit form is needed here because 0xFFFF in the 16-bit place announces a longer length and
// cannot be a length itself.
TEST(GetJwwString, TheLongestHeaderStringIsRead) {
    const std::string bytes = JwwWriter().Byte(0xFF).U16(0xFFFF).U32(0xFFFF).Bytes(Repeat('m', 0xFFFF)).Int(kNext).bytes();
    JwwFile file(bytes);
    EXPECT_EQ(Get_JwwString(file), std::u16string(0xFFFF, u'm'));
    int32_t next = 0;
    EXPECT_TRUE(file.Read(next));
    EXPECT_EQ(next, kNext);
}

TEST(GetJwwString, ALengthPastTheEndFailsAtOnceWithoutReading) {
    struct Case {
        const char* what;
        std::string bytes;
        ReadError error;
        // In the length failures this is the size of the prefix, as no character is read. The
        // 64-bit UTF-16 case gives 1 + 2 + 1 + 2 + 4 + 8 = 18. A prefix cut short stops at the end
        // of the input instead. A length that is both too long and past the end, such as
        // 0xFFFFFFF0, is reported as LengthPastEnd.
        uint64_t position;  // where reading stopped
    } cases[] = {
        {"one-byte length", JwwWriter().Byte(10).Bytes("abc").bytes(), ReadError::LengthPastEnd, 1},
        {"16-bit length", JwwWriter().Byte(0xFF).U16(0xFFFD).Bytes("abc").bytes(), ReadError::LengthPastEnd, 3},
        {"32-bit length", JwwWriter().Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFF0).bytes(), ReadError::LengthPastEnd, 7},
        {"UTF-16 units count twice", JwwWriter().Byte(0xFF).U16(0xFFFE).Byte(3).Bytes("abcd").bytes(),
         ReadError::LengthPastEnd, 4},
        {"64-bit UTF-16 length that overflows",
         JwwWriter().Byte(0xFF).U16(0xFFFE).Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(~uint64_t{0}).bytes(),
         ReadError::LengthPastEnd, 18},
        {"no bytes at all", "", ReadError::Truncated, 0},
        {"prefix cut short", JwwWriter().Byte(0xFF).Byte(0x01).bytes(), ReadError::Truncated, 2},
        {"UTF-16 prefix cut short", JwwWriter().Byte(0xFF).U16(0xFFFE).bytes(), ReadError::Truncated, 3},
        // Beyond any header string, though the file holds that many bytes.
        {"32-bit length of 64 KiB", JwwWriter().Byte(0xFF).U16(0xFFFF).U32(0x10000).Bytes(Repeat('m', 0x10000)).bytes(),
         ReadError::StringTooLong, 7},
        {"UTF-16 of 64 Ki units", JwwWriter().Byte(0xFF).U16(0xFFFE).Byte(0xFF).U16(0xFFFF).U32(0x10000)
                                      .Bytes(Repeat('m', 0x20000)).bytes(),
         ReadError::StringTooLong, 10},
    };
    for (const Case& c : cases) {
        JwwFile file(c.bytes);
        EXPECT_EQ(Get_JwwString(file), u"") << c.what;
        EXPECT_EQ(file.Error(), c.error) << c.what;
        EXPECT_EQ(file.Position(), c.position) << c.what;
        // A marker that a refused read must leave unchanged. Some cases, such as "abcd" behind its
        // prefix, still have four bytes left, enough for an int, so there only the kept failure
        // can make this read return false.
        int32_t after = 123;
        EXPECT_FALSE(file.Read(after)) << c.what;  // the failure is kept
        EXPECT_EQ(after, 123) << c.what;
    }
}

// Each pen takes 8 bytes, its colour first, so PenColor[1] lies at 3281 + 8 = 3289. Pens 0 to 9
// and the values after them fill 676 bytes up to PenColor[100] at 3957, and 256 pens further on
// PenColor[356] lies at 3957 + 2048 = 6005.
TEST(JwwHeaderLayout, WithEveryStringEmptyThePenColoursLieAtTheStatedOffsets) {
    JwwHeader h;
    h.Version = 420;
    h.PenColor[0] = 0x00112233;
    h.PenColor[1] = 0x00445566;
    h.PenColor[9] = 0x00778899;
    h.PenColor[100] = 0x00ABCDEF;
    h.PenColor[356] = 0x00FEDCBA;
    std::string bytes = JwwWriter().Header(h).bytes();
    EXPECT_EQ(IntAt(bytes, 3281), h.PenColor[0]);
    EXPECT_EQ(IntAt(bytes, 3289), h.PenColor[1]);
    EXPECT_EQ(IntAt(bytes, 3281 + 676), h.PenColor[100]);
    EXPECT_EQ(IntAt(bytes, 3281 + 676 + 256 * 8), h.PenColor[356]);
    // An empty code-page string is a single length byte, so the 563 strings add 563 bytes to the
    // 13532 of the other values, 14095 in all.
    EXPECT_EQ(bytes.size(), 13532u + 563u);

    HeaderRead r = ReadAll(bytes);
    EXPECT_EQ(r.error, ReadError::None);
    EXPECT_EQ(r.position, bytes.size());
    EXPECT_EQ(r.header.PenColor, h.PenColor);
}

// The version decides what offset 3957 means: below 420 it is the first double of block 39, from
// 420 on it is PenColor[100]. A reader that ignored the version would take the double's bytes for
// colours.
TEST(JwwHeaderLayout, AHeaderBelowVersion420EndsAfterBlock34AndBlock39) {
    JwwHeader h;
    h.Version = 419;
    h.PenColor[9] = 77;
    h.Block39A[1] = 1.25;  // the first value behind block 34
    std::string bytes = JwwWriter().Header(h).bytes();
    // All 273 strings lie before the pens (3281 - 3008 = 273), so an older header has none behind
    // them. 4337 bytes in all leave 380 behind offset 3957.
    EXPECT_EQ(bytes.size(), 4064u + 273u);
    // Block 39 follows block 34 directly: its first double starts 676 bytes after PenColor[0].
    EXPECT_EQ(bytes.substr(3281 + 676, 8), JwwWriter().Double(1.25).bytes());

    HeaderRead r = ReadAll(bytes);
    EXPECT_EQ(r.error, ReadError::None);
    EXPECT_EQ(r.position, bytes.size());
    EXPECT_EQ(r.header.PenColor[9], 77);
    EXPECT_EQ(r.header.Block39A[1], 1.25);
}

// The memo's prefix lies at offset 12, behind 8 bytes of signature and 4 of version. 300 is
// 0x012C, stored low byte first as 2C 01. The memo then takes 303 bytes where an empty one takes
// 1, so whatever follows moves by 302.
TEST(JwwHeaderLayout, AMemoOf300BytesTakesTheThreeBytePrefixAndShiftsThePens) {
    JwwHeader h;
    h.Version = 700;
    h.Memo = std::u16string(300, u'M');
    h.PenColor[0] = 31;
    std::string bytes = JwwWriter().Header(h).bytes();
    EXPECT_EQ(bytes.substr(12, 3), "\xFF\x2C\x01");
    EXPECT_EQ(IntAt(bytes, 3281 + 302), 31);
    HeaderRead r = ReadAll(bytes);
    EXPECT_EQ(r.header.Memo, h.Memo);
    EXPECT_EQ(r.header.PenColor[0], 31);
}

TEST(JwwHeaderRoundTrip, EveryValueLandsInItsOwnField) {
    struct Case {
        int32_t version;
        StringForm form;
    } cases[] = {
        {700, StringForm::CodePage}, {700, StringForm::Utf16}, {700, StringForm::Long},
        {420, StringForm::CodePage}, {419, StringForm::CodePage}, {300, StringForm::Utf16},
    };
    for (const Case& c : cases) {
        JwwHeader h = DistinctHeader(c.version);
        std::string bytes = JwwWriter().Header(h, c.form).bytes();
        // Entities follow the header in a real file; none of them is read.
        HeaderRead r = ReadAll(bytes + "\x0C\x00\xFF\xFF\xBC\x02\x08\x00" "CDataSen");
        EXPECT_EQ(r.error, ReadError::None) << c.version;
        EXPECT_EQ(r.position, bytes.size()) << c.version;
        // The comparison also covers members that the version does not store, so for 419 and 300
        // DistinctHeader has to leave those as the reader leaves them.
        EXPECT_TRUE(r.header == h) << c.version << " form " << static_cast<int>(c.form);
        for (int p = 10; p <= 99; ++p) EXPECT_EQ(r.header.PenColor[p], 0) << p;
        // The boundary is tested on both sides: 420 has the colours from 100 on and the names, 419
        // has neither.
        bool sxf = c.version >= 420;
        EXPECT_EQ(r.header.PenColor[100] != 0, sxf) << c.version;
        EXPECT_EQ(r.header.PenColor[356] != 0, sxf) << c.version;
        EXPECT_EQ(r.header.PenName[256].empty(), !sxf) << c.version;
    }
}

TEST(JwwHeaderRoundTrip, SpotChecksOfWhereTheTableStoresValues) {
    JwwHeader h = DistinctHeader(700);
    HeaderRead r = ReadAll(JwwWriter().Header(h).bytes());
    // T16 gathers blocks 6, 8 and 22; block 30 fills L2x and L4x, never L2[11..15].
    EXPECT_NE(r.header.T16[13], 0);
    EXPECT_EQ(r.header.T16[14], h.T16[14]);
    EXPECT_EQ(r.header.T16[15], h.T16[15]);
    EXPECT_EQ(r.header.L2x[11], h.L2x[11]);
    EXPECT_EQ(r.header.L2[11], 0);
    // The zeros here and below are elements that the header does not fill although the arrays have
    // room for them; in Block38[32], Row[0] stays 0 while Row[10] is filled.
    EXPECT_EQ(r.header.L1[10], 0);
    EXPECT_EQ(r.header.L1[29], 0);
    EXPECT_NE(r.header.L4[62], 0);
    EXPECT_EQ(r.header.Block20A[0], 0);
    EXPECT_EQ(r.header.Block39D[0], 0);
    EXPECT_EQ(r.header.Block38[32].Row[0], 0);
    EXPECT_NE(r.header.Block38[32].Row[10], 0);
    EXPECT_EQ(r.header.PenName[0], h.PenName[0]);
    EXPECT_EQ(r.header.Signature, u"JwwData.");
}

TEST(JwwHeaderRoundTrip, TheOldReadingOfUtf16StringsWouldShiftThePens) {
    // With every string in UTF-16 form (4 bytes when empty) PenColor[0] moves to 3008 + 273 * 4.
    JwwHeader h;
    h.Version = 700;
    h.PenColor[3] = 0x0000FF;
    std::string bytes = JwwWriter().Header(h, StringForm::Utf16).bytes();
    // That is 3008 + 1092 + 24 = 4124. With one-byte empty strings the same colour would lie at
    // 3281 + 24 = 3305, 819 bytes earlier.
    EXPECT_EQ(IntAt(bytes, 3008 + 273 * 4 + 3 * 8), 0x0000FF);
    EXPECT_EQ(ReadAll(bytes).header.PenColor[3], 0x0000FF);
}

// The header that a read of the first n bytes must leave: every value that lies wholly in them,
// and 0 or empty behind the first one that does not.
JwwHeader ReadablePrefix(const JwwHeader& full, StringForm form, size_t n) {
    // Writes the values of the full header again, one by one, and takes the size of the output
    // after each as the offset where that value ends. A value is kept if it ends at or before n.
    // With n = 10 the signature ends at 8 and is kept, while the version ends at 12, so it and
    // everything behind it stay 0 or empty.
    JwwHeader expected;
    JwwWriter w;
    w.Bytes("JwwData.");
    if (w.size() > n) return expected;
    expected.Signature = full.Signature;
    if (w.Int(full.Version).size() > n) return expected;
    expected.Version = full.Version;
    if (w.String(full.Memo, form).size() > n) return expected;
    expected.Memo = full.Memo;
    bool stopped = false;
    // A copy that is not const: with const values T would keep its const, and the is_same_v tests
    // for strings and doubles below would fail.
    JwwHeader source = full;
    // Walks both records side by side: ForEachBodyValue visits them in the same order.
    size_t i = 0;
    // The values differ in type, so their addresses are kept untyped and cast back by the type of
    // the matching source value. That cast is right only while both walks visit the same members;
    // the version is already copied into expected at this point, so both records carry the same
    // one.
    std::vector<void*> targets;
    ForEachBodyValue(expected, [&](auto& target) { targets.push_back(&target); });
    ForEachBodyValue(source, [&](auto& value) {
        using T = std::remove_reference_t<decltype(value)>;
        void* target = targets[i++];
        // The visitor cannot end the walk, so after the first value that does not fit the
        // remaining calls do nothing.
        if (stopped) return;
        if constexpr (std::is_same_v<T, std::u16string>)
            w.String(value, form);
        else if constexpr (std::is_same_v<T, double>)
            w.Double(value);
        else
            w.Int(value);
        if (w.size() > n) {
            stopped = true;
            return;
        }
        *static_cast<T*>(target) = value;
    });
    return expected;
}

TEST(JwwHeaderTruncation, AFileCutAnywhereFailsKeepingWhatWasReadAndNothingElse) {
    for (StringForm form : {StringForm::CodePage, StringForm::Utf16}) {
        JwwHeader h = DistinctHeader(700);
        std::string bytes = JwwWriter().Header(h, form).bytes();
        // Every cut in the first and last 100 bytes, and every 37th between (a prime step, so
        // the cuts fall at every position within ints, doubles and strings).
        for (size_t n = 0; n < bytes.size(); n += (n < 100 || n + 100 > bytes.size()) ? 1 : 37) {
            HeaderRead r = ReadAll(std::string_view(bytes).substr(0, n));
            // The cut is always shorter than the header, so success would be wrong at every n.
            // ASSERT ends the test at the first bad cut instead of repeating the failure for
            // hundreds of others.
            ASSERT_NE(r.error, ReadError::None) << n;
            ASSERT_LE(r.position, n) << n;
            ASSERT_TRUE(r.header == ReadablePrefix(h, form, n)) << "cut at " << n;
        }
    }
}

// The rest of the header is valid and complete, so the version and memo stay empty only because
// reading stops at the signature.
TEST(JwwHeaderTruncation, AForeignSignatureStopsBehindItsEightBytes) {
    JwwHeader h = DistinctHeader(700);
    h.Signature = u"JwcData.";
    HeaderRead r = ReadAll(JwwWriter().Header(h).bytes());
    EXPECT_EQ(r.error, ReadError::NotJww);
    EXPECT_EQ(r.position, 8u);
    EXPECT_EQ(r.header.Signature, u"JwcData.");
    EXPECT_EQ(r.header.Version, 0);
    EXPECT_EQ(r.header.Memo, u"");
    EXPECT_TRUE(r.header.PenColor == JwwHeader{}.PenColor);
}

TEST(JwwHeaderTruncation, TheBodyReportsTheBytesConsumedAtTheFailure) {
    std::string bytes = JwwWriter().Header(DistinctHeader(700)).bytes();
    for (size_t n : {size_t{20}, size_t{3000}, bytes.size() - 1}) {
        JwwFile file(std::string_view(bytes).substr(0, n));
        JwwHeader header;
        // The signature has to be read first: it moves the file past its eight bytes, and the body
        // goes on from there in the same JwwFile.
        ASSERT_TRUE(Read_JwwSignature(file, header));
        uint64_t consumed = Read_JwwHeadBody(file, header);
        EXPECT_GT(consumed, 0u);
        EXPECT_LE(consumed, n);
    }
    JwwFile whole(bytes);
    JwwHeader header;
    ASSERT_TRUE(Read_JwwSignature(whole, header));
    // The result is 0 for a body read to its end and a byte count for a failure, so a nonzero
    // value means that the read failed.
    EXPECT_EQ(Read_JwwHeadBody(whole, header), 0u);
}

}  // namespace
}  // namespace brenvik::jww
