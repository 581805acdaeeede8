// Reading and writing brenvik_int.dat as lines, with the file's own rule for a short file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "text/file.h"

namespace brenvik::settings {

// The settings file line by line, converted from the code page. A read that fails keeps the
// last line that was read, so the steps after it take that line again (an empty one before
// the first).
class SettingsLines {
public:
    // Opens brenvik_int.dat in the working folder; a missing file reads as one that has ended.
    SettingsLines();
    // False when nothing was read: the file is missing or has ended.
    bool Next();
    const std::u16string& Line() const { return line_; }

private:
    std::optional<text::LineReader> reader_;
    std::u16string line_;
};

// Replaces brenvik_int.dat with these lines as a whole; false when it could not be written,
// and then the old file stands as it was.
bool WriteSettingsFile(const std::vector<std::u16string>& lines);

}  // namespace brenvik::settings
