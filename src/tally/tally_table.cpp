// Laying out the tally table in drawing units and writing it in the host's line format.
#include "tally/tally_table.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "text/narrow.h"
#include "text/number.h"

namespace brenvik::tally {
namespace {

using exchange::MissingHostLine;
using text::NumberText;
using text::Val;

// The size of the host's current text type, in the drawing's units (paper size times scale).
struct TextSize {
    double width;    // a full-width character; a half-width one takes half
    double height;
    double spacing;  // between two characters
};

enum class Align { Left, Centre, Right };

constexpr std::array<Align, 4> kColumnAlign = {Align::Left, Align::Right, Align::Left, Align::Right};

// The length of a text as the host sets it: half-width characters (those of one byte in the
// code page) take half a character width.
double TextLength(std::u16string_view s, const TextSize& size) {
    if (s.empty()) return 0;
    double length = size.spacing * static_cast<double>(s.size() - 1);
    for (char16_t c : s) length += text::HasFullWidthForm(c) ? size.width / 2 : size.width;
    return length;
}

std::u16string Point(double x, double y) { return NumberText(x) + u" " + NumberText(y); }

}  // namespace

TableOutput BuildTallyTable(const TallySource& source, const Tally& tally) {
    const exchange::JwcTempData& host = source.host;
    auto fail = [](std::u16string message) {
        TableOutput failed;
        failed.error = std::move(message);
        return failed;
    };

    // The text type as the label writer writes it: the free-size line, or the numbered type.
    std::u16string type_line;
    size_t t = 0;
    double paper_height = 0;
    if (host.FreeTextType) {
        if (host.Cn0Parts.size() < 5) return fail(MissingHostLine(u"任意サイズ文字の行（cn0）"));
        const exchange::FieldList& c = host.Cn0Parts;
        type_line = c[0] + u" " + c[1] + u" " + c[2] + u" " + c[3] + u" " + c[4];
        paper_height = Val(c[2]);
    } else {
        // Without a text-type line the host's text type 3 stands, as in the label dialog.
        std::u16string_view number = host.TextTypeNo.empty() ? std::u16string_view(u"3") : host.TextTypeNo;
        for (size_t i = 1; i <= 10; ++i)
            if (number == text::IntText(static_cast<long long>(i))) t = i;
        if (t == 0) return fail(MissingHostLine(u"文字種の行（cn）"));
        type_line = u"cn" + std::u16string(number);
    }
    if (t >= host.HcwParts.size()) return fail(MissingHostLine(u"文字幅の行（hcw）"));
    if (t >= host.HcdParts.size()) return fail(MissingHostLine(u"文字間隔の行（hcd）"));
    if (host.LgParts.empty()) return fail(MissingHostLine(u"レイヤグループの行（lg）"));
    double g = Val(u"&h" + host.LgParts[0].substr(std::min<size_t>(2, host.LgParts[0].size())));
    if (!(g >= 0 && g <= 15 && g == std::floor(g)) || static_cast<size_t>(g) + 1 >= host.HsParts.size())
        return fail(MissingHostLine(u"縮尺の行（hs）"));
    double scale = Val(host.HsParts[static_cast<size_t>(g) + 1]);
    double paper_width = Val(host.HcwParts[t]);
    // A host that writes no heights has square characters, as its default text types are.
    if (!host.FreeTextType) paper_height = t < source.heights.size() ? Val(source.heights[t]) : paper_width;
    TextSize size{paper_width * scale, paper_height * scale, Val(host.HcdParts[t]) * scale};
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
