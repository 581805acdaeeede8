// The test program's every fread passes through here (linked with --wrap=fread); only the file of
// a living FailingReads is read differently.
#include "support/failing_reads.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

extern "C" size_t __real_fread(void* buffer, size_t size, size_t count, std::FILE* file);

namespace brenvik::testing {
namespace {

struct Target {
    bool active = false;
    dev_t device = 0;
    ino_t inode = 0;
    size_t good_bytes = 0;
};
Target target;

bool IsTarget(std::FILE* file) {
    struct stat info {};
    return target.active && fstat(fileno(file), &info) == 0 && info.st_dev == target.device &&
           info.st_ino == target.inode;
}

// A read that the system itself refuses: the file's descriptor stands for a folder meanwhile,
// so the stream takes the error as from any failing read.
void FailRead(std::FILE* file) {
    std::fseek(file, 0, SEEK_CUR);  // drops what the stream read ahead: the next read asks the system
    const int fd = fileno(file);
    const int saved = dup(fd);
    const int folder = open("/", O_RDONLY | O_DIRECTORY);
    dup2(folder, fd);
    char byte;
    __real_fread(&byte, 1, 1, file);
    dup2(saved, fd);
    close(folder);
    close(saved);
}

}  // namespace

FailingReads::FailingReads(const std::filesystem::path& path, size_t good_bytes) {
    struct stat info {};
    stat(path.c_str(), &info);
    target = {true, info.st_dev, info.st_ino, good_bytes};
}

FailingReads::~FailingReads() { target = {}; }

}  // namespace brenvik::testing

extern "C" size_t __wrap_fread(void* buffer, size_t size, size_t count, std::FILE* file) {
    using namespace brenvik::testing;
    if (size == 0 || !IsTarget(file)) return __real_fread(buffer, size, count, file);
    const long at = std::ftell(file);
    const size_t good = at < 0 ? 0 : target.good_bytes - std::min(target.good_bytes, static_cast<size_t>(at));
    // Whole elements up to the good bytes' end, then the failing read.
    const size_t allowed = std::min(count, good / size);
    const size_t n = __real_fread(buffer, size, allowed, file);
    if (n == allowed && allowed < count) FailRead(file);
    return n;
}
