// The tally's view of the interchange reader's selection: the texts and where they stand, or the
// texts counted as they are read.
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

CountResult Counted(exchange::HostSelectionResult read, LabelCounter& counter) {
    CountResult result;
    SourceResult source = FromSelection(std::move(read));
    result.error = source.error;
    if (result.error != exchange::JwcTempError::None) return result;
    result.source = {std::move(source.source), counter.Finish()};
    result.source.source.selection.taker = nullptr;  // the counter is done
    return result;
}

}  // namespace

// The tally needs the texts alone, and their start points only without a range.
constexpr exchange::Selection::Keep kKeep = exchange::Selection::Keep::Texts;

SourceResult ReadTallySource(std::string_view bytes) {
    return FromSelection(exchange::ReadHostSelection(bytes, std::numeric_limits<double>::infinity(), kKeep));
}

CountResult CountTallySource(std::string_view bytes) {
    LabelCounter counter;
    return Counted(exchange::ReadHostSelection(bytes, std::numeric_limits<double>::infinity(), kKeep, &counter), counter);
}

CountResult CountTallySourceFile(const text::Steps& steps) {
    LabelCounter counter;
    return Counted(exchange::ReadHostSelectionFile(std::numeric_limits<double>::infinity(), steps, kKeep, &counter), counter);
}

}  // namespace brenvik::tally
