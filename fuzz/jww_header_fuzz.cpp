// Fuzzes the drawing-header reader with arbitrary files: it must end, never read past its input,
// and leave 0 in the pen colours that are never read.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "jww/jww_data_read.h"
#include "jww/read_header.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    brenvik::jww::JwwFile file(bytes);
    brenvik::jww::JwwHeader header;
    brenvik::jww::ReadError error = brenvik::jww::ReadJwwHeaderFrom(file, header);
    if (file.Position() > size) std::abort();
    if ((error == brenvik::jww::ReadError::None) != file.Ok()) std::abort();
    for (int p = 10; p <= 99; ++p)
        if (header.PenColor[p] != 0) std::abort();
    if (header.Version < brenvik::jww::kVersionWithSxfPens)
        for (int p = 100; p <= 356; ++p)
            if (header.PenColor[p] != 0) std::abort();
    return 0;
}
