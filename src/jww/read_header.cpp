// read_header: opening the drawing file by its Unicode path and telling how its read ended.
#include "jww/read_header.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "text/file.h"

namespace brenvik::jww {

ReadError ReadJwwHeaderFrom(JwwFile& file, JwwHeader& header) {
    if (Read_JwwSignature(file, header)) Read_JwwHeadBody(file, header);
    return file.Error();
}

HeaderRead Read_JwwHeader(std::u16string_view path, JwwHeader& header) {
    header = JwwHeader{};
    header.FilePath = path;
    std::filesystem::path file_path;
    try {
        file_path = std::filesystem::path(std::u16string(path));
    } catch (const std::exception&) {
        return HeaderRead::CannotOpen;  // a text that names no file
    }
    std::optional<text::File> opened = text::File::Open(file_path);
    if (!opened) return HeaderRead::CannotOpen;  // a pipe or device is no drawing either
    uint64_t size = opened->Size();
    JwwFile file(std::move(*opened), size);

    switch (ReadJwwHeaderFrom(file, header)) {
        case ReadError::None:
            return HeaderRead::Read;
        case ReadError::NotJww:
            return HeaderRead::NotJww;
        case ReadError::Truncated:
        case ReadError::LengthPastEnd:
        case ReadError::StringTooLong:
            break;
    }
    return HeaderRead::Failed;
}

}  // namespace brenvik::jww
