// What the host hands the sleeve list: the header and the range selection of texts.
#pragma once

#include "exchange/jwc_temp.h"

namespace brenvik::sleeve_list {

using ListSource = exchange::HostSelection;
using SourceResult = exchange::HostSelectionResult;

// Reads the interchange file's bytes held in memory (tests, the fuzzer, the benchmarks).
inline SourceResult ReadListSource(std::string_view bytes) { return exchange::ReadHostSelection(bytes); }

// Reads "jwc_temp.txt" of the working folder in one pass; `steps` is told how much of it has been read.
inline SourceResult ReadListSourceFile(const text::Steps& steps = {}) { return exchange::ReadHostSelectionFile(steps); }

}  // namespace brenvik::sleeve_list
