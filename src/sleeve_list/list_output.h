// The sleeve list as the window shows it, as a CSV beside the drawing, and its new numbers drawn
// into the drawing.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/csv_file.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/sleeve_list.h"
#include "text/file.h"

namespace brenvik::sleeve_list {

// The list's columns: 番号, 管径, 管長, 管種, FL+, 芯深さ, 近いスリーブ, 芯々距離, 必要間隔, 判定,
// and whether 番号を作図 would draw the number (番号作図).
inline constexpr size_t kColumns = 11;
inline constexpr std::array<std::u16string_view, kColumns> kColumnCaptions = {
    u"番号", u"管径", u"管長", u"管種", u"FL+", u"芯深さ", u"近いスリーブ", u"芯々距離", u"必要間隔", u"判定", u"番号作図"};

// The columns after those: the sleeve's place on the grid lines ("X2+1800 / Y1-500") and where
// its centre was taken from.
inline constexpr std::array<std::u16string_view, 2> kPlaceCaptions = {u"通り芯", u"位置"};

inline constexpr std::u16string_view kCsvName = u"スリーブ一覧.csv";

// "S-3".
std::u16string SleeveNumber(int64_t number);

inline constexpr std::u16string_view kTooCloseText = u"間隔不足";
inline constexpr std::u16string_view kDuplicateNumberText = u"番号重複";

// "OK", "間隔不足", "番号重複".
std::u16string_view VerdictText(Verdict verdict);

// The row's cells as the list shows them: "S-3", "φ100", "245", "(R)", "2500", "600", "S-4",
// "250" (D to the nearest whole number), "300" (R rounded up), "間隔不足", and "新規" for a number
// to be drawn, "置き場なし" for one that has no place (empty for a number drawn). Without a
// neighbour the three neighbour cells are empty.
std::array<std::u16string, kColumns> RowCells(const SleeveList& list, const Sleeve& row);

// "円", "矩形", "注記".
std::u16string_view SourceText(CentreSource source);

// The row's place cells: "X2+1800 / Y1-500" (a direction without a grid line left out, both: an
// empty cell) and its centre's source, "円".
std::array<std::u16string, 2> PlaceCells(const SleeveList& list, const Sleeve& row);

// The CSV's lines: the captions with X and Y after 芯深さ and X通り, X寸法, Y通り, Y寸法 and 位置 at
// the end, then one line per row, X and Y the sleeve's centre rounded to whole numbers, each 寸法
// the signed distance from its grid line ("1800", "-500"); without a grid line its two cells are
// empty. One at a time, made as they are written (`list` must outlive them), or all at once.
text::NextLine ListCsv(const SleeveList& list);
std::vector<std::u16string> ListCsvLines(const SleeveList& list);

// `<drawing's name without extension>_スリーブ一覧.csv` beside the drawing; `スリーブ一覧.csv` in
// the working folder for a drawing never saved.
exchange::CsvFilePlace PlaceListCsv(std::u16string_view drawing_path, std::u16string_view working_folder,
                                    char16_t separator);

struct NumberingOutput {
    // Empty when the numbers can be drawn; else the message for the user, and no lines.
    std::u16string error;
    // The numbers that have no place and are not drawn, for the user; empty when every one is.
    std::u16string notice;
    std::vector<std::u16string> lines;  // every line of temp.txt, the empty last one included
};

// Every new number that has its place, at it: the numbers of one state together, after its labels'
// layer group, layer and text type, each a text in its label's script ("ch" or "cv"); at the end
// the current layer group, layer and text type again, and the final empty line.
NumberingOutput BuildNumbering(const ListSource& source, const SleeveList& list);

// The same lines one at a time, made as they are written (`source` and `list` must outlive them).
struct NumberingLines {
    std::u16string error;   // as above; then `next` gives no line
    std::u16string notice;  // as above
    text::NextLine next;
};
NumberingLines PlanNumbering(const ListSource& source, const SleeveList& list);

// The first new number as the drafter typed it ("201", in full-width digits too): nothing for an
// empty field.
struct StartNumber {
    std::optional<int64_t> first;
    std::u16string error;  // for a text that is no whole number from 1 to the largest
};
StartNumber ReadStartNumber(std::u16string_view text);

// Why the list cannot give its new numbers from `first` on: the range holds a number of the
// selection, or passes the largest number. Empty when it can.
std::u16string StartRefused(const SleeveList& list, int64_t first);

}  // namespace brenvik::sleeve_list
