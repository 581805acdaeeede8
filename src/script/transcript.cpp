// Formatting transcript lines; both runners print exactly these texts.
#include "script/transcript.h"

#include <cstdio>
#include <limits>

#include "text/codepage.h"

namespace brenvik::script {
namespace {

// Turns messages, beeps and dialog state into JSON objects of one line each. For a dump,
// CaptureForm first walks the form's table and collects what a StateReader reads, folding parts
// into the table they belong to; DumpEvent then has StateWriter append each captured state to a
// single string. JsonString does the quoting and escaping of the texts shown. Nothing is kept
// between calls.
const char* IconName(app::Icon icon) {
    switch (icon) {
        case app::Icon::Error: return "error";
        case app::Icon::Warning: return "warning";
        case app::Icon::None: return "none";
    }
    return "none";
}

// An empty cell is no count, so it is written as "" and not as a bare gap between commas. Only the
// digits 0 to 9 pass: "15" does, "-1" and "1.5" do not.
bool IsCount(std::u16string_view s) {
    if (s.empty()) return false;
    for (char16_t c : s)
        if (c < u'0' || c > u'9') return false;
    return true;
}

const char* Bool(bool b) { return b ? "true" : "false"; }

// The visitor for std::visit, which needs an overload for each alternative of ControlState. It
// appends to the caller's string through the reference, so that string must outlive it.
struct StateWriter {
    std::string& out;
    void operator()(const TextFieldState& s) const {
        out += "{\"Text\":" + JsonString(s.text) + ",\"ForeColor\":" + std::to_string(s.fore_color) +
               ",\"SelStart\":" + std::to_string(s.sel_start) +
               ",\"SelLength\":" + std::to_string(s.sel_length) + ",\"Locked\":" + Bool(s.locked) + "}";
    }
    void operator()(const ListState& s) const {
        out += "{\"Text\":" + JsonString(s.text) + ",\"ListIndex\":" + std::to_string(s.list_index) +
               ",\"ListCount\":" + std::to_string(s.entries.size()) + ",\"List\":[";
        for (size_t i = 0; i < s.entries.size(); ++i) out += (i ? "," : "") + JsonString(s.entries[i]);
        out += "],\"ItemData\":[";
        for (size_t i = 0; i < s.item_data.size(); ++i) out += (i ? "," : "") + std::to_string(s.item_data[i]);
        // The std::string comes first because a literal and the pointer from Bool cannot be added
        // to each other.
        out += std::string("],\"Visible\":") + Bool(s.visible) + ",\"ToolTipText\":" + JsonString(s.tooltip) + "}";
    }
    void operator()(const OptionState& s) const { out += std::string("{\"Value\":") + Bool(s.value) + "}"; }
    void operator()(const ButtonState& s) const { out += std::string("{\"Enabled\":") + Bool(s.enabled) + "}"; }
    void operator()(const LabelState& s) const { out += "{\"Caption\":" + JsonString(s.text) + "}"; }
    void operator()(const TableState& s) const {
        out += "{\"Rows\":[";
        for (size_t i = 0; i < s.rows.size(); ++i) {
            const auto& row = s.rows[i];
            out += i ? ",[" : "[";
            for (size_t c = 0; c < row.size(); ++c) {
                if (c) out += ",";
                // Comparing as int lets a number_column of -1 match no column. With number_column
                // 1, the row "A", "15" becomes ["A",15], while "A", "x" stays ["A","x"].
                bool number = static_cast<int>(c) == s.number_column && IsCount(row[c]);
                out += number ? text::ToUtf8(row[c]) : JsonString(row[c]);
            }
            out += "]";
        }
        out += "]";
        // Parts follow "Rows" in the same object, each under its own key: a count as a bare
        // number, a table as an array of strings.
        for (const auto& [key, part] : s.parts) {
            out += ",\"" + key + "\":";
            if (const long long* n = std::get_if<long long>(&part)) {
                out += std::to_string(*n);
                continue;
            }
            const auto& texts = std::get<std::vector<std::u16string>>(part);
            out += "[";
            for (size_t i = 0; i < texts.size(); ++i) out += (i ? "," : "") + JsonString(texts[i]);
            out += "]";
        }
        out += "}";
    }
};

}  // namespace

DialogState CaptureForm(const ui::FormTable& form, const StateReader& reader) {
    DialogState state;
    for (const ui::ControlRow* c : form.controls) {
        // A control dumped into another gets no entry of its own; the inner loop picks it up when
        // its table's turn comes.
        if (!ui::TakesInput(c->kind) || !c->dump.into.empty()) continue;
        ControlState s = reader.Read(*c);
        if (auto* table = std::get_if<TableState>(&s)) {
            table->number_column = c->dump.number_column;
            for (const ui::ControlRow* part : form.controls) {
                if (part->dump.into != c->name) continue;
                ControlState p = reader.Read(*part);
                if (const auto* label = std::get_if<LabelState>(&p)) {
                    table->parts.emplace_back(part->dump.key, NumberIn(label->text));
                } else if (const auto* rows = std::get_if<TableState>(&p)) {
                    std::vector<std::u16string> cells;
                    // A row without cells still adds an empty string, so the positions match the
                    // part's rows.
                    for (const auto& r : rows->rows) cells.push_back(r.empty() ? std::u16string() : r[0]);
                    table->parts.emplace_back(part->dump.key, std::move(cells));
                }
            }
        }
        // The table pointer above points into s, so the parts must be complete before s is moved
        // away.
        state.controls.emplace_back(c->name, std::move(s));
    }
    state.focus = reader.Focus();
    return state;
}

// Skips to the first digit and stops at the first non-digit after it: "ab 12 c 3" gives 12,
// "1,234" gives 1. A sign is not looked at.
long long NumberIn(std::u16string_view text) {
    long long n = 0;
    bool seen = false;
    for (char16_t c : text) {
        if (c >= u'0' && c <= u'9') {
            // Checked before multiplying, so that n * 10 + 9 still fits; a longer run of digits
            // ends here with the leading digits read so far.
            if (n > (std::numeric_limits<long long>::max() - 9) / 10) break;
            n = n * 10 + (c - u'0');
            seen = true;
        } else if (seen) {
            break;
        }
    }
    return n;
}

std::string JsonString(std::u16string_view text) {
    std::string utf8 = text::ToUtf8(text);
    std::string out = "\"";
    for (char c : utf8) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // characters; as unsigned they are copied unchanged.
        auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out.push_back('\\');
            out.push_back(c);
        } else if (u < 0x20 || u == 0x7F) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", u);
            out += buffer;
        } else {
            out.push_back(c);
        }
    }
    out.push_back('"');
    return out;
}

std::string MessageEvent(app::Icon icon, std::u16string_view title, std::u16string_view text) {
    return std::string("{\"event\":\"message\",\"icon\":\"") + IconName(icon) + "\",\"title\":" + JsonString(title) +
           ",\"text\":" + JsonString(text) + "}";
}

std::string BeepEvent() { return "{\"event\":\"beep\"}"; }

std::string EndEvent() { return "{\"event\":\"end\"}"; }

std::string DumpEvent(const DialogState& state) {
    std::string out = "{\"event\":\"dump\",\"state\":{";
    for (const auto& [name, control] : state.controls) {
        out += "\"" + name + "\":";
        std::visit(StateWriter{out}, control);
        // The comma can follow every control because "focus" is always written last.
        out += ",";
    }
    out += "\"focus\":\"" + state.focus + "\"}}";
    return out;
}

}  // namespace brenvik::script
