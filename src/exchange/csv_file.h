// A CSV file beside the drawing for a spreadsheet: its fields and where it goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenvik::exchange {

// The field as a spreadsheet reads it whole: quoted, its double quotes doubled, when it holds a
// comma, a double quote or a line break.
std::u16string CsvField(std::u16string_view s);

// The fields joined into one line.
std::u16string CsvLine(const std::vector<std::u16string>& fields);

struct CsvFilePlace {
    std::u16string path;             // the CSV's full path
    bool in_working_folder = false;  // the host named no drawing: it was never saved
};

// `<drawing's name without extension>_<name>` in the drawing's folder (either separator); a
// drawing named without a folder stands in `working_folder`. Without a drawing (never saved) or
// with no name before its extension: `name` alone in `working_folder`, joined with `separator`.
CsvFilePlace PlaceCsvBesideDrawing(std::u16string_view drawing_path, std::u16string_view working_folder,
                                   char16_t separator, std::u16string_view name);

}  // namespace brenvik::exchange
