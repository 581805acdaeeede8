// Files of the working folder: opening only regular files, reading host text files line by line
// and replacing a file whole.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/steps.h"

namespace brenvik::text {

// Why a file could not be opened.
enum class OpenFailure {
    Missing,   // no file of that name, or a name that cannot name a file
    NotAFile,  // a folder, a pipe or a device
    Refused,   // a file that is there but could not be opened: held by another program, no permission
};

// A regular file open for binary reading, closed when it goes out of scope.
class File {
public:
    // Opens the file for reading. Nothing for a missing file, a folder, a pipe, a device (COM1,
    // a link to /dev/zero) or a path holding a NUL: reading any of these could block or never
    // end, and none of them is a drawing, an interchange file or a settings file. On Windows
    // opens wide and long paths, and waits out another program's brief hold on the file (about a
    // second). When nothing is opened and `failure` is given, it tells why.
    static std::optional<File> Open(const std::filesystem::path& path, OpenFailure* failure = nullptr);

    std::FILE* get() const { return file_.get(); }
    // The file's size in bytes when it was opened.
    uint64_t Size() const { return size_; }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    File(std::FILE* f, uint64_t size) : file_(f), size_(size) {}
    std::unique_ptr<std::FILE, Closer> file_;
    uint64_t size_ = 0;
};

// The longest line a host text file may hold. The host writes one entity per line and a label
// line is a few hundred bytes; a line of a mebibyte is no host's, and the cap keeps a file of
// one endless line (or a link to an endless device) from taking the memory.
inline constexpr size_t kMaxLineBytes = 1 << 20;

// Why line reading stopped.
enum class LineEnd {
    Reading,  // not stopped yet
    End,      // the file ended
    TooLong,  // a line is longer than the cap: the file is no host's
    Failed,   // the file could not be read on
};

// Reads lines of code page 932 bytes. A line ends at CR; an LF right behind that CR belongs to
// the line end, a lone LF stays in the line. Lines are handed out as views into one buffer, so
// a file of a million lines costs one pass and no allocation per line.
class LineReader {
public:
    // How lines end: the host's rule above, or at every LF (a CR right before it belonging to the
    // line end), for a file that a text editor saved with LF line ends.
    enum class Ends { Cr, Lf };

    explicit LineReader(File file, size_t max_line = kMaxLineBytes, Ends ends = Ends::Cr);
    // Reads bytes held in memory (tests, the fuzzers).
    explicit LineReader(std::string_view bytes, size_t max_line = kMaxLineBytes, Ends ends = Ends::Cr);

    // The next line without its end, valid until the next call; nothing once reading has
    // stopped (Stopped() tells why).
    std::optional<std::string_view> Next() {
        // Most lines of a big host file end well inside the bytes read, with a CR and its LF.
        if (end_ == '\r' && stopped_ == LineEnd::Reading && begin_ < data_.size()) {
            const void* at = std::memchr(data_.data() + begin_, '\r', data_.size() - begin_);
            if (at != nullptr) {
                const auto end = static_cast<size_t>(static_cast<const char*>(at) - data_.data());
                if (end - begin_ <= max_line_ && end + 1 < data_.size() && data_[end + 1] == '\n') {
                    const std::string_view line = data_.substr(begin_, end - begin_);
                    begin_ = end + 2;
                    return line;
                }
            }
        }
        return NextOtherwise();
    }
    LineEnd Stopped() const { return stopped_; }
    // Told after each part read from the file, with the share of the file read so far.
    void OnRead(Steps steps) { steps_ = std::move(steps); }

private:
    bool Fill();
    std::optional<std::string_view> NextOtherwise();  // every other case: reading on, the other ends, the cap

    std::optional<File> file_;
    Steps steps_;
    uint64_t read_ = 0;  // bytes read from the file
    size_t max_line_;
    char end_;  // the byte that ends a line
    std::string storage_;
    std::string_view data_;  // the bytes read and not yet handed out are data_[begin_, end)
    size_t begin_ = 0;
    bool eof_ = false;
    LineEnd stopped_ = LineEnd::Reading;
};

// The lines as the host's files and the settings file hold them: code page 932, CR LF after
// every line, the last one included.
std::string EncodeLines(const std::vector<std::u16string>& lines);

// Gives a file's lines one at a time into `line`; false once there is none left. A file of a
// million lines is made this way as it is written, never held whole.
using NextLine = std::function<bool(std::u16string& line)>;
// The lines of a vector, which must outlive it, one at a time; and every line `next` gives.
NextLine LinesOf(const std::vector<std::u16string>& lines);
std::vector<std::u16string> AllLines(const NextLine& next);

// Writes the bytes into a new file beside `path` and puts it in place only when complete, so
// that the host or the next run never finds a half-written file. The new file is created
// exclusively under a name no one can foresee (a link or file planted beside `path`, or one left
// by a killed run, is never written through or reused), and its data reach the disk before it
// takes the place of `path`. On Windows, another program's brief hold on either file (a virus
// scanner opening each new file) is waited out for about a second. False when anything failed;
// then `path` is as it was and no temporary file is left behind (unless another program holds
// it past the wait).
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

// Writes bytes into the file being made; false once writing has failed.
using WriteBytes = std::function<bool(std::string_view bytes)>;
// ReplaceFile with the bytes written as `make` makes them: it hands each piece to the function it
// is given and returns false when a piece could not be written (or made). Whatever `make` throws
// goes on to the caller, `path` as it was and no temporary file left behind.
bool ReplaceFile(const std::filesystem::path& path, const std::function<bool(const WriteBytes& write)>& make);
// ReplaceFile with the lines as EncodeLines encodes them, each encoded as it comes.
bool ReplaceFileLines(const std::filesystem::path& path, const NextLine& next);

// Writes the bytes as ReplaceFile does, but only where no file, folder or link stands at `path`:
// what stands there is never replaced. False when anything failed or the name is taken; then
// nothing is left at `path` or beside it.
bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes);

// True when anything stands at `path`: a file, a folder, a device, or a link (one that leads
// nowhere included), or when the system cannot tell.
bool NameTaken(const std::filesystem::path& path);

// A temporary name beside `path` that no one can foresee: `path` followed by ".brenvik-new-" and
// 16 random hexadecimal digits (64 bits; kept short for paths near the Windows limit). Used by
// ReplaceFile on each platform.
std::filesystem::path TemporaryNameBeside(const std::filesystem::path& path);

}  // namespace brenvik::text
