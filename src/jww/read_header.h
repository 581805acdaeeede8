// read_header: Read_JwwHeader, the entry that reads the drawing file's header once per run.
#pragma once

#include <string_view>

#include "jww/jww_data_global.h"
#include "jww/jww_data_read.h"

namespace brenvik::jww {

// The box that reports a failed read (shown by the dialog): no icon, its own title.
inline constexpr std::u16string_view kReadFailureText = u"ヘッド情報読み込みエラーです。";
inline constexpr std::u16string_view kReadFailureTitle = u"JwwDataRead";

// How a read of the header ended.
enum class HeaderRead {
    Read,        // every block was read
    CannotOpen,  // no regular file at the path (missing, a folder, a pipe, a device, a NUL in it, no access)
    NotJww,      // the first 8 bytes are not "JwwData."; nothing read behind them, nothing shown
    Failed,      // the file ended, or a string length pointed past its end or beyond any header string; the caller shows the read-failure box
};

// Reads blocks 1 to 45 from the file's first byte (signature, then body) and tells why it stopped.
ReadError ReadJwwHeaderFrom(JwwFile& file, JwwHeader& header);

// Clears `header`, stores the path in FilePath and reads the header of the file at `path` (text
// converted from the code page; opened as a wide path on Windows). Shows nothing: a caller
// tells the user of a Failed read with kReadFailureText. Whatever was not read stays 0 or empty.
HeaderRead Read_JwwHeader(std::u16string_view path, JwwHeader& header);

}  // namespace brenvik::jww
