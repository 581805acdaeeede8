// Read_JwwHeader on files: the real drawings, bad files each told once, Japanese paths.
#include "jww/read_header.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/jww_writer.h"
#include "support/work_dir.h"
#include "support/samples.h"

namespace brenvik::jww {
namespace {

using testing::DistinctHeader;
using testing::JwwWriter;
using testing::WorkDir;

std::filesystem::path Sample(std::string_view name) { return std::filesystem::path(BRENVIK_SAMPLES_DIR) / name; }

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::u16string PathText(const std::filesystem::path& path) { return path.u16string(); }

// The real drawings in ../shared/jww-samples, files no one here wrote.
struct SampleCase {
    const char* name;
    int32_t version;
    uint64_t header_end;  // where the first entity's record begins
    std::array<int32_t, 10> pens;  // PenColor 0 to 9
};
const SampleCase kSamples[] = {
    {"sample-v600-a.jww", 600, 14835,
     {16777215, 12632064, 0, 49152, 49344, 12583104, 16711680, 8421376, 8388863, 12632256}},
    {"sample-v600-b.jww", 600, 14482,
     {16777215, 12632064, 0, 49152, 49344, 12583104, 16711680, 8421376, 8388863, 12632256}},
    {"sample-v700-a.jww", 700, 14470,
     {16777215, 12632064, 0, 49152, 49344, 12583104, 16711680, 8421376, 8388863, 12632256}},
    {"sample-v700-b.jww", 700, 14472,
     {16777215, 12632064, 0, 49152, 49344, 12583104, 16711680, 8421376, 8388863, 12632256}},
    // Strings in UTF-16 form: read with the code-page form alone, every value after the memo would shift.
    {"sample-v700-utf16.jww", 700, 16586,
     {0, 12583104, 16777215, 65280, 16776960, 65535, 16719904, 8421376, 160, 8421504}},
};

TEST(ReadJwwHeader, ReadsTheRealDrawingsToTheEndOfTheirHeaders) {
    SKIP_WITHOUT_SAMPLES();
    for (const SampleCase& s : kSamples) {
        JwwHeader header;
        EXPECT_EQ(Read_JwwHeader(PathText(Sample(s.name)), header), HeaderRead::Read) << s.name;
        EXPECT_EQ(header.Signature, u"JwwData.") << s.name;
        EXPECT_EQ(header.Version, s.version) << s.name;
        for (int p = 0; p <= 9; ++p) EXPECT_EQ(header.PenColor[p], s.pens[p]) << s.name << " pen " << p;
        for (int p = 10; p <= 99; ++p) EXPECT_EQ(header.PenColor[p], 0) << s.name << " pen " << p;
        // SXF colours 101 to 104: black, red, green, blue.
        EXPECT_EQ(header.PenColor[101], 0) << s.name;
        EXPECT_EQ(header.PenColor[102], 0x0000FF) << s.name;
        EXPECT_EQ(header.PenColor[103], 0x00FF00) << s.name;
        EXPECT_EQ(header.PenColor[104], 0xFF0000) << s.name;
        EXPECT_EQ(header.PenName[1], u"black") << s.name;
        EXPECT_EQ(header.PenName[2], u"red") << s.name;

        // The header ends where the entities' count and the first class record ("CData…") begin.
        std::string bytes = Slurp(Sample(s.name));
        JwwFile file(bytes);
        JwwHeader again;
        EXPECT_EQ(ReadJwwHeaderFrom(file, again), ReadError::None) << s.name;
        EXPECT_EQ(file.Position(), s.header_end) << s.name;
        EXPECT_EQ(bytes.substr(s.header_end + 2, 2), "\xFF\xFF") << s.name;
        EXPECT_EQ(bytes.substr(s.header_end + 8, 5), "CData") << s.name;
        EXPECT_TRUE(again.PenColor == header.PenColor) << s.name;
    }
}

TEST(ReadJwwHeader, TheMemosOfTheRealDrawingsKeepTheirTextButNotATrailingControlByte) {
    SKIP_WITHOUT_SAMPLES();
    JwwHeader header;
    Read_JwwHeader(PathText(Sample("sample-v600-a.jww")), header);
    EXPECT_EQ(header.Memo, u"特殊な日影図\r");  // stored as "…\r\n": the lone LF at the end is dropped
    EXPECT_EQ(header.GroupNames[1], u"１グループ");
    EXPECT_EQ(header.CellNames[0][1], u"2Fﾍﾞﾗﾝﾀﾞ");
}

class ReadJwwHeaderFile : public ::testing::Test {
protected:
    // Writes the bytes as a drawing in the working folder and reads it.
    HeaderRead ReadFile(std::string_view bytes, const std::string& name = "drawing.jww") {
        dir.Write(name, bytes);
        return Read_JwwHeader(PathText(dir.path() / name), header);
    }
    WorkDir dir;
    JwwHeader header;
};

TEST_F(ReadJwwHeaderFile, AFileThatCannotBeOpenedLeavesEverything0) {
    header = DistinctHeader(700);  // a read before must not leak into this one
    EXPECT_EQ(Read_JwwHeader(PathText(dir.path() / "missing.jww"), header), HeaderRead::CannotOpen);
    JwwHeader expected;
    expected.FilePath = PathText(dir.path() / "missing.jww");
    EXPECT_TRUE(header == expected);

    std::filesystem::create_directory(dir.path() / "folder.jww");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe.jww").c_str(), 0600), 0);
    dir.Write("drawing.jww", JwwWriter().Header(DistinctHeader(700)).bytes());
    // None of these is a drawing: a folder, a pipe without a writer, an endless device, a path
    // that a NUL cuts short to a drawing that exists.
    for (std::u16string path : {PathText(dir.path() / "folder.jww"), PathText(dir.path() / "pipe.jww"), std::u16string(u"/dev/zero"),
                                PathText(dir.path() / "drawing.jww") + std::u16string(1, u'\0') + u"x"}) {
        EXPECT_EQ(Read_JwwHeader(path, header), HeaderRead::CannotOpen);
        EXPECT_EQ(header.PenColor[1], 0);
    }
}

TEST_F(ReadJwwHeaderFile, AStringClaimingGigabytesIsAFailedReadThatBuffersNothing) {
    // A sparse drawing of 8 GB whose memo claims 7 GiB: the file holds that many bytes.
    std::string start = JwwWriter().Bytes("JwwData.").Int(700).Byte(0xFF).U16(0xFFFF).U32(0xFFFFFFFF).U64(7ull << 30).bytes();
    dir.Write("huge.jww", start);
    std::filesystem::resize_file(dir.path() / "huge.jww", 8ull << 30);
    EXPECT_EQ(Read_JwwHeader(PathText(dir.path() / "huge.jww"), header), HeaderRead::Failed);
    EXPECT_EQ(header.Version, 700);
    EXPECT_EQ(header.Memo, u"");
}

TEST_F(ReadJwwHeaderFile, EveryBrokenFileIsAFailedRead) {
    std::string whole = JwwWriter().Header(DistinctHeader(700)).bytes();
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"inside the signature", "JwwD"},
        {"inside the version", "JwwData.\xBC\x02"},
        {"inside the memo", whole.substr(0, 14)},
        {"inside block 5", whole.substr(0, 100)},
        {"at PenColor[0]", whole.substr(0, 3281 + 40)},
        {"one byte short", whole.substr(0, whole.size() - 1)},
        {"a length past the end", JwwWriter().Bytes("JwwData.").Int(700).Byte(0xFF).U16(0xFFFF).U32(1u << 30).bytes()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReadFile(c.bytes), HeaderRead::Failed) << c.what;
    }
}

TEST_F(ReadJwwHeaderFile, AFailureDuringBlock36KeepsTheSxfColoursOfBlock35) {
    JwwHeader h = DistinctHeader(700);
    std::string bytes = JwwWriter().Header(h).bytes();
    size_t pen100 = 0;
    for (size_t at = 0; at + 4 <= bytes.size(); ++at)
        if (testing::IntAt(bytes, at) == h.PenColor[100] && testing::IntAt(bytes, at + 4) == h.PenSecond[100]) {
            pen100 = at;
            break;
        }
    ASSERT_GT(pen100, 3281u);
    size_t inside_step36 = pen100 + 257 * 8 + 40;
    EXPECT_EQ(ReadFile(bytes.substr(0, inside_step36)), HeaderRead::Failed);
    for (int p = 100; p <= 356; ++p) EXPECT_EQ(header.PenColor[p], h.PenColor[p]) << p;
    EXPECT_EQ(header.PenName[0], h.PenName[0]);
    EXPECT_EQ(header.PenName[256], u"");
    EXPECT_EQ(header.Block45, (std::array<double, 3>{}));
}

TEST_F(ReadJwwHeaderFile, AForeignFileIsNotReadBehindItsSignature) {
    EXPECT_EQ(ReadFile("PK\x03\x04 not a drawing at all, but long enough to fill some ints"), HeaderRead::NotJww);
    EXPECT_EQ(header.Signature, u"PK\x03\x04 not");
    EXPECT_EQ(header.Version, 0);
    EXPECT_TRUE(header.PenColor == JwwHeader{}.PenColor);
}

TEST_F(ReadJwwHeaderFile, OnlyTheHeaderOfALargeDrawingIsRead) {
    JwwHeader h = DistinctHeader(700);
    std::string bytes = JwwWriter().Header(h).bytes();
    bytes += std::string(2 * 1024 * 1024, '\xFF');  // entities: a length prefix there would fail
    EXPECT_EQ(ReadFile(bytes), HeaderRead::Read);
    h.FilePath = header.FilePath;
    EXPECT_TRUE(header == h);
}

TEST_F(ReadJwwHeaderFile, APathOfJapaneseCharactersIsOpenedAsUnicode) {
    std::u16string folder = u"図面 ①№ｱｲｳ";
    std::u16string name = u"配管スリーブ 表示.jww";
    std::filesystem::path path = dir.path() / std::filesystem::path(folder) / std::filesystem::path(name);
    std::filesystem::create_directories(path.parent_path());
    const JwwHeader h = DistinctHeader(700);
    std::ofstream(path, std::ios::binary) << JwwWriter().Header(h).bytes();
    // The host writes the path in code page 932; the interchange reader converts it.
    std::u16string from_host = text::FromCp932(text::ToCp932(PathText(path)));
    ASSERT_EQ(from_host, PathText(path));
    EXPECT_EQ(Read_JwwHeader(from_host, header), HeaderRead::Read);
    EXPECT_EQ(header.FilePath, from_host);
    EXPECT_EQ(header.PenColor[1], h.PenColor[1]);
}

}  // namespace
}  // namespace brenvik::jww
