// Laying out the tally table in drawing units and writing it in the host's line format.
#include "tally/tally_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "exchange/output_lines.h"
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

// Below a ten-thousandth of the drawing's unit a text has no size the host can draw.
constexpr double kSmallestText = 1e-4;
// The smallest part of a row against the coordinates, leaving six of the host's 15 digits to it.
constexpr double kResolution = 1e-9;

constexpr std::u16string_view kTextTooLarge = u"文字の大きさが大きすぎるので、表を作図できません。";

}  // namespace

TableOutput BuildTallyTable(const TallySource& source, const Tally& tally) {
    const exchange::JwcTempData& host = source.host;
    auto fail = [](std::u16string message) {
        TableOutput failed;
        failed.error = std::move(message);
        return failed;
    };

    exchange::TextType type = exchange::CurrentTextType(host, source.selection.heights);
    if (!type.error.empty()) return fail(type.error);
    const std::u16string& type_line = type.line;
    const TextSize size = type.size;
    if (!std::isfinite(size.height) || !std::isfinite(size.width) || !std::isfinite(size.spacing))
        return fail(std::u16string(kTextTooLarge));
    if (size.height == 0) return fail(u"文字の大きさが 0 なので、表を作図できません。");
    // A negative height turns the rows upwards, a negative width mirrors every text.
    if (size.height < 0) return fail(u"文字の高さが負の値なので、表を作図できません。");
    if (size.width < 0) return fail(u"文字の幅が負の値なので、表を作図できません。");
    if (size.width == 0) return fail(u"文字の幅が 0 なので、表を作図できません。");
    if (size.height < kSmallestText || size.width < kSmallestText)
        return fail(u"文字が小さすぎるので、表を作図できません。");

    std::optional<Range> range = source.selection.range ? source.selection.range : source.text_extent;
    if (!range) return fail(MissingHostLine(u"選択範囲の行（hn）"));
    // The host's numbers carry 15 significant digits: far from the origin, the parts of a row
    // (half a text height) would round onto one another.
    const double reach = std::max(std::fabs(range->right), std::fabs(range->top));
    if (!std::isfinite(reach) || reach * kResolution > size.height / 2)
        return fail(u"選択範囲の座標が文字の大きさに比べて大きすぎるので、表を作図できません。");

    const std::array<std::u16string, 4> header = {std::u16string(kColumnCaptions[0]), std::u16string(kColumnCaptions[1]),
                                                  std::u16string(kColumnCaptions[2]), std::u16string(kColumnCaptions[3])};
    const std::array<std::u16string, 4> total = {std::u16string(kTotalCaption), u"", u"", text::IntText(tally.counted)};
    std::vector<std::array<std::u16string, 4>> groups;
    groups.reserve(tally.rows.size());
    for (const TallyRow& r : tally.rows) groups.push_back({r.diameter, r.length, r.type, text::IntText(r.count)});

    // A row is twice the text height; a cell keeps one text height free left and right. Every
    // block has the columns of the widest cells, so the blocks read as one table.
    const double u = size.height;
    const double row_height = 2 * u;
    std::array<double, 4> widths{};
    auto widen = [&](const std::array<std::u16string, 4>& row) {
        for (size_t c = 0; c < 4; ++c) widths[c] = std::max(widths[c], TextLength(row[c], size) + 2 * u);
    };
    widen(header);
    widen(total);
    for (const auto& row : groups) widen(row);
    const double block_width = widths[0] + widths[1] + widths[2] + widths[3];
    const size_t blocks = std::max<size_t>(1, (groups.size() + kGroupsPerBlock - 1) / kGroupsPerBlock);
    const size_t last_groups = groups.size() - kGroupsPerBlock * (blocks - 1);
    const size_t tallest = std::max(1 + std::min(groups.size(), kGroupsPerBlock), 1 + last_groups + 1);
    const double left = range->right + u;
    const double top = range->top - row_height;  // the blocks' top, under the title's row
    if (!std::isfinite(left + static_cast<double>(blocks) * (block_width + u)) ||
        !std::isfinite(top - row_height * static_cast<double>(tallest)))
        return fail(std::u16string(kTextTooLarge));

    TableOutput out;
    out.lines.push_back(type_line);
    auto put = [&](const std::u16string& s, double x, double row_bottom) {
        out.lines.push_back(u"ch " + Point(x, row_bottom + u / 2) + u" " + NumberText(TextLength(s, size)) + u" 0 \"" +
                            s);
    };
    auto put_in = [&](const std::u16string& s, double cell_left, double cell_right, double row_bottom, Align align) {
        if (s.empty()) return;
        double length = TextLength(s, size);
        put(s,
            align == Align::Left    ? cell_left + u
            : align == Align::Right ? cell_right - u - length
                                    : (cell_left + cell_right - length) / 2,
            row_bottom);
    };
    put(std::u16string(kTableTitle), left, top);
    for (size_t b = 0; b < blocks; ++b) {
        const size_t first = b * kGroupsPerBlock;
        const size_t count = std::min(kGroupsPerBlock, groups.size() - first);
        const bool closes = b + 1 == blocks;
        const size_t rows = 1 + count + (closes ? 1 : 0);
        std::array<double, 5> xs{};
        xs[0] = left + static_cast<double>(b) * (block_width + u);
        for (size_t c = 0; c < 4; ++c) xs[c + 1] = xs[c] + widths[c];
        auto row_top = [&](size_t r) { return top - row_height * static_cast<double>(r); };
        for (size_t r = 0; r <= rows; ++r)
            out.lines.push_back(u" " + Point(xs[0], row_top(r)) + u" " + Point(xs[4], row_top(r)));
        for (size_t c = 0; c <= 4; ++c) {
            // The total's caption spans the first three columns.
            double end = closes && (c == 1 || c == 2) ? row_top(rows - 1) : row_top(rows);
            out.lines.push_back(u" " + Point(xs[c], top) + u" " + Point(xs[c], end));
        }
        for (size_t c = 0; c < 4; ++c) put_in(header[c], xs[c], xs[c + 1], row_top(1), Align::Centre);
        for (size_t g = 0; g < count; ++g)
            for (size_t c = 0; c < 4; ++c)
                put_in(groups[first + g][c], xs[c], xs[c + 1], row_top(g + 2), kColumnAlign[c]);
        if (closes) {
            put_in(total[0], xs[0], xs[3], row_top(rows), Align::Centre);
            put_in(total[3], xs[3], xs[4], row_top(rows), Align::Right);
        }
    }
    out.lines.push_back(u"");
    if (const std::u16string* line = exchange::LineWithControl(out.lines)) return fail(exchange::ControlInHostLine(*line));
    return out;
}

}  // namespace brenvik::tally
