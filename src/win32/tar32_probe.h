// The archiver-library probe: can Tar32.dll be found, and does it answer TarQueryFunctionList(0)?
#pragma once

#include <cstdint>

namespace brenvik::win32 {

// 53 when the library cannot be found, 0 when it is found but the call cannot be made, else
// the value of TarQueryFunctionList(0). Looks in the program's folder and the system folders
// only: a Tar32.dll planted in the working folder is never loaded.
int32_t Tar32_Check();

}  // namespace brenvik::win32
