// The settings file: written byte for byte, read back tolerantly, never left half-written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/dialog_fixture.h"
#include "text/codepage.h"

namespace brenvik::dialog {
namespace {

using Lines = std::vector<std::u16string>;

// The file that the standard dialog is saved as.
Lines StandardLines() {
    return {u"brenvik_int", u" 9 ",
            u"φ50", u" 50 ", u"φ75", u" 75 ", u"φ90", u" 90 ", u"φ100", u" 100 ", u"φ125", u" 125 ",
            u"φ150", u" 150 ", u"φ175", u" 175 ", u"φ200", u" 200 ", u"φ250", u" 250 ",
            u" 10 ",
            u"(R)", u" 0 ", u"(D)", u" 0 ", u"(SP)", u" 0 ", u"(汚)", u" 0 ", u"(水)", u" 0 ",
            u"(通)", u" 0 ", u"(湯)", u" 0 ", u"(OA)", u" 0 ", u"(EA)", u" 0 ", u"(空)", u" 0 ",
            u"0", u"0", u"0", u"0", u"0", u"5",
            u"True", u"False"};
}

std::string Bytes(const Lines& lines) {
    std::string bytes;
    for (const auto& line : lines) bytes += text::ToCp932(line) + "\r\n";
    return bytes;
}

Lines Entries(const ui::ComboBox& list) {
    Lines out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.List(i));
    return out;
}

std::vector<int32_t> Data(const ui::ComboBox& list) {
    std::vector<int32_t> out;
    for (int i = 0; i < list.ListCount(); ++i) out.push_back(list.ItemData(i));
    return out;
}

class Settings : public testing::DialogTest {
protected:
    // Loads the file into a fresh dialog; true when the load ended the program.
    bool Load(const std::string& bytes) {
        dir.Write("brenvik_int.dat", bytes);
        dialog = std::make_unique<Brenvik>(platform);
        return Run([&] { dialog->Load_int(); });
    }
    bool Load(const Lines& lines) { return Load(Bytes(lines)); }
};

TEST_F(Settings, TheStandardDialogIsSavedIn49Lines) {
    ASSERT_TRUE(dialog->Save_int());
    std::string saved = dir.Read("brenvik_int.dat");
    EXPECT_EQ(saved, Bytes(StandardLines()));
    EXPECT_EQ(saved.substr(0, 28), "brenvik_int\r\n 9 \r\n\x83\xd3" "50\r\n 50 ");
    EXPECT_FALSE(dir.HasNameStartingWith("brenvik_int.dat.brenvik-new"));
}

TEST_F(Settings, SavingThenLoadingChangesNothing) {
    dialog->Combo2.SetItemData(3, 0x00FF00);
    for (char16_t c : std::u16string(u"(X)")) dialog->Combo2.UserType(c);
    dialog->Combo2.UserKey(ui::kKeyEnter, 0);
    dialog->Combo1.SetItemData(0, -7);
    SetFields(u"3100", u"2500", u"900", u"100", u"250", u"10");
    dialog->Option8.SetValue(true);
    ASSERT_TRUE(dialog->Save_int());
    const std::string first = dir.Read("brenvik_int.dat");

    dialog = std::make_unique<Brenvik>(platform);
    dialog->Load_int();
    EXPECT_EQ(Entries(dialog->Combo2)[0], u"(X)");
    EXPECT_EQ(Data(dialog->Combo2)[4], 0x00FF00);
    EXPECT_EQ(dialog->Combo1.ItemData(0), -7);
    EXPECT_EQ(dialog->Text9.Text(), u"10");
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    EXPECT_FALSE(dialog->Option7.Value());
    EXPECT_TRUE(dialog->Option8.Value());
    EXPECT_EQ(dialog->Combo2.ListIndex(), -1);  // no pick is kept
    ASSERT_TRUE(dialog->Save_int());
    EXPECT_EQ(dir.Read("brenvik_int.dat"), first);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.beeps, 0);
}

TEST_F(Settings, ANewPipeTypeIsSavedAfterTheDiametersWithItsColour) {
    dialog->Combo4.AddItem(u"線色1");
    dialog->Combo4.SetItemData(0, 255);
    dialog->Combo4.SetListIndex(0);
    for (char16_t c : std::u16string(u"(X)")) dialog->Combo2.UserType(c);
    dialog->Combo2.UserKey(ui::kKeyEnter, 0);
    ASSERT_TRUE(dialog->Save_int());
    Lines expected = StandardLines();
    expected[20] = u" 11 ";  // line 21
    expected.insert(expected.begin() + 21, {u"(X)", u" 255 "});
    EXPECT_EQ(dir.Read("brenvik_int.dat"), Bytes(expected));
}

TEST_F(Settings, ACharacterTheCodePageLacksIsSavedAsAQuestionMark) {
    dialog->Combo2.AddItem(u"(\u0E01)", 0);
    ASSERT_TRUE(dialog->Save_int());
    EXPECT_NE(dir.Read("brenvik_int.dat").find(" 11 \r\n(?)\r\n 0 \r\n(R)\r\n"), std::string::npos);
}

TEST_F(Settings, TheLoaderNarrowsPipeTypesOnly) {
    Lines lines = StandardLines();
    lines[2] = u"（Ｒ）";   // a diameter line
    lines[21] = u"（Ｒ）";  // the first pipe type
    lines[22] = u" ２５５ ";
    Load(lines);
    EXPECT_EQ(dialog->Combo1.List(0), u"（Ｒ）");
    EXPECT_EQ(dialog->Combo2.List(0), u"(R)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 255);
}

TEST_F(Settings, ItemDataMustBeAWholeNumberThatFits) {
    struct Case {
        std::u16string_view line;
        int32_t data;  // what entry 0 of the diameters carries afterwards (50 when unchanged)
    } cases[] = {
        {u" 255 ", 255},
        {u"255", 255},
        {u"-2147483648", INT32_MIN},
        {u" 2147483647 ", INT32_MAX},
        {u"2.5", 2},          // halves to the even neighbour
        {u"3.5", 4},
        {u"1E3", 1000},
        {u"+255", 255},
        {u"", 50},            // no number: the entry keeps its data
        {u"  ", 50},
        {u"12abc", 50},
        {u"2147483648", 50},  // beyond 32 bits
        {u"-2147483649", 50},
        {u"99999999999999999999", 50},
        {u"1E999", 50},
        {u"1E", 50},          // an exponent without digits
        {u"１２", 50},        // a diameter line is not narrowed
        {u"&h10", 50},
    };
    for (const Case& c : cases) {
        Lines lines = StandardLines();
        lines[3] = c.line;
        Load(lines);
        EXPECT_EQ(dialog->Combo1.ItemData(0), c.data) << text::ToUtf8(c.line);
        EXPECT_EQ(dialog->Combo1.ItemData(1), 75);
    }
}

TEST_F(Settings, OptionLinesTakeTruthValues) {
    struct Case {
        std::u16string_view option7, option8;
        bool value7, value8;
    } cases[] = {
        {u"True", u"False", true, false},
        {u"False", u"True", false, true},
        {u"False", u"False", false, false},
        {u"0", u"-1", false, true},  // numbers: true unless 0
        {u"yes", u"true", true, false},  // anything else leaves the buttons as they were
    };
    for (const Case& c : cases) {
        Lines lines = StandardLines();
        lines[47] = c.option7;
        lines[48] = c.option8;
        Load(lines);
        EXPECT_EQ(dialog->Option7.Value(), c.value7) << text::ToUtf8(c.option7);
        EXPECT_EQ(dialog->Option8.Value(), c.value8) << text::ToUtf8(c.option8);
    }
}

TEST_F(Settings, AFileWithoutItsFirstLineIsNotTaken) {
    Lines changed = StandardLines();
    changed[42] = u"1234";  // Text3
    Lines trailing_blank = changed;
    trailing_blank[0] = u"brenvik_int ";
    Lines capitals = changed;
    capitals[0] = u"BRENVIK_INT";
    std::string lf_only;
    for (const auto& line : changed) lf_only += text::ToCp932(line) + "\n";
    for (const std::string& bytes : {Bytes(trailing_blank), Bytes(capitals), lf_only, std::string()}) {
        Load(bytes);
        EXPECT_EQ(dialog->Text3.Text(), u"0");
        EXPECT_EQ(Entries(dialog->Combo1)[0], u"φ50");
    }
    std::filesystem::remove(dir.path() / "brenvik_int.dat");
    dialog = std::make_unique<Brenvik>(platform);
    dialog->Load_int();
    EXPECT_EQ(dialog->Text9.Text(), u"5");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.events.back(), "probe");  // the library is probed all the same
}

TEST_F(Settings, AShorterListKeepsTheStandardEntriesAfterIt) {
    Lines lines = StandardLines();
    lines[20] = u" 8 ";
    lines[21] = u"(A)";
    lines[22] = u" 9 ";
    lines.erase(lines.begin() + 37, lines.begin() + 41);  // (EA) and (空)
    Load(lines);
    EXPECT_EQ(Entries(dialog->Combo2), (Lines{u"(A)", u"(D)", u"(SP)", u"(汚)", u"(水)", u"(通)", u"(湯)",
                                              u"(OA)", u"(EA)", u"(空)"}));
    EXPECT_EQ(dialog->Combo2.ItemData(0), 9);
    EXPECT_EQ(dialog->Text9.Text(), u"5");
}

TEST_F(Settings, ALongerListGrowsTheDialogsList) {
    Lines lines = StandardLines();
    lines[20] = u" 12 ";
    lines.insert(lines.begin() + 41, {u"(X)", u" 1 ", u"(Y)", u" 2 "});
    Load(lines);
    ASSERT_EQ(dialog->Combo2.ListCount(), 12);
    EXPECT_EQ(dialog->Combo2.List(11), u"(Y)");
    EXPECT_EQ(dialog->Combo2.ItemData(11), 2);
    EXPECT_EQ(dialog->Text9.Text(), u"5");
}

// After the end of the file every read gives the last line again; nothing is added from it.
TEST_F(Settings, AFileThatEndsEarlyReusesItsLastLine) {
    Load(Lines{u"brenvik_int", u" 32767 "});
    EXPECT_EQ(dialog->Combo1.ListCount(), 9);
    EXPECT_EQ(dialog->Combo1.List(8), u" 32767 ");
    EXPECT_EQ(dialog->Combo1.ItemData(8), 32767);
    EXPECT_EQ(dialog->Combo2.ListCount(), 10);
    EXPECT_EQ(dialog->Combo2.List(0), u" 32767 ");
    EXPECT_EQ(dialog->Text2.Text(), u"32767");  // the filter takes the blanks out
    EXPECT_TRUE(dialog->Option8.Value());

    Load(Lines{u"brenvik_int", u" 2 ", u"φ300", u" 300 "});
    EXPECT_EQ(dialog->Combo1.List(0), u"φ300");
    EXPECT_EQ(dialog->Combo1.List(1), u" 300 ");  // the last line, for the text too
    EXPECT_EQ(dialog->Combo1.ItemData(1), 300);
    EXPECT_EQ(dialog->Combo2.ListCount(), 10);
    EXPECT_EQ(dialog->Combo2.ItemData(1), 300);
}

TEST_F(Settings, CountsOutsideSixteenBitsLeaveTheCountAsItWas) {
    Lines lines = StandardLines();
    lines[1] = u" 40000 ";  // no diameters: "φ50" is then read as the pipe-type count, 0
    Load(lines);
    EXPECT_EQ(Entries(dialog->Combo1)[0], u"φ50");
    EXPECT_EQ(dialog->Combo2.List(0), u"(R)");
    EXPECT_EQ(dialog->Text2.Text(), u"50");  // the diameter's data line, read as the first field

    lines = StandardLines();
    lines[20] = u" 40000 ";  // the pipe-type count falls back to the diameters' count, 9
    Load(lines);
    EXPECT_EQ(dialog->Combo2.ListCount(), 10);
    EXPECT_EQ(dialog->Text3.Text(), u"0");   // the tenth type's data line
    EXPECT_EQ(dialog->Text9.Text(), u"0");
    EXPECT_TRUE(dialog->Option8.Value());    // from the line "5"
}

TEST_F(Settings, GarbageAndHugeLinesLoadWithoutHarm) {
    std::string garbage = "brenvik_int\r\n";
    for (int i = 0; i < 4096; ++i) garbage.push_back(static_cast<char>((i * 7919 + 13) % 256));
    Load(garbage);
    EXPECT_LE(dialog->Combo2.ListCount(), 32767);

    const std::u16string mega(1 << 20, u'a');
    Lines lines = StandardLines();
    lines[2] = mega;
    lines[21] = mega;
    lines[41] = u"-" + std::u16string((1 << 20) - 1, u'7');  // Text2, as long as a line may be
    lines[42] = mega;                                       // Text3: filtered to nothing
    platform.beeps = 0;
    Load(lines);
    EXPECT_EQ(dialog->Combo1.List(0).size(), mega.size());
    EXPECT_EQ(dialog->Combo2.List(0).size(), mega.size());
    EXPECT_EQ(dialog->Text2.Text().size(), 1u << 20);
    EXPECT_EQ(dialog->Text3.Text(), u"");
    EXPECT_EQ(platform.beeps, 1 << 20);

    // A line longer than any line may be ends the reading, as the end of the file would: the
    // fields after it take the last line read.
    lines = StandardLines();
    lines[41] = u"25";
    lines[42] = std::u16string((1 << 20) + 1, u'7');
    Load(lines);
    EXPECT_EQ(dialog->Text2.Text(), u"25");
    EXPECT_EQ(dialog->Text3.Text(), u"25");
    EXPECT_EQ(dialog->Text9.Text(), u"25");
}

TEST_F(Settings, AMissingArchiverLibraryEndsWithTheDownloadAddress) {
    dir.Write("brenvik_int.dat", Bytes(StandardLines()));
    const std::string before = dir.Read("brenvik_int.dat");
    platform.archiver = 53;
    EXPECT_TRUE(Run([&] { dialog->Load_int(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              u"「Tar32.dll」がインストールされていないので実行できません。\r\n\r\n入手先　" BRENVIK_TAR32_URL);
    EXPECT_EQ(platform.messages[0].title, kCaption);
    EXPECT_EQ(platform.messages[0].icon, app::Icon::Error);
    EXPECT_EQ(platform.events, (std::vector<std::string>{"probe", "message", "doevents"}));
    EXPECT_EQ(dir.Read("brenvik_int.dat"), before);
}

TEST_F(Settings, ALibraryWithoutTheFunctionLetsTheProgramRun) {
    platform.archiver = 0;
    EXPECT_FALSE(Run([&] { dialog->Load_int(); }));
    EXPECT_TRUE(platform.messages.empty());
}

TEST_F(Settings, ASettingsFileThatCannotBeWrittenIsReportedAndLeftAlone) {
    std::filesystem::create_directories(dir.path() / "brenvik_int.dat" / "x");
    EXPECT_FALSE(dialog->Save_int());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"｢brenvik_int.dat｣ファイルを書き込めないので、設定を保存できませんでした。");
    EXPECT_EQ(platform.messages[0].title, kCaption);
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "brenvik_int.dat" / "x"));
    EXPECT_FALSE(dir.HasNameStartingWith("brenvik_int.dat.brenvik-new"));
}

// "作　図" with a settings file that cannot be written: the label still reaches the host.
TEST_F(Settings, TheOutputIsCompleteBeforeTheSettingsFail) {
    Lines host = testing::HostHeader();
    host.push_back(u"file=" + testing::DemoDrawing());
    host.push_back(u"hp1 1000 2000");
    ASSERT_FALSE(Start(host));
    dialog->Combo2.SetListIndex(0);
    dialog->Combo1.SetListIndex(3);
    SetFields(u"3100", u"2500", u"900", u"0", u"250");
    std::filesystem::create_directories(dir.path() / "brenvik_int.dat" / "x");
    platform.messages.clear();
    EXPECT_TRUE(Run([&] { dialog->Command1.UserClick(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, u"｢brenvik_int.dat｣ファイルを書き込めないので、設定を保存できませんでした。");
    EXPECT_EQ(dir.Read("temp.txt"),
              "cn3\r\nch 1000 2000 4785 0 \"" + text::ToCp932(u"φ100x245(R)FL+2500芯(-600)") + "\r\n\r\n");
}

}  // namespace
}  // namespace brenvik::dialog
