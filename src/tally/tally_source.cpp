// The tally's view of the interchange reader's selection: the texts, and where they stand.
#include "tally/tally_source.h"

#include <utility>

namespace brenvik::tally {
namespace {

SourceResult FromSelection(exchange::HostSelectionResult read) {
    SourceResult result;
    result.error = read.error;
    if (result.error != exchange::JwcTempError::None) return result;
    TallySource& source = result.source;
    source.host = std::move(read.source.host);
    source.selection = std::move(read.source.selection);
    // The texts stay as the host wrote them: the count decodes them one at a time.
    source.text_extent = source.selection.Extent();
    return result;
}

}  // namespace

SourceResult ReadTallySource(std::string_view bytes) { return FromSelection(exchange::ReadHostSelection(bytes)); }

SourceResult ReadTallySourceFile(const text::Steps& steps) {
    return FromSelection(exchange::ReadHostSelectionFile(std::numeric_limits<double>::infinity(), steps));
}

}  // namespace brenvik::tally
