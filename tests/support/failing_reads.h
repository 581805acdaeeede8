// A file whose reading fails part-way, as a file on a failing disk or a dropped network share
// does: while a FailingReads lives, every read of that file past its first bytes fails.
#pragma once

#include <cstddef>
#include <filesystem>

namespace brenvik::testing {

class FailingReads {
public:
    // `path` must exist; reads of it (by any name) deliver its first `good_bytes` bytes, and then
    // only the read error. One at a time.
    FailingReads(const std::filesystem::path& path, size_t good_bytes);
    ~FailingReads();
    FailingReads(const FailingReads&) = delete;
    FailingReads& operator=(const FailingReads&) = delete;
};

}  // namespace brenvik::testing
