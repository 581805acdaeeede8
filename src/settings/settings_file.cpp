// The settings file opened, read line by line and replaced whole.
#include "settings/settings_file.h"

#include <cstdio>

#include "settings/settings_format.h"
#include "text/codepage.h"

namespace brenvik::settings {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
// Bytes looked at to tell the file's line ends and encoding: far more than its first line.
constexpr size_t kHeadBytes = 4096;
// The largest file kept as the backup: a settings file of a few thousand entries is far smaller.
constexpr uint64_t kMaxBackupBytes = 256u << 20;

// The mark as an editor may leave it: blanks or tabs behind it are no part of it.
std::u16string_view WithoutTrailingBlanks(std::u16string_view line) {
    while (!line.empty() && (line.back() == u' ' || line.back() == u'\t')) line.remove_suffix(1);
    return line;
}

// The whole file as it stands, for its backup; nothing when it cannot be read whole.
std::optional<std::string> ReadWhole(text::File& file) {
    if (file.Size() > kMaxBackupBytes) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.Size()), '\0');
    size_t n = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (n != bytes.size() || std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// Keeps the settings file as it stands under the backup name. True when it is kept, or when
// there is nothing to keep any more.
bool KeepBackup() {
    text::OpenFailure failure;
    std::optional<text::File> file = text::File::Open(kSettingsFileName, &failure);
    if (!file) return failure != text::OpenFailure::Refused;
    std::optional<std::string> bytes = ReadWhole(*file);
    return bytes && text::ReplaceFile(kSettingsBackupName, *bytes);
}

}  // namespace

SettingsLines::SettingsLines() {
    text::OpenFailure failure;
    std::optional<text::File> file = text::File::Open(kSettingsFileName, &failure);
    if (!file) {
        found_ = failure == text::OpenFailure::Refused ? SettingsFound::Unreadable : SettingsFound::Missing;
        return;
    }
    found_ = SettingsFound::Unreadable;
    std::string head(kHeadBytes, '\0');
    head.resize(std::fread(head.data(), 1, head.size(), file->get()));
    utf8_ = head.starts_with(kUtf8Mark);
    const size_t start = utf8_ ? kUtf8Mark.size() : 0;
    // Whichever comes first ends the first line, and so every line: CR (CR LF) or a lone LF.
    const auto ends = head.find('\n', start) < head.find('\r', start) ? text::LineReader::Ends::Lf
                                                                       : text::LineReader::Ends::Cr;
    if (std::ferror(file->get()) || std::fseek(file->get(), static_cast<long>(start), SEEK_SET) != 0) return;
    reader_.emplace(std::move(*file), text::kMaxLineBytes, ends);
    std::optional<std::string_view> first = reader_->Next();
    if (!first) {
        // An empty file is there, and no settings file: it is kept like any other.
        if (reader_->Stopped() != text::LineEnd::Failed) found_ = SettingsFound::NotRecognised;
        reader_.reset();
        return;
    }
    first_pending_ = true;
    Take(*first);
    if (WithoutTrailingBlanks(line_) == kSettingsMark) {
        line_ = kSettingsMark;
        found_ = SettingsFound::Recognised;
    } else {
        found_ = SettingsFound::NotRecognised;
    }
}

void SettingsLines::Take(std::string_view bytes) {
    if (utf8_) line_ = text::FromUtf8(bytes);
    else text::FromCp932(bytes, line_);
}

bool SettingsLines::Next() {
    if (first_pending_) {
        first_pending_ = false;
        return true;
    }
    if (!reader_) return false;
    // A line too long for any settings file ends the reading like the end of the file.
    std::optional<std::string_view> line = reader_->Next();
    if (!line) {
        if (reader_->Stopped() == text::LineEnd::Failed) found_ = SettingsFound::Unreadable;
        reader_.reset();  // the end stays the end; the file is closed here
        return false;
    }
    Take(*line);
    return true;
}

SettingsSaved WriteSettingsFile(const std::vector<std::u16string>& lines, SettingsFound found) {
    if (found == SettingsFound::Unreadable) return SettingsSaved::Kept;
    if (found == SettingsFound::NotRecognised && !KeepBackup()) return SettingsSaved::Failed;
    return text::ReplaceFile(kSettingsFileName, text::EncodeLines(lines)) ? SettingsSaved::Written : SettingsSaved::Failed;
}

}  // namespace brenvik::settings
