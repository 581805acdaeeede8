// A fresh working folder for one test: the process enters it and leaves it again at the end.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

#include "text/codepage.h"

namespace brenvik::testing {

class WorkDir {
public:
    WorkDir() : previous_(std::filesystem::current_path()) {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("brenvik-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
        std::filesystem::current_path(path_);
    }
    ~WorkDir() {
        std::error_code ec;
        std::filesystem::current_path(previous_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    WorkDir(const WorkDir&) = delete;
    WorkDir& operator=(const WorkDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes raw bytes.
    void Write(const std::string& name, std::string_view bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Writes lines as the host does: code page 932, CR LF after every line.
    void WriteLines(const std::string& name, std::initializer_list<std::u16string_view> lines) const {
        std::string bytes;
        for (std::u16string_view line : lines) bytes += text::ToCp932(line) + "\r\n";
        Write(name, bytes);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // True when a file whose name begins with `prefix` stands in the folder (a temporary file
    // left beside the one it was to replace, whatever its drawn name).
    bool HasNameStartingWith(std::string_view prefix) const {
        for (const auto& entry : std::filesystem::directory_iterator(path_))
            if (entry.path().filename().string().rfind(prefix, 0) == 0) return true;
        return false;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path path_;
};

}  // namespace brenvik::testing
