// Opening and replacing files through the Win32 API, for the Windows program.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <utility>

#include "text/file.h"

// <windows.h> names its own ReplaceFile as a macro; ours is meant here.
#undef ReplaceFile

namespace brenvik::text {
namespace {

bool HoldsNul(const std::filesystem::path& path) { return path.native().find(L'\0') != std::wstring::npos; }

// A handle closed when it goes out of scope.
class Handle {
public:
    explicit Handle(HANDLE h) : h_(h) {}
    ~Handle() {
        if (h_ != INVALID_HANDLE_VALUE) CloseHandle(h_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return h_; }
    bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
    // Hands the handle on; it is no longer closed here.
    HANDLE release() { return std::exchange(h_, INVALID_HANDLE_VALUE); }
    // Closes now and tells whether the close succeeded.
    bool Close() { return CloseHandle(release()) != 0; }

private:
    HANDLE h_;
};

bool WriteAll(HANDLE h, std::string_view bytes) {
    while (!bytes.empty()) {
        DWORD part = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(h, bytes.data(), part, &written, nullptr) || written == 0) return false;
        bytes.remove_prefix(written);
    }
    return true;
}

}  // namespace

std::optional<File> File::Open(const std::filesystem::path& path) {
    if (HoldsNul(path)) return std::nullopt;
    // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all.
    Handle h(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!h.valid()) return std::nullopt;
    // A device (COM1, CON, NUL) or a pipe is no file to read a drawing or settings from.
    LARGE_INTEGER size{};
    if (GetFileType(h.get()) != FILE_TYPE_DISK || !GetFileSizeEx(h.get(), &size)) return std::nullopt;
    int fd = _open_osfhandle(reinterpret_cast<intptr_t>(h.get()), _O_RDONLY | _O_BINARY);
    if (fd < 0) return std::nullopt;
    h.release();
    std::FILE* f = _fdopen(fd, "rb");
    if (f == nullptr) {
        _close(fd);
        return std::nullopt;
    }
    return File(f, static_cast<uint64_t>(size.QuadPart));
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes) {
    if (HoldsNul(path)) return false;
    std::filesystem::path temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    // A name taken already (by chance or planted) is never opened: another one is drawn.
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = TemporaryNameBeside(path);
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    if (created == INVALID_HANDLE_VALUE) return false;
    Handle file(created);
    bool ok = WriteAll(file.get(), bytes) && FlushFileBuffers(file.get());
    ok = file.Close() && ok;
    if (ok && MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    DeleteFileW(temp.c_str());
    return false;
}

}  // namespace brenvik::text
