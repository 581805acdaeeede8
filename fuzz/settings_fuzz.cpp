// Fuzzes the settings loader with arbitrary files: no crash or hang, what it saves loads back the
// same, and a file it does not take whole is kept as it was.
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
#include "own_folder.h"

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

// Loads the file into a fresh dialog and saves the dialog again; returns what was saved. A
// backup, if the save kept one, holds the file as it was.
std::string LoadAndSave(const std::string& bytes) {
    std::filesystem::remove("brenvik_int.dat.bak");
    WriteSettings(bytes);
    QuietPlatform platform;
    brenvik::dialog::Brenvik dialog(platform);
    dialog.Load_int();
    if (!dialog.Save_int()) brenvik::fuzzing::AbortFromOwnFolder();
    std::ifstream backup("brenvik_int.dat.bak", std::ios::binary);
    if (backup && std::string(std::istreambuf_iterator<char>(backup), std::istreambuf_iterator<char>()) != bytes)
        brenvik::fuzzing::AbortFromOwnFolder();
    return ReadSettings();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // Workers of one run never write each other's settings.
    brenvik::fuzzing::MakeOwnFolder("brenvik-settings-fuzz");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    brenvik::fuzzing::InOwnFolder inside;
    // Most inputs should pass the first line, so that the loader reads the rest.
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] % 4 != 0) bytes = "brenvik_int\r\n" + bytes.substr(1);
    const std::string saved = LoadAndSave(bytes);
    if (LoadAndSave(saved) != saved) brenvik::fuzzing::AbortFromOwnFolder();
    return 0;
}
