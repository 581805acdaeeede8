// CSV fields and the file's name taken from the drawing's.
#include "exchange/csv_file.h"

namespace brenvik::exchange {

// Turns fields into CSV lines and chooses the path for a CSV file. CsvLine sends each field
// through CsvField, which quotes only text holding a comma, quote or line break and doubles inner
// quotes: 5"A becomes "5""A".
std::u16string CsvField(std::u16string_view s) {
    if (s.find_first_of(u",\"\r\n") == std::u16string_view::npos) return std::u16string(s);
    std::u16string quoted = u"\"";
    for (char16_t c : s) {
        if (c == u'"') quoted += u'"';
        quoted += c;
    }
    return quoted + u"\"";
}

std::u16string CsvLine(const std::vector<std::u16string>& fields) {
    std::u16string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += u',';
        line += CsvField(fields[i]);
    }
    return line;
}

CsvFilePlace PlaceCsvBesideDrawing(std::u16string_view drawing_path, std::u16string_view working_folder,
                                   char16_t separator, std::u16string_view name) {
    size_t slash = drawing_path.find_last_of(u"\\/");
    size_t name_start = slash == std::u16string_view::npos ? 0 : slash + 1;
    std::u16string_view drawing = drawing_path.substr(name_start);
    // Only the last dot is cut: plan.v2.dat with list.csv gives plan.v2_list.csv. Without a dot,
    // rfind returns npos and the whole name stays.
    std::u16string_view stem = drawing.substr(0, drawing.rfind(u'.'));
    std::u16string file = stem.empty() ? std::u16string(name) : std::u16string(stem) + u"_" + std::u16string(name);
    if (slash != std::u16string_view::npos) return {std::u16string(drawing_path.substr(0, name_start)) + file, false};
    std::u16string folder(working_folder);
    if (!folder.empty() && folder.back() != u'\\' && folder.back() != u'/') folder += separator;
    // The flag is true only for an empty drawing path; a bare file name also lands in the working
    // folder but returns false.
    return {folder + file, drawing_path.empty()};
}

}  // namespace brenvik::exchange
