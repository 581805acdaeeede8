// The archiver-library probe, through the platform that knows how to look for the library.
#include "settings/check_tar32dll.h"

namespace brenvik::settings {

int32_t Tar32_Check(app::Platform& platform) { return platform.ProbeArchiver(); }

}  // namespace brenvik::settings
