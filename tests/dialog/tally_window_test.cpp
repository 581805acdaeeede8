// The tally window: what start-up shows, and what its three buttons write or leave.
#include "dialog/tally_window.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/end_program.h"
#include "support/fake_platform.h"
#include "support/work_dir.h"
#include "text/codepage.h"
#include "text/file.h"

namespace brenvik::dialog {
namespace {

// The version macro has to be a plain string literal: standing next to a u"" literal it is joined
// to it at compile time as UTF-16.
constexpr std::u16string_view kTitle = u"Brenvik スリーブ集計     ver " BRENVIK_VERSION;

// Each test writes an interchange file into a work folder, runs Form_Load, and then clicks a
// button of the window and checks the table, the messages of the fake platform and the files in
// the folder. Run turns the exception that ends the program into true, so false means that the
// window is still open. The folder and platform are declared before the window, so they exist
// before it and are destroyed after it.
class TallyWindowTest : public ::testing::Test {
protected:
    // Writes jwc_temp.txt with the header, `file=` and the texts as "ch" lines; runs start-up.
    bool Start(std::u16string_view file, const std::vector<std::u16string>& texts) {
        std::vector<std::u16string> lines = {u"hq", u"file=" + std::u16string(file),
                                             u"hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100",
                                             u"hcw 2 2.5 3 4 5 6 7 8 9 10", u"hch 2 2.5 3 4 5 6 7 8 9 10",
                                             u"hcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1", u"hn 0 0 1000 1000", u"lg0",
                                             u"ly0", u"cn3"};
        // All texts share one start point and one direction. That is enough here, since the tally
        // groups labels by diameter, length and type and the tests do not look at places.
        for (const std::u16string& t : texts) lines.push_back(u"ch 10 20 4785 0 \"" + t);
        dir.Write("jwc_temp.txt", text::EncodeLines(lines));
        return Run([&] { window.Form_Load(); });
    }
    template <typename F>
    bool Run(F&& action) {
        try {
            action();
            return false;
        } catch (const app::ProgramEnded&) {
            return true;
        }
    }
    std::u16string Folder() const { return dir.path().u16string(); }
    std::u16string Csv() const { return (dir.path() / u"スリーブ集計.csv").u16string(); }

    testing::WorkDir dir;
    testing::FakePlatform platform;
    TallyWindow window{platform};
};

const std::u16string kLabel = u"φ100x245(R)FL+2500芯(-600)";

TEST_F(TallyWindowTest, StartUpFillsTheTableAndTheListOfOtherTexts) {
    // The two equal labels fall into one row with the quantity 2. S-1 is counted as a sleeve
    // number and so is missing from the list of other texts, where X1通り alone remains.
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {kLabel, u"X1通り", u"S-1", kLabel}));
    EXPECT_EQ(window.Caption(), kTitle);
    EXPECT_EQ(window.TallyList.Rows(), (std::vector<std::vector<std::u16string>>{{u"φ100", u"245", u"(R)", u"2"}}));
    EXPECT_EQ(window.TallyNotLabels.Rows(), (std::vector<std::vector<std::u16string>>{{u"X1通り"}}));
    EXPECT_EQ(window.CountedText(), u"集計した注記: 2 件");
    EXPECT_EQ(window.TallyNumbers.Caption(), u"スリーブ番号: 1 件");
    EXPECT_EQ(window.TallyNotLabelsCount.Caption(), u"注記でない文字: 1 件");
    EXPECT_TRUE(window.TallyDraw.Enabled());
    EXPECT_TRUE(window.TallySave.Enabled());
    EXPECT_EQ(window.Form().Focus(), &window.TallyList);
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(TallyWindowTest, WithoutALabelNothingCanBeDrawnOrSaved) {
    // Once with no text at all and once with a text that is no label. The header is cut down to
    // its hq line, which start-up accepts.
    for (const auto& texts : {std::vector<std::u16string>{}, std::vector<std::u16string>{u"X1通り"}}) {
        TallyWindow w{platform};
        std::vector<std::u16string> lines = {u"hq"};
        for (const auto& t : texts) lines.push_back(u"ch 1 2 3 0 \"" + t);
        dir.Write("jwc_temp.txt", text::EncodeLines(lines));
        ASSERT_FALSE(Run([&] { w.Form_Load(); }));
        EXPECT_FALSE(w.TallyDraw.Enabled());
        EXPECT_FALSE(w.TallySave.Enabled());
        // Clicks on disabled buttons have to do nothing: no file and no message.
        w.TallyDraw.UserClick();
        w.TallySave.UserClick();
        EXPECT_FALSE(dir.Exists("temp.txt"));
        EXPECT_TRUE(platform.messages.empty());
    }
}

TEST_F(TallyWindowTest, DrawWritesTheTableAndEnds) {
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {kLabel}));
    EXPECT_TRUE(Run([&] { window.TallyDraw.UserClick(); }));
    std::string bytes = dir.Read("temp.txt");
    // The table starts with the same cn3 as the header of the interchange file.
    EXPECT_EQ(bytes.substr(0, 5), "cn3\r\n");
    EXPECT_NE(bytes.find(text::ToCp932(u"\"合計\r\n")), std::string::npos);
    // The file ends with an empty line. Should it hold fewer than 4 bytes, the position wraps
    // round and substr throws, which fails the test too.
    EXPECT_EQ(bytes.substr(bytes.size() - 4), "\r\n\r\n");
    EXPECT_FALSE(dir.Exists("brenvik_int.dat"));  // the tally keeps no settings
}

TEST_F(TallyWindowTest, SaveWritesTheCsvBesideTheDrawingAndStaysOpen) {
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {kLabel, kLabel}));
    // Two files are there beforehand: the one with this drawing's name must be replaced as a
    // whole, not added to, and the one of another drawing must keep its content.
    dir.Write("3F_スリーブ集計.csv", "an older tally of this drawing");
    dir.Write("4F_スリーブ集計.csv", "the tally of the floor above");
    EXPECT_FALSE(Run([&] { window.TallySave.UserClick(); }));
    // Two equal labels give one row of 2, and the last row repeats the sum under 合計 with the
    // length and type cells empty.
    EXPECT_EQ(dir.Read("3F_スリーブ集計.csv"), text::ToCp932(u"管径,管長,管種,数量\r\nφ100,245,(R),2\r\n合計,,,2\r\n"));
    EXPECT_EQ(dir.Read("4F_スリーブ集計.csv"), "the tally of the floor above");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"スリーブ集計を保存しました。\r\n\r\n" + Folder() + u"/3F_スリーブ集計.csv");
    EXPECT_EQ(platform.messages[0].title, kTitle);
    EXPECT_EQ(platform.messages[0].icon, app::Icon::None);
    EXPECT_FALSE(dir.Exists("temp.txt"));
}

TEST_F(TallyWindowTest, AnUnsavedDrawingPutsTheCsvInTheWorkingFolderAndSaysSo) {
    // The empty path leaves the CSV without a drawing's name in front; the message gives the full
    // path, as the user did not choose the folder.
    ASSERT_FALSE(Start(u"", {kLabel}));
    EXPECT_FALSE(Run([&] { window.TallySave.UserClick(); }));
    EXPECT_TRUE(dir.Exists("スリーブ集計.csv"));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              u"図面が保存されていないので、スリーブ集計を作業フォルダに保存しました。\r\n\r\n" + Csv());
}

TEST_F(TallyWindowTest, AFolderThatCannotBeWrittenGivesAMessageAndNothingPartial) {
    // The folder is never created, so the file cannot be opened for writing. The window must stay
    // open after the message, and the missing folder must not be made on the way.
    std::u16string missing = Folder() + u"/no such folder";
    ASSERT_FALSE(Start(missing + u"/3F.jww", {kLabel}));
    EXPECT_FALSE(Run([&] { window.TallySave.UserClick(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"｢" + missing +
                                             u"/3F_スリーブ集計.csv｣を保存できませんでした。\r\n\r\n"
                                             u"フォルダに書き込めるか、ファイルを開いていないか確かめてください。");
    EXPECT_EQ(platform.messages[0].icon, app::Icon::Error);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // jwc_temp.txt alone
}

TEST_F(TallyWindowTest, CloseEndsWithoutWriting) {
    ASSERT_FALSE(Start(Folder() + u"/3F.jww", {kLabel}));
    EXPECT_TRUE(Run([&] { window.TallyClose.UserClick(); }));
    EXPECT_FALSE(dir.Exists("temp.txt"));
    EXPECT_FALSE(dir.Exists("3F_スリーブ集計.csv"));
}

TEST_F(TallyWindowTest, AnInterchangeFileThatIsNotTheHostsEndsWithItsMessage) {
    struct Case {
        // No value means that no file is written at all; an empty string writes a file of 0 bytes.
        // The two give different messages: one cannot be opened, the other is faulty. HQ in
        // capitals counts as faulty too, because the first line has to be hq in small letters.
        std::optional<std::string> file;
        std::u16string_view message;
    } cases[] = {
        {std::nullopt, u"｢JWC_TEMP.TXT｣ファイルを開けないので、終了します。"},
        {"HQ\r\n", u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。"},
        {"", u"｢JWC_TEMP.TXT｣ファイルに異常があるので、終了します。"},
    };
    for (const Case& c : cases) {
        // A folder of its own for each case, so that the case without a file cannot find one
        // written by another.
        testing::WorkDir d;
        testing::FakePlatform p;
        TallyWindow w{p};
        if (c.file) d.Write("jwc_temp.txt", *c.file);
        EXPECT_TRUE(Run([&] { w.Form_Load(); }));
        ASSERT_EQ(p.messages.size(), 1u);
        EXPECT_EQ(p.messages[0].text, c.message);
        EXPECT_EQ(p.messages[0].title, kTitle);
    }
}

// Esc while start-up's long work shows its progress ends the program: no table, nothing written.
TEST_F(TallyWindowTest, EscDuringLongWorkEndsWithoutWriting) {
    // Set before Start, because the work and its progress run inside Form_Load. Without the zero
    // delay one label would be done before the progress shows, and no events would be let through
    // to carry the Esc.
    window.Form().progress.delay = std::chrono::milliseconds(0);
    platform.on_events = [&] {
        EXPECT_FALSE(window.TallyDraw.Enabled() || window.TallySave.Enabled() || window.TallyClose.Enabled());
        window.Form().UserEscape();
    };
    EXPECT_TRUE(Start(Folder() + u"/3F.jww", {kLabel}));
    // The end comes before the table is filled, and the one entry left in the folder is the
    // jwc_temp.txt that Start wrote.
    EXPECT_EQ(window.TallyList.RowCount(), 0u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
    EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
}  // namespace brenvik::dialog
