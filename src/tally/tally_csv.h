// The tally as a CSV file for ordering: where it goes and what it holds.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_file.h"
#include "tally/tally.h"

namespace brenvik::tally {

// The CSV of a drawing "3F梁.jww" is "3F梁_スリーブ集計.csv"; of a drawing never saved, this alone.
inline constexpr std::u16string_view kCsvName = u"スリーブ集計.csv";

// The lines of the CSV: the captions, one line per group, the total. Fields that hold a comma,
// a double quote or a line break are quoted, so a spreadsheet reads every field whole.
std::vector<std::u16string> TallyCsvLines(const Tally& tally);

using CsvPlace = exchange::CsvFilePlace;

// Beside the drawing and named after it, so that the drawings of several floors in one folder
// keep a CSV each, as the sleeve list's: the drawing's name without its extension, "_" and
// `kCsvName`, in the folder of the host's drawing path (either separator). A bare name stands in
// `working_folder`, joined with `separator`; `kCsvName` alone stands for a drawing never saved or
// one with no name before its extension.
CsvPlace PlaceCsv(std::u16string_view drawing_path, std::u16string_view working_folder, char16_t separator);

}  // namespace brenvik::tally
