// The settings file: written byte for byte, read back tolerantly, never left half-written.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/dialog_fixture.h"
#include "support/failing_reads.h"
#include "text/codepage.h"
#include "text/number.h"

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

// An item data that is a number is taken when it fits and rounds (250.4 is no damage); one that
// is no number at all makes the file damaged, and nothing of it is taken.
TEST_F(Settings, ItemDataMustBeAWholeNumberThatFits) {
    struct Case {
        std::u16string_view line;
        int32_t data;  // what entry 0 of the diameters carries afterwards (50 when unchanged)
        bool damaged = false;
    } cases[] = {
        {u" 255 ", 255},
        {u"255", 255},
        {u"-2147483648", INT32_MIN},
        {u" 2147483647 ", INT32_MAX},
        {u"250.4", 250},
        {u"2.5", 2},          // halves to the even neighbour
        {u"3.5", 4},
        {u"1E3", 1000},
        {u"+255", 255},
        {u"2147483648", 50},  // a number beyond 32 bits: the entry keeps its data
        {u"-2147483649", 50},
        {u"99999999999999999999", 50},
        {u"1E999", 50},
        {u"", 50, true},      // no number at all
        {u"  ", 50, true},
        {u"12abc", 50, true},
        {u"1E", 50, true},    // an exponent without digits
        {u"１２", 50, true},  // a diameter line is not narrowed
        {u"&h10", 50, true},
    };
    for (const Case& c : cases) {
        platform.messages.clear();
        Lines lines = StandardLines();
        lines[3] = c.line;
        lines[42] = u"1234";  // Text3
        Load(lines);
        EXPECT_EQ(dialog->Combo1.ItemData(0), c.data) << text::ToUtf8(c.line);
        EXPECT_EQ(dialog->Combo1.ItemData(1), 75);
        EXPECT_EQ(platform.messages.size(), c.damaged ? 1u : 0u) << text::ToUtf8(c.line);
        EXPECT_EQ(dialog->Text3.Text(), c.damaged ? u"0" : u"1234") << text::ToUtf8(c.line);
    }
}

TEST_F(Settings, OptionLinesTakeTruthValues) {
    struct Case {
        std::u16string_view option7, option8;
        bool value7, value8;
    } cases[] = {
        {u"True", u"False", true, false},
        {u"False", u"True", false, true},
        {u"False", u"False", true, false},  // neither: 水平 is shown, and the label follows it
        {u"0", u"-1", false, true},  // numbers: true unless 0
        {u"yes", u"true", true, false},  // anything else leaves the buttons as they were
        {u"False", u"yes", true, false},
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

// What a text editor plausibly saves after the user changed the diameter list is read as the
// file's lines; the next save writes the file back as always, code page 932 with CR LF.
TEST_F(Settings, WhatAnEditorSavesIsReadAsTheFilesLines) {
    Lines changed = StandardLines();
    changed[2] = u"φ65";    // a diameter
    changed[3] = u" 65 ";
    changed[27] = u"(汚)";  // a pipe type that needs two bytes
    changed[42] = u"1234";  // Text3
    auto lf = [](const Lines& lines) {
        std::string bytes;
        for (const auto& line : lines) bytes += text::ToCp932(line) + "\n";
        return bytes;
    };
    auto utf8 = [](const Lines& lines, const char* end) {
        std::string bytes = "\xEF\xBB\xBF";
        for (const auto& line : lines) bytes += text::ToUtf8(line) + end;
        return bytes;
    };
    Lines blank = changed;
    blank[0] = u"brenvik_int ";
    Lines blanks_and_tab = changed;
    blanks_and_tab[0] = u"brenvik_int  \t";
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"LF line ends", lf(changed)},
        {"LF line ends, the last line without one", lf(changed).substr(0, lf(changed).size() - 1)},
        {"a blank after the mark", Bytes(blank)},
        {"blanks and a tab after the mark, LF line ends", lf(blanks_and_tab)},
        {"UTF-8 behind its byte-order mark", utf8(changed, "\r\n")},
        {"UTF-8 with LF line ends", utf8(changed, "\n")},
    };
    for (const auto& c : cases) {
        platform.messages.clear();
        Load(c.bytes);
        EXPECT_EQ(dialog->Combo1.List(0), u"φ65") << c.what;
        EXPECT_EQ(dialog->Combo1.ItemData(0), 65) << c.what;
        EXPECT_EQ(dialog->Combo2.List(3), u"(汚)") << c.what;
        EXPECT_EQ(dialog->Text3.Text(), u"1234") << c.what;
        EXPECT_EQ(dialog->Text9.Text(), u"5") << c.what;
        EXPECT_TRUE(dialog->Option7.Value()) << c.what;
        EXPECT_TRUE(platform.messages.empty()) << c.what;
        ASSERT_TRUE(dialog->Save_int());
        EXPECT_EQ(dir.Read("brenvik_int.dat"), Bytes(changed)) << c.what;
        EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak")) << c.what;
    }
}

// A file that is there but is no settings file Brenvik can read: the standard dialog and a word
// at start-up; the first save keeps the file beside the backup an earlier start left.
TEST_F(Settings, AFileNotRecognisedIsToldAndKeptBesideBeforeItIsReplaced) {
    Lines changed = StandardLines();
    changed[42] = u"1234";  // Text3
    Lines capitals = changed;
    capitals[0] = u"BRENVIK_INT";
    Lines leading_blank = changed;
    leading_blank[0] = u" brenvik_int";
    std::string utf16 = "\xFF\xFE";
    for (const auto& line : changed)
        for (char16_t c : line + u"\r\n") utf16 += {static_cast<char>(c & 0xFF), static_cast<char>(c >> 8)};
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"the mark in capitals", Bytes(capitals)},
        {"a blank before the mark", Bytes(leading_blank)},
        {"UTF-16", utf16},
        {"UTF-8 whose first line is no mark", "\xEF\xBB\xBF" "φ50\r\n"},
        {"an empty file", ""},
        {"some other file", "[settings]\r\nsize=100\r\n"},
    };
    for (const auto& c : cases) {
        platform.messages.clear();
        platform.events.clear();
        std::filesystem::remove(dir.path() / "brenvik_int.dat.1.bak");
        dir.Write("brenvik_int.dat.bak", "an older backup");
        Load(c.bytes);
        EXPECT_EQ(dialog->Text3.Text(), u"0") << c.what;
        EXPECT_EQ(Entries(dialog->Combo1)[0], u"φ50") << c.what;
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].text,
                  u"｢brenvik_int.dat｣ファイルが設定ファイルの形ではないので、最初の設定で開きます。\r\n"
                  u"「作　図」で設定を保存するときに、元のファイルを｢brenvik_int.dat.1.bak｣として残します。");
        EXPECT_EQ(platform.messages[0].title, kCaption);
        EXPECT_EQ(platform.messages[0].icon, app::Icon::Warning);
        EXPECT_EQ(platform.events.back(), "probe") << c.what;  // the library is probed all the same
        EXPECT_FALSE(dir.Exists("brenvik_int.dat.1.bak")) << c.what;  // nothing before the save
        ASSERT_TRUE(dialog->Save_int());
        EXPECT_EQ(dir.Read("brenvik_int.dat.bak"), "an older backup") << c.what;
        EXPECT_EQ(dir.Read("brenvik_int.dat.1.bak"), c.bytes) << c.what;
        EXPECT_EQ(dir.Read("brenvik_int.dat"), Bytes(StandardLines())) << c.what;
        EXPECT_FALSE(dir.HasNameStartingWith("brenvik_int.dat.1.bak.brenvik-new")) << c.what;
    }
}

// The standard dialog with a word at start-up naming what is wrong and its line; the first save
// keeps the file as it was, then writes the dialog's settings.
TEST_F(Settings, ADamagedFileIsToldWithItsLineAndNothingOfItIsTaken) {
    auto without = [](std::initializer_list<size_t> erased) {
        Lines lines = StandardLines();
        for (auto it = std::rbegin(erased); it != std::rend(erased); ++it) lines.erase(lines.begin() + *it);
        return lines;
    };
    auto with = [](size_t at, std::u16string_view line) {
        Lines lines = StandardLines();
        lines[at] = line;
        return lines;
    };
    std::string cut = Bytes(StandardLines());
    cut.resize(cut.size() * 2 / 3);  // a disk that cut the file short, inside the kanji of (水)
    std::string lf;
    for (const auto& line : StandardLines()) lf += text::ToCp932(line) + "\n";
    lf.resize(lf.find("(R)"));
    constexpr std::u16string_view kFile = u"｢brenvik_int.dat｣ファイル";
    const struct {
        const char* what;
        std::string bytes;
        std::u16string problem;  // between the file's name and "ので"
    } cases[] = {
        {"the mark alone", Bytes(Lines{u"brenvik_int"}), u"が途中で終わっていて、2行目のスリーブ径の個数がない"},
        {"ended inside the diameters", Bytes(Lines{u"brenvik_int", u" 2 ", u"φ300", u" 300 "}),
         u"が途中で終わっていて、5行目のスリーブ径がない"},
        {"cut inside a character", cut, u"が途中で終わっていて、31行目の管種の色がない"},
        {"LF line ends, ended before the pipe types", lf, u"が途中で終わっていて、22行目の管種がない"},
        {"the last direction line missing", Bytes(without({48})), u"が途中で終わっていて、49行目の文字方向がない"},
        {"a field longer than a mebibyte", Bytes(with(42, std::u16string((1 << 20) + 1, u'7'))),
         u"の43行目（寸法）が長すぎる"},
        {"a negative count", Bytes(with(1, u" -1 ")), u"の2行目のスリーブ径の個数が 0 から 32767 までの整数でない"},
        {"a count above 32,767", Bytes(with(20, u" 32768 ")), u"の21行目の管種の個数が 0 から 32767 までの整数でない"},
        {"a count that is no number", Bytes(with(1, u"九")), u"の2行目のスリーブ径の個数が 0 から 32767 までの整数でない"},
        {"the diameter count lowered, no entry deleted", Bytes(with(1, u" 8 ")),
         u"の19行目の管種の個数が 0 から 32767 までの整数でない"},
        {"a diameter deleted, its count not lowered", Bytes(without({2, 3})), u"の20行目のスリーブ径の値が数値でない"},
        {"a diameter's value line deleted", Bytes(without({3})), u"の4行目のスリーブ径の値が数値でない"},
        {"a pipe type's colour line deleted", Bytes(without({22})), u"の23行目の管種の色が数値でない"},
    };
    for (const auto& c : cases) {
        platform.messages.clear();
        std::filesystem::remove(dir.path() / "brenvik_int.dat.bak");
        Load(c.bytes);
        EXPECT_EQ(Entries(dialog->Combo1), Entries(Brenvik(platform).Combo1)) << c.what;
        EXPECT_EQ(Entries(dialog->Combo2), Entries(Brenvik(platform).Combo2)) << c.what;
        EXPECT_EQ(Data(dialog->Combo1)[8], 250) << c.what;
        EXPECT_EQ(dialog->Text2.Text(), u"0") << c.what;
        EXPECT_EQ(dialog->Text9.Text(), u"5") << c.what;
        EXPECT_TRUE(dialog->Option7.Value()) << c.what;
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_EQ(platform.messages[0].text,
                  std::u16string(kFile) + c.problem + u"ので、最初の設定で開きます。\r\n"
                  u"「作　図」で設定を保存するときに、元のファイルを｢brenvik_int.dat.bak｣として残します。")
            << c.what;
        EXPECT_EQ(platform.messages[0].icon, app::Icon::Warning);
        EXPECT_EQ(platform.messages[0].title, kCaption);
        EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak")) << c.what;  // nothing kept before the save
        ASSERT_TRUE(dialog->Save_int());
        EXPECT_EQ(dir.Read("brenvik_int.dat.bak"), c.bytes) << c.what;
        EXPECT_EQ(dir.Read("brenvik_int.dat"), Bytes(StandardLines())) << c.what;
    }
}

// Entries that are unusual but whole, and fields a person changed: read as they stand, no word.
TEST_F(Settings, ASoundFileEditedByHandIsReadWithoutAWord) {
    Lines lines = StandardLines();
    lines[2] = u"φ５０";      // a full-width diameter, kept as it stands
    lines[21] = u"(給水)";    // a type a person typed
    lines[22] = u"２５５";    // its colour in full-width digits, narrowed as the type is
    lines[20] = u" 10.4 ";    // a count that rounds
    lines[41] = u"2500";
    lines[42] = u"3100";
    lines.push_back(u"");     // an editor's empty line at the end
    Load(lines);
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(dialog->Combo1.List(0), u"φ５０");
    EXPECT_EQ(dialog->Combo1.ItemData(0), 50);
    EXPECT_EQ(dialog->Combo2.List(0), u"(給水)");
    EXPECT_EQ(dialog->Combo2.ItemData(0), 255);
    EXPECT_EQ(dialog->Combo2.ListCount(), 10);
    EXPECT_EQ(dialog->Text1.Text(), u"600");
    ASSERT_TRUE(dialog->Save_int());
    EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak"));
    lines.pop_back();
    lines[20] = u" 10 ";
    lines[22] = u" 255 ";
    EXPECT_EQ(dir.Read("brenvik_int.dat"), Bytes(lines));
}

// Each start that keeps a file takes the first name at which nothing stands; one that finds every
// name taken keeps nothing and replaces nothing.
TEST_F(Settings, AnExistingBackupIsNeverReplaced) {
    const std::string damaged = Bytes(Lines{u"brenvik_int", u" 3 "});
    const struct {
        const char* what;
        std::vector<std::string> taken;
        std::string backup;
    } cases[] = {
        {"a backup of an earlier start", {"brenvik_int.dat.bak"}, "brenvik_int.dat.1.bak"},
        {"two of them", {"brenvik_int.dat.bak", "brenvik_int.dat.1.bak"}, "brenvik_int.dat.2.bak"},
        {"the first numbered one gone", {"brenvik_int.dat.bak", "brenvik_int.dat.2.bak"}, "brenvik_int.dat.1.bak"},
    };
    for (const auto& c : cases) {
        testing::WorkDir own;  // the working folder while it stands
        for (const std::string& name : c.taken) own.Write(name, "kept: " + name);
        own.Write("brenvik_int.dat", damaged);
        platform.messages.clear();
        dialog = std::make_unique<Brenvik>(platform);
        dialog->Load_int();
        ASSERT_EQ(platform.messages.size(), 1u) << c.what;
        EXPECT_NE(platform.messages[0].text.find(u"｢" + text::FromUtf8(c.backup) + u"｣として残します。"),
                  std::u16string::npos)
            << c.what;
        ASSERT_TRUE(dialog->Save_int());
        for (const std::string& name : c.taken) EXPECT_EQ(own.Read(name), "kept: " + name) << c.what;
        EXPECT_EQ(own.Read(c.backup), damaged) << c.what;
        EXPECT_EQ(own.Read("brenvik_int.dat"), Bytes(StandardLines())) << c.what;
    }

    // Ending without saving keeps nothing.
    platform.messages.clear();
    Load(damaged);
    EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak"));

    // A name taken after start-up is not replaced: the settings are not saved, and the file stays.
    dir.Write("brenvik_int.dat.bak", "came later");
    EXPECT_FALSE(dialog->Save_int());
    EXPECT_EQ(dir.Read("brenvik_int.dat.bak"), "came later");
    EXPECT_EQ(dir.Read("brenvik_int.dat"), damaged);

    // Every name taken: told so at start-up, and "作　図" leaves the file as it is.
    for (int n = 1; n <= settings::kMaxNumberedBackups; ++n)
        dir.Write("brenvik_int.dat." + std::to_string(n) + ".bak", "");
    platform.messages.clear();
    Load(damaged);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              u"｢brenvik_int.dat｣ファイルが途中で終わっていて、3行目のスリーブ径がないので、最初の設定で開きます。\r\n"
              u"残すための名前（brenvik_int.dat.bak～brenvik_int.dat.999.bak）がすべて使われているので、"
              u"今回は設定を保存しません（ファイルはそのまま残ります）。");
    EXPECT_TRUE(dialog->Save_int());
    EXPECT_EQ(dir.Read("brenvik_int.dat"), damaged);
    EXPECT_EQ(dir.Read("brenvik_int.dat.bak"), "came later");
}

TEST_F(Settings, AMissingFileGivesTheStandardDialogWithoutAWord) {
    dialog->Load_int();
    EXPECT_EQ(dialog->Text9.Text(), u"5");
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(platform.events.back(), "probe");
    ASSERT_TRUE(dialog->Save_int());
    EXPECT_EQ(dir.Read("brenvik_int.dat"), Bytes(StandardLines()));
    EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak"));
}

// A file that is there but cannot be read (here a link that leads nowhere but to itself; under
// Windows a file held by another program, tests/win32/held_files.sh): the standard dialog, a
// word at start-up, and "作　図" leaves the file alone.
TEST_F(Settings, AFileThatCannotBeReadIsToldAndNotReplaced) {
    std::filesystem::create_symlink("brenvik_int.dat", dir.path() / "brenvik_int.dat");
    dialog->Load_int();
    EXPECT_EQ(dialog->Text9.Text(), u"5");
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              u"｢brenvik_int.dat｣ファイルを読み込めないので、保存した設定を使えません。\r\n"
              u"今回は設定を保存しません（ファイルはそのまま残ります）。");
    EXPECT_EQ(platform.messages[0].title, kCaption);
    EXPECT_EQ(platform.messages[0].icon, app::Icon::Warning);
    EXPECT_EQ(platform.events.back(), "probe");
    EXPECT_TRUE(dialog->Save_int());
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(std::filesystem::read_symlink(dir.path() / "brenvik_int.dat"), "brenvik_int.dat");
    EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak"));
    EXPECT_FALSE(dir.HasNameStartingWith("brenvik_int.dat.brenvik-new"));
}

// A file whose reading fails past its first 4 KiB (a failing disk, a dropped share): told like a
// file that cannot be read at all, and left as it is.
TEST_F(Settings, AFileThatFailsPartWayIsToldAndNotReplaced) {
    Lines lines = StandardLines();
    lines[20] = u" 1000 ";  // pipe types enough for 12 KiB
    Lines types;
    for (int i = 0; i < 1000; ++i) types.insert(types.end(), {u"(型" + text::IntText(i) + u")", u" 0 "});
    lines.erase(lines.begin() + 21, lines.begin() + 41);
    lines.insert(lines.begin() + 21, types.begin(), types.end());
    const std::string bytes = Bytes(lines);
    ASSERT_GT(bytes.size(), 8192u);
    dir.Write("brenvik_int.dat", bytes);
    testing::FailingReads failing(dir.path() / "brenvik_int.dat", 4096);
    dialog = std::make_unique<Brenvik>(platform);
    EXPECT_FALSE(Run([&] { dialog->Load_int(); }));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              u"｢brenvik_int.dat｣ファイルを読み込めないので、保存した設定を使えません。\r\n"
              u"今回は設定を保存しません（ファイルはそのまま残ります）。");
    EXPECT_TRUE(dialog->Save_int());
    EXPECT_EQ(dir.Read("brenvik_int.dat"), bytes);
    EXPECT_FALSE(dir.Exists("brenvik_int.dat.bak"));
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

    // A line longer than any line may be makes the file damaged: nothing of it is taken.
    lines = StandardLines();
    lines[41] = u"25";
    lines[42] = std::u16string((1 << 20) + 1, u'7');
    Load(lines);
    EXPECT_EQ(dialog->Text2.Text(), u"0");
    EXPECT_EQ(dialog->Text3.Text(), u"0");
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
