// The real drawings in ../shared/jww-samples: third-party files that CI has beside the clone and a
// clone alone does not. Tests that need them skip, saying so, when they are absent.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

namespace brenvik::testing {

inline bool SamplesPresent() { return std::filesystem::is_directory(BRENVIK_SAMPLES_DIR); }

}  // namespace brenvik::testing

// In a test's body: skips it when the shared drawings are absent.
#define SKIP_WITHOUT_SAMPLES()                       \
    if (!::brenvik::testing::SamplesPresent())       \
    GTEST_SKIP() << "needs the shared drawings in " BRENVIK_SAMPLES_DIR ", which are absent"
