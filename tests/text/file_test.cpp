// Opening only regular files, the host's line rule with its cap, and replacing a file whole.
#include "text/file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <new>
#include <thread>

#include "support/work_dir.h"

namespace brenvik::text {
namespace {

std::vector<std::string> AllLines(LineReader& reader) {
    std::vector<std::string> lines;
    while (auto line = reader.Next()) lines.emplace_back(*line);
    return lines;
}

size_t EntriesIn(const std::filesystem::path& dir) {
    return static_cast<size_t>(std::distance(std::filesystem::directory_iterator(dir), {}));
}

TEST(LineReader, EndsLinesAtCrAndKeepsLoneLineFeeds) {
    testing::WorkDir dir;
    std::string bytes("hq\r\nlg0\r\r\na\nb\r\nlast");
    dir.Write("f.txt", bytes);
    LineReader file(*File::Open("f.txt"));
    LineReader memory(bytes);
    for (LineReader* reader : {&file, &memory}) {
        EXPECT_EQ(AllLines(*reader), (std::vector<std::string>{"hq", "lg0", "", "a\nb", "last"}));
        EXPECT_EQ(reader->Stopped(), LineEnd::End);
    }
    // The same bytes read as a file that an editor saved with LF line ends: every LF ends a line,
    // a CR right before it belongs to the end, a CR elsewhere stays.
    LineReader lf(bytes, kMaxLineBytes, LineReader::Ends::Lf);
    EXPECT_EQ(AllLines(lf), (std::vector<std::string>{"hq", "lg0\r", "a", "b", "last"}));
}

TEST(LineReader, ReadsLinesAcrossItsBufferWhereverTheirEndsFall) {
    testing::WorkDir dir;
    // Lengths around the reader's chunk put a CR, or the CR of a CR LF, on its last byte.
    for (size_t length : {262142u, 262143u, 262144u, 262145u, 600000u}) {
        std::string big(length, 'x');
        dir.Write("f.txt", big + "\r\n\r\nz");
        LineReader reader(*File::Open("f.txt"));
        EXPECT_EQ(AllLines(reader), (std::vector<std::string>{big, "", "z"})) << length;
        EXPECT_EQ(reader.Stopped(), LineEnd::End);
    }
}

// A file's reading tells how much of it has been read, part by part, up to the whole.
TEST(LineReader, TellsTheShareOfTheFileReadAfterEachPart) {
    testing::WorkDir dir;
    dir.Write("f.txt", std::string(1 << 20, 'x') + "\r\nz");
    LineReader reader(*File::Open("f.txt"));
    std::vector<double> shares;
    reader.OnRead([&](double done) { shares.push_back(done); });
    EXPECT_EQ(AllLines(reader).size(), 2u);
    ASSERT_GE(shares.size(), 4u);
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_GT(shares.front(), 0);
    EXPECT_EQ(shares.back(), 1);
}

TEST(LineReader, ALineLongerThanTheCapStopsTheReading) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<std::string> lines;
        LineEnd end;
    } cases[] = {
        {"a line at the cap", "hq\r\n12345678\r\nz", {"hq", "12345678", "z"}, LineEnd::End},
        {"one byte more", "hq\r\n123456789\r\nz", {"hq"}, LineEnd::TooLong},
        {"a last line without its end", "hq\r\n123456789", {"hq"}, LineEnd::TooLong},
        {"a long line of lone LFs", "hq\r\n\n\n\n\n\n\n\n\n\n", {"hq"}, LineEnd::TooLong},
        {"a last line ending in a lone CR", "hq\r\nz\r", {"hq", "z"}, LineEnd::End},
    };
    for (const Case& c : cases) {
        LineReader reader(c.bytes, 8);
        EXPECT_EQ(AllLines(reader), c.lines) << c.what;
        EXPECT_EQ(reader.Stopped(), c.end) << c.what;
        EXPECT_FALSE(reader.Next()) << c.what;  // stopped stays stopped
    }
}

TEST(LineReader, TheCapOfAFileIsAMebibyte) {
    testing::WorkDir dir;
    dir.Write("f.txt", std::string(kMaxLineBytes, 'x') + "\r\n" + std::string(kMaxLineBytes + 1, ' ') + "\r\n");
    LineReader reader(*File::Open("f.txt"));
    EXPECT_EQ(reader.Next()->size(), kMaxLineBytes);
    EXPECT_FALSE(reader.Next());
    EXPECT_EQ(reader.Stopped(), LineEnd::TooLong);
}

TEST(File, OpensRegularFilesOnly) {
    testing::WorkDir dir;
    dir.Write("plain.txt", "hq\r\n");
    std::filesystem::create_directory(dir.path() / "folder");
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink("/dev/zero", dir.path() / "zero");
    std::filesystem::create_symlink("plain.txt", dir.path() / "link.txt");
    std::filesystem::create_symlink("loop", dir.path() / "loop");
    struct Case {
        std::filesystem::path path;
        bool opens;
        OpenFailure failure;  // why not, when it does not open
    } cases[] = {
        {"plain.txt", true, {}},
        {"link.txt", true, {}},  // a link to a regular file reads that file
        {"missing.txt", false, OpenFailure::Missing},
        {"missing/plain.txt", false, OpenFailure::Missing},
        {"plain.txt/x", false, OpenFailure::Missing},
        {"folder", false, OpenFailure::NotAFile},
        {"pipe", false, OpenFailure::NotAFile},  // without a writer: opening it must not wait for one
        {"zero", false, OpenFailure::NotAFile},  // an endless device
        {"/dev/null", false, OpenFailure::NotAFile},
        {std::string("plain.txt\0.jww", 14), false, OpenFailure::Missing},  // a NUL cannot be part of a name
        {"loop", false, OpenFailure::Refused},  // there, but it cannot be opened
    };
    for (const Case& c : cases) {
        OpenFailure failure{};
        std::optional<File> file = File::Open(c.path, &failure);
        EXPECT_EQ(file.has_value(), c.opens) << c.path;
        if (file) {
            EXPECT_EQ(file->Size(), 4u);
        } else {
            EXPECT_EQ(failure, c.failure) << c.path;
        }
    }
    // A file without read permission is refused (the superuser reads it all the same).
    ::chmod((dir.path() / "plain.txt").c_str(), 0);
    OpenFailure failure{};
    if (!File::Open("plain.txt", &failure)) {
        EXPECT_EQ(failure, OpenFailure::Refused);
    }
}

TEST(ReplaceFile, PutsTheNewFileInPlaceWhole) {
    testing::WorkDir dir;
    dir.Write("temp.txt", "old");
    EXPECT_TRUE(ReplaceFile("temp.txt", "new\r\n"));
    EXPECT_EQ(dir.Read("temp.txt"), "new\r\n");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);  // nothing left beside it
}

// The temporary name adds little to a path near the Windows limit, and no one can foresee it.
TEST(ReplaceFile, TheTemporaryNameIsShortAndNeverTheSame) {
    const std::filesystem::path first = TemporaryNameBeside("temp.txt");
    EXPECT_EQ(first.native().size(), std::string("temp.txt.brenvik-new-").size() + 16);
    EXPECT_TRUE(first.native().starts_with("temp.txt.brenvik-new-"));
    EXPECT_NE(TemporaryNameBeside("temp.txt"), first);
}

TEST(ReplaceFile, LeavesTheOldFileWhenTheNewOneCannotBePutInPlace) {
    testing::WorkDir dir;
    std::filesystem::create_directories(dir.path() / "temp.txt" / "inside");  // a folder that rename cannot replace
    EXPECT_FALSE(ReplaceFile("temp.txt", "new"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "temp.txt"));
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ReplaceFile, NeverWritesThroughALinkPlantedBesideOrInPlaceOfTheFile) {
    testing::WorkDir dir;
    testing::WorkDir elsewhere;  // now the working folder; the links point here
    std::filesystem::current_path(dir.path());
    dir.Write("temp.txt", "old");
    elsewhere.Write("victim", "precious");
    elsewhere.Write("victim2", "precious");
    // The temporary names of earlier versions, and temp.txt itself made a link.
    std::filesystem::create_symlink(elsewhere.path() / "victim", dir.path() / "temp.txt.brenvik-new");
    std::filesystem::create_symlink(elsewhere.path() / "victim", dir.path() / "brenvik_int.dat.brenvik-new");
    std::filesystem::create_symlink(elsewhere.path() / "victim2", dir.path() / "brenvik_int.dat");
    EXPECT_TRUE(ReplaceFile("temp.txt", "label\r\n"));
    EXPECT_TRUE(ReplaceFile("brenvik_int.dat", "settings\r\n"));
    EXPECT_EQ(elsewhere.Read("victim"), "precious");
    EXPECT_EQ(elsewhere.Read("victim2"), "precious");
    EXPECT_EQ(dir.Read("temp.txt"), "label\r\n");
    EXPECT_EQ(dir.Read("brenvik_int.dat"), "settings\r\n");
    for (const char* name : {"temp.txt", "brenvik_int.dat"})
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(dir.path() / name))) << name;
    EXPECT_EQ(EntriesIn(dir.path()), 4u);  // the planted links stand, unused
}

// A backup goes only where no name stands: whatever stands there is left as it is, and nothing
// is left beside it.
TEST(WriteNewFile, WritesOnlyWhereNoNameStands) {
    testing::WorkDir dir;
    dir.Write("kept.bak", "earlier");
    std::filesystem::create_directory(dir.path() / "folder.bak");
    std::filesystem::create_symlink("nowhere", dir.path() / "dangling.bak");
    const struct {
        const char* name;
        bool taken;
    } cases[] = {{"kept.bak", true}, {"folder.bak", true}, {"dangling.bak", true}, {"free.bak", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(NameTaken(c.name), c.taken) << c.name;
        EXPECT_EQ(WriteNewFile(c.name, "new\r\n"), !c.taken) << c.name;
    }
    EXPECT_EQ(dir.Read("kept.bak"), "earlier");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.bak"));
    EXPECT_EQ(std::filesystem::read_symlink(dir.path() / "dangling.bak"), "nowhere");
    EXPECT_EQ(dir.Read("free.bak"), "new\r\n");
    EXPECT_TRUE(NameTaken("free.bak"));
    EXPECT_FALSE(NameTaken(std::string("free.bak\0x", 10)));
    EXPECT_EQ(EntriesIn(dir.path()), 4u);  // no temporary left beside them
}

TEST(ReplaceFile, AFullDiskOrAVanishedFolderLeavesTheOldFileAndNoTemporary) {
    testing::WorkDir dir;
    dir.Write("temp.txt", "old");
    // A file size limit fails the writes as a full disk does.
    struct rlimit saved {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    auto previous = ::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    bool written = ReplaceFile("temp.txt", std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, previous);
    EXPECT_FALSE(written);
    EXPECT_EQ(dir.Read("temp.txt"), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);

    // The working folder removed under the running program: nothing can be created in it.
    std::filesystem::create_directory(dir.path() / "gone");
    std::filesystem::current_path(dir.path() / "gone");
    std::filesystem::remove(dir.path() / "gone");
    EXPECT_FALSE(ReplaceFile("temp.txt", "new"));
    std::filesystem::current_path(dir.path());
}

// Lines written as they are made, in pieces, give the bytes that encoding them whole gives.
TEST(ReplaceFile, LinesWrittenAsTheyComeMakeTheWholeFile) {
    testing::WorkDir dir;
    std::vector<std::u16string> lines;
    for (int i = 0; i < 50000; ++i) lines.push_back(u"φ100x245(R)FL+" + std::u16string(i % 40, u'9') + u"芯");
    lines.push_back(u"");
    EXPECT_TRUE(ReplaceFileLines("temp.txt", LinesOf(lines)));
    EXPECT_EQ(dir.Read("temp.txt"), EncodeLines(lines));
    EXPECT_GT(dir.Read("temp.txt").size(), 1u << 20);  // many pieces
    EXPECT_EQ(text::AllLines(LinesOf(lines)), lines);
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

// Making the bytes fails (false) or is given up (memory ran out, the program ends): the old file
// stays, and nothing is left beside it.
TEST(ReplaceFile, BytesThatCannotBeMadeLeaveTheOldFileAndNoTemporary) {
    testing::WorkDir dir;
    dir.Write("temp.txt", "old");
    EXPECT_FALSE(ReplaceFile("temp.txt", [](const WriteBytes& write) { return write("half") && false; }));
    EXPECT_THROW(ReplaceFile("temp.txt",
                             [](const WriteBytes& write) -> bool {
                                 write(std::string(300000, 'x'));
                                 throw std::bad_alloc();
                             }),
                 std::bad_alloc);
    EXPECT_EQ(dir.Read("temp.txt"), "old");
    EXPECT_EQ(EntriesIn(dir.path()), 1u);
}

TEST(ReplaceFile, AKillDuringSavingLeavesTheOldOrTheNewFileWholeAndTheNextSaveWorks) {
    testing::WorkDir dir;
    const std::string a(1 << 20, 'a'), b(1 << 20, 'b');
    dir.Write("temp.txt", a);
    for (int run = 0; run < 40; ++run) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int i = 0;; ++i) ReplaceFile("temp.txt", i % 2 ? a : b);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 250 * (run % 8)));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        std::string now = dir.Read("temp.txt");
        ASSERT_TRUE(now == a || now == b) << "run " << run << ": " << now.size() << " bytes";
    }
    // Whatever a killed run left beside it is not reused: the next save still works.
    EXPECT_TRUE(ReplaceFile("temp.txt", "new"));
    EXPECT_EQ(dir.Read("temp.txt"), "new");
}

}  // namespace
}  // namespace brenvik::text
