// CheckTar32dll: whether the archiver library Tar32.dll can be found on this machine.
#pragma once

#include <cstdint>

#include "app/platform.h"

namespace brenvik::settings {

// Returned by Tar32_Check when the library cannot be found.
inline constexpr int32_t kTar32Missing = 53;

// Calls the library's TarQueryFunctionList(0) once: 53 when the library cannot be found,
// 0 when the call fails otherwise, else what the call returned.
int32_t Tar32_Check(app::Platform& platform);

}  // namespace brenvik::settings
