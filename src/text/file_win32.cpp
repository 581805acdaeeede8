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

// Windows refuses a path of MAX_PATH characters or more unless it comes in the \\?\ form; the
// manifest's long-path awareness lifts the limit only where the system allows it. A name that is
// long as a full path (a bare name counts with the working folder) is passed absolute in that
// form; a short one is passed as it is, so bare names stay names in the working folder.
std::wstring LongForm(const std::filesystem::path& path) {
    const std::wstring& name = path.native();
    if (name.starts_with(L"\\\\?\\") || name.starts_with(L"\\\\.\\")) return name;
    DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0 || size < MAX_PATH - 12) return name;  // the size counts the closing NUL
    std::wstring full(size, L'\0');
    DWORD length = GetFullPathNameW(name.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size) return name;
    full.resize(length);
    if (full.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + full.substr(2);  // \\server\share\...
    return L"\\\\?\\" + full;
}

// Another program holding a file for a moment (a virus scanner or a sync client opening each new
// file, an editor saving) makes a call fail with a sharing or access error. Such a hold is waited
// out with short growing waits, about a second in all, as the most trusted embedded databases
// wait out virus scanners on Windows; a longer hold fails as it did. An access error that stays
// (a read-only file, no permission) costs that second once before it is reported.
constexpr DWORD kFirstWaitMs = 25;
constexpr int kWaits = 8;  // 25 + 50 + ... + 200 = 900 ms

bool Transient(DWORD error) {
    return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION || error == ERROR_ACCESS_DENIED;
}

// Runs `attempt` until it succeeds, fails for a reason that a wait does not cure, or the waits are
// used up. GetLastError() tells the last failure's reason.
template <typename Attempt>
bool WithWaits(Attempt attempt) {
    for (int wait = 1;; ++wait) {
        if (attempt()) return true;
        const DWORD error = GetLastError();
        if (!Transient(error) || wait > kWaits) return false;
        Sleep(kFirstWaitMs * static_cast<DWORD>(wait));
        SetLastError(error);
    }
}

// Deletes a temporary file of ours, waiting out a scanner that has just opened it.
void DeleteTemporary(const std::wstring& temp) {
    WithWaits([&] { return DeleteFileW(temp.c_str()) != 0 || GetLastError() == ERROR_FILE_NOT_FOUND; });
}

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

std::optional<File> File::Open(const std::filesystem::path& path, OpenFailure* failure) {
    OpenFailure ignored;
    OpenFailure& why = failure != nullptr ? *failure : ignored;
    why = OpenFailure::Missing;
    if (HoldsNul(path)) return std::nullopt;
    const std::wstring name = LongForm(path);
    HANDLE opened = INVALID_HANDLE_VALUE;
    WithWaits([&] {
        // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open at all: it answers with an
        // access error that no wait cures.
        opened = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
        if (opened != INVALID_HANDLE_VALUE) return true;
        const DWORD error = GetLastError();
        const DWORD attributes = GetFileAttributesW(name.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
            why = OpenFailure::NotAFile;
            SetLastError(ERROR_DIRECTORY);
            return false;
        }
        why = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND || error == ERROR_INVALID_NAME ||
                      error == ERROR_BAD_NETPATH || error == ERROR_BAD_PATHNAME
                  ? OpenFailure::Missing
                  : OpenFailure::Refused;
        SetLastError(error);
        return false;
    });
    Handle h(opened);
    if (!h.valid()) return std::nullopt;
    // A device (COM1, CON, NUL) or a pipe is no file to read a drawing or settings from.
    why = OpenFailure::NotAFile;
    LARGE_INTEGER size{};
    if (GetFileType(h.get()) != FILE_TYPE_DISK) return std::nullopt;
    why = OpenFailure::Refused;
    if (!GetFileSizeEx(h.get(), &size)) return std::nullopt;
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

namespace {

// Writes the bytes that `make` makes into a new temporary file beside `path`, then puts it at
// `path`: over what stands there, or only where nothing does.
bool PutInPlace(const std::filesystem::path& path, const std::function<bool(const WriteBytes& write)>& make,
                bool replace) {
    if (HoldsNul(path)) return false;
    const std::wstring target = LongForm(path);
    std::wstring temp;
    HANDLE created = INVALID_HANDLE_VALUE;
    // A name taken already (by chance or planted) is never opened: another one is drawn.
    for (int attempt = 0; attempt < 16 && created == INVALID_HANDLE_VALUE; ++attempt) {
        temp = LongForm(TemporaryNameBeside(path));
        created = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (created == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS &&
            GetLastError() != ERROR_ALREADY_EXISTS)
            return false;
    }
    if (created == INVALID_HANDLE_VALUE) return false;
    Handle file(created);
    bool ok = false;
    try {
        ok = make([&](std::string_view bytes) { return WriteAll(file.get(), bytes); }) && FlushFileBuffers(file.get());
    } catch (...) {
        file.Close();
        DeleteTemporary(temp);
        throw;
    }
    ok = file.Close() && ok;
    // A scanner may hold the new file a moment after it was closed, or an editor the old one.
    // Without the replacing flag the move fails where a file or folder of that name stands.
    const DWORD flags = MOVEFILE_WRITE_THROUGH | (replace ? MOVEFILE_REPLACE_EXISTING : 0);
    if (ok && WithWaits([&] { return MoveFileExW(temp.c_str(), target.c_str(), flags) != 0; })) return true;
    DeleteTemporary(temp);
    return false;
}

}  // namespace

bool ReplaceFile(const std::filesystem::path& path, const std::function<bool(const WriteBytes& write)>& make) {
    return PutInPlace(path, make, true);
}

bool WriteNewFile(const std::filesystem::path& path, std::string_view bytes) {
    return PutInPlace(path, [bytes](const WriteBytes& write) { return write(bytes); }, false);
}

bool NameTaken(const std::filesystem::path& path) {
    if (HoldsNul(path)) return false;
    if (GetFileAttributesW(LongForm(path).c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const DWORD error = GetLastError();
    return error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND && error != ERROR_INVALID_NAME &&
           error != ERROR_BAD_NETPATH && error != ERROR_BAD_PATHNAME;
}

}  // namespace brenvik::text
