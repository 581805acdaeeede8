// Opening and replacing files on POSIX systems (the Linux builds: tests and the script runner).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "text/file.h"

namespace brenvik::text {
namespace {

bool HoldsNul(const std::filesystem::path& path) { return path.native().find('\0') != std::string::npos; }

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Hands the descriptor on; it is no longer closed here.
    int release() { return std::exchange(fd_, -1); }
    // Closes now and tells whether the close succeeded (the last write errors show there).
    bool Close() { return ::close(release()) == 0; }

private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The folder's own entry of the renamed file reaches the disk too; a failure here loses
// nothing that the rename has not already put in place, so it is not reported.
void SyncFolder(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::optional<File> File::Open(const std::filesystem::path& path, OpenFailure* failure) {
    OpenFailure ignored;
    OpenFailure& why = failure != nullptr ? *failure : ignored;
    why = OpenFailure::Missing;
    if (HoldsNul(path)) return std::nullopt;
    // Opening a pipe without its writer would block: O_NONBLOCK lets the type check run first.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (fd.get() < 0) {
        // POSIX knows no sharing violation: a refusal here does not pass, so it is not waited out.
        if (errno != ENOENT && errno != ENOTDIR) why = OpenFailure::Refused;
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) {
        why = OpenFailure::Refused;
        return std::nullopt;
    }
    if (!S_ISREG(info.st_mode)) {
        why = OpenFailure::NotAFile;
        return std::nullopt;
    }
    why = OpenFailure::Refused;
    int flags = ::fcntl(fd.get(), F_GETFL);
    if (flags < 0 || ::fcntl(fd.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return std::nullopt;
    std::FILE* f = ::fdopen(fd.get(), "rb");
    if (f == nullptr) return std::nullopt;
    fd.release();
    return File(f, static_cast<uint64_t>(info.st_size));
}

namespace {

// Writes the bytes that `make` makes into a new temporary file beside `path`, then puts it at
// `path`: over what stands there, or only where nothing does.
bool PutInPlace(const std::filesystem::path& path, const std::function<bool(const WriteBytes& write)>& make,
                bool replace) {
    if (HoldsNul(path)) return false;
    std::filesystem::path temp;
    int fd = -1;
    // A name taken already (by chance or planted) is never opened: another one is drawn.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temp = TemporaryNameBeside(path);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) return false;
    }
    if (fd < 0) return false;
    Descriptor file(fd);
    bool ok = false;
    try {
        ok = make([&](std::string_view bytes) { return WriteAll(file.get(), bytes); }) && ::fsync(file.get()) == 0;
    } catch (...) {
        file.Close();
        ::unlink(temp.c_str());
        throw;
    }
    ok = file.Close() && ok;
    // A link fails where any name stands, a dangling link included. After it the temporary is
    // a second name of the new file, and goes like a temporary that was not put in place.
    const bool placed = ok && (replace ? ::rename(temp.c_str(), path.c_str()) : ::link(temp.c_str(), path.c_str())) == 0;
    if (!placed || !replace) ::unlink(temp.c_str());
    if (placed) SyncFolder(path);
    return placed;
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
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR);
}

}  // namespace brenvik::text
