// Fuzzes the interchange reader and the label output with arbitrary host files.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/jwc_temp.h"
#include "exchange/label_writer.h"
#include "text/file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first bytes choose what the dialog would hold when "作　図" is clicked.
    int entry = size > 0 ? static_cast<int>(data[0]) - 1 : -1;
    std::u16string type = size > 1 ? std::u16string(1, static_cast<char16_t>(u'0' + data[1] % 12)) : u"3";
    // A small line cap lets short inputs reach the reader's too-long-line stop as well.
    brenvik::text::LineReader lines(bytes, size % 3 == 0 ? 64 : brenvik::text::kMaxLineBytes);
    brenvik::exchange::JwcTempResult r = brenvik::exchange::ParseJwcTemp(lines);
    brenvik::exchange::LabelOutput out =
        brenvik::exchange::BuildLabelOutput(r.data, {u"φ100x245(R)FL+2500芯(-600)", type, entry, size % 2 == 0});
    brenvik::text::EncodeLines(out.lines);
    return 0;
}
