// What the host hands the tally: the drawing's scales and text sizes, the range the user
// selected, and every text in it.
#pragma once

#include <optional>
#include <string_view>

#include "exchange/jwc_temp.h"
#include "tally/tally.h"

namespace brenvik::tally {

using exchange::Range;

struct TallySource {
    exchange::JwcTempData host;        // scales, text sizes, layer group, text type, drawing path
    exchange::Selection selection;     // every selected text, horizontal ("ch") and vertical ("cv"), the heights, the range
    std::optional<Range> text_extent;  // the start points of the selected texts, without a range
};

struct SourceResult {
    exchange::JwcTempError error = exchange::JwcTempError::None;
    TallySource source;
};

// Reads the interchange file's bytes held in memory (tests, the fuzzers, the benchmarks).
SourceResult ReadTallySource(std::string_view bytes);

// The source with its texts counted as they were read (CountLabels' tally); the selection keeps none.
struct CountedSource {
    TallySource source;
    Tally tally;
};

struct CountResult {
    exchange::JwcTempError error = exchange::JwcTempError::None;
    CountedSource source;  // empty unless the file was read to its end
};

// Reads and counts in one pass the interchange file's bytes held in memory, or "jwc_temp.txt" of
// the working folder; `steps` is told how much of it has been read.
CountResult CountTallySource(std::string_view bytes);
CountResult CountTallySourceFile(const text::Steps& steps = {});

}  // namespace brenvik::tally
