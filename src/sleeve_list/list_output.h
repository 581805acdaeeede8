// The sleeve list as the window shows it, as a CSV beside the drawing, and its new numbers drawn
// into the drawing.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_file.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/sleeve_list.h"
#include "text/file.h"

namespace brenvik::sleeve_list {

// The list's columns: 番号, 管径, 管長, 管種, FL+, 芯深さ, 近いスリーブ, 芯々距離, 必要間隔, 判定.
inline constexpr std::array<std::u16string_view, 10> kColumnCaptions = {
    u"番号", u"管径", u"管長", u"管種", u"FL+", u"芯深さ", u"近いスリーブ", u"芯々距離", u"必要間隔", u"判定"};

inline constexpr std::u16string_view kCsvName = u"スリーブ一覧.csv";

// "S-3".
std::u16string SleeveNumber(int64_t number);

// "OK", "間隔不足", "番号重複".
std::u16string_view VerdictText(Verdict verdict);

// The row's cells as the list shows them: "S-3", "φ100", "245", "(R)", "2500", "600", "S-4",
// "250" (D to the nearest whole number), "300" (R rounded up), "間隔不足". Without a neighbour the
// three neighbour cells are empty.
std::array<std::u16string, 10> RowCells(const SleeveList& list, const Sleeve& row);

// The CSV's lines: the captions with X and Y after 芯深さ, then one line per row, X and Y the start
// point rounded to whole numbers. One at a time, made as they are written (`list` must outlive
// them), or all at once.
text::NextLine ListCsv(const SleeveList& list);
std::vector<std::u16string> ListCsvLines(const SleeveList& list);

// `<drawing's name without extension>_スリーブ一覧.csv` beside the drawing; `スリーブ一覧.csv` in
// the working folder for a drawing never saved.
exchange::CsvFilePlace PlaceListCsv(std::u16string_view drawing_path, std::u16string_view working_folder,
                                    char16_t separator);

struct NumberingOutput {
    // Empty when the numbers can be drawn; else the message for the user, and no lines.
    std::u16string error;
    std::vector<std::u16string> lines;  // every line of temp.txt, the empty last one included
};

// The host's current text type line, then every number not yet drawn as a horizontal text whose
// start point stands 1.5 text heights above its label's, then the final empty line.
NumberingOutput BuildNumbering(const ListSource& source, const SleeveList& list);

// The same lines one at a time, made as they are written (`source` and `list` must outlive them).
struct NumberingLines {
    std::u16string error;  // as above; then `next` gives no line
    text::NextLine next;
};
NumberingLines PlanNumbering(const ListSource& source, const SleeveList& list);

}  // namespace brenvik::sleeve_list
