// The tally's view of the interchange reader's selection: the texts alone, and where they stand.
#include "tally/tally_source.h"

#include <algorithm>
#include <cmath>

namespace brenvik::tally {
namespace {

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

SourceResult FromSelection(exchange::JwcTempResult header, exchange::Selection selection) {
    SourceResult result;
    result.error = header.error;
    if (result.error != exchange::JwcTempError::None) return result;
    TallySource& source = result.source;
    source.host = std::move(header.data);
    source.heights = std::move(selection.heights);
    source.range = selection.range;
    source.texts.reserve(selection.texts.size());
    for (const exchange::SelectedText& t : selection.texts) {
        if (!std::isnan(t.x)) Widen(source.text_extent, t.x, t.y);
        source.texts.push_back(selection.Text(t));
    }
    return result;
}

}  // namespace

SourceResult ReadTallySource(std::string_view bytes) {
    text::LineReader lines(bytes);
    exchange::Selection selection;
    exchange::JwcTempResult header = exchange::ParseJwcTemp(lines, &selection);
    return FromSelection(std::move(header), std::move(selection));
}

SourceResult ReadTallySourceFile() {
    exchange::Selection selection;
    exchange::JwcTempResult header = exchange::ReadJwcTempFile(&selection);
    return FromSelection(std::move(header), std::move(selection));
}

}  // namespace brenvik::tally
