// Laying out the tally table in drawing units and writing it in the host's line format.
#include "tally/tally_table.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <variant>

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

using Cells = std::array<std::u16string, 4>;

// The table's texts: the header, a row per group, the total.
struct TableTexts {
    Cells header;
    std::vector<Cells> groups;
    Cells total;
};

TableTexts TextsOf(const Tally& tally) {
    TableTexts t;
    for (size_t c = 0; c < 4; ++c) t.header[c] = kColumnCaptions[c];
    t.groups.reserve(tally.rows.size());
    for (const TallyRow& r : tally.rows) t.groups.push_back({r.diameter, r.length, r.type, text::IntText(r.count)});
    t.total = {std::u16string(kTotalCaption), u"", u"", text::IntText(tally.counted)};
    return t;
}

// Where the table stands and how large its parts are, in drawing units.
struct TableLayout {
    std::u16string type_line;
    TextSize size;
    double left = 0;               // the title's and the first block's left
    double top = 0;                // the blocks' top, under the title's row
    std::array<double, 4> widths;  // the columns, alike in every block
    double block_width = 0;
    size_t blocks = 0;
};

// Why texts of this size cannot be drawn; nothing when they can.
std::optional<std::u16string> SizeFault(const TextSize& size) {
    if (!std::isfinite(size.height) || !std::isfinite(size.width) || !std::isfinite(size.spacing))
        return std::u16string(kTextTooLarge);
    if (size.height == 0) return u"文字の大きさが 0 なので、表を作図できません。";
    // A negative height turns the rows upwards, a negative width mirrors every text.
    if (size.height < 0) return u"文字の高さが負の値なので、表を作図できません。";
    if (size.width < 0) return u"文字の幅が負の値なので、表を作図できません。";
    if (size.width == 0) return u"文字の幅が 0 なので、表を作図できません。";
    if (size.height < kSmallestText || size.width < kSmallestText) return u"文字が小さすぎるので、表を作図できません。";
    return std::nullopt;
}

// The table's place and sizes for the host's text type and range; the message for the user when
// the table cannot be placed.
std::variant<TableLayout, std::u16string> LayOut(const TallySource& source, const TableTexts& texts) {
    exchange::TextType type = exchange::CurrentTextType(source.host, source.selection.heights);
    if (!type.error.empty()) return type.error;
    if (std::optional<std::u16string> fault = SizeFault(type.size)) return *fault;
    TableLayout t;
    t.type_line = std::move(type.line);
    t.size = type.size;

    std::optional<Range> range = source.selection.range ? source.selection.range : source.text_extent;
    if (!range) return MissingHostLine(u"選択範囲の行（hn）");
    // The host's numbers carry 15 significant digits: far from the origin, the parts of a row
    // (half a text height) would round onto one another.
    const double u = t.size.height;
    const double reach = std::max(std::fabs(range->right), std::fabs(range->top));
    if (!std::isfinite(reach) || reach * kResolution > u / 2)
        return u"選択範囲の座標が文字の大きさに比べて大きすぎるので、表を作図できません。";

    // A row is twice the text height; a cell keeps one text height free left and right. Every
    // block has the columns of the widest cells, so the blocks read as one table.
    t.widths = {};
    auto widen = [&](const Cells& row) {
        for (size_t c = 0; c < 4; ++c) t.widths[c] = std::max(t.widths[c], TextLength(row[c], t.size) + 2 * u);
    };
    widen(texts.header);
    widen(texts.total);
    for (const Cells& row : texts.groups) widen(row);
    t.block_width = t.widths[0] + t.widths[1] + t.widths[2] + t.widths[3];
    const size_t groups = texts.groups.size();
    t.blocks = std::max<size_t>(1, (groups + kGroupsPerBlock - 1) / kGroupsPerBlock);
    const size_t last_groups = groups - kGroupsPerBlock * (t.blocks - 1);
    const size_t tallest = std::max(1 + std::min(groups, kGroupsPerBlock), 1 + last_groups + 1);
    t.left = range->right + u;
    t.top = range->top - 2 * u;
    if (!std::isfinite(t.left + static_cast<double>(t.blocks) * (t.block_width + u)) ||
        !std::isfinite(t.top - 2 * u * static_cast<double>(tallest)))
        return std::u16string(kTextTooLarge);
    return t;
}

// The lines of temp.txt for the table as laid out.
std::vector<std::u16string> Draw(const TableLayout& t, const TableTexts& texts) {
    const TextSize& size = t.size;
    const double u = size.height;
    const double row_height = 2 * u;
    std::vector<std::u16string> lines;
    lines.push_back(t.type_line);
    auto put = [&](const std::u16string& s, double x, double row_bottom) {
        lines.push_back(u"ch " + Point(x, row_bottom + u / 2) + u" " + NumberText(TextLength(s, size)) + u" 0 \"" + s);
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
    put(std::u16string(kTableTitle), t.left, t.top);
    for (size_t b = 0; b < t.blocks; ++b) {
        const size_t first = b * kGroupsPerBlock;
        const size_t count = std::min(kGroupsPerBlock, texts.groups.size() - first);
        const bool closes = b + 1 == t.blocks;
        const size_t rows = 1 + count + (closes ? 1 : 0);
        std::array<double, 5> xs{};
        xs[0] = t.left + static_cast<double>(b) * (t.block_width + u);
        for (size_t c = 0; c < 4; ++c) xs[c + 1] = xs[c] + t.widths[c];
        auto row_top = [&](size_t r) { return t.top - row_height * static_cast<double>(r); };
        for (size_t r = 0; r <= rows; ++r)
            lines.push_back(u" " + Point(xs[0], row_top(r)) + u" " + Point(xs[4], row_top(r)));
        for (size_t c = 0; c <= 4; ++c) {
            // The total's caption spans the first three columns.
            double end = closes && (c == 1 || c == 2) ? row_top(rows - 1) : row_top(rows);
            lines.push_back(u" " + Point(xs[c], t.top) + u" " + Point(xs[c], end));
        }
        for (size_t c = 0; c < 4; ++c) put_in(texts.header[c], xs[c], xs[c + 1], row_top(1), Align::Centre);
        for (size_t g = 0; g < count; ++g)
            for (size_t c = 0; c < 4; ++c)
                put_in(texts.groups[first + g][c], xs[c], xs[c + 1], row_top(g + 2), kColumnAlign[c]);
        if (closes) {
            put_in(texts.total[0], xs[0], xs[3], row_top(rows), Align::Centre);
            put_in(texts.total[3], xs[3], xs[4], row_top(rows), Align::Right);
        }
    }
    lines.push_back(u"");
    return lines;
}

}  // namespace

TableOutput BuildTallyTable(const TallySource& source, const Tally& tally) {
    TableOutput out;
    const TableTexts texts = TextsOf(tally);
    std::variant<TableLayout, std::u16string> layout = LayOut(source, texts);
    if (auto* error = std::get_if<std::u16string>(&layout)) {
        out.error = std::move(*error);
        return out;
    }
    out.lines = Draw(std::get<TableLayout>(layout), texts);
    if (const std::u16string* line = exchange::LineWithControl(out.lines)) {
        out.error = exchange::ControlInHostLine(*line);
        out.lines.clear();
    }
    return out;
}

}  // namespace brenvik::tally
