// Fuzzes the sleeve list with arbitrary host files: reading the selection, the labels, numbers,
// sleeves as drawn and their grid places, neighbours and verdicts, the rows' cells, the CSV and
// the numbers drawn.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "sleeve_list/list_output.h"
#include "sleeve_list/list_source.h"
#include "sleeve_list/number_places.h"
#include "text/codepage.h"
#include "text/file.h"
#include "text/number.h"
#include "text/split.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace brenvik;
    using namespace brenvik::sleeve_list;
    SourceResult read = ReadListSource(std::string_view(reinterpret_cast<const char*>(data), size));
    const exchange::Selection& selection = read.source.selection;
    SleeveList list = PlacedList(read.source);

    // The reader, which looks at a text line's bytes, takes what the converted line holds: the
    // text after its first double quote, the start point in the second and third fields before it.
    if (read.error == exchange::JwcTempError::None) {
        text::LineReader lines(std::string_view(reinterpret_cast<const char*>(data), size));
        size_t taken = 0;
        while (std::optional<std::string_view> bytes = lines.Next()) {
            if (bytes->substr(0, 3) != "ch " && bytes->substr(0, 3) != "cv ") continue;
            std::u16string line = text::FromCp932(*bytes);
            size_t quote = line.find(u'"');
            if (quote == std::u16string::npos) continue;
            if (taken >= selection.texts.size()) __builtin_trap();
            const exchange::SelectedText& t = selection.texts[taken++];
            if (selection.Text(t) != std::u16string_view(line).substr(quote + 1)) __builtin_trap();
            std::vector<std::u16string> fields = text::Split(std::u16string_view(line).substr(0, quote), u' ');
            if (fields.size() < 3) {
                if (!std::isnan(t.x) || !std::isnan(t.y)) __builtin_trap();
            } else if (t.x != text::Val(fields[1]) || t.y != text::Val(fields[2])) {
                __builtin_trap();
            }
            // The direction, when the line gives one; the script by the key.
            const bool directed = fields.size() >= 5;
            if (t.dx != (directed ? text::Val(fields[3]) : 0) || t.dy != (directed ? text::Val(fields[4]) : 0)) __builtin_trap();
            if (t.vertical != (line[1] == u'v')) __builtin_trap();
        }
        if (taken != selection.texts.size()) __builtin_trap();
    }

    // Every text is listed once: as a label, as the number a label keeps, or as none.
    size_t drawn = 0;
    int64_t too_close = 0;
    for (size_t r = 0; r < list.rows.size(); ++r) {
        const Sleeve& s = list.rows[r];
        if (s.number_drawn) ++drawn;
        if (r > 0 && list.rows[r - 1].number > s.number) __builtin_trap();  // rows by number
        if (s.number < 1) __builtin_trap();
        if (s.HasNeighbour()) {
            if (s.neighbour >= list.rows.size() || s.neighbour == r) __builtin_trap();
            const double distance = list.Distance(s), required = list.Required(s);
            if (!std::isfinite(distance) || !(required > 0) || !std::isfinite(required)) __builtin_trap();
        } else if (list.rows.size() > 1) {
            __builtin_trap();
        }
        bool shared = (r > 0 && list.rows[r - 1].number == s.number) ||
                      (r + 1 < list.rows.size() && list.rows[r + 1].number == s.number);
        Verdict want = shared ? Verdict::DuplicateNumber
                              : s.HasNeighbour() && list.Distance(s) < list.Required(s) ? Verdict::TooClose : Verdict::Ok;
        if (s.verdict != want) __builtin_trap();
        if (s.verdict == Verdict::TooClose) ++too_close;
        RowCells(list, s);
        // The sleeve stands at its label's start or at a shape of its size; its grid marks name
        // grid lines, at whole millimetres.
        if (s.source == CentreSource::Label) {
            if (s.centre_x != list.X(s) || s.centre_y != list.Y(s) || s.drawn_diameter != 0) __builtin_trap();
        } else if (!SleeveSize(s.drawn_diameter, list.DiameterValue(s)) || !std::isfinite(s.centre_x) ||
                   !std::isfinite(s.centre_y)) {
            __builtin_trap();
        }
        for (const GridMark* m : {&s.grid_x, &s.grid_y}) {
            if (m->name >= static_cast<int32_t>(list.grid_names.size())) __builtin_trap();
            if (m->name >= 0 && (!std::isfinite(m->offset) || m->offset != std::nearbyint(m->offset))) __builtin_trap();
        }
        PlaceCells(list, s);
    }
    if (list.rows.size() + drawn + list.not_labels.size() != selection.texts.size()) __builtin_trap();
    if (too_close != list.too_close) __builtin_trap();
    text::EncodeLines(ListCsvLines(list));

    // What is drawn is one host command a line, without control characters, at plain numbers the host can hold; each new number
    // lies on no other text and reads back as its label's.
    NumberingOutput out = BuildNumbering(read.source, list);
    for (const Sleeve& s : list.rows) {
        const exchange::TextBox* place = list.Place(s);
        if (!place) continue;
        if (s.number_drawn) __builtin_trap();
        for (size_t i = 0; i < selection.texts.size(); ++i)
            if (i != list.label_texts[s.label] && exchange::Distance(*place, selection.Box(i)) <= 0) __builtin_trap();
    }
    for (const std::u16string& line : out.lines) {
        for (char16_t c : line)
            if (text::IsControl(c)) __builtin_trap();
        if (line.substr(0, 3) != u"ch " && line.substr(0, 3) != u"cv ") continue;
        std::vector<std::u16string> fields = text::Split(std::u16string_view(line).substr(0, line.find(u'"')), u' ');
        for (size_t f = 1; f < 5 && f < fields.size(); ++f) {
            if (fields[f].find(u'E') != std::u16string::npos) __builtin_trap();
            if (!(std::abs(text::Val(fields[f])) < 1e15)) __builtin_trap();
        }
    }
    text::EncodeLines(out.lines);
    return 0;
}
