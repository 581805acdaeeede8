// The host's interchange file jwc_temp.txt: what the host wrote before starting the dialog.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exchange/drawn.h"
#include "text/file.h"

namespace brenvik::exchange {

// A line split at single blanks; element 0 is the line's key. Empty until its line was read.
using FieldList = std::vector<std::u16string>;

struct JwcTempData {
    FieldList HsParts;   // element g + 1: scale of layer group g
    FieldList HcwParts;  // element t: character width of text type t (0: free size)
    FieldList HcdParts;  // element t: character spacing of text type t (0: free size)
    FieldList Hp1Parts;  // the picked point
    FieldList LgParts;   // element 0: "lg" and the layer group digit
    std::u16string TextTypeNo;  // the current numbered text type, as written ("3", "10")
    FieldList Cn0Parts;  // free-size text type: key, width, height, spacing, colour number
    FieldList ChParts;   // the last selected text: "ch", x, y, dx, dy, '"' and the text
    bool TextSelected = false;
    bool FreeTextType = false;
    std::u16string LgLine;
    std::u16string LyLine;
    int ChCount = 0;  // counts past 32,767 too: many selected texts stay many
    std::u16string DrawingPath;
    bool FilSeen = false;
};

// What reading the file does to the dialog besides filling the record.
struct JwcTempEffects {
    bool free_size_seen = false;        // a free-size line was read: the text type shows "0"
    std::optional<bool> horizontal;     // the last selected text runs horizontally
};

// The extent of the user's range selection, from the host's "hn x1 y1 x2 y2" line.
struct Range {
    double left, bottom, right, top;
};

// The state lines in force for a text: the text type and the layer it was drawn in. The header's
// lines give the current state; after the "#" line each state line holds for what follows it
// until the next of its kind.
struct TextState {
    int8_t type = 3;          // the text type 1 to 10; 0: the free size free_sizes[free_size]
    int8_t layer_group = -1;  // 0 to 15; -1 when no line gave it
    int8_t layer = -1;        // 0 to 15; -1 when no line gave it
    uint32_t free_size = 0;   // 0 for the numbered types
    double height = 0;        // in drawing units; 0 when the host's lines do not give it

    bool operator==(const TextState&) const = default;
};

// Where a selected text stands in its selection, and its script.
struct TextRef {
    static constexpr size_t kMaxSize = (size_t{1} << 21) - 1;  // beyond any line the host writes
    static constexpr uint64_t kMaxBegin = (uint64_t{1} << 41) - 1;

    uint64_t begin : 41 = 0;
    uint64_t size : 21 = 0;
    uint64_t encoded : 1 = 1;   // in Selection::bytes as the host wrote it; else in Selection::characters
    uint64_t vertical : 1 = 0;  // a vertical-script text ("cv")
};
static_assert(text::kMaxLineBytes <= TextRef::kMaxSize);
static_assert(sizeof(TextRef) == 8);

// A selected text: where its text stands, its start point (the point the user picked when placing
// it), its direction and length. Packed into 40 bytes: a selection holds one for each of up to
// millions of texts.
struct SelectedText : TextRef {
    double x = 0;  // both NaN when the line holds no start point
    double y = 0;
    double dx = 0;  // the direction times the length; both 0 when the line holds no direction
    double dy = 0;
};
static_assert(sizeof(SelectedText) == 40);

// A selected text's start point and direction as the host wrote them.
struct TextPlace {
    double x = 0, y = 0;
    double dx = 0, dy = 0;
    bool vertical = false;
};

// Takes each text of a selection that keeps the texts alone as it is read, in the host's order, in
// place of the selection keeping it: its bytes as the host wrote them where they decode alone, else
// its characters. The view holds only during the call.
class TextTaker {
public:
    virtual void Take(std::string_view bytes) = 0;
    virtual void Take(std::u16string_view characters) = 0;

protected:
    ~TextTaker() = default;
};

// What a range selection brings besides the header: every selected text with its box, the
// straight lines and full circles, the text heights and the range. The texts stay as the host
// wrote them until they are read: a selection of a million texts is decoded one text at a time
// into storage that is used again, not held twice.
struct Selection {
    // What the reading takes: each text's box with the state it was drawn in, the lines and the
    // circles (the list); or the texts alone, with their start points only until a range line
    // has been read (the tally, which needs them only for a selection without one).
    enum class Keep { Boxes, Texts };
    Keep keep = Keep::Boxes;

    std::vector<SelectedText> texts;  // every "ch " and "cv " line with a double quote, in the host's order
    std::vector<TextRef> refs;        // the same where the selection keeps the texts alone
    std::string bytes;                // the texts in code page 932, one after the other
    std::u16string characters;        // the few that had to be converted with their line
    FieldList heights;                // the "hch" line: text heights of the text types 1 to 10
    std::optional<Range> range;       // nothing when the host wrote no "hn" line
    // The states the texts were drawn in; the first is the header's, the current one, which every
    // text before the first state line after "#" takes.
    std::vector<TextState> states = std::vector<TextState>(1);
    std::vector<FieldList> free_sizes;  // the free-size lines ("cn0 w h spacing pen") the states name
    std::vector<DrawnLine> lines;       // the straight lines kept, with the line type in force before it
    std::vector<DrawnCircle> circles;   // every full circle

    // Texts from `first` on were drawn in states[state], up to the next run's first.
    struct StateRun {
        size_t first;
        uint32_t state;
    };
    std::vector<StateRun> runs;

    // Straight lines of other than a chain line type longer than this are left out as they come,
    // so that a floor's long lines (beams, walls) take no room: set before reading.
    double longest_line = std::numeric_limits<double>::infinity();
    // Where set (with Keep::Texts), every text goes there and none is kept: the selection holds
    // no texts, only the extent of their start points.
    TextTaker* taker = nullptr;

    // The text into `out`, replacing what it held and reusing its storage.
    void Text(const TextRef& t, std::u16string& out) const;
    std::u16string Text(const TextRef& t) const;
    // How many texts it holds, in `texts` or in `refs`.
    size_t TextCount() const { return texts.size() + refs.size(); }
    // The state and the box of texts[i].
    const TextState& StateOf(size_t i) const { return states[StateIndex(i)]; }
    uint32_t StateIndex(size_t i) const;
    TextBox Box(size_t i) const;
    const TextState& Current() const { return states[0]; }

    // A text of at most SelectedText::kMaxSize units or bytes, in the state last set.
    void Add(double x, double y, std::u16string_view text) { Add(TextPlace{x, y}, text); }
    void Add(const TextPlace& at, std::u16string_view text) {
        if (taker) return Hand(at, text);
        Take(at, {characters.size(), text.size(), false, at.vertical});
        characters += text;
    }
    void AddEncoded(const TextPlace& at, std::string_view text) {
        if (taker) return Hand(at, text);
        Take(at, {bytes.size(), text.size(), true, at.vertical});
        bytes += text;
    }
    // A text without a start point where the selection keeps the texts alone: nothing to widen
    // the extent with.
    void AddEncodedText(std::string_view text, bool vertical) {
        if (taker) return taker->Take(text);
        refs.push_back({bytes.size(), text.size(), true, vertical});
        bytes += text;
    }
    // The texts added from now on were drawn in `state` (its height already known).
    void SetState(const TextState& state);
    // The extent of the texts' start points; nothing when no text has one.
    std::optional<Range> Extent() const {
        if (!(points_.left <= points_.right)) return std::nullopt;
        return points_;
    }
    // Room for the texts of a host file of that many bytes, so that neither the entries nor the
    // texts are copied as they grow.
    void Reserve(uint64_t file_size);
    // Lets go of the texts and their storage; the heights, the states, the lines, the circles and
    // the range stay.
    void DropTexts();

private:
    template <class Text>
    void Hand(const TextPlace& at, Text text) {
        Widen(at.x, at.y);
        taker->Take(text);
    }
    void Take(const TextPlace& at, const TextRef& ref) {
        Widen(at.x, at.y);
        if (keep == Keep::Texts)
            refs.push_back(ref);
        else
            texts.push_back({ref, at.x, at.y, at.dx, at.dy});
    }
    // Taken as the texts come, without a branch: a start point of NaN changes nothing, as NaN is
    // never less or greater.
    void Widen(double x, double y) {
        points_.left = std::min(points_.left, x);
        points_.right = std::max(points_.right, x);
        points_.bottom = std::min(points_.bottom, y);
        points_.top = std::max(points_.top, y);
    }
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    Range points_{kNone, kNone, -kNone, -kNone};
};

enum class JwcTempError {
    None,
    CannotOpen,   // missing, no regular file, or unreadable
    NotFromHost,  // the first line is not "hq", or a line is longer than any the host writes
};

struct JwcTempResult {
    JwcTempError error = JwcTempError::None;
    JwcTempData data;
    JwcTempEffects effects;
};

// Reads the lines as the file holds them (code page 932). Which lines count is decided on their
// bytes (the host's keys are ASCII); only those are converted and split. With `selection`, the
// selected texts with their states, the lines, circles, heights and range land there instead, in
// the same pass; it is left empty when the file cannot be read to its end. The record keeps the
// host's lines in any order, the last of a kind counting, as the dialog reads them; with a
// selection it leaves the texts out (ChParts, ChCount, TextSelected and their direction): the
// windows that read one take the texts from it. A selection's state lines after "#" are those of
// its entities: the record's layer group, layer and text type stay the header's, the host's
// current ones, which is where and in what the host draws what comes back.
JwcTempResult ParseJwcTemp(text::LineReader& lines, Selection* selection = nullptr);

// Reads "jwc_temp.txt" of the working folder; `steps` is told how much of it has been read.
JwcTempResult ReadJwcTempFile(Selection* selection = nullptr, const text::Steps& steps = {});

// The header and the selection, for the windows that work on a range selection of texts.
struct HostSelection {
    JwcTempData host;     // scales, text sizes, layer group, text type, drawing path
    Selection selection;  // every selected text with its start point, the heights, the range
};

struct HostSelectionResult {
    JwcTempError error = JwcTempError::None;
    HostSelection source;  // empty unless the file was read to its end
};

// Reads the interchange file's bytes held in memory (tests, the fuzzers, the benchmarks), keeping
// lines of other than a chain line type up to `longest_line` long, and what `keep` says; the texts
// go to `taker` where one is given.
HostSelectionResult ReadHostSelection(std::string_view bytes, double longest_line = std::numeric_limits<double>::infinity(),
                                      Selection::Keep keep = Selection::Keep::Boxes, TextTaker* taker = nullptr);

// Reads "jwc_temp.txt" of the working folder in one pass, keeping lines of other than a chain line
// type up to `longest_line` long, and what `keep` says, the texts going to `taker` where one is
// given; `steps` is told how much of it has been read.
HostSelectionResult ReadHostSelectionFile(double longest_line = std::numeric_limits<double>::infinity(),
                                          const text::Steps& steps = {}, Selection::Keep keep = Selection::Keep::Boxes,
                                          TextTaker* taker = nullptr);

// The message for a line that something drawn into the host needs and the host did not write:
// "｢JWC_TEMP.TXT｣に" + what + "がないので、作図できません。".
std::u16string MissingHostLine(std::u16string_view what);

}  // namespace brenvik::exchange
