// The CSV's lines and its place beside the drawing.
#include "tally/tally_csv.h"

#include "exchange/csv_file.h"
#include "tally/tally_table.h"
#include "text/number.h"

namespace brenvik::tally {
namespace {

std::u16string Field(std::u16string_view s) { return exchange::CsvField(s); }

}  // namespace

std::vector<std::u16string> TallyCsvLines(const Tally& tally) {
    std::vector<std::u16string> lines;
    lines.reserve(tally.rows.size() + 2);
    std::u16string captions;
    for (std::u16string_view caption : kColumnCaptions) captions += (captions.empty() ? u"" : u",") + Field(caption);
    lines.push_back(captions);
    for (const TallyRow& r : tally.rows)
        lines.push_back(Field(r.diameter) + u"," + Field(r.length) + u"," + Field(r.type) + u"," +
                        text::IntText(r.count));
    lines.push_back(std::u16string(kTotalCaption) + u",,," + text::IntText(tally.counted));
    return lines;
}

CsvPlace PlaceCsv(std::u16string_view drawing_path, std::u16string_view working_folder, char16_t separator) {
    const size_t end = drawing_path.find_last_of(u"\\/");
    std::u16string_view name = end == std::u16string_view::npos ? drawing_path : drawing_path.substr(end + 1);
    // The extension follows the name's last dot; a name that begins with its only dot has none.
    const size_t dot = name.rfind(u'.');
    if (dot != std::u16string_view::npos && dot > 0) name = name.substr(0, dot);
    std::u16string file = name.empty() ? std::u16string(kCsvName) : std::u16string(name) + u"_" + std::u16string(kCsvName);
    if (end == std::u16string_view::npos) {
        std::u16string path(working_folder);
        if (!path.empty() && path.back() != u'\\' && path.back() != u'/') path += separator;
        return {path + file, drawing_path.empty()};
    }
    return {std::u16string(drawing_path.substr(0, end + 1)) + file, false};
}

}  // namespace brenvik::tally
