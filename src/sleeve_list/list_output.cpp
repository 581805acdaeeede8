// The list's cells, its CSV and the numbers' lines for temp.txt.
#include "sleeve_list/list_output.h"

#include <cmath>

#include "exchange/output_lines.h"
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
                                            std::u16string(list.Diameter(row)),
                                            text::NumberText(row.length),
                                            std::u16string(list.Type(row)),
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

text::NextLine ListCsv(const SleeveList& list) {
    return [&list, next = size_t{0}, fields = std::vector<std::u16string>()](std::u16string& line) mutable {
        if (next > list.rows.size()) return false;
        if (next == 0) {
            fields.assign(kColumnCaptions.begin(), kColumnCaptions.end());
            fields.insert(fields.begin() + 6, {u"X", u"Y"});
        } else {
            const Sleeve& row = list.rows[next - 1];
            std::array<std::u16string, 10> cells = RowCells(list, row);
            fields.assign(std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
            fields.insert(fields.begin() + 6, {text::NumberText(text::RoundHalfEven(row.x)),
                                               text::NumberText(text::RoundHalfEven(row.y))});
        }
        ++next;
        line = exchange::CsvLine(fields);
        return true;
    };
}

std::vector<std::u16string> ListCsvLines(const SleeveList& list) { return text::AllLines(ListCsv(list)); }

exchange::CsvFilePlace PlaceListCsv(std::u16string_view drawing_path, std::u16string_view working_folder,
                                    char16_t separator) {
    return exchange::PlaceCsvBesideDrawing(drawing_path, working_folder, separator, kCsvName);
}

NumberingOutput BuildNumbering(const ListSource& source, const SleeveList& list) {
    NumberingLines lines = PlanNumbering(source, list);
    NumberingOutput out;
    out.error = std::move(lines.error);
    if (out.error.empty()) out.lines = text::AllLines(lines.next);
    return out;
}

NumberingLines PlanNumbering(const ListSource& source, const SleeveList& list) {
    auto fail = [](std::u16string message) {
        NumberingLines failed;
        failed.error = std::move(message);
        failed.next = [](std::u16string&) { return false; };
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
    // Of the lines, only the text type's is copied from the host's file; the others are numbers.
    const std::vector<std::u16string> copied = {type.line};
    if (const std::u16string* line = exchange::LineWithControl(copied)) return fail(exchange::ControlInHostLine(*line));
    NumberingLines out;
    out.next = [&list, size, type_line = type.line, next = size_t{0}, stage = 0](std::u16string& line) mutable {
        // The text type's line, then the numbers not yet drawn, then the empty last line.
        if (stage == 0) {
            stage = 1;
            line = type_line;
            return true;
        }
        if (stage == 2) return false;
        while (next < list.rows.size() && list.rows[next].number_drawn) ++next;
        if (next == list.rows.size()) {
            stage = 2;
            line.clear();
            return true;
        }
        const Sleeve& row = list.rows[next++];
        std::u16string number = SleeveNumber(row.number);
        line = u"ch " + text::NumberText(row.x) + u" " + text::NumberText(row.y + 1.5 * size.height) + u" " +
               text::NumberText(exchange::TextLength(number, size)) + u" 0 \"" + number;
        return true;
    };
    return out;
}

}  // namespace brenvik::sleeve_list
