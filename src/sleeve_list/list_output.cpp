// The list's cells, its CSV and the numbers' lines for temp.txt.
#include "sleeve_list/list_output.h"

#include <cmath>

#include "exchange/text_type.h"
#include "text/number.h"

namespace brenvik::sleeve_list {

std::u16string SleeveNumber(int64_t number) { return u"S-" + text::IntText(number); }

std::u16string_view VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::TooClose:
            return u"間隔不足";
        case Verdict::DuplicateNumber:
            return u"番号重複";
        case Verdict::Ok:
            break;
    }
    return u"OK";
}

std::array<std::u16string, 10> RowCells(const SleeveList& list, const Sleeve& row) {
    std::array<std::u16string, 10> cells = {SleeveNumber(row.number),
                                            row.diameter,
                                            row.length,
                                            row.type,
                                            text::NumberText(row.height),
                                            text::NumberText(row.depth),
                                            u"",
                                            u"",
                                            u"",
                                            std::u16string(VerdictText(row.verdict))};
    if (row.neighbour) {
        cells[6] = SleeveNumber(list.rows[*row.neighbour].number);
        cells[7] = text::NumberText(text::RoundHalfEven(row.distance));
        cells[8] = text::NumberText(std::ceil(row.required));
    }
    return cells;
}

std::u16string_view SourceText(CentreSource source) {
    switch (source) {
        case CentreSource::Circle:
            return u"円";
        case CentreSource::Rectangle:
            return u"矩形";
        case CentreSource::Label:
            break;
    }
    return u"注記";
}

std::array<std::u16string, 2> PlaceCells(const SleeveList& list, const Sleeve& row) {
    std::u16string place;
    for (const GridMark* mark : {&row.grid_x, &row.grid_y}) {
        if (mark->name < 0) continue;
        if (!place.empty()) place += u" / ";
        place += list.grid_names[static_cast<size_t>(mark->name)];
        place += (mark->offset < 0 ? u"" : u"+") + text::NumberText(mark->offset);
    }
    return {std::move(place), std::u16string(SourceText(row.source))};
}

std::vector<std::u16string> ListCsvLines(const SleeveList& list) {
    std::vector<std::u16string> lines;
    lines.reserve(list.rows.size() + 1);
    std::vector<std::u16string> fields(kColumnCaptions.begin(), kColumnCaptions.end());
    fields.insert(fields.begin() + 6, {u"X", u"Y", u"X通り", u"X寸法", u"Y通り", u"Y寸法", u"位置"});
    lines.push_back(exchange::CsvLine(fields));
    auto name = [&](const GridMark& m) { return m.name < 0 ? u"" : list.grid_names[static_cast<size_t>(m.name)]; };
    auto offset = [](const GridMark& m) { return m.name < 0 ? u"" : text::NumberText(m.offset); };
    for (const Sleeve& row : list.rows) {
        std::array<std::u16string, 10> cells = RowCells(list, row);
        fields.assign(cells.begin(), cells.end());
        fields.insert(fields.begin() + 6,
                      {text::NumberText(text::RoundHalfEven(row.centre_x) + 0.0),
                       text::NumberText(text::RoundHalfEven(row.centre_y) + 0.0), name(row.grid_x), offset(row.grid_x),
                       name(row.grid_y), offset(row.grid_y), std::u16string(SourceText(row.source))});
        lines.push_back(exchange::CsvLine(fields));
    }
    return lines;
}

exchange::CsvFilePlace PlaceListCsv(std::u16string_view drawing_path, std::u16string_view working_folder,
                                    char16_t separator) {
    return exchange::PlaceCsvBesideDrawing(drawing_path, working_folder, separator, kCsvName);
}

NumberingOutput BuildNumbering(const ListSource& source, const SleeveList& list) {
    auto fail = [](std::u16string message) {
        NumberingOutput failed;
        failed.error = std::move(message);
        return failed;
    };
    exchange::TextType type = exchange::CurrentTextType(source.host, source.selection.heights);
    if (!type.error.empty()) return fail(type.error);
    const exchange::TextSize& size = type.size;
    if (!(size.height > 0)) return fail(u"文字の大きさが 0 なので、番号を作図できません。");
    // The numbers stand within the labels' reach: no text size pushes one past what the host holds.
    if (!(size.height <= kLargestValue && std::abs(size.width) <= kLargestValue &&
          std::abs(size.spacing) <= kLargestValue))
        return fail(u"文字の大きさが大きすぎるので、番号を作図できません。");
    NumberingOutput out;
    out.lines.push_back(type.line);
    for (const Sleeve& row : list.rows) {
        if (row.number_drawn) continue;
        std::u16string number = SleeveNumber(row.number);
        out.lines.push_back(u"ch " + text::NumberText(row.x) + u" " + text::NumberText(row.y + 1.5 * size.height) +
                            u" " + text::NumberText(exchange::TextLength(number, size)) + u" 0 \"" + number);
    }
    out.lines.push_back(u"");
    return out;
}

}  // namespace brenvik::sleeve_list
