// The list's cells, its CSV and the numbers' lines for temp.txt.
#include "sleeve_list/list_output.h"

#include <algorithm>
#include <cmath>

#include "exchange/output_lines.h"
#include "exchange/text_type.h"
#include "sleeve_list/number_places.h"
#include "text/narrow.h"
#include "text/split.h"
#include "text/number.h"

namespace brenvik::sleeve_list {

// The cells, the messages and the drawn lines all spell a number through here, so number 7 reads
// "S-7" in each of them.
std::u16string SleeveNumber(int64_t number) { return u"S-" + text::IntText(number); }

// There is no default case, so a compiler that warns about unhandled enum values can point at a
// newly added verdict; until it gets its own case it would read "OK".
std::u16string_view VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::TooClose:
            return kTooCloseText;
        case Verdict::DuplicateNumber:
            return kDuplicateNumberText;
        case Verdict::Ok:
            break;
    }
    return u"OK";
}

// The order here must match kColumnCaptions, and ListCsv splices columns in at position 6, so
// moving a cell shifts the sheet. The last cell is blank for a number already in the drawing and
// otherwise tells whether the new number has a place.
std::array<std::u16string, kColumns> RowCells(const SleeveList& list, const Sleeve& row) {
    std::array<std::u16string, kColumns> cells = {SleeveNumber(row.number),
                                            std::u16string(list.Diameter(row)),
                                            text::NumberText(list.Length(row)),
                                            std::u16string(list.Type(row)),
                                            text::NumberText(list.Height(row)),
                                            text::NumberText(list.Depth(row)),
                                            u"",
                                            u"",
                                            u"",
                                            std::u16string(VerdictText(row.verdict)),
                                            row.number_drawn ? u"" : list.Place(row) ? u"新規" : u"置き場なし"};
    // Cells 6 to 8 stay blank without a neighbour, whose value is an index into list.rows and not
    // a sleeve number.
    if (row.HasNeighbour()) {
        cells[6] = SleeveNumber(list.rows[row.neighbour].number);
        cells[7] = text::NumberText(text::RoundHalfEven(list.Distance(row)));
        // The required distance is rounded up so that the sheet never understates it: 150.2 shows
        // as 151, while a measured 150.4 shows as 150. The verdict comes from the row, not from
        // these rounded figures.
        cells[8] = text::NumberText(std::ceil(list.Required(row)));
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

// Joins the marks that have a line, as in "X2+1800 / Y1-500". A direction without a grid line is
// left out together with its separator, and a sleeve off the grid both ways gets an empty place.
std::array<std::u16string, 2> PlaceCells(const SleeveList& list, const Sleeve& row) {
    std::u16string place;
    for (const GridMark* mark : {&row.grid_x, &row.grid_y}) {
        if (mark->name < 0) continue;
        if (!place.empty()) place += u" / ";
        place += list.grid_names[static_cast<size_t>(mark->name)];
        // Only the plus has to be added, since a negative offset brings its own minus; an offset
        // of zero reads "+0".
        place += (mark->offset < 0 ? u"" : u"+") + text::NumberText(mark->offset);
    }
    return {std::move(place), std::u16string(SourceText(row.source))};
}

// Makes one line per call, so the whole sheet need not be held. The returned function keeps a
// reference to the list, which must outlive it and stay unchanged while lines are drawn from it.
text::NextLine ListCsv(const SleeveList& list) {
    return [&list, next = size_t{0}, fields = std::vector<std::u16string>()](std::u16string& line) mutable {
        // Position 0 is the caption line and position n is row n - 1, so an empty list still gives
        // its captions before the end.
        if (next > list.rows.size()) return false;
        auto name = [&](const GridMark& m) { return m.name < 0 ? u"" : list.grid_names[static_cast<size_t>(m.name)]; };
        auto offset = [](const GridMark& m) { return m.name < 0 ? u"" : text::NumberText(m.offset); };
        if (next == 0) {
            fields.assign(kColumnCaptions.begin(), kColumnCaptions.end());
            // The centre's columns go in at the same position here and in the row branch below;
            // changing one without the other puts values under the wrong captions.
            fields.insert(fields.begin() + 6, {u"X", u"Y"});
            // The grid's columns last: a sheet that reads the earlier columns by their place still can.
            fields.insert(fields.end(), {u"X通り", u"X寸法", u"Y通り", u"Y寸法", u"位置"});
        } else {
            const Sleeve& row = list.rows[next - 1];
            std::array<std::u16string, kColumns> cells = RowCells(list, row);
            fields.assign(std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
            // Adding 0.0 turns a negative zero into a plain one: a centre at -0.3 rounds to -0.0
            // and would otherwise keep its sign.
            fields.insert(fields.begin() + 6, {text::NumberText(text::RoundHalfEven(row.centre_x) + 0.0),
                                               text::NumberText(text::RoundHalfEven(row.centre_y) + 0.0)});
            fields.insert(fields.end(), {name(row.grid_x), offset(row.grid_x), name(row.grid_y), offset(row.grid_y),
                                         std::u16string(SourceText(row.source))});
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

namespace {

// The lines that make the host draw in `state`: its layer group and layer where the host gave
// them, and its text type.
void StateLines(const exchange::TextState& state, std::u16string_view type_line, std::vector<std::u16string>& out) {
    // A negative group or layer means the host gave none and writes no line. Other values index
    // these sixteen digits, so they must stay below 16: layer 10 gives "lya".
    static constexpr std::u16string_view kHex = u"0123456789abcdef";
    if (state.layer_group >= 0) out.push_back(u"lg" + std::u16string(1, kHex[static_cast<size_t>(state.layer_group)]));
    if (state.layer >= 0) out.push_back(u"ly" + std::u16string(1, kHex[static_cast<size_t>(state.layer)]));
    if (!type_line.empty()) out.emplace_back(type_line);
}

// "S-7、S-9", the first ten and how many more.
std::u16string NumberList(const std::vector<int64_t>& numbers) {
    constexpr size_t kShown = 10;
    std::u16string out;
    for (size_t i = 0; i < numbers.size() && i < kShown; ++i) out += (i > 0 ? u"、" : u"") + SleeveNumber(numbers[i]);
    // Of 13 numbers ten are listed and the tail counts the other 3; exactly ten get no tail.
    if (numbers.size() > kShown) out += u"、ほか " + text::IntText(static_cast<long long>(numbers.size() - kShown)) + u" 件";
    return out;
}

constexpr std::u16string_view kPastLargest = u"番号が S-999999999999999 を超えるので、番号を作図できません。";

}  // namespace

NumberingOutput BuildNumbering(const ListSource& source, const SleeveList& list) {
    NumberingLines lines = PlanNumbering(source, list);
    NumberingOutput out;
    out.error = std::move(lines.error);
    out.notice = std::move(lines.notice);
    if (out.error.empty()) out.lines = text::AllLines(lines.next);
    return out;
}

// Everything that can refuse the drawing is checked before the generator is returned, so a caller
// never writes half a set of lines and then meets an error. The generator owns its copied header
// lines but refers to the list, which must outlive it.
NumberingLines PlanNumbering(const ListSource& source, const SleeveList& list) {
    auto fail = [](std::u16string_view message) {
        NumberingLines failed;
        failed.error = message;
        // A failed plan still carries a callable that ends at once, so calling it yields no lines
        // rather than throwing for an empty function.
        failed.next = [](std::u16string&) { return false; };
        return failed;
    };
    const exchange::Selection& selection = source.selection;
    // Every new number's text type first: a header that cannot size one draws none.
    for (const Sleeve& row : list.rows) {
        if (row.number_drawn) continue;
        if (row.number > kLargestNumber) return fail(kPastLargest);
        if (row.state >= selection.states.size()) return fail(u"文字の大きさが 0 なので、番号を作図できません。");
        exchange::TextType type = exchange::TextTypeOf(source.host, selection, selection.states[row.state]);
        if (!type.error.empty()) return fail(type.error);
        const exchange::TextSize& size = type.size;
        // Written as a negated comparison so that a height that is not a number is refused along
        // with zero and negative ones.
        if (!(size.height > 0)) return fail(u"文字の大きさが 0 なので、番号を作図できません。");
        // The numbers stand within the labels' reach: no text size pushes one past what the host holds.
        if (!(size.height <= kLargestValue && std::abs(size.width) <= kLargestValue &&
              std::abs(size.spacing) <= kLargestValue))
            return fail(u"文字の大きさが大きすぎるので、番号を作図できません。");
    }
    std::vector<int64_t> unplaced;
    std::vector<uint32_t> drawn;  // rows; a list holds fewer than 2³² of them
    for (size_t r = 0; r < list.rows.size(); ++r) {
        const Sleeve& row = list.rows[r];
        if (row.number_drawn) continue;
        if (list.Place(row))
            drawn.push_back(static_cast<uint32_t>(r));
        else
            unplaced.push_back(row.number);
    }
    if (drawn.empty()) return fail(u"番号を置く場所がないので、番号を作図できません。");
    // The numbers of one state together, each state's lines once.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [&list](uint32_t a, uint32_t b) { return list.rows[a].state < list.rows[b].state; });
    // The lines copied from the host's header, made and checked before any line is written: each
    // state's in the order the numbers come, then the current state's and the final empty line.
    std::vector<std::vector<std::u16string>> blocks;
    // UINT32_MAX stands for no state yet, so the first row opens a block. Rows 0, 1, 2 with states
    // 2, 1, 2 were sorted to 1, 0, 2 and give two blocks, not three.
    uint32_t written = UINT32_MAX;
    for (uint32_t r : drawn) {
        const uint32_t state = list.rows[r].state;
        if (state == written) continue;
        StateLines(selection.states[state], exchange::TextTypeOf(source.host, selection, selection.states[state]).line,
                   blocks.emplace_back());
        written = state;
    }
    // The host draws on in its current layer and text type.
    const exchange::TextState& current = selection.Current();
    StateLines(current, exchange::TextTypeOf(source.host, selection, current).line, blocks.emplace_back());
    blocks.back().push_back(u"");
    for (const std::vector<std::u16string>& block : blocks)
        if (const std::u16string* line = exchange::LineWithControl(block)) return fail(exchange::ControlInHostLine(*line));
    NumberingLines out;
    if (!unplaced.empty())
        out.notice = u"番号を置く場所がないスリーブがあるので、その番号（" + NumberList(unplaced) + u"）は作図しません。";
    constexpr size_t kNoBlock = SIZE_MAX;
    // Replays the grouping that built the blocks: each change of state opens the next block, so
    // the two tests for a change must stay alike. For states 1, 2, 2 it gives block 0, one number,
    // block 1, two numbers, then the current state's block.
    out.next = [&list, drawn = std::move(drawn), blocks = std::move(blocks), next = size_t{0}, block = size_t{0},
                open = kNoBlock, at = size_t{0}, written = UINT32_MAX](std::u16string& line) mutable {
        // The loop is needed because opening a block yields no line by itself, and a state with no
        // group, layer or type line has an empty block that must be passed over.
        for (;;) {
            if (open != kNoBlock) {
                if (at < blocks[open].size()) {
                    line = blocks[open][at++];
                    return true;
                }
                open = kNoBlock;
            }
            if (next == drawn.size()) {
                if (block == blocks.size()) return false;
                open = block++;  // the current state's, the last
                at = 0;
                continue;
            }
            const Sleeve& row = list.rows[drawn[next]];
            if (row.state != written) {
                written = row.state;
                open = block++;
                at = 0;
                continue;
            }
            ++next;
            // Dereferencing is sound because only rows with a place were put into drawn.
            const exchange::TextBox& place = *list.Place(row);
            // After the position comes the text's run, its direction times its length: a level
            // text of length 300 has the products 300 and 0. The quote is opened but not closed,
            // and the number ends the line.
            line = std::u16string(place.vertical ? u"cv " : u"ch ") + text::NumberText(place.x) + u" " +
                   text::NumberText(place.y) + u" " + text::NumberText(WrittenCoordinate(place.ux * place.length)) +
                   u" " + text::NumberText(WrittenCoordinate(place.uy * place.length)) + u" \"" +
                   SleeveNumber(row.number);
            return true;
        }
    };
    return out;
}

// Blank input gives neither a number nor an error, which keeps it apart from a refused entry. The
// views below point into narrow, so it has to live as long as they do.
StartNumber ReadStartNumber(std::u16string_view typed) {
    auto fail = [](std::u16string_view message) { return StartNumber{std::nullopt, std::u16string(message)}; };
    const std::u16string narrow = text::Narrow(typed);
    std::u16string_view digits = text::TrimBlanks(narrow);
    if (digits.empty()) return {};
    const bool all_digits = std::all_of(digits.begin(), digits.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    // Leading zeros go before the length is tested, so "0007" is 7 however long the padding. For
    // all zeros the search finds nothing, the minimum clamps to the whole length, and the empty
    // rest is refused as zero.
    digits.remove_prefix(std::min(digits.find_first_not_of(u'0'), digits.size()));
    if (!all_digits || digits.empty() || digits.size() > 15)
        return fail(u"開始番号は 1 から 999999999999999 までの整数で入力してください。");
    int64_t first = 0;
    // At most 15 digits are left here, so the sum cannot overflow 64 bits.
    for (char16_t c : digits) first = first * 10 + (c - u'0');
    return {first, u""};
}

// An empty result means the start can be used. With no new numbers any start passes, and that
// early return also keeps count - 1 from wrapping.
std::u16string StartRefused(const SleeveList& list, int64_t first) {
    auto fail = [](std::u16string message) { return message; };
    const size_t count = list.NewCount();
    if (count == 0) return u"";
    // Subtracting from the limit avoids overflowing first + count, and the range tests come first
    // so the difference is not negative. One below the limit leaves 1: two numbers fit, three do
    // not.
    if (first < 1 || first > kLargestNumber || static_cast<uint64_t>(kLargestNumber - first) < count - 1)
        return fail(std::u16string(kPastLargest));
    const int64_t last = first + static_cast<int64_t>(count) - 1;
    // Relies on list.numbers being sorted ascending. For a start of 5 and three new numbers, last
    // is 7; with 2, 6 and 9 taken the search lands on 6 and refuses, with only 2 and 9 it lands on
    // 9 and passes.
    auto taken = std::lower_bound(list.numbers.begin(), list.numbers.end(), first);
    if (taken == list.numbers.end() || *taken > last) return u"";
    return fail(SleeveNumber(first) + u" から " + SleeveNumber(last) + u" までに範囲の中の " + SleeveNumber(*taken) +
                u" があるので、この開始番号では番号を作図できません。");
}

}  // namespace brenvik::sleeve_list
