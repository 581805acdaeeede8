// Reading the host's interchange file: lines recognised by their first characters, in any order.
#include "exchange/jwc_temp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <unordered_map>

#include "exchange/text_type.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"
#include "text/words.h"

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
    Entities,      // "#": the header ends, state lines and entities follow in order
    LineType,      // "lt", for a selection
    DrawnLine,     // " x1 y1 x2 y2", for a selection
    Circle,        // "ci ", for a selection
};

bool StartsWith(std::string_view bytes, std::string_view key) { return bytes.substr(0, key.size()) == key; }

Kind KindOf(std::string_view b) {
    if (b.size() < 2) return b == "#" ? Kind::Entities : Kind::Other;
    switch (b[0]) {
        case ' ':
            return Kind::DrawnLine;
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
            return b[1] == 'g' ? Kind::LayerGroup : b[1] == 'y' ? Kind::Layer : b[1] == 't' ? Kind::LineType : Kind::Other;
        case 'c':
            // The lines of a range selection: looked at on their bytes alone.
            if (b[1] == 'h') return b.size() > 2 && b[2] == ' ' ? Kind::SelectedText : Kind::Text;
            if (b[1] == 'v') return b.size() > 2 && b[2] == ' ' ? Kind::SelectedText : Kind::Other;
            if (b[1] == 'i') return b.size() > 2 && b[2] == ' ' ? Kind::Circle : Kind::Other;
            return b[1] == 'n' && !StartsWith(b, "cn\"") ? Kind::TextType : Kind::Other;  // cn" is the font line
        default:
            return Kind::Other;
    }
}

// Whether a line is one of the header's or a text line: all the dialog reads, and all a selection
// that keeps the texts alone reads. A range selection's line entities and circles, most of its
// lines, cost no more than a look at their first bytes. The "#" that ends the header is read too:
// the state lines after it are the texts', not the host's current ones.
bool HeaderOrText(std::string_view b) {
    if (b.empty()) return false;
    const char c = b[0];
    return c == 'h' || c == 'f' || c == 'l' || c == '#' || (c == 'c' && (b.size() < 2 || b[1] != 'i'));
}

// A "ch " or "cv " line, taken into a selection.
bool SelectedTextLine(std::string_view b) { return b.size() >= 3 && b[0] == 'c' && (b[1] == 'h' || b[1] == 'v') && b[2] == ' '; }

// The reading's working storage, reused from line to line.
struct Scratch {
    std::u16string line;
    FieldList fields;
    // The bytes of the last selected text line the dialog keeps, its first last_size ones: copied
    // on every text line, so only ever grown.
    std::string last_text;
    size_t last_size = 0;
    std::u16string field;
    bool text_too_long = false;  // a selected text longer than its entry holds: no host's file

    // The states of a selection. Before "#" the state lines set the header's, states[0]; after it
    // they set the running state, which the next text takes.
    bool entities = false;
    // A selection's "#" was read: the state lines after it describe the entities, not the host's
    // current state, which the header alone gives.
    bool past_header = false;
    TextState running;
    uint32_t running_id = 0;  // kUnnamed once a state line changed the running state
    std::unordered_map<uint64_t, uint32_t> state_ids;
    std::unordered_map<std::u16string, uint32_t> free_size_ids;
    int header_line_type = 1;
    int running_line_type = 1;
    size_t lines_before_entities = 0;  // lines read before "#" take the header's line type
};

constexpr uint32_t kUnnamed = std::numeric_limits<uint32_t>::max();

// An empty selection read as `settings` is: what it keeps, and its longest line.
Selection Fresh(const Selection& settings) {
    Selection selection;
    selection.keep = settings.keep;
    selection.longest_line = settings.longest_line;
    selection.taker = settings.taker;
    return selection;
}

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

// A one-digit hexadecimal number after a two-letter key ("lg0" … "lgf"), read as the label
// writer reads the layer group: its first field from the third character on.
std::optional<int> LayerDigit(std::u16string_view line, Scratch& scratch) {
    std::u16string_view first = line.substr(0, std::min(line.find(u' '), line.size()));
    scratch.field.assign(u"&h");
    scratch.field.append(first.substr(std::min<size_t>(2, first.size())));
    const double v = text::Val(scratch.field);
    if (!(v >= 0 && v <= 15 && v == std::floor(v))) return std::nullopt;
    return static_cast<int>(v);
}

uint32_t FreeSizeId(std::u16string_view line, Selection& selection, Scratch& scratch) {
    auto [at, added] = scratch.free_size_ids.try_emplace(std::u16string(line), static_cast<uint32_t>(selection.free_sizes.size()));
    if (added) selection.free_sizes.push_back(scratch.fields);
    return at->second;
}

// A state line of a selection: the header's state before "#", the running one after it.
void ReadState(Kind kind, std::u16string_view line, Selection& selection, Scratch& scratch) {
    TextState& state = scratch.entities ? scratch.running : selection.states[0];
    const TextState before = state;
    switch (kind) {
        case Kind::TextType: {
            std::optional<double> v = TextTypeNumber(line);
            if (!v) return;
            if (*v == 0) {
                Split(line, u' ', scratch.fields);
                if (scratch.fields.size() < 4) return;  // no size to take
                state.type = 0;
                state.free_size = FreeSizeId(line, selection, scratch);
            } else if (*v >= 1 && *v <= 10) {
                state.type = static_cast<int8_t>(*v);
                state.free_size = 0;
            }
            break;
        }
        case Kind::LayerGroup:
        case Kind::Layer:
            if (std::optional<int> digit = LayerDigit(line, scratch))
                (kind == Kind::LayerGroup ? state.layer_group : state.layer) = static_cast<int8_t>(*digit);
            break;
        case Kind::LineType: {
            const double v = text::Val(line.substr(2));
            if (v >= 1 && v <= 1000 && v == std::floor(v))
                (scratch.entities ? scratch.running_line_type : scratch.header_line_type) = static_cast<int>(v);
            return;
        }
        default:
            return;
    }
    if (scratch.entities && !(state == before)) scratch.running_id = kUnnamed;
}

// What tells states apart while the selection is read: its height comes at the end.
uint64_t StateKey(const TextState& s) {
    return uint64_t{static_cast<uint8_t>(s.type)} | uint64_t{static_cast<uint8_t>(s.layer_group + 1)} << 8 |
           uint64_t{static_cast<uint8_t>(s.layer + 1)} << 16 | uint64_t{s.free_size} << 32;
}

// The state the next text takes, named once for all the texts that share it.
void TakeState(Selection& selection, Scratch& scratch) {
    if (!scratch.entities) return;  // the header's, states[0]: no run needed
    if (scratch.running_id == kUnnamed) {
        auto [at, added] = scratch.state_ids.try_emplace(StateKey(scratch.running), static_cast<uint32_t>(selection.states.size()));
        if (added) selection.states.push_back(scratch.running);
        scratch.running_id = at->second;
    }
    const uint32_t last = selection.runs.empty() ? 0 : selection.runs.back().state;
    if (last == scratch.running_id) return;
    // A run waiting for a text that never came (a line without a quote) is the next text's.
    if (!selection.runs.empty() && selection.runs.back().first == selection.texts.size())
        selection.runs.back().state = scratch.running_id;
    else
        selection.runs.push_back({selection.texts.size(), scratch.running_id});
}

void StartEntities(Selection& selection, Scratch& scratch) {
    if (scratch.entities) return;
    scratch.entities = true;
    scratch.running = selection.states[0];
    scratch.state_ids.emplace(StateKey(scratch.running), 0);
    scratch.running_id = 0;
    scratch.running_line_type = scratch.header_line_type;
    scratch.lines_before_entities = selection.lines.size();
}

// A text line looked at once, on its bytes: the host writes its key, start point and direction in
// ASCII before the text's double quote.
struct TextLine {
    size_t quote = std::string_view::npos;  // the first double quote
    size_t blanks = 0;                      // every blank of the line
    size_t head_blanks[5] = {};             // where the first five blanks before the quote stand
    size_t head_blank_count = 0;
    bool plain_head = true;   // every byte before the quote is ASCII
    bool exact = true;        // no blank follows a byte above ASCII, which could be a lead byte
                              // that takes it along as its second byte
};

TextLine LookAt(std::string_view bytes) {
    TextLine t;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const size_t n = bytes.size();
    unsigned char high = 0;  // every byte or-ed: its top bit tells whether one was above ASCII
    size_t blanks = 0;
    size_t i = 0;
    for (; i < n && b[i] != '"'; ++i) {
        high |= b[i];
        if (b[i] != ' ') continue;
        if (i > 0 && b[i - 1] >= 0x80) t.exact = false;
        if (blanks < 5) t.head_blanks[blanks] = i;
        ++blanks;
    }
    t.plain_head = high < 0x80;
    t.head_blank_count = t.blanks = blanks;
    if (i == n) return t;
    t.quote = i;
    // The text rarely holds blanks: found at memory speed.
    for (size_t at = bytes.find(' ', i + 1); at != std::string_view::npos; at = bytes.find(' ', at + 1)) {
        if (b[at - 1] >= 0x80) t.exact = false;
        ++t.blanks;
    }
    return t;
}

// A number the host wrote in ASCII, read as text::Val reads it: a plain decimal straight from the
// bytes, anything else through Val.
double FieldValue(std::string_view field, Scratch& scratch) {
    const char* const end = field.data() + field.size();
    double v = 0;
    const char* read = text::ReadPlainDecimal(field.data(), end, v);
    if (read != nullptr && read == end) return v;
    scratch.field.assign(field.begin(), field.end());
    return text::Val(scratch.field);
}

// A text line of the shape the host writes: "ch " or "cv ", four plain decimals each followed by a
// blank, then only ASCII up to the quote. Read in one pass; false for any other line, which the
// general reading takes.
struct HostTextLine {
    double x = 0, y = 0, dx = 0, dy = 0;
    size_t quote = 0;
};

bool ReadHostShape(std::string_view bytes, HostTextLine& line) {
    const char* const begin = bytes.data();
    const char* const end = begin + bytes.size();
    const char* p = begin + 3;
    auto field = [&](double& v) {
        p = text::ReadPlainDecimal(p, end, v);
        if (p == nullptr || p == end || *p != ' ') return false;
        ++p;
        return true;
    };
    if (!field(line.x) || !field(line.y) || !field(line.dx) || !field(line.dy)) return false;
    // The rest up to the quote (nothing, as the host writes it), a word at a time.
    for (;; p += 8) {
        if (p >= end) return false;
        const uint64_t word = text::LoadWord(p, end);
        const int quote = text::FirstMarked(text::BytesEqual(word, '"'));
        const int valid = std::min<int>(quote, static_cast<int>(end - p));
        if (text::Before(word & text::kTopBits, valid) != 0) return false;
        if (quote < 8 && quote == valid) {
            p += quote;
            break;
        }
    }
    line.quote = static_cast<size_t>(p - begin);
    return true;
}

// The blanks of a line, a word at a time; `exact` false when one follows a byte above ASCII, which
// could be a lead byte that takes it along as its second byte.
size_t CountBlanks(std::string_view bytes, bool& exact) {
    const char* p = bytes.data();
    const char* const end = p + bytes.size();
    size_t blanks = 0;
    uint64_t after_high = 0;  // the top bit of the byte before the word, where it was above ASCII
    uint64_t blank_after_high = 0;
    for (; p < end; p += 8) {
        const uint64_t word = text::LoadWord(p, end);  // zero bytes past the end: neither blank nor high
        const uint64_t high = word & text::kTopBits;
        const uint64_t blank = text::BytesEqual(word, ' ');
        blank_after_high |= ((high << 8) | after_high) & blank;
        after_high = high >> 56;
        blanks += static_cast<size_t>(text::MarkedBytes(blank));
    }
    exact = blank_after_high == 0;
    return blanks;
}

// The dialog keeps the last text line it can use (five fields or more): only its bytes, converted
// and split at the end.
void CountSelectedText(std::string_view bytes, size_t fields, JwcTempData& data, Scratch& scratch) {
    if (fields < 5) return;  // no direction to read
    if (bytes.size() > scratch.last_text.size()) scratch.last_text.resize(std::max(bytes.size(), 2 * scratch.last_text.size()));
    std::memcpy(scratch.last_text.data(), bytes.data(), bytes.size());
    scratch.last_size = bytes.size();
    if (fields == 6) data.TextSelected = true;
    if (data.ChCount < INT32_MAX) ++data.ChCount;
}

// A text line of a selection that keeps the texts alone, once a range is known: its key, the head
// (not read) and the quote, the text after it taken as the host wrote it. False for any other line,
// which the general reading takes.
bool TakeText(std::string_view bytes, Selection& selection) {
    if (!selection.range) return false;
    const char* const begin = bytes.data();
    const auto* quote = static_cast<const char*>(std::memchr(begin + 3, '"', bytes.size() - 3));
    // A quote's byte is the quote unless a lead byte right before it takes it along; after a byte
    // below 0x80 it is, and the text after it decodes alone as it does in the line.
    if (quote == nullptr || static_cast<unsigned char>(quote[-1]) >= 0x80) return false;
    const auto after = static_cast<size_t>(quote - begin) + 1;
    selection.AddEncodedText(bytes.substr(after), bytes[1] == 'v');
    return true;
}

// Whether a text line fits the entries a selection keeps; a longer one is no host's.
bool Fits(std::string_view bytes, const Selection& selection) {
    return bytes.size() <= TextRef::kMaxSize && selection.bytes.size() + bytes.size() <= TextRef::kMaxBegin &&
           selection.characters.size() + bytes.size() <= TextRef::kMaxBegin;
}

// A range selection of many texts makes these lines the most frequent of those read. A selection
// takes every "ch " and "cv " text with its start point and direction, the second to fifth fields
// before the quote, in the state in force.
void ReadSelectedText(std::string_view bytes, Selection& selection, Scratch& scratch) {
    constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();
    if (!Fits(bytes, selection)) {
        scratch.text_too_long = true;
        return;
    }
    const bool boxes = selection.keep == Selection::Keep::Boxes;
    if (boxes) TakeState(selection, scratch);
    const bool vertical = bytes[1] == 'v';
    HostTextLine host;
    if (boxes && ReadHostShape(bytes, host)) {
        selection.AddEncoded({host.x, host.y, host.dx, host.dy, vertical}, bytes.substr(host.quote + 1));
        return;
    }
    const TextLine t = LookAt(bytes);
    // No text without a quote: a double quote only comes from its byte.
    if (t.quote == std::string_view::npos) return;
    // The start point where the selection keeps it, the direction where it keeps the boxes.
    const bool start = boxes || !selection.range;
    if (t.plain_head) {
        // The text starts right after the quote; a field ends at the next blank or at the quote.
        std::string_view text = bytes.substr(t.quote + 1);
        auto field = [&](size_t n) {
            const size_t from = t.head_blanks[n - 1] + 1;
            const size_t to = t.head_blank_count > n ? t.head_blanks[n] : t.quote;
            return FieldValue(bytes.substr(from, to - from), scratch);
        };
        TextPlace at{kNowhere, kNowhere, 0, 0, vertical};
        if (t.head_blank_count >= 2 && start) at.x = field(1), at.y = field(2);
        if (t.head_blank_count >= 4 && boxes) at.dx = field(3), at.dy = field(4);
        selection.AddEncoded(at, text);
        return;
    }
    // Other bytes before the quote: the text is found in the converted line.
    text::FromCp932(bytes, scratch.line);
    std::u16string_view line = scratch.line;
    size_t quote = line.find(u'"');
    if (quote == std::u16string_view::npos) return;
    Split(line.substr(0, quote), u' ', scratch.fields);
    const FieldList& f = scratch.fields;
    TextPlace at{kNowhere, kNowhere, 0, 0, vertical};
    if (f.size() >= 3 && start) at.x = text::Val(f[1]), at.y = text::Val(f[2]);
    if (f.size() >= 5 && boxes) at.dx = text::Val(f[3]), at.dy = text::Val(f[4]);
    selection.Add(at, line.substr(quote + 1));
}

// The dialog's record of the text lines: how many it can use, and the last of them. Only the
// fields are counted: what they hold is read from the last line alone, at the end.
void CountDialogText(std::string_view bytes, JwcTempData& data, Scratch& scratch) {
    bool exact = true;
    size_t fields = CountBlanks(bytes, exact) + 1;
    if (!exact) {
        text::FromCp932(bytes, scratch.line);
        fields = static_cast<size_t>(std::count(scratch.line.begin(), scratch.line.end(), u' ')) + 1;
    }
    CountSelectedText(bytes, fields, data, scratch);
}

void ReadTextLine(Kind kind, std::string_view bytes, JwcTempData& data, Selection* selection, Scratch& scratch) {
    if (!selection)
        CountDialogText(bytes, data, scratch);
    else if (kind == Kind::SelectedText)
        ReadSelectedText(bytes, *selection, scratch);
}

// A line entity " x1 y1 x2 y2", in the line type in force.
void ReadDrawnLine(std::string_view bytes, Selection& selection, Scratch& scratch) {
    DrawnLine drawn;
    drawn.line_type = scratch.entities ? scratch.running_line_type : scratch.header_line_type;
    const char* const end = bytes.data() + bytes.size();
    const char* p = bytes.data() + 1;
    bool plain = true;
    for (double* v : {&drawn.x1, &drawn.y1, &drawn.x2, &drawn.y2}) {
        p = text::ReadPlainDecimal(p, end, *v);
        if (p == nullptr || (p != end && *p != ' ') || (p == end && v != &drawn.y2)) {
            plain = false;
            break;
        }
        if (p != end) ++p;
    }
    if (!plain) {
        text::FromCp932(bytes, scratch.line);
        Split(scratch.line, u' ', scratch.fields);
        const FieldList& f = scratch.fields;
        if (f.size() < 5) return;
        drawn = {text::Val(f[1]), text::Val(f[2]), text::Val(f[3]), text::Val(f[4]), drawn.line_type};
    }
    if (!std::isfinite(drawn.x1) || !std::isfinite(drawn.y1) || !std::isfinite(drawn.x2) || !std::isfinite(drawn.y2)) return;
    const double dx = drawn.x2 - drawn.x1, dy = drawn.y2 - drawn.y1;
    if (!ChainLineType(drawn.line_type) && !(dx * dx + dy * dy <= selection.longest_line * selection.longest_line)) return;
    selection.lines.push_back(drawn);
}

// A circle "ci x y r", or an arc "ci x y r start end flattening tilt" that is a whole turn of
// flattening 1; arcs and ellipses are left out.
void ReadCircle(std::u16string_view line, Selection& selection, Scratch& scratch) {
    Split(line, u' ', scratch.fields);
    const FieldList& f = scratch.fields;
    if (f.size() != 4 && f.size() < 8) return;
    const DrawnCircle c{text::Val(f[1]), text::Val(f[2]), text::Val(f[3])};
    if (!std::isfinite(c.x) || !std::isfinite(c.y) || !(c.r > 0) || !std::isfinite(c.r)) return;
    if (f.size() >= 8) {
        const double turn = std::abs(text::Val(f[5]) - text::Val(f[4]));
        if (text::Val(f[6]) != 1 || !(turn >= 360 - 1e-9)) return;
    }
    selection.circles.push_back(c);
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
        ReadTextLine(kind, bytes, data, selection, scratch);
        return;
    }
    // A selection that keeps the texts alone takes no states, lines or circles.
    Selection* const boxes = selection && selection->keep == Selection::Keep::Boxes ? selection : nullptr;
    switch (kind) {
        case Kind::Heights:
        case Kind::Range:
            if (!selection) return;
            break;
        case Kind::Circle:
        case Kind::LineType:
            if (!boxes) return;
            break;
        case Kind::Entities:
            if (selection) scratch.past_header = true;
            if (boxes) StartEntities(*boxes, scratch);
            return;
        case Kind::DrawnLine:
            if (boxes) ReadDrawnLine(bytes, *boxes, scratch);
            return;
        default:
            break;
    }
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
            if (scratch.past_header) break;
            Split(line, u' ', data.LgParts);
            data.LgLine.assign(line);
            break;
        case Kind::Layer:
            if (!scratch.past_header) data.LyLine.assign(line);
            break;
        case Kind::TextType:
            if (!scratch.past_header) ReadTextType(line, data, effects, scratch);
            break;
        case Kind::Heights:
            Split(line, u' ', selection->heights);
            break;
        case Kind::Range:
            ReadRange(line, *selection, scratch);
            break;
        case Kind::Circle:
            ReadCircle(line, *selection, scratch);
            break;
        case Kind::LineType:
        case Kind::Other:
        case Kind::Text:
        case Kind::SelectedText:
        case Kind::Entities:
        case Kind::DrawnLine:
            break;
    }
    if (boxes && (kind == Kind::LayerGroup || kind == Kind::Layer || kind == Kind::TextType || kind == Kind::LineType))
        ReadState(kind, line, *boxes, scratch);
}

// Every line after the first, each looked at on its first bytes: a selection's text lines taken
// first where it keeps them (kTexts), and where only the header's lines and the texts are read
// (kHeaderAndTexts) every other line passed at once.
template <bool kTexts, bool kHeaderAndTexts>
void ReadLines(text::LineReader& lines, JwcTempData& data, JwcTempEffects& effects, Selection* selection, Scratch& scratch) {
    while (std::optional<std::string_view> bytes = lines.Next()) {
        const std::string_view b = *bytes;
        if (kTexts && SelectedTextLine(b)) {
            // The texts alone: most lines are taken here, without the general reading's set-up.
            if (kHeaderAndTexts && Fits(b, *selection) && TakeText(b, *selection)) continue;
            ReadSelectedText(b, *selection, scratch);
            continue;
        }
        if (kHeaderAndTexts && !HeaderOrText(b)) continue;
        const Kind kind = KindOf(b);
        if (kind != Kind::Other) ReadLine(kind, b, data, effects, selection, scratch);
    }
}

}  // namespace

void Selection::Text(const TextRef& t, std::u16string& out) const {
    if (t.encoded)
        text::FromCp932(std::string_view(bytes).substr(t.begin, t.size), out);
    else
        out.assign(std::u16string_view(characters).substr(t.begin, t.size));
}

std::u16string Selection::Text(const TextRef& t) const {
    std::u16string out;
    Text(t, out);
    return out;
}

void Selection::Reserve(uint64_t file_size) {
    // The host's text lines take some 30 bytes at the least, their texts less than half of them.
    constexpr uint64_t kLineBytes = 32;
    if (file_size >= (uint64_t{1} << 32) || taker) return;  // left to grow, or nothing kept
    if (keep == Keep::Texts)
        refs.reserve(static_cast<size_t>(file_size / kLineBytes));
    else
        texts.reserve(static_cast<size_t>(file_size / kLineBytes));
    bytes.reserve(static_cast<size_t>(file_size / 2));
}

uint32_t Selection::StateIndex(size_t i) const {
    auto after = std::upper_bound(runs.begin(), runs.end(), i, [](size_t at, const StateRun& r) { return at < r.first; });
    return after == runs.begin() ? 0 : std::prev(after)->state;
}

TextBox Selection::Box(size_t i) const {
    const SelectedText& t = texts[i];
    return TextBox::Of(t.x, t.y, t.dx, t.dy, StateOf(i).height, t.vertical);
}

void Selection::SetState(const TextState& state) {
    auto known = std::find(states.begin(), states.end(), state);
    const auto id = static_cast<uint32_t>(known - states.begin());
    if (known == states.end()) states.push_back(state);
    if (!runs.empty() && runs.back().first == texts.size())
        runs.back().state = id;
    else if (id != (runs.empty() ? 0 : runs.back().state))
        runs.push_back({texts.size(), id});
}

void Selection::DropTexts() {
    // Swapped with empty ones: assigning "{}", or an empty string, empties them and keeps their room.
    std::vector<SelectedText>().swap(texts);
    std::vector<TextRef>().swap(refs);
    std::string().swap(bytes);
    std::u16string().swap(characters);
    std::vector<StateRun>().swap(runs);
}

JwcTempResult ParseJwcTemp(text::LineReader& lines, Selection* selection) {
    JwcTempResult result;
    JwcTempData& data = result.data;
    if (selection) {
        Selection emptied;
        emptied.keep = selection->keep;
        emptied.texts.swap(selection->texts);  // keeps the room the caller made
        emptied.refs.swap(selection->refs);
        emptied.bytes.swap(selection->bytes);
        emptied.texts.clear();
        emptied.refs.clear();
        emptied.bytes.clear();
        emptied.longest_line = selection->longest_line;
        emptied.taker = selection->taker;
        *selection = std::move(emptied);
    }
    std::optional<std::string_view> first = lines.Next();
    if (!first || *first != "hq") {
        result.error = lines.Stopped() == text::LineEnd::Failed ? JwcTempError::CannotOpen : JwcTempError::NotFromHost;
        return result;
    }
    Scratch scratch;
    if (!selection)
        ReadLines<false, true>(lines, data, result.effects, selection, scratch);
    else if (selection->keep == Selection::Keep::Texts)
        ReadLines<true, true>(lines, data, result.effects, selection, scratch);
    else
        ReadLines<true, false>(lines, data, result.effects, selection, scratch);
    const text::LineEnd stopped = scratch.text_too_long ? text::LineEnd::TooLong : lines.Stopped();
    switch (stopped) {
        case text::LineEnd::TooLong:
            if (selection) *selection = Fresh(*selection);
            return {JwcTempError::NotFromHost, {}, {}};
        case text::LineEnd::Failed:
            if (selection) *selection = Fresh(*selection);
            return {JwcTempError::CannotOpen, {}, {}};
        case text::LineEnd::Reading:
        case text::LineEnd::End:
            break;
    }
    if (selection) {
        // The header's lines, in any order, are all read now: the heights and line types they give.
        for (TextState& state : selection->states) {
            TextType type = TextTypeOf(data, *selection, state);
            const double height = type.size.height;
            state.height = type.error.empty() && height > 0 && std::isfinite(height) ? height : 0;
        }
        const size_t before = scratch.entities ? scratch.lines_before_entities : selection->lines.size();
        for (size_t i = 0; i < before; ++i) selection->lines[i].line_type = scratch.header_line_type;
    }
    if (data.ChCount > 0) {
        text::FromCp932(std::string_view(scratch.last_text).substr(0, scratch.last_size), scratch.line);
        Split(scratch.line, u' ', data.ChParts);
        // The direction is that of the last selected text.
        result.effects.horizontal = text::Val(data.ChParts[4]) == 0;
    }
    return result;
}

JwcTempResult ReadJwcTempFile(Selection* selection, const text::Steps& steps) {
    if (selection) *selection = Fresh(*selection);
    std::optional<text::File> file = text::File::Open("jwc_temp.txt");
    if (!file) return {JwcTempError::CannotOpen, {}, {}};
    if (selection) selection->Reserve(file->Size());
    text::LineReader reader(std::move(*file));
    reader.OnRead(steps);
    return ParseJwcTemp(reader, selection);
}

namespace {

HostSelectionResult FromReader(JwcTempResult header, Selection selection) {
    HostSelectionResult result;
    result.error = header.error;
    if (result.error != JwcTempError::None) return result;
    result.source.host = std::move(header.data);
    result.source.selection = std::move(selection);
    return result;
}

}  // namespace

HostSelectionResult ReadHostSelection(std::string_view bytes, double longest_line, Selection::Keep keep, TextTaker* taker) {
    text::LineReader lines(bytes);
    Selection selection;
    selection.longest_line = longest_line;
    selection.keep = keep;
    selection.taker = taker;
    selection.Reserve(bytes.size());
    JwcTempResult header = ParseJwcTemp(lines, &selection);
    return FromReader(std::move(header), std::move(selection));
}

HostSelectionResult ReadHostSelectionFile(double longest_line, const text::Steps& steps, Selection::Keep keep,
                                          TextTaker* taker) {
    Selection selection;
    selection.longest_line = longest_line;
    selection.keep = keep;
    selection.taker = taker;
    JwcTempResult header = ReadJwcTempFile(&selection, steps);
    return FromReader(std::move(header), std::move(selection));
}

std::u16string MissingHostLine(std::u16string_view what) {
    return u"｢JWC_TEMP.TXT｣に" + std::u16string(what) + u"がないので、作図できません。";
}

}  // namespace brenvik::exchange
