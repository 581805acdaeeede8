// Buffered line reading and whole-file replacement for the working folder's files.
#include "text/file.h"

#include <system_error>

#include "text/codepage.h"

namespace brenvik::text {

std::optional<File> File::Open(const std::filesystem::path& path, const char* mode) {
    std::error_code ec;
    // A folder in the file's place cannot be read as a file.
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
#ifdef _WIN32
    std::wstring wide_mode(mode, mode + std::char_traits<char>::length(mode));
    std::FILE* f = _wfopen(path.c_str(), wide_mode.c_str());
#else
    std::FILE* f = std::fopen(path.c_str(), mode);
#endif
    if (f == nullptr) return std::nullopt;
    return File(f);
}

bool LineReader::Fill() {
    if (eof_) return false;
    buffer_.erase(0, pos_);
    pos_ = 0;
    char chunk[1 << 16];
    size_t n = std::fread(chunk, 1, sizeof chunk, file_.get());
    if (n == 0) {
        eof_ = true;
        return false;
    }
    buffer_.append(chunk, n);
    return true;
}

std::optional<std::string> LineReader::Next() {
    size_t scanned = pos_;
    for (;;) {
        size_t cr = buffer_.find('\r', scanned);
        if (cr != std::string::npos) {
            // The LF that belongs to this CR may still be unread.
            if (cr + 1 == buffer_.size()) {
                size_t offset = cr - pos_;
                if (Fill()) {
                    scanned = pos_ + offset;
                    continue;
                }
                cr = pos_ + offset;
            }
            std::string line = buffer_.substr(pos_, cr - pos_);
            pos_ = cr + 1;
            if (pos_ < buffer_.size() && buffer_[pos_] == '\n') ++pos_;
            return line;
        }
        size_t offset = buffer_.size() - pos_;
        if (!Fill()) break;
        scanned = pos_ + offset;
    }
    if (pos_ >= buffer_.size()) return std::nullopt;
    std::string line = buffer_.substr(pos_);
    pos_ = buffer_.size();
    return line;
}

std::string EncodeLines(const std::vector<std::u16string>& lines) {
    std::string bytes;
    for (const std::u16string& line : lines) {
        bytes += ToCp932(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::path temp = path;
    temp += ".brenvik-new";
    std::error_code ec;
    {
        auto file = File::Open(temp, "wb");
        if (!file) return false;
        bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file->get()) == bytes.size();
        ok = std::fflush(file->get()) == 0 && ok;
        if (!ok) {
            file.reset();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace brenvik::text
