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
    size_t end = drawing_path.find_last_of(u"\\/");
    if (end == std::u16string_view::npos) {
        std::u16string path(working_folder);
        if (!path.empty() && path.back() != u'\\' && path.back() != u'/') path += separator;
        return {path + std::u16string(kCsvName), drawing_path.empty()};
    }
    return {std::u16string(drawing_path.substr(0, end + 1)) + std::u16string(kCsvName), false};
}

}  // namespace brenvik::tally
