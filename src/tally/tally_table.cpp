// Laying out the tally table in drawing units and writing it in the host's line format.
#include "tally/tally_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "exchange/text_type.h"
#include "text/number.h"

namespace brenvik::tally {
namespace {

using exchange::MissingHostLine;
using exchange::TextLength;
using exchange::TextSize;
using text::NumberText;

enum class Align { Left, Centre, Right };

constexpr std::array<Align, 4> kColumnAlign = {Align::Left, Align::Right, Align::Left, Align::Right};

std::u16string Point(double x, double y) { return NumberText(x) + u" " + NumberText(y); }

}  // namespace

TableOutput BuildTallyTable(const TallySource& source, const Tally& tally) {
    const exchange::JwcTempData& host = source.host;
    auto fail = [](std::u16string message) {
        TableOutput failed;
        failed.error = std::move(message);
        return failed;
    };

    exchange::TextType type = exchange::CurrentTextType(host, source.heights);
    if (!type.error.empty()) return fail(type.error);
    const std::u16string& type_line = type.line;
    const TextSize size = type.size;
    if (!(size.height > 0) || !std::isfinite(size.height) || !std::isfinite(size.width) ||
        !std::isfinite(size.spacing))
        return fail(u"文字の大きさが 0 なので、表を作図できません。");

    std::optional<Range> range = source.range ? source.range : source.text_extent;
    if (!range) return fail(MissingHostLine(u"選択範囲の行（hn）"));

    // The cells, row by row: the captions, the groups, the total.
    std::vector<std::array<std::u16string, 4>> cells;
    cells.push_back({std::u16string(kColumnCaptions[0]), std::u16string(kColumnCaptions[1]),
                     std::u16string(kColumnCaptions[2]), std::u16string(kColumnCaptions[3])});
    for (const TallyRow& r : tally.rows) cells.push_back({r.diameter, r.length, r.type, text::IntText(r.count)});
    cells.push_back({std::u16string(kTotalCaption), u"", u"", text::IntText(tally.counted)});

    // A row is twice the text height; a cell keeps one text height free left and right.
    const double u = size.height;
    const double row_height = 2 * u;
    std::array<double, 4> widths{};
    for (const auto& row : cells)
        for (size_t c = 0; c < 4; ++c) widths[c] = std::max(widths[c], TextLength(row[c], size) + 2 * u);
    std::array<double, 5> xs{};
    xs[0] = range->right + u;
    for (size_t c = 0; c < 4; ++c) xs[c + 1] = xs[c] + widths[c];
    const double top = range->top;
    const size_t rows = cells.size();
    auto row_top = [&](size_t r) { return top - row_height * static_cast<double>(r); };
    const double bottom = row_top(rows);
    const double total_top = row_top(rows - 1);

    TableOutput out;
    out.lines.push_back(type_line);
    for (size_t r = 0; r <= rows; ++r)
        out.lines.push_back(u" " + Point(xs[0], row_top(r)) + u" " + Point(xs[4], row_top(r)));
    for (size_t c = 0; c <= 4; ++c) {
        // The total's caption spans the first three columns.
        double end = (c == 1 || c == 2) ? total_top : bottom;
        out.lines.push_back(u" " + Point(xs[c], top) + u" " + Point(xs[c], end));
    }
    auto put = [&](const std::u16string& s, double left, double right, double row_bottom, Align align) {
        if (s.empty()) return;
        double length = TextLength(s, size);
        double x = align == Align::Left    ? left + u
                   : align == Align::Right ? right - u - length
                                           : (left + right - length) / 2;
        out.lines.push_back(u"ch " + Point(x, row_bottom + u / 2) + u" " + NumberText(length) + u" 0 \"" + s);
    };
    for (size_t r = 0; r < rows; ++r) {
        double row_bottom = row_top(r + 1);
        if (r == rows - 1) {
            put(cells[r][0], xs[0], xs[3], row_bottom, Align::Centre);
            put(cells[r][3], xs[3], xs[4], row_bottom, Align::Right);
            continue;
        }
        for (size_t c = 0; c < 4; ++c)
            put(cells[r][c], xs[c], xs[c + 1], row_bottom, r == 0 ? Align::Centre : kColumnAlign[c]);
    }
    out.lines.push_back(u"");
    return out;
}

}  // namespace brenvik::tally
