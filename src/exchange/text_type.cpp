// The host's current text type, the type a selected text was drawn in, and the length of a text set in it.
#include "exchange/text_type.h"

#include <algorithm>
#include <cmath>

#include "text/narrow.h"
#include "text/number.h"

namespace brenvik::exchange {
namespace {

// Works out the temp.txt line that selects a text type and that type's size in drawing units,
// either from the host's current settings or from a selected text's own state, and measures a text
// set at such a size. Both lookups check field counts before indexing, then multiply paper sizes
// by the scale of a layer group. When a host line is missing, the result carries only the error,
// so look at that before using the line or size.
TextType Failed(std::u16string message) {
    TextType failed;
    failed.error = std::move(message);
    return failed;
}

}  // namespace

TextType CurrentTextType(const JwcTempData& host, const FieldList& heights) {
    using text::Val;
    TextType type;
    size_t t = 0;
    double paper_height = 0;
    if (host.FreeTextType) {
        if (host.Cn0Parts.size() < 5) return Failed(MissingHostLine(u"任意サイズ文字の行（cn0）"));
        const FieldList& c = host.Cn0Parts;
        type.line = c[0] + u" " + c[1] + u" " + c[2] + u" " + c[3] + u" " + c[4];
        paper_height = Val(c[2]);
    } else {
        // Without a text-type line the host's text type 3 stands, as in the label dialog.
        std::u16string_view number = host.TextTypeNo.empty() ? std::u16string_view(u"3") : host.TextTypeNo;
        // Compared as text, so only the exact spellings "1" to "10" match; "03" or "11" leaves t
        // at 0, which means an error in this branch.
        for (size_t i = 1; i <= 10; ++i)
            if (number == text::IntText(static_cast<long long>(i))) t = i;
        if (t == 0) return Failed(MissingHostLine(u"文字種の行（cn）"));
        type.line = u"cn" + std::u16string(number);
    }
    if (t >= host.HcwParts.size()) return Failed(MissingHostLine(u"文字幅の行（hcw）"));
    if (t >= host.HcdParts.size()) return Failed(MissingHostLine(u"文字間隔の行（hcd）"));
    if (host.LgParts.empty()) return Failed(MissingHostLine(u"レイヤグループの行（lg）"));
    // The group is a hex digit after two leading characters: "lgA" becomes "&hA", so g is 10 and
    // its scale stands in field 11. The min keeps substr from throwing on a shorter field.
    double g = Val(u"&h" + host.LgParts[0].substr(std::min<size_t>(2, host.LgParts[0].size())));
    // The negated range test also rejects NaN, and it must come before the cast, which is
    // undefined for a double outside size_t.
    if (!(g >= 0 && g <= 15 && g == std::floor(g)) || static_cast<size_t>(g) + 1 >= host.HsParts.size())
        return Failed(MissingHostLine(u"縮尺の行（hs）"));
    double scale = Val(host.HsParts[static_cast<size_t>(g) + 1]);
    double paper_width = Val(host.HcwParts[t]);
    if (!host.FreeTextType) paper_height = t < heights.size() ? Val(heights[t]) : paper_width;
    type.size = {paper_width * scale, paper_height * scale, Val(host.HcdParts[t]) * scale};
    return type;
}

TextType TextTypeOf(const JwcTempData& host, const Selection& selection, const TextState& state) {
    using text::Val;
    TextType type;
    // A type outside 0 to 10 counts as type 3; 0 means a free size, looked up in the selection
    // instead of the host's lines.
    const size_t t = state.type >= 0 && state.type <= 10 ? static_cast<size_t>(state.type) : 3;
    if (t == 0) {
        if (state.free_size >= selection.free_sizes.size() || selection.free_sizes[state.free_size].size() < 5)
            return Failed(MissingHostLine(u"任意サイズ文字の行（cn0）"));
        const FieldList& c = selection.free_sizes[state.free_size];
        type.line = c[0] + u" " + c[1] + u" " + c[2] + u" " + c[3] + u" " + c[4];
    } else {
        type.line = u"cn" + text::IntText(static_cast<long long>(t));
        if (t >= host.HcwParts.size()) return Failed(MissingHostLine(u"文字幅の行（hcw）"));
        if (t >= host.HcdParts.size()) return Failed(MissingHostLine(u"文字間隔の行（hcd）"));
    }
    if (state.layer_group < 0) return Failed(MissingHostLine(u"レイヤグループの行（lg）"));
    const auto g = static_cast<size_t>(state.layer_group);
    if (g + 1 >= host.HsParts.size()) return Failed(MissingHostLine(u"縮尺の行（hs）"));
    const double scale = Val(host.HsParts[g + 1]);
    if (t == 0) {
        const FieldList& c = selection.free_sizes[state.free_size];
        type.size = {Val(c[1]) * scale, Val(c[2]) * scale, Val(c[3]) * scale};
    } else {
        const double width = Val(host.HcwParts[t]);
        const double height = t < selection.heights.size() ? Val(selection.heights[t]) : width;
        type.size = {width * scale, height * scale, Val(host.HcdParts[t]) * scale};
    }
    return type;
}

double TextLength(std::u16string_view s, const TextSize& size) {
    // Without this, size() - 1 would wrap round to a huge unsigned number.
    if (s.empty()) return 0;
    double length = size.spacing * static_cast<double>(s.size() - 1);
    // With width 4 and spacing 1, two half-width characters and one full-width one give 2 + 2 + 2
    // + 4 = 10.
    for (char16_t c : s) length += text::HasFullWidthForm(c) ? size.width / 2 : size.width;
    return length;
}

}  // namespace brenvik::exchange
