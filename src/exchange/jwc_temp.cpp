// Reading the host's interchange file: lines recognised by their first characters, in any order.
#include "exchange/jwc_temp.h"

#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::exchange {
namespace {

using text::Split;

bool StartsWith(std::u16string_view line, std::u16string_view key) {
    return line.substr(0, key.size()) == key;
}

// The number of a "cn" line: its third and fourth characters, when they form one.
std::optional<double> TextTypeNumber(std::u16string_view line) {
    std::u16string_view digits = text::TrimBlanks(line.substr(2, 2));
    size_t start = (!digits.empty() && (digits[0] == u'-' || digits[0] == u'+')) ? 1 : 0;
    if (start == digits.size()) return std::nullopt;
    for (size_t i = start; i < digits.size(); ++i)
        if (digits[i] < u'0' || digits[i] > u'9') return std::nullopt;
    return text::Val(digits);
}

void ReadTextType(const std::u16string& line, JwcTempData& data, JwcTempEffects& effects) {
    if (StartsWith(line, u"cn\"")) return;  // the font line
    std::optional<double> v = TextTypeNumber(line);
    if (!v) return;
    if (*v == 0) {
        FieldList parts = Split(line, u' ');
        // The free size goes into element 0 of the size lists; without them or without its
        // own width and spacing the line cannot be used.
        if (parts.size() < 4 || data.HcwParts.empty() || data.HcdParts.empty()) return;
        data.Cn0Parts = std::move(parts);
        data.FreeTextType = true;
        data.HcwParts[0] = data.Cn0Parts[1];
        data.HcdParts[0] = data.Cn0Parts[3];
        effects.free_size_seen = true;
    } else if (*v >= 1 && *v <= 10) {
        data.TextTypeNo = line.substr(2);
        data.FreeTextType = false;
    }
}

void ReadSelectedText(const std::u16string& line, JwcTempData& data, JwcTempEffects& effects) {
    FieldList parts = Split(line, u' ');
    if (parts.size() < 5) return;  // no direction to read: not a text line we can use
    data.ChParts = std::move(parts);
    if (data.ChParts.size() == 6) data.TextSelected = true;
    effects.horizontal = text::Val(data.ChParts[4]) == 0;
    if (data.ChCount < INT32_MAX) ++data.ChCount;
}

}  // namespace

JwcTempResult ParseJwcTemp(const std::function<std::optional<std::u16string>()>& next_line) {
    JwcTempResult result;
    JwcTempData& data = result.data;
    std::optional<std::u16string> first = next_line();
    if (!first || *first != u"hq") {
        result.error = JwcTempError::NotHq;
        return result;
    }
    while (std::optional<std::u16string> next = next_line()) {
        const std::u16string& line = *next;
        if (StartsWith(line, u"hs "))
            data.HsParts = Split(line, u' ');
        else if (StartsWith(line, u"hcw"))
            data.HcwParts = Split(line, u' ');
        else if (StartsWith(line, u"hcd"))
            data.HcdParts = Split(line, u' ');
        else if (StartsWith(line, u"hp1"))
            data.Hp1Parts = Split(line, u' ');
        else if (StartsWith(line, u"fil")) {
            data.FilSeen = true;
            data.DrawingPath = line.size() > 5 ? line.substr(5) : std::u16string();
        }

        if (StartsWith(line, u"lg")) {
            data.LgParts = Split(line, u' ');
            data.LgLine = line;
        } else if (StartsWith(line, u"ly")) {
            data.LyLine = line;
        } else if (StartsWith(line, u"cn")) {
            ReadTextType(line, data, result.effects);
        } else if (StartsWith(line, u"ch")) {
            ReadSelectedText(line, data, result.effects);
        }
    }
    return result;
}

JwcTempResult ReadJwcTempFile() {
    auto file = text::File::Open("jwc_temp.txt", "rb");
    if (!file) {
        JwcTempResult missing;
        missing.error = JwcTempError::Missing;
        return missing;
    }
    text::LineReader reader(std::move(*file));
    return ParseJwcTemp([&]() -> std::optional<std::u16string> {
        std::optional<std::string> line = reader.Next();
        if (!line) return std::nullopt;
        return text::FromCp932(*line);
    });
}

}  // namespace brenvik::exchange
