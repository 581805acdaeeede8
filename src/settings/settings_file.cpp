// The settings file opened, read line by line and replaced whole.
#include "settings/settings_file.h"

#include "settings/settings_format.h"
#include "text/codepage.h"

namespace brenvik::settings {

SettingsLines::SettingsLines() {
    if (std::optional<text::File> file = text::File::Open(kSettingsFileName)) reader_.emplace(std::move(*file));
}

bool SettingsLines::Next() {
    if (!reader_) return false;
    // A line too long for any settings file ends the reading like the end of the file.
    std::optional<std::string_view> line = reader_->Next();
    if (!line) {
        reader_.reset();  // the end stays the end; the file is closed here
        return false;
    }
    text::FromCp932(*line, line_);
    return true;
}

bool WriteSettingsFile(const std::vector<std::u16string>& lines) {
    return text::ReplaceFile(kSettingsFileName, text::EncodeLines(lines));
}

}  // namespace brenvik::settings
