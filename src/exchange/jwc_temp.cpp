// Reading the host's interchange file: lines recognised by their first characters, in any order.
#include "exchange/jwc_temp.h"

#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::exchange {
namespace {

using text::Split;

bool StartsWith(std::u16string_view line, std::u16string_view key) { return line.substr(0, key.size()) == key; }

// The number of a "cn" line: its third and fourth characters, when they form one.
std::optional<double> TextTypeNumber(std::u16string_view line) {
    std::u16string_view digits = text::TrimBlanks(line.substr(2, 2));
    size_t start = (!digits.empty() && (digits[0] == u'-' || digits[0] == u'+')) ? 1 : 0;
    if (start == digits.size()) return std::nullopt;
    for (size_t i = start; i < digits.size(); ++i)
        if (digits[i] < u'0' || digits[i] > u'9') return std::nullopt;
    return text::Val(digits);
}

// Which steps of the reading a line takes part in, decided on its first bytes: a key's ASCII
// bytes at a line's start are its first characters in the code page too.
bool StartsWith(std::string_view bytes, std::string_view key) { return bytes.substr(0, key.size()) == key; }

bool IsRead(std::string_view b) {
    if (b.size() < 2) return false;
    switch (b[0]) {
        case 'h':
            return StartsWith(b, "hs ") || StartsWith(b, "hcw") || StartsWith(b, "hcd") || StartsWith(b, "hp1");
        case 'f':
            return StartsWith(b, "fil");
        case 'l':
            return b[1] == 'g' || b[1] == 'y';
        case 'c':
            return b[1] == 'h' || (b[1] == 'n' && !StartsWith(b, "cn\""));  // cn" is the font line
        default:
            return false;
    }
}

// The reading's working storage, reused from line to line.
struct Scratch {
    std::u16string line;
    FieldList fields;
};

void ReadTextType(std::u16string_view line, JwcTempData& data, JwcTempEffects& effects, Scratch& scratch) {
    std::optional<double> v = TextTypeNumber(line);
    if (!v) return;
    if (*v == 0) {
        Split(line, u' ', scratch.fields);
        // The free size goes into element 0 of the size lists; without them or without its
        // own width and spacing the line cannot be used.
        if (scratch.fields.size() < 4 || data.HcwParts.empty() || data.HcdParts.empty()) return;
        data.Cn0Parts.swap(scratch.fields);
        data.FreeTextType = true;
        data.HcwParts[0] = data.Cn0Parts[1];
        data.HcdParts[0] = data.Cn0Parts[3];
        effects.free_size_seen = true;
    } else if (*v >= 1 && *v <= 10) {
        data.TextTypeNo.assign(line.substr(2));
        data.FreeTextType = false;
    }
}

// A range selection of many texts makes these lines the most frequent of those read.
void ReadSelectedText(std::u16string_view line, JwcTempData& data, Scratch& scratch) {
    Split(line, u' ', scratch.fields);
    if (scratch.fields.size() < 5) return;  // no direction to read: not a text line we can use
    data.ChParts.swap(scratch.fields);
    if (data.ChParts.size() == 6) data.TextSelected = true;
    if (data.ChCount < INT32_MAX) ++data.ChCount;
}

void ReadLine(std::u16string_view line, JwcTempData& data, JwcTempEffects& effects, Scratch& scratch) {
    if (StartsWith(line, u"hs "))
        Split(line, u' ', data.HsParts);
    else if (StartsWith(line, u"hcw"))
        Split(line, u' ', data.HcwParts);
    else if (StartsWith(line, u"hcd"))
        Split(line, u' ', data.HcdParts);
    else if (StartsWith(line, u"hp1"))
        Split(line, u' ', data.Hp1Parts);
    else if (StartsWith(line, u"fil")) {
        data.FilSeen = true;
        data.DrawingPath.assign(line.size() > 5 ? line.substr(5) : std::u16string_view());
    }

    if (StartsWith(line, u"lg")) {
        Split(line, u' ', data.LgParts);
        data.LgLine.assign(line);
    } else if (StartsWith(line, u"ly")) {
        data.LyLine.assign(line);
    } else if (StartsWith(line, u"cn")) {
        ReadTextType(line, data, effects, scratch);
    } else if (StartsWith(line, u"ch")) {
        ReadSelectedText(line, data, scratch);
    }
}

}  // namespace

JwcTempResult ParseJwcTemp(text::LineReader& lines) {
    JwcTempResult result;
    JwcTempData& data = result.data;
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "hq") {
        result.error = lines.Stopped() == text::LineEnd::Failed ? JwcTempError::CannotOpen : JwcTempError::NotFromHost;
        return result;
    }
    Scratch scratch;
    while (std::optional<std::string_view> bytes = lines.Next()) {
        if (!IsRead(*bytes)) continue;
        text::FromCp932(*bytes, scratch.line);
        ReadLine(scratch.line, data, result.effects, scratch);
    }
    switch (lines.Stopped()) {
        case text::LineEnd::TooLong:
            return {JwcTempError::NotFromHost, {}, {}};
        case text::LineEnd::Failed:
            return {JwcTempError::CannotOpen, {}, {}};
        case text::LineEnd::Reading:
        case text::LineEnd::End:
            break;
    }
    // The direction is that of the last selected text.
    if (data.ChCount > 0) result.effects.horizontal = text::Val(data.ChParts[4]) == 0;
    return result;
}

JwcTempResult ReadJwcTempFile() {
    std::optional<text::File> file = text::File::Open("jwc_temp.txt");
    if (!file) return {JwcTempError::CannotOpen, {}, {}};
    text::LineReader reader(std::move(*file));
    return ParseJwcTemp(reader);
}

std::u16string MissingHostLine(std::u16string_view what) {
    return u"｢JWC_TEMP.TXT｣に" + std::u16string(what) + u"がないので、作図できません。";
}

}  // namespace brenvik::exchange
