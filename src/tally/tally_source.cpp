// Reading jwc_temp.txt for the tally: the shared reader for the header, and every text besides.
#include "tally/tally_source.h"

#include <algorithm>

#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::tally {
namespace {

bool StartsWith(std::u16string_view line, std::u16string_view key) { return line.substr(0, key.size()) == key; }

void Widen(std::optional<Range>& extent, double x, double y) {
    if (!extent) {
        extent = Range{x, y, x, y};
        return;
    }
    extent->left = std::min(extent->left, x);
    extent->right = std::max(extent->right, x);
    extent->bottom = std::min(extent->bottom, y);
    extent->top = std::max(extent->top, y);
}

}  // namespace

std::optional<std::u16string_view> SelectedText(std::u16string_view line) {
    if (!StartsWith(line, u"ch ") && !StartsWith(line, u"cv ")) return std::nullopt;
    // The start point and the direction stand before the quote; numbers hold none.
    size_t quote = line.find(u'"');
    if (quote == std::u16string_view::npos) return std::nullopt;
    return line.substr(quote + 1);
}

bool ReadSelection(text::LineReader& lines, TallySource& source) {
    lines.Next();  // "hq", checked by the header's reader
    std::u16string line;
    std::vector<std::u16string> fields;
    while (std::optional<std::string_view> bytes = lines.Next()) {
        // The keys are ASCII: only the lines read here are converted.
        std::string_view key = bytes->substr(0, 3);
        if (key != "ch " && key != "cv " && key != "hch" && key != "hn ") continue;
        text::FromCp932(*bytes, line);
        if (std::optional<std::u16string_view> text = SelectedText(line)) {
            source.texts.emplace_back(*text);
            text::Split(std::u16string_view(line).substr(0, line.find(u'"')), u' ', fields);
            if (fields.size() >= 3) Widen(source.text_extent, text::Val(fields[1]), text::Val(fields[2]));
        } else if (key == "hch") {
            text::Split(line, u' ', source.heights);
        } else if (key == "hn ") {
            text::Split(line, u' ', fields);
            if (fields.size() >= 5) {
                double x1 = text::Val(fields[1]), y1 = text::Val(fields[2]);
                double x2 = text::Val(fields[3]), y2 = text::Val(fields[4]);
                source.range = Range{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
            }
        }
    }
    return lines.Stopped() == text::LineEnd::End;
}

namespace {

SourceResult FromHeader(exchange::JwcTempResult header) {
    SourceResult result;
    if (header.error == exchange::JwcTempError::CannotOpen) result.error = SourceError::CannotOpen;
    if (header.error == exchange::JwcTempError::NotFromHost) result.error = SourceError::NotFromHost;
    result.source.host = std::move(header.data);
    return result;
}

}  // namespace

SourceResult ReadTallySource(std::string_view bytes) {
    text::LineReader header_lines(bytes);
    SourceResult result = FromHeader(exchange::ParseJwcTemp(header_lines));
    if (result.error != SourceError::None) return result;
    text::LineReader lines(bytes);
    if (!ReadSelection(lines, result.source)) return {SourceError::NotFromHost, {}};
    return result;
}

SourceResult ReadTallySourceFile() {
    SourceResult result = FromHeader(exchange::ReadJwcTempFile());
    if (result.error != SourceError::None) return result;
    std::optional<text::File> file = text::File::Open("jwc_temp.txt");
    if (!file) return {SourceError::CannotOpen, {}};
    text::LineReader lines(std::move(*file));
    if (!ReadSelection(lines, result.source)) return {SourceError::NotFromHost, {}};
    return result;
}

}  // namespace brenvik::tally
