// Loading Tar32.dll from trusted folders only and calling its TarQueryFunctionList once.
#include "win32/tar32_probe.h"

#include <windows.h>

#include <string>

#include "settings/check_tar32dll.h"
#include "win32/scoped.h"

namespace brenvik::win32 {
namespace {


#ifndef LOAD_LIBRARY_SEARCH_APPLICATION_DIR
#define LOAD_LIBRARY_SEARCH_APPLICATION_DIR 0x00000200
#endif
#ifndef LOAD_LIBRARY_SEARCH_SYSTEM32
#define LOAD_LIBRARY_SEARCH_SYSTEM32 0x00000800
#endif

std::wstring FolderOf(std::wstring path) {
    size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

std::wstring ProgramFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (n == 0) return {};
        if (n < path.size()) {
            path.resize(n);
            return FolderOf(path);
        }
        path.resize(path.size() * 2);
    }
}

std::wstring SystemFolder() {
    wchar_t buffer[MAX_PATH];
    UINT n = GetSystemDirectoryW(buffer, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) return {};
    return std::wstring(buffer, n) + L"\\";
}

// Windows without the restricted search flags refuses them; then name each folder in full.
HMODULE LoadFromTrustedFolders(DWORD& error) {
    HMODULE module = LoadLibraryExW(L"Tar32.dll", nullptr,
                                    LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_SYSTEM32);
    error = module ? 0 : GetLastError();
    if (module || error != ERROR_INVALID_PARAMETER) return module;
    for (const std::wstring& folder : {ProgramFolder(), SystemFolder()}) {
        if (folder.empty()) continue;
        module = LoadLibraryExW((folder + L"Tar32.dll").c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        error = module ? 0 : GetLastError();
        if (module || (error != ERROR_MOD_NOT_FOUND && error != ERROR_FILE_NOT_FOUND)) return module;
    }
    return nullptr;
}

bool IsMissing(DWORD error) {
    return error == ERROR_MOD_NOT_FOUND || error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

}  // namespace

int32_t Tar32_Check() {
    // No "insert the disk" box for a folder on an empty drive.
    UINT old_mode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    DWORD error = 0;
    ScopedLibrary library(LoadFromTrustedFolders(error));
    SetErrorMode(old_mode);
    // A library that is there but cannot be loaded (another bitness, a broken file) is found.
    if (!library) return IsMissing(error) ? settings::kTar32Missing : 0;
    using QueryFunctionList = int(WINAPI*)(int);
    auto query = reinterpret_cast<QueryFunctionList>(
        reinterpret_cast<void*>(GetProcAddress(library.get(), "TarQueryFunctionList")));
    if (!query) return 0;
    return query(0);
}

}  // namespace brenvik::win32
