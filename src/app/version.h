// The program's version, from the build: the project's version in CMakeLists.txt.
#pragma once

#include <string_view>

// BRENVIK_VERSION is a UTF-16 string literal (such as u"2.1.0.0"), so that captions join it at compile time.
#ifndef BRENVIK_VERSION
#error "BRENVIK_VERSION comes from the build"
#endif

namespace brenvik::app {

inline constexpr std::u16string_view kVersion = BRENVIK_VERSION;

}  // namespace brenvik::app
