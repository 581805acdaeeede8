// What the host hands the sleeve list: the header and the range selection of texts.
#pragma once

#include <string_view>

#include "exchange/jwc_temp.h"

namespace brenvik::sleeve_list {

struct ListSource {
    exchange::JwcTempData host;     // scales, text sizes, layer group, text type, drawing path
    exchange::Selection selection;  // every selected text with its start point, the heights
};

struct SourceResult {
    exchange::JwcTempError error = exchange::JwcTempError::None;
    ListSource source;
};

// Reads the interchange file's bytes held in memory (tests, the fuzzer, the benchmarks).
SourceResult ReadListSource(std::string_view bytes);

// Reads "jwc_temp.txt" of the working folder in one pass.
SourceResult ReadListSourceFile();

// The host's current text height in the drawing's units, as the tally's table takes it; 0 when
// the host's lines do not give it.
double TextHeight(const ListSource& source);

}  // namespace brenvik::sleeve_list
