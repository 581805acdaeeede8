// Reading the host's interchange file: lines recognised by their first characters, in any order.
#include "exchange/jwc_temp.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"

namespace brenvik::exchange {
namespace {

using text::Split;

// The number of a "cn" line: its third and fourth characters, when they form one.
std::optional<double> TextTypeNumber(std::u16string_view line) {
    std::u16string_view digits = text::TrimBlanks(line.substr(2, 2));
    size_t start = (!digits.empty() && (digits[0] == u'-' || digits[0] == u'+')) ? 1 : 0;
    if (start == digits.size()) return std::nullopt;
    for (size_t i = start; i < digits.size(); ++i)
        if (digits[i] < u'0' || digits[i] > u'9') return std::nullopt;
    return text::Val(digits);
}

// What a line is, decided once on its first bytes: a key's ASCII bytes at a line's start are its
// first characters in the code page too.
enum class Kind {
    Other, Scales, Widths, Spacings, Point, File, LayerGroup, Layer, TextType,
    Text,          // a line starting "ch": the last selected text, for the dialog
    SelectedText,  // "ch " and "cv ", taken into a selection
    Heights,       // "hch", for a selection
    Range,         // "hn ", for a selection
};

bool StartsWith(std::string_view bytes, std::string_view key) { return bytes.substr(0, key.size()) == key; }

Kind KindOf(std::string_view b) {
    if (b.size() < 2) return Kind::Other;
    switch (b[0]) {
        case 'h':
            if (StartsWith(b, "hs ")) return Kind::Scales;
            if (StartsWith(b, "hcw")) return Kind::Widths;
            if (StartsWith(b, "hcd")) return Kind::Spacings;
            if (StartsWith(b, "hp1")) return Kind::Point;
            if (StartsWith(b, "hch")) return Kind::Heights;
            if (StartsWith(b, "hn ")) return Kind::Range;
            return Kind::Other;
        case 'f':
            return StartsWith(b, "fil") ? Kind::File : Kind::Other;
        case 'l':
            return b[1] == 'g' ? Kind::LayerGroup : b[1] == 'y' ? Kind::Layer : Kind::Other;
        case 'c':
            if (b[1] == 'h') return StartsWith(b, "ch ") ? Kind::SelectedText : Kind::Text;
            if (b[1] == 'v') return StartsWith(b, "cv ") ? Kind::SelectedText : Kind::Other;
            return b[1] == 'n' && !StartsWith(b, "cn\"") ? Kind::TextType : Kind::Other;  // cn" is the font line
        default:
            return Kind::Other;
    }
}

// The reading's working storage, reused from line to line.
struct Scratch {
    std::u16string line;
    FieldList fields;
    std::string last_text;  // the bytes of the last selected text the dialog keeps
    std::u16string field;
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

// The number of blanks the line holds once converted. Counted on the bytes, unless a blank follows
// a byte above ASCII: a lead byte there would take the blank along as its second byte.
size_t Blanks(std::string_view bytes, Scratch& scratch) {
    size_t blanks = 0;
    for (size_t at = bytes.find(' '); at != std::string_view::npos; at = bytes.find(' ', at + 1)) {
        if (at > 0 && static_cast<unsigned char>(bytes[at - 1]) >= 0x80) {
            text::FromCp932(bytes, scratch.line);
            return static_cast<size_t>(std::count(scratch.line.begin(), scratch.line.end(), u' '));
        }
        ++blanks;
    }
    return blanks;
}

// A range selection of many texts makes these lines the most frequent of those read: the dialog
// keeps only the last one, so only its bytes are kept, and converted and split at the end.
void ReadSelectedText(std::string_view bytes, JwcTempData& data, Scratch& scratch) {
    size_t fields = Blanks(bytes, scratch) + 1;
    if (fields < 5) return;  // no direction to read: not a text line we can use
    scratch.last_text.assign(bytes);
    if (fields == 6) data.TextSelected = true;
    if (data.ChCount < INT32_MAX) ++data.ChCount;
}

// A number the host wrote in ASCII, read as text::Val reads it. The host's plain decimals are read
// straight from the bytes; anything else through Val.
double FieldValue(std::string_view field, Scratch& scratch) {
    std::string_view digits = field.substr(!field.empty() && field[0] == '-' ? 1 : 0);
    // Short enough that no value overflows or underflows; the shape Val reads the same way.
    bool plain = !digits.empty() && digits.size() <= 20 &&
                 std::all_of(digits.begin(), digits.end(), [](char c) { return (c >= '0' && c <= '9') || c == '.'; }) &&
                 std::count(digits.begin(), digits.end(), '.') <= 1 && digits != ".";
    if (plain) {
        double v = 0;
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        if (error == std::errc() && end == digits.data() + digits.size()) return digits.size() < field.size() ? -v : v;
    }
    scratch.field.assign(field.begin(), field.end());
    return text::Val(scratch.field);
}

// A selected text for a selection: what follows the first double quote, and the start point, the
// second and third fields before it.
void TakeSelectedText(std::string_view bytes, Selection& selection, Scratch& scratch) {
    size_t quote = bytes.find('"');
    if (quote == std::string_view::npos) return;  // no text: a double quote only comes from its byte
    std::string_view head = bytes.substr(0, quote);
    SelectedText& taken = selection.texts.emplace_back();
    if (std::all_of(head.begin(), head.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        // The host writes the point and direction in ASCII: the text starts right after the quote.
        text::FromCp932(bytes.substr(quote + 1), taken.text);
        size_t x = head.find(' ');
        size_t y = x == std::string_view::npos ? x : head.find(' ', x + 1);
        if (y == std::string_view::npos) {
            taken.x = taken.y = std::numeric_limits<double>::quiet_NaN();
            return;
        }
        size_t end = head.find(' ', y + 1);
        taken.x = FieldValue(head.substr(x + 1, y - x - 1), scratch);
        taken.y = FieldValue(head.substr(y + 1, end == std::string_view::npos ? end : end - y - 1), scratch);
        return;
    }
    // Other bytes before the quote: the text is found in the converted line.
    text::FromCp932(bytes, scratch.line);
    std::u16string_view line = scratch.line;
    size_t at = line.find(u'"');
    if (at == std::u16string_view::npos) {
        selection.texts.pop_back();
        return;
    }
    taken.text.assign(line.substr(at + 1));
    Split(line.substr(0, at), u' ', scratch.fields);
    bool placed = scratch.fields.size() >= 3;
    taken.x = placed ? text::Val(scratch.fields[1]) : std::numeric_limits<double>::quiet_NaN();
    taken.y = placed ? text::Val(scratch.fields[2]) : std::numeric_limits<double>::quiet_NaN();
}

void ReadRange(std::u16string_view line, Selection& selection, Scratch& scratch) {
    Split(line, u' ', scratch.fields);
    if (scratch.fields.size() < 5) return;
    const FieldList& f = scratch.fields;
    double x1 = text::Val(f[1]), y1 = text::Val(f[2]);
    double x2 = text::Val(f[3]), y2 = text::Val(f[4]);
    selection.range = Range{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

void ReadLine(Kind kind, std::string_view bytes, JwcTempData& data, JwcTempEffects& effects, Selection* selection,
              Scratch& scratch) {
    if (kind == Kind::Text || kind == Kind::SelectedText) {
        ReadSelectedText(bytes, data, scratch);
        if (kind == Kind::SelectedText && selection) TakeSelectedText(bytes, *selection, scratch);
        return;
    }
    if ((kind == Kind::Heights || kind == Kind::Range) && !selection) return;
    text::FromCp932(bytes, scratch.line);
    std::u16string_view line = scratch.line;
    switch (kind) {
        case Kind::Scales:
            Split(line, u' ', data.HsParts);
            break;
        case Kind::Widths:
            Split(line, u' ', data.HcwParts);
            break;
        case Kind::Spacings:
            Split(line, u' ', data.HcdParts);
            break;
        case Kind::Point:
            Split(line, u' ', data.Hp1Parts);
            break;
        case Kind::File:
            data.FilSeen = true;
            data.DrawingPath.assign(line.size() > 5 ? line.substr(5) : std::u16string_view());
            break;
        case Kind::LayerGroup:
            Split(line, u' ', data.LgParts);
            data.LgLine.assign(line);
            break;
        case Kind::Layer:
            data.LyLine.assign(line);
            break;
        case Kind::TextType:
            ReadTextType(line, data, effects, scratch);
            break;
        case Kind::Heights:
            Split(line, u' ', selection->heights);
            break;
        case Kind::Range:
            ReadRange(line, *selection, scratch);
            break;
        case Kind::Other:
        case Kind::Text:
        case Kind::SelectedText:
            break;
    }
}

}  // namespace

JwcTempResult ParseJwcTemp(text::LineReader& lines, Selection* selection) {
    JwcTempResult result;
    JwcTempData& data = result.data;
    if (selection) *selection = {};
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "hq") {
        result.error = lines.Stopped() == text::LineEnd::Failed ? JwcTempError::CannotOpen : JwcTempError::NotFromHost;
        return result;
    }
    Scratch scratch;
    while (std::optional<std::string_view> bytes = lines.Next()) {
        Kind kind = KindOf(*bytes);
        if (kind != Kind::Other) ReadLine(kind, *bytes, data, result.effects, selection, scratch);
    }
    switch (lines.Stopped()) {
        case text::LineEnd::TooLong:
            if (selection) *selection = {};
            return {JwcTempError::NotFromHost, {}, {}};
        case text::LineEnd::Failed:
            if (selection) *selection = {};
            return {JwcTempError::CannotOpen, {}, {}};
        case text::LineEnd::Reading:
        case text::LineEnd::End:
            break;
    }
    if (data.ChCount > 0) {
        text::FromCp932(scratch.last_text, scratch.line);
        Split(scratch.line, u' ', data.ChParts);
        // The direction is that of the last selected text.
        result.effects.horizontal = text::Val(data.ChParts[4]) == 0;
    }
    return result;
}

JwcTempResult ReadJwcTempFile(Selection* selection) {
    if (selection) *selection = {};
    std::optional<text::File> file = text::File::Open("jwc_temp.txt");
    if (!file) return {JwcTempError::CannotOpen, {}, {}};
    text::LineReader reader(std::move(*file));
    return ParseJwcTemp(reader, selection);
}

std::u16string MissingHostLine(std::u16string_view what) {
    return u"｢JWC_TEMP.TXT｣に" + std::u16string(what) + u"がないので、作図できません。";
}

}  // namespace brenvik::exchange
