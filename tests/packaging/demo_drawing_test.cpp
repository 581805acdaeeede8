// The demo's drawing, packaging/sample/demo.jww: a header of the project's own, written by the test
// writer, so that the demo and the host's round trip need no drawing from elsewhere.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "jww/read_header.h"
#include "support/jww_writer.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

const fs::path kDemoDrawing =
    fs::path(__FILE__).parent_path().parent_path().parent_path() / "packaging" / "sample" / "demo.jww";

// Colours in the Windows form, red in the lowest byte.
constexpr int32_t Rgb(int r, int g, int b) { return r | (g << 8) | (b << 16); }

// Pen colours 1 to 9 a drafter would tell apart on screen, SXF colours 101 to 116 and the user's
// colours 117 to 356 as ramps, so that every part of the colour list shows colour.
jww::JwwHeader DemoHeader() {
    jww::JwwHeader h;
    h.Signature = u"JwwData.";
    h.Version = 700;
    h.Memo = u"Brenvik デモ図面";
    const int32_t pens[] = {Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(255, 0, 0),   Rgb(0, 160, 0),
                            Rgb(0, 0, 255),     Rgb(192, 128, 0), Rgb(192, 0, 192), Rgb(0, 192, 192),
                            Rgb(128, 128, 128), Rgb(255, 128, 0)};
    for (int p = 0; p <= 9; ++p) h.PenColor[p] = pens[p];
    for (int p = 101; p <= 116; ++p) h.PenColor[p] = Rgb(0, (p - 100) * 15, 255 - (p - 100) * 15);
    for (int p = 117; p <= 356; ++p) h.PenColor[p] = Rgb(p - 101, 64, 255 - (p - 101));
    return h;
}

std::string DemoBytes() { return testing::JwwWriter().Header(DemoHeader()).bytes(); }

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

TEST(DemoDrawing, CommittedFileIsWhatTheWriterWrites) {
    if (std::getenv("BRENVIK_WRITE_DEMO_DRAWING")) std::ofstream(kDemoDrawing, std::ios::binary) << DemoBytes();
    EXPECT_TRUE(ReadBytes(kDemoDrawing) == DemoBytes())
        << kDemoDrawing << " differs from the header this test writes; rewrite it with\n"
        << "  BRENVIK_WRITE_DEMO_DRAWING=1 brenvik_tests --gtest_filter=DemoDrawing.*";
}

TEST(DemoDrawing, ReadsWithItsColours) {
    jww::JwwHeader header;
    ASSERT_EQ(jww::Read_JwwHeader(kDemoDrawing.u16string(), header), jww::HeaderRead::Read);
    const jww::JwwHeader want = DemoHeader();
    for (int p : {1, 2, 9, 101, 116, 117, 356}) EXPECT_EQ(header.PenColor[p], want.PenColor[p]) << "pen " << p;
}

}  // namespace
}  // namespace brenvik
