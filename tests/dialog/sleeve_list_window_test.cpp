// The sleeve list window: what start-up shows, and what its three buttons write or leave.
#include "dialog/sleeve_list_window.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "app/end_program.h"
#include "support/fake_platform.h"
#include "support/work_dir.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"

// The address sanitizer (GCC says so by a macro, clang by a feature).
#if defined(__SANITIZE_ADDRESS__)
#define BRENVIK_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a compiler without __has_feature could not
// parse the call, even behind a defined() in the same condition.
#define BRENVIK_ADDRESS_SANITIZER 1
#endif
#endif
#ifndef BRENVIK_ADDRESS_SANITIZER
#define BRENVIK_ADDRESS_SANITIZER 0
#endif

namespace brenvik::dialog {
namespace {

// Compared whole with the caption and the message titles, so a change of the version number has to
// be made here too.
constexpr std::u16string_view kTitle = u"Brenvik スリーブ一覧     ver 1.0.0.6";
const std::u16string kLabel = u"φ100x245(R)FL+2500芯(-600)";

using Rows = std::vector<std::vector<std::u16string>>;


// A selected text at its start point.
struct Text {
    double x, y;
    std::u16string text;
};

// jwc_temp.txt: the header (text type 2 at scale 100: texts 250 high), `file=`, and each text as a
// "ch" line at its start point.
std::string HostFile(std::u16string_view file, const std::vector<Text>& texts, std::u16string_view heights = u"hch 2 2.5 3") {
    // cn2 picks the second entry of the width and height lists, so a text is 2.5 x 100 = 250 high;
    // a test passes other heights to change that one entry. Each text runs 500 along x from its
    // start point, whatever its length, and the expected places of new numbers are reckoned from
    // that end.
    std::vector<std::u16string> lines = {u"hq",          u"file=" + std::u16string(file), u"hs 100 100", u"hcw 2 2.5 3",
                                         std::u16string(heights), u"hcd 0 0 0.5", u"lg0", u"cn2"};
    for (const Text& t : texts)
        lines.push_back(u"ch " + text::NumberText(t.x) + u" " + text::NumberText(t.y) + u" 500 0 \"" + t.text);
    return text::EncodeLines(lines);
}

// Each test writes the interchange file into a work folder, runs Form_Load on a window over a fake
// platform, then clicks buttons and looks at the lists, the recorded messages and the files left
// in the folder. The file has to be there before Form_Load, which reads it. Ending the program is
// an exception here, so a test can tell an ended program from a window that stays open.
class SleeveListWindowTest : public ::testing::Test {
protected:
    // Writes jwc_temp.txt and runs start-up; true when it ended the program.
    bool Start(std::u16string_view file, const std::vector<Text>& texts) {
        dir.Write("jwc_temp.txt", HostFile(file, texts));
        return Ends([&] { window.Form_Load(); });
    }
    // Only ProgramEnded becomes true; another exception passes through and fails the test instead
    // of being taken for an ordinary end.
    template <typename F>
    static bool Ends(F&& action) {
        try {
            action();
            return false;
        } catch (const app::ProgramEnded&) {
            return true;
        }
    }
    std::u16string Folder() const { return dir.path().u16string(); }

    // The order matters: members are built from top to bottom and destroyed in reverse, so the
    // folder and the platform exist before the window that uses the platform and outlast it.
    testing::WorkDir dir;
    testing::FakePlatform platform;
    SleeveListWindow window{platform};
};

// The row of the first label: its own six values, then the nearest sleeve S-4 with the distance
// 250, the 300 needed and the verdict. The eleventh cell, index 10, stays empty because S-3 is
// already drawn; a number still to be drawn shows 新規 there.
const std::vector<std::u16string> kNumberedPair = {u"S-3", u"φ100", u"245", u"(R)", u"2500", u"600",
                                                   u"S-4", u"250",  u"300", u"間隔不足", u"", u"", u"注記"};

TEST_F(SleeveListWindowTest, StartUpFillsTheListTheCountsAndTheOtherTexts) {
    // The S-3 above the first label is taken as that label's number, so it appears neither among
    // the labels nor among the other texts. The two labels are 250 apart where 300 is needed, and
    // since each is the other's nearest, both count as too close.
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {{0, 0, kLabel}, {0, 375, u"S-3"}, {250, 0, kLabel}, {0, -900, u"X1通り"}}));
    EXPECT_EQ(window.Caption(), kTitle);
    ASSERT_EQ(window.SleeveList.Rows().size(), 2u);
    EXPECT_EQ(window.SleeveList.Rows()[0], kNumberedPair);
    EXPECT_EQ(window.SleeveList.Columns().size(), 13u);
    EXPECT_EQ(window.SleeveList.Rows()[1][10], u"新規");
    EXPECT_EQ(window.ListNotLabels.Rows(), (Rows{{u"X1通り"}}));
    EXPECT_EQ(window.LabelsText(), u"スリーブ: 2 件");
    EXPECT_EQ(window.TooCloseText(), u"間隔不足: 2 件");
    EXPECT_EQ(window.ListNotLabelsCount.Caption(), u"注記でない文字: 1 件");
    EXPECT_TRUE(window.ListNumber.Enabled());
    EXPECT_TRUE(window.ListSave.Enabled());
    EXPECT_EQ(window.Form().Focus(), &window.SleeveList);
    EXPECT_TRUE(platform.messages.empty());
}

// Saving needs a label; numbering needs a label that has no number yet. That is why a fully
// numbered selection can still be saved.
TEST_F(SleeveListWindowTest, WhatCanBeNumberedAndSaved) {
    struct Case {
        const char* what;
        std::vector<Text> texts;
        bool number, save;
    } cases[] = {
        {"nothing selected", {}, false, false},
        {"no label", {{0, 0, u"X1通り"}}, false, false},
        {"every label numbered", {{0, 0, kLabel}, {0, 375, u"S-1"}}, false, true},
        {"a label without its number", {{0, 0, kLabel}}, true, true},
    };
    for (const Case& c : cases) {
        SleeveListWindow w{platform};
        dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", c.texts));
        ASSERT_FALSE(Ends([&] { w.Form_Load(); })) << c.what;
        EXPECT_EQ(w.ListNumber.Enabled(), c.number) << c.what;
        EXPECT_EQ(w.ListSave.Enabled(), c.save) << c.what;
        // Only the disabled buttons are clicked: the click must do nothing, while an enabled one
        // would write a file or give a message and spoil the checks below.
        if (!c.number) w.ListNumber.UserClick();
        if (!c.save) w.ListSave.UserClick();
        EXPECT_FALSE(dir.Exists("temp.txt")) << c.what;
        EXPECT_TRUE(platform.messages.empty()) << c.what;
    }
}

TEST_F(SleeveListWindowTest, NumberWritesTheNewNumbersAndEnds) {
    // Texts are 250 high, so a half-width character is 125 wide and S-4 takes 3 x 125 = 375.
    // Before the second label it would run from -250 to 125, across the first label's 0 to 500.
    // After that label's end at 250 + 500 it starts at 750 + 125 = 875.
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {{0, 0, kLabel}, {0, 375, u"S-3"}, {250, 0, kLabel}}));
    EXPECT_TRUE(Ends([&] { window.ListNumber.UserClick(); }));
    // Before its start the number would stand on the first label: after its end.
    EXPECT_EQ(dir.Read("temp.txt"), text::ToCp932(u"lg0\r\ncn2\r\nch 875 0 375 0 \"S-4\r\nlg0\r\ncn2\r\n\r\n"));
    EXPECT_TRUE(platform.messages.empty());
}

// The two undrawn labels take consecutive numbers from the start typed in. From 6 they would be
// S-6 and S-7, and S-7 is drawn, so nothing is written; from 1 they are S-1 and S-2, which stop
// short of S-3. A start that is refused leaves the list at the default, the highest number plus
// one.
TEST_F(SleeveListWindowTest, NewNumbersStartWhereTheDrafterSaysUnlessTheirRangeHoldsANumber) {
    // S-3 and S-7 drawn; two labels without a number, far apart.
    const std::vector<Text> texts = {{0, 0, kLabel},      {-800, 0, u"S-3"},  {0, 5000, kLabel}, {-800, 5000, u"S-7"},
                                     {20000, 0, kLabel}, {40000, 0, kLabel}};
    struct Case {
        const char* what;
        std::u16string typed;
        std::u16string shown;    // the first new number the list shows
        std::u16string message;  // on 番号を作図; nothing: the numbers are drawn
    } cases[] = {
        {"empty: after the highest", u"", u"S-8", u""},
        {"full-width digits", u"１０", u"S-10", u""},
        {"leading zeros and blanks", u" 0201 ", u"S-201", u""},
        {"a range that holds S-7", u"6", u"S-8", u"S-6 から S-7 までに範囲の中の S-7 があるので、この開始番号では番号を作図できません。"},
        {"a range that ends before S-3", u"1", u"S-1", u""},
        {"no number", u"2F", u"S-8", u"開始番号は 1 から 999999999999999 までの整数で入力してください。"},
        {"zero", u"0", u"S-8", u"開始番号は 1 から 999999999999999 までの整数で入力してください。"},
        {"past the largest number", u"999999999999999", u"S-8", u"番号が S-999999999999999 を超えるので、番号を作図できません。"},
    };
    for (const Case& c : cases) {
        // A platform for each case, so that the count of one message below belongs to this case
        // alone.
        testing::FakePlatform p;
        SleeveListWindow w{p};
        // A case before this one may have drawn its numbers; its file would make a refused case
        // look as if it had written.
        std::filesystem::remove(dir.path() / "temp.txt");
        dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", texts));
        ASSERT_FALSE(Ends([&] { w.Form_Load(); })) << c.what;
        w.ListStart.UserPaste(c.typed);
        ASSERT_EQ(w.SleeveList.Rows().size(), 4u) << c.what;
        std::vector<std::u16string> shown;
        // The new numbers are found by their mark and not by their position, as the list also
        // holds the rows of S-3 and S-7.
        for (const auto& row : w.SleeveList.Rows())
            if (row[10] == u"新規") shown.push_back(row[0]);
        ASSERT_EQ(shown.size(), 2u) << c.what;
        EXPECT_EQ(shown[0], c.shown) << c.what;
        const bool ended = Ends([&] { w.ListNumber.UserClick(); });
        EXPECT_EQ(ended, c.message.empty()) << c.what;
        EXPECT_EQ(dir.Exists("temp.txt"), c.message.empty()) << c.what;
        if (c.message.empty()) {
            // The quote before and the line end after keep a number from matching the beginning of
            // a longer one, such as S-1 in S-10.
            EXPECT_NE(dir.Read("temp.txt").find(text::ToCp932(u"\"" + c.shown + u"\r\n")), std::string::npos) << c.what;
        } else {
            ASSERT_EQ(p.messages.size(), 1u) << c.what;
            EXPECT_EQ(p.messages[0].text, c.message) << c.what;
        }
    }
    // Without a number in the selection the largest start still takes two new numbers.
    SleeveListWindow w{platform};
    dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", {{0, 0, kLabel}, {0, 5000, kLabel}}));
    ASSERT_FALSE(Ends([&] { w.Form_Load(); }));
    // Two numbers from here are ...998 and ...999, the second being the largest allowed; one
    // higher and the last would go past it.
    w.ListStart.UserPaste(u"999999999999998");
    EXPECT_EQ(w.SleeveList.Rows()[0][0], u"S-999999999999998");
}

// A label without a place still uses up its number: the twins hold S-1 and S-2, and the third
// label is drawn as S-3 and not renumbered to S-1.
TEST_F(SleeveListWindowTest, ALabelWithoutAPlaceForItsNumberIsToldAndTheOthersAreDrawn) {
    // Two labels on one another: a number beside either would be as near to the other.
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {{0, 0, kLabel}, {0, 0, kLabel}, {20000, 0, kLabel}}));
    ASSERT_EQ(window.SleeveList.Rows().size(), 3u);
    EXPECT_EQ(window.SleeveList.Rows()[0][10], u"置き場なし");
    EXPECT_EQ(window.SleeveList.Rows()[1][10], u"置き場なし");
    EXPECT_EQ(window.SleeveList.Rows()[2][10], u"新規");
    EXPECT_TRUE(Ends([&] { window.ListNumber.UserClick(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"番号を置く場所がないスリーブがあるので、その番号（S-1、S-2）は作図しません。");
    EXPECT_EQ(platform.messages[0].icon, app::Icon::Warning);
    // Here the place before the label is free, so the number goes there: 20000 - 125 - 375 =
    // 19500, which leaves the gap of 125 between its end and the label.
    EXPECT_EQ(dir.Read("temp.txt"), text::ToCp932(u"lg0\r\ncn2\r\nch 19500 0 375 0 \"S-3\r\nlg0\r\ncn2\r\n\r\n"));

    // With no place for any, nothing is drawn and the window stays.
    SleeveListWindow twins{platform};
    // The warning of the first half and its temp.txt are cleared away, or the checks for one
    // message and no file would meet the old ones.
    platform.messages.clear();
    std::filesystem::remove(dir.path() / "temp.txt");
    dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", {{0, 0, kLabel}, {0, 0, kLabel}}));
    ASSERT_FALSE(Ends([&] { twins.Form_Load(); }));
    EXPECT_FALSE(Ends([&] { twins.ListNumber.UserClick(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"番号を置く場所がないので、番号を作図できません。");
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

TEST_F(SleeveListWindowTest, ATextSizeThatCannotBeDrawnGivesItsMessageAndTheWindowStays) {
    // The 0 is the second height, the one that cn2 selects. Start-up accepts it and the list is
    // filled; only drawing the numbers is refused.
    dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", {{0, 0, kLabel}}, u"hch 2 0 3"));
    ASSERT_FALSE(Ends([&] { window.Form_Load(); }));
    EXPECT_FALSE(Ends([&] { window.ListNumber.UserClick(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"文字の大きさが 0 なので、番号を作図できません。");
    EXPECT_EQ(platform.messages[0].title, kTitle);
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

TEST_F(SleeveListWindowTest, SaveWritesTheCsvNamedAfterTheDrawingBesideItAndStaysOpen) {
    ASSERT_FALSE(Start(Folder() + u"/3F梁.jww", {{0, 0, kLabel}}));
    EXPECT_FALSE(Ends([&] { window.ListSave.UserClick(); }));
    // The file is CP932, and it already lists S-1 as 新規 although the number has not been drawn.
    // Columns without a value, such as the nearest sleeve of a lone label, stay as empty cells.
    EXPECT_EQ(dir.Read("3F梁_スリーブ一覧.csv"),
              text::ToCp932(u"番号,管径,管長,管種,FL+,芯深さ,X,Y,近いスリーブ,芯々距離,必要間隔,判定,番号作図,X通り,X寸法,Y通り,Y寸法,位置\r\n"
                            u"S-1,φ100,245,(R),2500,600,0,0,,,,OK,新規,,,,,注記\r\n"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"スリーブ一覧を保存しました。\r\n\r\n" + Folder() + u"/3F梁_スリーブ一覧.csv");
    EXPECT_EQ(platform.messages[0].icon, app::Icon::None);
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

TEST_F(SleeveListWindowTest, AnUnsavedDrawingPutsTheCsvInTheWorkingFolderAndSaysSo) {
    // An empty file= is how the interchange file tells of a drawing without a path, so there is no
    // folder and no name to derive the CSV from.
    ASSERT_FALSE(Start(u"", {{0, 0, kLabel}}));
    EXPECT_FALSE(Ends([&] { window.ListSave.UserClick(); }));
    EXPECT_TRUE(dir.Exists("スリーブ一覧.csv"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"図面が保存されていないので、スリーブ一覧を作業フォルダに保存しました。\r\n\r\n" +
                                             (dir.path() / u"スリーブ一覧.csv").u16string());
}

TEST_F(SleeveListWindowTest, CloseEndsWithoutWriting) {
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {{0, 0, kLabel}}));
    EXPECT_TRUE(Ends([&] { window.ListClose.UserClick(); }));
    // Counts every entry of the folder, so a stray file of whatever name is noticed; the one
    // allowed is jwc_temp.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST_F(SleeveListWindowTest, LongWorkShowsTheProgressWindowWithTheButtonsDisabledThenPutsThemBack) {
    dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", {{0, 0, kLabel}}));
    // With no delay the progress shows from the first step on, even for one label. It has to be
    // set before Form_Load starts the work.
    window.Form().progress.delay = std::chrono::milliseconds(0);
    std::vector<std::u16string> seen;
    // Called back whenever the window lets events through during the work. That is the moment at
    // which a user could click, so the buttons have to be disabled here; repeated texts are
    // recorded once.
    platform.on_events = [&] {
        const ui::Progress& p = window.Form().progress;
        EXPECT_FALSE(window.ListNumber.Enabled() || window.ListSave.Enabled() || window.ListClose.Enabled());
        if (p.Shown() && (seen.empty() || seen.back() != p.Text())) seen.push_back(p.Text());
    };
    ASSERT_FALSE(Ends([&] { window.Form_Load(); }));
    EXPECT_EQ(seen, (std::vector<std::u16string>{u"｢JWC_TEMP.TXT｣を読んでいます", u"スリーブと間隔を調べています"}));
    EXPECT_EQ(window.Form().progress.Done(), 1000);
    EXPECT_FALSE(window.Form().progress.Shown());
    EXPECT_TRUE(window.ListNumber.Enabled() && window.ListSave.Enabled() && window.ListClose.Enabled());
    EXPECT_EQ(window.SleeveList.RowCount(), 1u);

    // Quick work shows nothing and lets nothing through.
    SleeveListWindow quick{platform};
    // The first window left its own doevents entries, and the count below is meant for the quick
    // window alone, which keeps the normal delay.
    platform.events.clear();
    ASSERT_FALSE(Ends([&] { quick.Form_Load(); }));
    EXPECT_EQ(std::count(platform.events.begin(), platform.events.end(), "doevents"), 0);
}

TEST_F(SleeveListWindowTest, EscOrTheCloseBoxDuringLongWorkEndsWithoutWriting) {
    for (bool by_key : {true, false}) {
        SleeveListWindow w{platform};
        dir.Write("jwc_temp.txt", HostFile(Folder() + u"/3F.jww", {{0, 0, kLabel}}));
        w.Form().progress.delay = std::chrono::milliseconds(0);
        // The cancel comes from inside Form_Load, at the first events let through. The callback
        // refers to this round's window and is replaced in the next round.
        platform.on_events = [&] {
            if (by_key)
                w.Form().UserEscape();
            else
                w.Form().progress.UserCancel();
        };
        // Cancelling takes the same way out as closing, the exception that ends the program,
        // before the list receives a row.
        EXPECT_TRUE(Ends([&] { w.Form_Load(); })) << by_key;
        EXPECT_EQ(w.SleeveList.RowCount(), 0u) << by_key;
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1) << by_key;
    }
    EXPECT_TRUE(platform.messages.empty());
}

// Memory that runs out while start-up reads and checks the selection is told as such (not as an
// unexpected error), and the program ends having written nothing. The address space is limited to
// what the process holds and a little more, in a child process.
TEST_F(SleeveListWindowTest, MemoryRunningOutIsToldAsSuchAndNothingIsWritten) {
#if BRENVIK_ADDRESS_SANITIZER
    GTEST_SKIP() << "the address sanitizer needs far more address space than the limit leaves";
#else
    // Made in one string: small pieces freed would stay in the heap, within the limit.
    std::string bytes = HostFile(Folder() + u"/3F.jww", {});
    const std::string label = text::ToCp932(kLabel);
    // At most 50 bytes a line, so about 10 MB of text in all. Reading and checking it takes more
    // than the 24 MiB of room left below.
    for (int i = 0; i < 200'000; ++i) bytes += "ch " + std::to_string(i * 400) + " 0 500 0 \"" + label + "\r\n";
    dir.Write("jwc_temp.txt", bytes);
    bytes = {};
    auto start_short_of_memory = [&] {
        // The first value of statm is the whole size of the process in pages. Times the page size
        // plus 24 MiB it becomes the limit, so allocations fail in the process itself soon after
        // start-up begins reading.
        std::ifstream statm("/proc/self/statm");
        unsigned long long pages = 0;
        statm >> pages;
        struct rlimit limit {};
        limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (24 << 20));
        // Exit code 2 sets a limit that could not be set apart from code 1, where start-up did not
        // behave as expected.
        if (setrlimit(RLIMIT_AS, &limit) != 0) std::_Exit(2);
        const bool ended = Ends([&] { window.Form_Load(); });
        // The result is gathered in booleans because the parent process sees only the exit code; a
        // failed expectation in the child would not be counted there.
        const bool told = platform.messages.size() == 1 &&
                          platform.messages[0].text ==
                              u"メモリが足りないので、スリーブ一覧を作れませんでした。\r\n\r\n"
                              u"選択する範囲を分けて、もう一度お試しください。";
        const bool nothing_written = std::distance(std::filesystem::directory_iterator(dir.path()), {}) == 1;
        // Leaves at once, without the exit handlers and static destructors, which would otherwise
        // run in the child as well and under the memory limit.
        std::_Exit(ended && told && nothing_written ? 0 : 1);
    };
    EXPECT_EXIT(start_short_of_memory(), ::testing::ExitedWithCode(0), "");
#endif
}

// No file is written first, so start-up has nothing to open. The title shows that the window's
// caption is already set when the message comes.
TEST_F(SleeveListWindowTest, AMissingInterchangeFileEndsWithItsMessageUnderTheListsCaption) {
    EXPECT_TRUE(Ends([&] { window.Form_Load(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。");
    EXPECT_EQ(platform.messages[0].title, kTitle);
}

}  // namespace
}  // namespace brenvik::dialog
