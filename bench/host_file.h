// A working folder holding a jwc_temp.txt for the benchmarks, and the floor that every reading of
// it stands beside: its bytes read and its line ends found.
#pragma once

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace brenvik::bench {

// The header lines the host writes for a range selection, the host's default scales and text sizes,
// the current text type `type`.
inline std::string HostHeader(const std::string& type = "cn3") {
    return "hq\r\nfile=C:\\jww\\drawing.jww\r\nhk 0\r\n"
           "hs 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100 100\r\n"
           "hcw 2 2.5 3 4 5 6 7 8 9 10\r\nhch 2 2.5 3 4 5 6 7 8 9 10\r\nhcd 0 0 0.5 0.5 0.5 0.5 1 1 1 1\r\n"
           "hn -12000.5 -8000.25 24000.75 16000.125\r\nlg0\r\nly0\r\nlc2\r\nlt1\r\n" +
           type + "\r\n";
}

// Writes the bytes as jwc_temp.txt into a fresh folder and makes it the working folder, as the
// host's BAT does; goes back and removes it at the end.
class HostFile {
public:
    HostFile(const std::string& name, const std::string& bytes) : size_(bytes.size()) {
        dir_ = std::filesystem::temp_directory_path() / ("brenvik-bench-" + name);
        std::filesystem::create_directories(dir_);
        std::ofstream(dir_ / "jwc_temp.txt", std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size_));
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(dir_);
    }
    ~HostFile() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(dir_);
    }
    HostFile(const HostFile&) = delete;
    HostFile& operator=(const HostFile&) = delete;
    size_t size() const { return size_; }

private:
    std::filesystem::path dir_;
    std::filesystem::path previous_;
    size_t size_ = 0;
};

// The floor: jwc_temp.txt of the working folder read in 1 MB chunks and every CR found, nothing
// else. Returns the number of line ends.
inline size_t ReadAndFindLineEnds() {
    static std::string chunk(1 << 20, '\0');
    std::FILE* f = std::fopen("jwc_temp.txt", "rb");
    if (f == nullptr) return 0;
    size_t ends = 0;
    while (size_t n = std::fread(chunk.data(), 1, chunk.size(), f)) {
        const char* p = chunk.data();
        const char* end = p + n;
        while ((p = static_cast<const char*>(std::memchr(p, '\r', static_cast<size_t>(end - p)))) != nullptr) {
            ++ends;
            ++p;
        }
    }
    std::fclose(f);
    return ends;
}

}  // namespace brenvik::bench
