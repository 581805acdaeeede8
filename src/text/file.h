// Files of the working folder: reading host text files line by line and replacing a file whole.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenvik::text {

// An open file, closed when it goes out of scope. Opens wide paths on Windows.
class File {
public:
    static std::optional<File> Open(const std::filesystem::path& path, const char* mode);
    std::FILE* get() const { return file_.get(); }

private:
    struct Closer {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    explicit File(std::FILE* f) : file_(f) {}
    std::unique_ptr<std::FILE, Closer> file_;
};

// Reads lines of code page 932 bytes. A line ends at CR; an LF right behind that CR belongs to
// the line end, a lone LF stays in the line. Reading is buffered, so a file of a million lines
// costs one pass.
class LineReader {
public:
    explicit LineReader(File file) : file_(std::move(file)) {}
    // The next line without its end, or nothing at the end of the file (or on a read error).
    std::optional<std::string> Next();

private:
    bool Fill();
    File file_;
    std::string buffer_;
    size_t pos_ = 0;
    bool eof_ = false;
};

// The lines as the host's files and the settings file hold them: code page 932, CR LF after
// every line, the last one included.
std::string EncodeLines(const std::vector<std::u16string>& lines);

// Writes the bytes into a new file beside `path` and puts it in place only when complete, so
// that the host or the next run never finds a half-written file. False when anything failed;
// then `path` is as it was and no temporary file is left behind.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace brenvik::text
