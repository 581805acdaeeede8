// Building temp.txt: text-type line, the "ch" text line, placed at the picked point or the selected text.
#include "exchange/label_writer.h"

#include <cmath>

#include "exchange/output_lines.h"
#include "jww/colour_list.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::exchange {
namespace {

using text::NumberText;
using text::Val;

std::u16string CleanLabel(std::u16string_view preview) {
    return std::u16string(text::TrimBlanks(text::WithoutControls(preview)));
}

// The text type must be one of the host's types 0 to 10, written as the list writes them.
int TextTypeIndex(std::u16string_view t) {
    for (int i = 0; i <= 10; ++i)
        if (t == text::IntText(i)) return i;
    return -1;
}

// A whole, non-negative index into a field list, or -1.
int FieldIndex(double v, size_t size) {
    if (!(v >= 0) || v >= static_cast<double>(size) || v != std::floor(v)) return -1;
    return static_cast<int>(v);
}

}  // namespace

LabelOutput BuildLabelOutput(const JwcTempData& data, const LabelRequest& request) {
    LabelOutput out;
    auto fail = [&](std::u16string message) {
        LabelOutput failed;
        failed.error = std::move(message);
        return failed;
    };

    if (data.LgParts.empty()) return fail(MissingHostLine(u"レイヤグループの行（lg）"));
    double g = Val(u"&h" + data.LgParts[0].substr(std::min<size_t>(2, data.LgParts[0].size())));

    std::u16string type_line;
    int t = 0;
    std::vector<std::u16string> cn0 = data.Cn0Parts;
    if (data.FreeTextType) {
        if (cn0.size() < 5) return fail(MissingHostLine(u"任意サイズ文字の行（cn0）"));
        if (request.colour_entry >= 0) {
            cn0[4] = text::IntText(jww::ColourNumberOfEntry(request.colour_entry));
            out.colour_number = cn0[4];
        }
        type_line = cn0[0] + u" " + cn0[1] + u" " + cn0[2] + u" " + cn0[3] + u" " + cn0[4];
    } else {
        t = TextTypeIndex(request.text_type);
        if (t < 0) return fail(u"文字種は 0 から 10 の整数で指定してください。");
        type_line = u"cn" + request.text_type;
    }

    std::u16string label = CleanLabel(request.preview);
    double n = static_cast<double>(label.size());

    if (static_cast<size_t>(t) >= data.HcwParts.size()) return fail(MissingHostLine(u"文字幅の行（hcw）"));
    if (static_cast<size_t>(t) >= data.HcdParts.size()) return fail(MissingHostLine(u"文字間隔の行（hcd）"));
    int scale_index = FieldIndex(g + 1, data.HsParts.size());
    if (scale_index < 0) return fail(MissingHostLine(u"縮尺の行（hs）"));
    double W = Val(data.HcwParts[t]);
    double D = Val(data.HcdParts[t]);
    double S = Val(data.HsParts[scale_index]);

    std::u16string h = NumberText((n * W + (n - 1) * D) * S / 2);
    std::u16string a = NumberText(Val(h) * 1.1);
    std::u16string direction = request.horizontal ? a + u" 0" : u"0 " + a;

    double x = 0;
    double y = 0;
    if (data.TextSelected) {
        x = Val(data.ChParts[1]);
        y = Val(data.ChParts[2]);
    } else {
        // The host documents the point line with two blanks after its key: with three or
        // four fields the point is in the last two.
        const FieldList& p = data.Hp1Parts;
        if (p.size() < 3) return fail(MissingHostLine(u"指示点の行（hp1）"));
        size_t xi = p.size() >= 5 ? 3 : p.size() - 2;
        x = Val(p[xi]);
        y = Val(p[xi + 1]);
    }
    std::u16string ch_line = u"ch " + NumberText(x) + u" " + NumberText(y) + u" " + direction + u" \"" + label;

    if (data.TextSelected) {
        out.lines.push_back(u"hd");
        out.lines.push_back(data.LgLine);
        out.lines.push_back(data.LyLine);
    }
    out.lines.push_back(type_line);
    out.lines.push_back(ch_line);
    out.lines.push_back(u"");
    if (const std::u16string* line = LineWithControl(out.lines)) return fail(ControlInHostLine(*line));
    return out;
}

}  // namespace brenvik::exchange
