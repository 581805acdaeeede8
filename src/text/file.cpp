// Buffered line reading of the working folder's text files, their lines encoded for writing, and
// the temporary name a replacement is written under.
#include "text/file.h"

#include <algorithm>
#include <cstring>
#include <random>

#include "text/codepage.h"

namespace brenvik::text {
namespace {

// Bytes read at a time: large enough that a host file of 60 MB takes few reads.
constexpr size_t kChunk = 256 * 1024;

}  // namespace

LineReader::LineReader(File file, size_t max_line, Ends ends)
    : file_(std::move(file)), max_line_(max_line), end_(ends == Ends::Cr ? '\r' : '\n') {}

// With `eof_` set from the start, NextOtherwise never calls Fill, so `file_` may stay empty here.
LineReader::LineReader(std::string_view bytes, size_t max_line, Ends ends)
    : max_line_(max_line), end_(ends == Ends::Cr ? '\r' : '\n'), data_(bytes), eof_(true) {}

// False means a read error only. The end of the file returns true with `eof_` set, so the caller
// looks once more at what is left. Moving or growing `storage_` invalidates lines handed out
// earlier, so a caller must be done with a line before asking for the next.
bool LineReader::Fill() {
    // Keep the unread part at the front, then read behind it.
    size_t kept = data_.size() - begin_;
    if (begin_ > 0 && kept > 0) std::memmove(storage_.data(), storage_.data() + begin_, kept);
    begin_ = 0;
    // Leaves room for at least one chunk behind the kept bytes: with 256 KB of storage and 10 KB
    // kept, only 246 KB are free, so it grows to 512 KB. `data_` is stale from here until it is
    // set again below.
    if (storage_.size() - kept < kChunk) storage_.resize(std::max(storage_.size() * 2, kept + kChunk));
    size_t n = std::fread(storage_.data() + kept, 1, storage_.size() - kept, file_->get());
    data_ = std::string_view(storage_.data(), kept + n);
    read_ += n;
    // Taking the larger of the two sizes keeps the fraction at 1 or below even if more was read
    // than the file's size says.
    if (steps_ && n > 0) steps_(static_cast<double>(read_) / static_cast<double>(std::max(file_->Size(), read_)));
    if (n == 0) {
        if (std::ferror(file_->get())) {
            stopped_ = LineEnd::Failed;
            return false;
        }
        eof_ = true;
    }
    return true;
}

std::optional<std::string_view> LineReader::NextOtherwise() {
    if (stopped_ != LineEnd::Reading) return std::nullopt;
    size_t scanned = 0;  // bytes behind begin_ known to hold no line end
    for (;;) {
        const char* from = data_.data() + begin_ + scanned;
        size_t left = data_.size() - begin_ - scanned;
        const void* end_at = left > 0 ? std::memchr(from, end_, left) : nullptr;
        if (end_at != nullptr) {
            size_t end = static_cast<size_t>(static_cast<const char*>(end_at) - data_.data());
            size_t length = end - begin_;
            // Measured before a CR is stripped: with LF ends and a limit of 10, nine characters
            // and a CR pass, ten and a CR do not.
            if (length > max_line_) break;
            if (end_ == '\n') {
                // An LF ends the line at once; a CR right before it belongs to the line end.
                std::string_view line = data_.substr(begin_, length);
                if (line.ends_with('\r')) line.remove_suffix(1);
                begin_ = end + 1;
                return line;
            }
            // The LF that belongs to this CR may still be unread.
            if (end + 1 == data_.size() && !eof_) {
                // Stops short of the CR so that the next search finds it again. The offset counts
                // from `begin_`, so it survives Fill moving the data to the front.
                scanned = length;
                if (!Fill()) return std::nullopt;
                continue;
            }
            std::string_view line = data_.substr(begin_, length);
            begin_ = end + 1;
            if (begin_ < data_.size() && data_[begin_] == '\n') ++begin_;
            return line;
        }
        size_t pending = data_.size() - begin_;
        // Giving up before the next read keeps a file without line ends from growing the buffer
        // without bound.
        if (pending > max_line_) break;
        if (eof_) {
            if (pending == 0) {
                stopped_ = LineEnd::End;
                return std::nullopt;
            }
            std::string_view line = data_.substr(begin_);
            // A last line without a line end still counts as a line; the next call then finds
            // nothing pending and ends. Input ending in a line end gives no extra empty line.
            begin_ = data_.size();
            return line;
        }
        scanned = pending;
        if (!Fill()) return std::nullopt;
    }
    // `begin_` stays where it is, and the check at the top makes every later call return nothing
    // too.
    stopped_ = LineEnd::TooLong;
    return std::nullopt;
}

namespace {

void AppendLine(std::string& bytes, const std::u16string& line) {
    bytes += ToCp932(line);
    bytes += "\r\n";
}

}  // namespace

std::string EncodeLines(const std::vector<std::u16string>& lines) {
    std::string bytes;
    for (const std::u16string& line : lines) AppendLine(bytes, line);
    return bytes;
}

NextLine LinesOf(const std::vector<std::u16string>& lines) {
    // Holds a reference, so `lines` must outlive the returned function. The position lives in the
    // closure, and a copy of it advances on its own.
    return [&lines, next = size_t{0}](std::u16string& line) mutable {
        if (next == lines.size()) return false;
        line = lines[next++];
        return true;
    };
}

std::vector<std::u16string> AllLines(const NextLine& next) {
    std::vector<std::u16string> lines;
    for (std::u16string line; next(line);) lines.push_back(std::move(line));
    return lines;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    return ReplaceFile(path, [bytes](const WriteBytes& write) { return write(bytes); });
}

bool ReplaceFileLines(const std::filesystem::path& path, const NextLine& next) {
    return ReplaceFile(path, [&](const WriteBytes& write) {
        std::string bytes;
        std::u16string line;
        while (next(line)) {
            AppendLine(bytes, line);
            if (bytes.size() >= kChunk) {
                // A failed write ends the loop at once, without asking for further lines.
                if (!write(bytes)) return false;
                bytes.clear();
            }
        }
        // Writes the remainder, which is empty when there were no lines or the last one just
        // filled a chunk.
        return write(bytes);
    });
}

std::filesystem::path TemporaryNameBeside(const std::filesystem::path& path) {
    static std::random_device device;
    static const char kHex[] = "0123456789abcdef";
    std::string suffix = ".brenvik-new-";
    for (int i = 0; i < 2; ++i) {
        unsigned int bits = device();
        for (int k = 0; k < 8; ++k, bits >>= 4) suffix += kHex[bits & 0xF];
    }
    // The suffix, 16 random hex digits at its end, extends the file name itself, so the result
    // stays in the same folder. Nothing is created here.
    std::filesystem::path temp = path;
    temp += suffix;
    return temp;
}

}  // namespace brenvik::text
