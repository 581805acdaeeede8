// Fuzzes the interchange reader and the label output with arbitrary host files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/jwc_temp.h"
#include "exchange/label_writer.h"
#include "text/codepage.h"
#include "text/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first bytes choose what the dialog would hold when "作　図" is clicked.
    int entry = size > 0 ? static_cast<int>(data[0]) - 1 : -1;
    std::u16string type = size > 1 ? std::u16string(1, static_cast<char16_t>(u'0' + data[1] % 12)) : u"3";
    size_t pos = 0;
    auto next = [&]() -> std::optional<std::u16string> {
        if (pos > bytes.size()) return std::nullopt;
        size_t cr = bytes.find('\r', pos);
        std::string_view line = bytes.substr(pos, cr == std::string_view::npos ? std::string_view::npos : cr - pos);
        pos = cr == std::string_view::npos ? bytes.size() + 1 : cr + 1;
        if (pos < bytes.size() && bytes[pos] == '\n') ++pos;
        return brenvik::text::FromCp932(line);
    };
    brenvik::exchange::JwcTempResult r = brenvik::exchange::ParseJwcTemp(next);
    brenvik::exchange::LabelOutput out =
        brenvik::exchange::BuildLabelOutput(r.data, {u"φ100x245(R)FL+2500芯(-600)", type, entry, size % 2 == 0});
    brenvik::text::EncodeLines(out.lines);
    return 0;
}
