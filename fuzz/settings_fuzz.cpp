// Fuzzes the settings loader with arbitrary files: no crash or hang, and what it saves loads back the same.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/end_program.h"
#include "app/platform.h"
#include "dialog/brenvik.h"

namespace {

class QuietPlatform : public brenvik::app::Platform {
public:
    void ShowDialog() override {}
    void ShowMessage(std::u16string_view, std::u16string_view, brenvik::app::Icon) override {}
    void Beep() override {}
    void DoEvents() override {}
    int32_t ProbeArchiver() override { return 1; }
};

void WriteSettings(const std::string& bytes) {
    std::ofstream out("brenvik_int.dat", std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadSettings() {
    std::ifstream in("brenvik_int.dat", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads the file into a fresh dialog and saves the dialog again; returns what was saved.
std::string LoadAndSave(const std::string& bytes) {
    WriteSettings(bytes);
    QuietPlatform platform;
    brenvik::dialog::Brenvik dialog(platform);
    dialog.Load_int();
    if (!dialog.Save_int()) std::abort();
    return ReadSettings();
}

std::filesystem::path& Folder() {
    static std::filesystem::path folder;
    return folder;
}

void RemoveFolder() {
    std::error_code ec;
    std::filesystem::current_path(Folder().parent_path(), ec);
    std::filesystem::remove_all(Folder(), ec);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A folder of this process's own: workers of one run never write each other's settings.
    std::string pattern = (std::filesystem::temp_directory_path() / "brenvik-settings-fuzz-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    Folder() = pattern;
    std::filesystem::current_path(Folder());
    std::atexit(RemoveFolder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Most inputs should pass the first line, so that the loader reads the rest.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] % 4 != 0) bytes = "brenvik_int\r\n" + bytes.substr(1);
    const std::string saved = LoadAndSave(bytes);
    if (LoadAndSave(saved) != saved) std::abort();
    return 0;
}
