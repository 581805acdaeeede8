// A working folder of the fuzzer process's own, for targets that run the program on its files.
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace brenvik::fuzzing {

inline std::filesystem::path& OwnFolder() {
    static std::filesystem::path folder;
    return folder;
}

inline std::filesystem::path& StartFolder() {
    static std::filesystem::path folder;
    return folder;
}

// Makes the folder (call once, from LLVMFuzzerInitialize): several workers of one run never share
// their files. It is removed when the process ends normally.
inline void MakeOwnFolder(const char* name) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    OwnFolder() = pattern;
    StartFolder() = std::filesystem::current_path();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::current_path(StartFolder(), ec);
        std::filesystem::remove_all(OwnFolder(), ec);
    });
}

// Runs one input inside the folder and goes back afterwards, so that libFuzzer's relative paths
// (corpus folders, artifacts) keep meaning what they meant.
class InOwnFolder {
public:
    InOwnFolder() { std::filesystem::current_path(OwnFolder()); }
    ~InOwnFolder() { std::filesystem::current_path(StartFolder()); }
    InOwnFolder(const InOwnFolder&) = delete;
    InOwnFolder& operator=(const InOwnFolder&) = delete;
};

// Goes back before a deliberate abort, so that libFuzzer writes the failing input where it was told.
[[noreturn]] inline void AbortFromOwnFolder() {
    std::error_code ec;
    std::filesystem::current_path(StartFolder(), ec);
    std::abort();
}

}  // namespace brenvik::fuzzing
