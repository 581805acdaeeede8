// Reading and writing brenvik_int.dat as lines, with the file's own rule for a short file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "text/file.h"

namespace brenvik::settings {

inline constexpr const char* kSettingsBackupName = "brenvik_int.dat.bak";

// What start-up found in place of the settings file.
enum class SettingsFound {
    Missing,        // no file (or a folder, a pipe, a device): the standard dialog
    Recognised,     // the settings file, read
    Unreadable,     // a file that could not be read (held by another program, no permission)
    NotRecognised,  // a file whose first line is not the settings file's mark
};

// The settings file line by line, converted from the code page. A read that fails keeps the
// last line that was read, so the steps after it take that line again (an empty one before
// the first).
//
// The file is the user's to edit (the diameter list lives only there), so what a text editor
// plausibly saves is read as the file's lines: LF line ends (the line ends are taken from the
// first line), blanks after the first line's mark, and UTF-8 behind its byte-order mark.
class SettingsLines {
public:
    // Opens brenvik_int.dat in the working folder and reads its first line; a missing file reads
    // as one that has ended. Another program's brief hold on the file is waited out.
    SettingsLines();
    // What was found; a read that fails after the first line makes the file Unreadable.
    SettingsFound Found() const { return found_; }
    // False when nothing was read: the file is missing or has ended. The first line of a
    // recognised file reads as the mark itself.
    bool Next();
    const std::u16string& Line() const { return line_; }

private:
    // Makes the line's bytes the current line, in the file's encoding.
    void Take(std::string_view bytes);

    std::optional<text::LineReader> reader_;
    bool utf8_ = false;
    bool first_pending_ = false;
    std::u16string line_;
    SettingsFound found_ = SettingsFound::Missing;
};

// What saving did.
enum class SettingsSaved {
    Written,
    Kept,    // not replaced, as start-up could not read it: the user's settings stay
    Failed,  // could not be written; the old file stands as it was
};

// Replaces brenvik_int.dat with these lines as a whole, unless start-up found it unreadable. A
// file that start-up did not recognise is first kept as brenvik_int.dat.bak (replacing an older
// one), so that the user can recover it; when that fails, nothing is replaced.
SettingsSaved WriteSettingsFile(const std::vector<std::u16string>& lines, SettingsFound found);

}  // namespace brenvik::settings
