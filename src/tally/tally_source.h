// What the host hands the tally: the drawing's scales and text sizes, the range the user
// selected, and every text in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jwc_temp.h"
#include "text/file.h"

namespace brenvik::tally {

// The extent of the user's selection, from the host's "hn x1 y1 x2 y2" line.
struct Range {
    double left, bottom, right, top;
};

struct TallySource {
    exchange::JwcTempData host;        // scales, text sizes, layer group, text type, drawing path
    exchange::FieldList heights;       // the "hch" line: text heights of the text types 1 to 10
    std::optional<Range> range;        // nothing when the host wrote no "hn" line
    std::vector<std::u16string> texts;  // every selected text, horizontal ("ch") and vertical ("cv")
    std::optional<Range> text_extent;  // the start points of the selected texts
};

enum class SourceError {
    None,
    CannotOpen,   // missing or unreadable
    NotFromHost,  // the first line is not "hq", or a line is longer than any the host writes
};

struct SourceResult {
    SourceError error = SourceError::None;
    TallySource source;
};

// Takes the selected texts, the text heights and the range from the lines (code page 932, the
// first one "hq"); false when the lines could not be read to their end.
bool ReadSelection(text::LineReader& lines, TallySource& source);

// Reads the interchange file's bytes held in memory: the header through the label dialog's
// reader, then the selection.
SourceResult ReadTallySource(std::string_view bytes);

// Reads "jwc_temp.txt" of the working folder, in two passes of the same kind.
SourceResult ReadTallySourceFile();

// The text of a "ch" or "cv" line: what follows its double quote, or nothing for another line.
std::optional<std::u16string_view> SelectedText(std::u16string_view line);

}  // namespace brenvik::tally
