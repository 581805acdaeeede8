// Fuzzes the interchange reader and the label output with arbitrary host files.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "exchange/jwc_temp.h"
#include "exchange/label_writer.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The first bytes choose what the dialog would hold when "作　図" is clicked.
    int entry = size > 0 ? static_cast<int>(data[0]) - 1 : -1;
    std::u16string type = size > 1 ? std::u16string(1, static_cast<char16_t>(u'0' + data[1] % 12)) : u"3";
    // A small line cap lets short inputs reach the reader's too-long-line stop as well.
    brenvik::text::LineReader lines(bytes, size % 3 == 0 ? 64 : brenvik::text::kMaxLineBytes);
    brenvik::exchange::JwcTempResult r = brenvik::exchange::ParseJwcTemp(lines);
    if (r.error == brenvik::exchange::JwcTempError::None) {
        // The dialog's text lines, which the reader counts on their bytes, against converting and
        // splitting every one: how many have five fields or more, whether one has six, the last.
        brenvik::text::LineReader again(bytes, size % 3 == 0 ? 64 : brenvik::text::kMaxLineBytes);
        again.Next();
        int count = 0;
        bool six = false;
        std::u16string last;
        while (std::optional<std::string_view> line = again.Next()) {
            if (!line->starts_with("ch") && !line->starts_with("cv ")) continue;
            std::u16string converted = brenvik::text::FromCp932(*line);
            size_t fields = static_cast<size_t>(std::count(converted.begin(), converted.end(), u' ')) + 1;
            if (fields < 5) continue;
            ++count;
            six = six || fields == 6;
            last = std::move(converted);
        }
        if (r.data.ChCount != count || r.data.TextSelected != six) __builtin_trap();
        if (count > 0 && r.data.ChParts != brenvik::text::Split(last, u' ')) __builtin_trap();
    }
    brenvik::exchange::LabelOutput out =
        brenvik::exchange::BuildLabelOutput(r.data, {u"φ100x245(R)FL+2500芯(-600)", type, entry, size % 2 == 0});
    brenvik::text::EncodeLines(out.lines);
    return 0;
}
