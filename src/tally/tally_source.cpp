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
    // The texts stay as the host wrote them: the count decodes them one at a time. Their start
    // points stand for the range only where the host wrote none.
    if (!source.selection.range) source.text_extent = source.selection.Extent();
    return result;
}

}  // namespace

// The tally needs the texts alone, and their start points only without a range.
constexpr exchange::Selection::Keep kKeep = exchange::Selection::Keep::Texts;

SourceResult ReadTallySource(std::string_view bytes) {
    return FromSelection(exchange::ReadHostSelection(bytes, std::numeric_limits<double>::infinity(), kKeep));
}

SourceResult ReadTallySourceFile(const text::Steps& steps) {
    return FromSelection(exchange::ReadHostSelectionFile(std::numeric_limits<double>::infinity(), steps, kKeep));
}

}  // namespace brenvik::tally
