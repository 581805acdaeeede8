// CheckTar32dll: what the probe of the archiver library Tar32.dll answers.
#pragma once

#include <cstdint>

namespace brenvik::settings {

// The probe's answer when the library cannot be found. Otherwise it answers 0 when the call of
// TarQueryFunctionList(0) fails, else what the call returned; both let the program run.
inline constexpr int32_t kTar32Missing = 53;

}  // namespace brenvik::settings
