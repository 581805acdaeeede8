// Reading brenvik_int.dat whole or not at all, and replacing it without losing what it held.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace brenvik::settings {

// What start-up found in place of the settings file.
enum class SettingsFound {
    Missing,        // no file (or a folder, a pipe, a device): the standard dialog
    Recognised,     // the settings file, read whole
    Damaged,        // the settings file's mark, but not the rest of one: nothing of it is taken
    Unreadable,     // a file that could not be read (held by another program, no permission)
    NotRecognised,  // a file whose first line is not the settings file's mark
};

// What a line of the settings file holds, or should hold: named in the message about it.
enum class SettingsItem { DiameterCount, Diameter, DiameterValue, TypeCount, Type, TypeColour, Field, Direction };

// How a file with the settings file's mark falls short of one.
enum class Damage {
    Ends,      // it ends before the line that should hold the item
    TooLong,   // the line is longer than any line may be (a mebibyte)
    NoCount,   // the line is no count of 0 to 32,767
    NoNumber,  // the line, an entry's item data, is no number at all
};

struct SettingsDamage {
    Damage kind = Damage::Ends;
    SettingsItem item = SettingsItem::DiameterCount;
    size_t line = 0;  // the line's number, the mark's being 1
};

struct SettingsEntry {
    std::u16string text;
    std::optional<int32_t> data;  // nothing for a number that does not fit: the entry keeps its own
};

// The settings of a sound file, each line converted as the dialog takes it.
struct SavedSettings {
    std::vector<SettingsEntry> diameters;
    std::vector<SettingsEntry> pipe_types;     // narrowed, texts and item data
    std::array<std::u16string, 6> fields;      // Text2, Text3, Text4, Text5, Text6, Text9
    std::optional<bool> horizontal, vertical;  // nothing for a line that is no truth value
};

struct SettingsRead {
    SettingsFound found = SettingsFound::Missing;
    SavedSettings settings;  // Recognised only
    SettingsDamage damage;   // Damaged only
    // Damaged or NotRecognised: the name under which the file is kept before it is first
    // replaced, the first of brenvik_int.dat.bak, brenvik_int.dat.1.bak, … at which nothing
    // stands; empty when every one is taken.
    std::filesystem::path backup;
};

// The most numbered backups looked for, beyond brenvik_int.dat.bak.
inline constexpr int kMaxNumberedBackups = 999;

// Reads brenvik_int.dat in the working folder whole. The file is the user's to edit (the
// diameter list lives only there), so what a text editor plausibly saves is read as the file's
// lines: LF line ends (the line ends are taken from the first line), blanks after the first
// line's mark, and UTF-8 behind its byte-order mark. Another program's brief hold on the file is
// waited out.
SettingsRead ReadSettingsFile();

// What saving did.
enum class SettingsSaved {
    Written,
    Kept,    // not replaced, as start-up could not read it or has no free name to keep it under
    Failed,  // could not be written; the old file stands as it was
};

// Replaces brenvik_int.dat with these lines as a whole, unless start-up found it unreadable. A
// file that start-up found damaged or did not recognise is first kept under `backup`, which
// must still be free; when that fails, nothing is replaced.
SettingsSaved WriteSettingsFile(const std::vector<std::u16string>& lines, SettingsFound found,
                                const std::filesystem::path& backup);

}  // namespace brenvik::settings
