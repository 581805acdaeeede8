// The CSV's lines and its place beside the drawing.
#include "tally/tally_csv.h"

#include "exchange/csv_file.h"
#include "tally/tally_table.h"
#include "text/number.h"

namespace brenvik::tally {

// Turns a finished tally into CSV text lines and chooses where that file goes. The two functions
// share no state.
std::vector<std::u16string> TallyCsvLines(const Tally& tally) {
    std::vector<std::u16string> lines;
    // The two extra slots are the captions and the total, so an empty tally still gives two lines.
    lines.reserve(tally.rows.size() + 2);
    lines.push_back(exchange::CsvLine({std::begin(kColumnCaptions), std::end(kColumnCaptions)}));
    for (const TallyRow& r : tally.rows)
        lines.push_back(exchange::CsvLine({r.diameter, r.length, r.type, text::IntText(r.count)}));
    // The empty fields keep the sum in the fourth column, under the counts.
    lines.push_back(exchange::CsvLine({std::u16string(kTotalCaption), u"", u"", text::IntText(tally.counted)}));
    return lines;
}

CsvPlace PlaceCsv(std::u16string_view drawing_path, std::u16string_view working_folder, char16_t separator) {
    return exchange::PlaceCsvBesideDrawing(drawing_path, working_folder, separator, kCsvName);
}

}  // namespace brenvik::tally
