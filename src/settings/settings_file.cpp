// The settings file opened, read line by line and replaced whole.
#include "settings/settings_file.h"

#include "settings/settings_format.h"
#include "text/codepage.h"

namespace brenvik::settings {

SettingsLines::SettingsLines() {
    if (std::optional<text::File> file = text::File::Open(kSettingsFileName, "rb")) reader_.emplace(std::move(*file));
}

bool SettingsLines::Next() {
    if (!reader_) return false;
    std::optional<std::string> line = reader_->Next();
    if (!line) {
        reader_.reset();  // the end stays the end; the file is closed here
        return false;
    }
    line_ = text::FromCp932(*line);
    return true;
}

bool WriteSettingsFile(const std::vector<std::u16string>& lines) {
    return text::ReplaceFile(kSettingsFileName, text::EncodeLines(lines));
}

}  // namespace brenvik::settings
