// The settings file opened, read line by line into the settings it holds, and replaced whole.
#include "settings/settings_file.h"

#include <cstdio>
#include <string_view>

#include "settings/settings_format.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/narrow.h"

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

// The settings file line by line, converted from its encoding, each line counted.
class SettingsLines {
public:
    // Opens the file and reads its first line: found_ tells what stands there.
    SettingsLines();
    SettingsFound Found() const { return found_; }
    // The next line after the mark; nothing once the file has ended, a line is too long or
    // the reading failed (Stopped() tells which).
    const std::u16string* Next();
    text::LineEnd Stopped() const { return stopped_; }
    // The number of the last line read, the mark's being 1.
    size_t LineNumber() const { return number_; }

private:
    void Take(std::string_view bytes);

    std::optional<text::LineReader> reader_;
    bool utf8_ = false;
    std::u16string line_;
    size_t number_ = 0;
    text::LineEnd stopped_ = text::LineEnd::End;
    SettingsFound found_ = SettingsFound::Missing;
};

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
    number_ = 1;
    Take(*first);
    found_ = WithoutTrailingBlanks(line_) == kSettingsMark ? SettingsFound::Recognised : SettingsFound::NotRecognised;
    if (found_ != SettingsFound::Recognised) reader_.reset();
}

void SettingsLines::Take(std::string_view bytes) {
    if (utf8_) line_ = text::FromUtf8(bytes);
    else text::FromCp932(bytes, line_);
}

const std::u16string* SettingsLines::Next() {
    if (!reader_) return nullptr;
    std::optional<std::string_view> line = reader_->Next();
    if (!line) {
        stopped_ = reader_->Stopped();
        reader_.reset();  // the end stays the end; the file is closed here
        return nullptr;
    }
    ++number_;
    Take(*line);
    return &line_;
}

// Reads the lines after the mark into the settings; the first fault found stops the reading.
class SettingsReader {
public:
    explicit SettingsReader(SettingsLines& in) : in_(in) {}

    // False when the file is damaged (Fault() tells where) or could not be read on (Failed()).
    bool Read(SavedSettings& out) {
        return ReadList(SettingsItem::DiameterCount, SettingsItem::Diameter, SettingsItem::DiameterValue, false,
                        out.diameters) &&
               ReadList(SettingsItem::TypeCount, SettingsItem::Type, SettingsItem::TypeColour, true, out.pipe_types) &&
               ReadTexts(out);
    }
    const SettingsDamage& Fault() const { return damage_; }
    bool Failed() const { return failed_; }

private:
    // The next line, which should hold `item`; nothing when the file ends or fails there.
    const std::u16string* Line(SettingsItem item) {
        const std::u16string* line = in_.Next();
        if (line) return line;
        if (in_.Stopped() == text::LineEnd::Failed) {
            failed_ = true;
        } else {
            Stop(in_.Stopped() == text::LineEnd::TooLong ? Damage::TooLong : Damage::Ends, item, in_.LineNumber() + 1);
        }
        return nullptr;
    }

    // Notes the damage of the line numbered `line`; false, for the reading stops there.
    bool Stop(Damage kind, SettingsItem item, size_t line) {
        damage_ = {kind, item, line};
        return false;
    }

    bool ReadList(SettingsItem count_item, SettingsItem text_item, SettingsItem data_item, bool narrow,
                  std::vector<SettingsEntry>& entries) {
        const std::u16string* line = Line(count_item);
        if (!line) return false;
        std::optional<int16_t> count = CountValue(*line);
        if (!count) return Stop(Damage::NoCount, count_item, in_.LineNumber());
        entries.reserve(static_cast<size_t>(*count));
        for (int16_t i = 0; i < *count; ++i) {
            if (!(line = Line(text_item))) return false;
            SettingsEntry& entry = entries.emplace_back();
            entry.text = narrow ? text::Narrow(*line) : *line;
            if (!(line = Line(data_item))) return false;
            // Pipe types are saved as the user typed them and loaded narrowed, their colours too.
            const std::u16string data = narrow ? text::Narrow(*line) : *line;
            if (!HoldsNumber(data)) return Stop(Damage::NoNumber, data_item, in_.LineNumber());
            entry.data = IntegerValue(data);
        }
        return true;
    }

    bool ReadTexts(SavedSettings& out) {
        for (std::u16string& field : out.fields) {
            const std::u16string* line = Line(SettingsItem::Field);
            if (!line) return false;
            field = *line;
        }
        for (std::optional<bool>* option : {&out.horizontal, &out.vertical}) {
            const std::u16string* line = Line(SettingsItem::Direction);
            if (!line) return false;
            *option = TruthValue(*line);
        }
        return true;
    }

    SettingsLines& in_;
    SettingsDamage damage_;
    bool failed_ = false;
};

// The first name at which nothing stands: brenvik_int.dat.bak, then brenvik_int.dat.1.bak, ….
std::filesystem::path FreeBackupName() {
    for (int n = 0; n <= kMaxNumberedBackups; ++n) {
        std::string name = kSettingsFileName;
        name += n == 0 ? ".bak" : "." + std::to_string(n) + ".bak";
        if (!text::NameTaken(name)) return name;
    }
    return {};
}

// The whole file as it stands, for its backup; nothing when it cannot be read whole.
std::optional<std::string> ReadWhole(text::File& file) {
    if (file.Size() > kMaxBackupBytes) return std::nullopt;
    std::string bytes(static_cast<size_t>(file.Size()), '\0');
    size_t n = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (n != bytes.size() || std::ferror(file.get())) return std::nullopt;
    return bytes;
}

// Keeps the settings file as it stands under the backup name, never over another file. True
// when it is kept, or when there is nothing to keep any more.
bool KeepBackup(const std::filesystem::path& backup) {
    text::OpenFailure failure;
    std::optional<text::File> file = text::File::Open(kSettingsFileName, &failure);
    if (!file) return failure != text::OpenFailure::Refused;
    std::optional<std::string> bytes = ReadWhole(*file);
    return bytes && text::WriteNewFile(backup, *bytes);
}

}  // namespace

SettingsRead ReadSettingsFile() {
    SettingsRead read;
    {
        SettingsLines in;
        read.found = in.Found();
        if (read.found == SettingsFound::Recognised) {
            SettingsReader reader(in);
            if (!reader.Read(read.settings)) {
                read.settings = {};
                read.found = reader.Failed() ? SettingsFound::Unreadable : SettingsFound::Damaged;
                read.damage = reader.Fault();
            }
        }
    }
    if (read.found == SettingsFound::Damaged || read.found == SettingsFound::NotRecognised) read.backup = FreeBackupName();
    return read;
}

SettingsSaved WriteSettingsFile(const std::vector<std::u16string>& lines, SettingsFound found,
                                const std::filesystem::path& backup) {
    if (found == SettingsFound::Unreadable) return SettingsSaved::Kept;
    if (found == SettingsFound::Damaged || found == SettingsFound::NotRecognised) {
        if (backup.empty()) return SettingsSaved::Kept;
        if (!KeepBackup(backup)) return SettingsSaved::Failed;
    }
    return text::ReplaceFile(kSettingsFileName, text::EncodeLines(lines)) ? SettingsSaved::Written : SettingsSaved::Failed;
}

}  // namespace brenvik::settings
