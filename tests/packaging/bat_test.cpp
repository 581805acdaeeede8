// The host's BAT files: in the form the host reads, and each ending in the lines that copy back
// only a temp.txt that this run of the program wrote.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "text/codepage.h"

namespace brenvik {
namespace {

namespace fs = std::filesystem;

const fs::path kPackaging = fs::path(__FILE__).parent_path().parent_path().parent_path() / "packaging";

std::vector<fs::path> Bats() {
    std::vector<fs::path> bats;
    for (const auto& entry : fs::directory_iterator(kPackaging))
        if (entry.path().extension() == ".bat") bats.push_back(entry.path());
    return bats;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The lines of a CR LF file; empty when a line end is anything else.
std::vector<std::string> CrLfLines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t from = 0;
    for (size_t cr; (cr = bytes.find('\r', from)) != std::string::npos; from = cr + 2) {
        if (cr + 1 >= bytes.size() || bytes[cr + 1] != '\n') return {};
        lines.push_back(bytes.substr(from, cr - from));
        if (lines.back().find('\n') != std::string::npos) return {};
    }
    if (from != bytes.size()) return {};
    return lines;
}

TEST(Bat, TheDialogsAndTheTallysAreShipped) {
    EXPECT_TRUE(fs::exists(kPackaging / "brenvik.bat"));
    EXPECT_TRUE(fs::exists(kPackaging / "brenvik-tally.bat"));
}

TEST(Bat, EachIsCodePage932WithCrLfAndRunsNothingAfterATemporaryThatCannotBeDeleted) {
    for (const fs::path& bat : Bats()) {
        SCOPED_TRACE(bat.filename().string());
        const std::string bytes = ReadBytes(bat);
        EXPECT_EQ(text::ToCp932(text::FromCp932(bytes)), bytes) << "every byte decodes in code page 932";
        const std::vector<std::string> lines = CrLfLines(bytes);
        ASSERT_FALSE(lines.empty()) << "CR LF after every line, the last one included";
        // The memo the host's file chooser shows.
        EXPECT_TRUE(lines[0].starts_with("@REM Brenvik")) << lines[0];
        // After the delete, a temp.txt still there is an old one: nothing is run and nothing
        // copied, so the host finds its own file, hq first, and draws nothing.
        const std::vector<std::string> run(std::find(lines.begin(), lines.end(), ":EXE"), lines.end());
        ASSERT_EQ(run.size(), 5u);
        EXPECT_EQ(run[1], "if exist temp.txt del temp.txt");
        EXPECT_EQ(run[2], "if exist temp.txt goto :EOF");
        EXPECT_TRUE(run[3].starts_with("start \"\" /wait \"%~dp0brenvik.exe\"")) << run[3];
        EXPECT_EQ(run[4], "if exist temp.txt copy /y temp.txt JWC_TEMP.TXT >nul");
    }
}

TEST(Bat, TheListTakesEveryEntityOfTheRangeTheTallyItsTextsOnly) {
    // The list reads the sleeves' circles and rectangles and the grid lines; the tally only counts labels.
    auto directives = [](const char* name) {
        std::vector<std::string> lines = CrLfLines(ReadBytes(kPackaging / name));
        return std::vector<std::string>(lines.begin(), std::find(lines.begin(), lines.end(), "REM #e"));
    };
    const std::vector<std::string> list = directives("brenvik-list.bat"), tally = directives("brenvik-tally.bat");
    EXPECT_EQ(std::count(list.begin(), list.end(), "REM #h3"), 0);
    EXPECT_EQ(std::count(list.begin(), list.end(), "REM #h0"), 0);
    EXPECT_EQ(std::count(tally.begin(), tally.end(), "REM #h3"), 1);
}

// Every run needs the drawing's name (its colours, the CSV's place): each BAT asks for it before
// its menu, if it has one, and again in each of the menu's items.
TEST(Bat, EachAsksForTheDrawingsNameBeforeItsMenuAndInEachItem) {
    for (const fs::path& bat : Bats()) {
        SCOPED_TRACE(bat.filename().string());
        const std::vector<std::string> lines = CrLfLines(ReadBytes(bat));
        const auto exe = std::find(lines.begin(), lines.end(), ":EXE");
        const auto menu = std::find_if(lines.begin(), exe, [](const std::string& l) { return l.starts_with("REM #hm "); });
        EXPECT_NE(std::find(lines.begin(), menu, "REM #hf"), menu) << "REM #hf before the menu";
        for (auto item = menu; item != exe; ++item) {
            if (!item->starts_with("REM #:")) continue;
            const auto end = std::find(item, exe, "REM #e");
            EXPECT_NE(std::find(item, end, "REM #hf"), end) << *item;
        }
    }
}

}  // namespace
}  // namespace brenvik
