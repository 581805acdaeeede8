// The tally's view of the interchange reader's selection: the texts, and where they stand.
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

SourceResult FromSelection(exchange::HostSelectionResult read) {
    SourceResult result;
    result.error = read.error;
    if (result.error != exchange::JwcTempError::None) return result;
    TallySource& source = result.source;
    source.host = std::move(read.source.host);
    source.selection = std::move(read.source.selection);
    // The texts stay as the host wrote them: the count decodes them one at a time.
    for (const exchange::SelectedText& t : source.selection.texts)
        if (!std::isnan(t.x)) Widen(source.text_extent, t.x, t.y);
    return result;
}

}  // namespace

SourceResult ReadTallySource(std::string_view bytes) { return FromSelection(exchange::ReadHostSelection(bytes)); }

SourceResult ReadTallySourceFile() { return FromSelection(exchange::ReadHostSelectionFile()); }

}  // namespace brenvik::tally
