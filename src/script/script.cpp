// Parsing scripts of user actions.
#include "script/script.h"

#include <algorithm>
#include <charconv>

#include "text/codepage.h"
#include "ui/control.h"

namespace brenvik::script {
namespace {

// The keys a script may press, by name.
struct NamedKey {
    std::string_view name;
    KeyStroke stroke;
};
// Both the parser and KeyOf look names up here, so a new row is enough to make a key usable in
// scripts. Names match exactly, including case and the order of the modifiers, and must hold no
// blank because the parser splits at blanks.
constexpr NamedKey kKeys[] = {
    {"Enter", {ui::kKeyEnter, 0}},
    {"Space", {ui::kKeySpace, 0}},
    {"Delete", {ui::kKeyDelete, 0}},
    {"Shift+Delete", {ui::kKeyDelete, ui::kShift}},
    {"Ctrl+Shift+Delete", {ui::kKeyDelete, ui::kShift | ui::kCtrl}},
    {"Tab", {ui::kKeyTab, 0}},
    {"Shift+Tab", {ui::kKeyTab, ui::kShift}},
    {"Escape", {ui::kKeyEscape, 0}},
    {"F4", {ui::kKeyF4, 0}},
    {"Alt+Down", {ui::kKeyDown, ui::kAlt}},
    {"Alt+Up", {ui::kKeyUp, ui::kAlt}},
};

// The pointer refers to the constant table and stays valid for the whole run; null means that the
// name is unknown.
const NamedKey* FindKey(std::string_view name) {
    auto it = std::find_if(std::begin(kKeys), std::end(kKeys), [&](const NamedKey& k) { return k.name == name; });
    return it == std::end(kKeys) ? nullptr : &*it;
}

// Fields and lists take typing; buttons and tables do not.
bool TakesText(ui::Kind kind) { return kind == ui::Kind::TextField || ui::IsList(kind); }

// Reads a JSON string literal at the start of `s`; returns the rest after it.
bool ReadJsonString(std::string_view s, std::u16string& out, std::string_view& rest) {
    if (s.empty() || s[0] != '"') return false;
    std::string utf8;
    size_t i = 1;
    // from_chars stops at the first character that is no hex digit, so the end pointer must also
    // be checked: "12G4" would otherwise pass as 0x12.
    auto hex4 = [&](size_t at, unsigned& v) {
        if (at + 4 > s.size()) return false;
        auto [p, ec] = std::from_chars(s.data() + at, s.data() + at + 4, v, 16);
        return ec == std::errc() && p == s.data() + at + 4;
    };
    out.clear();
    while (i < s.size() && s[i] != '"') {
        char c = s[i];
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (c != '\\') {
            size_t j = i;
            while (j < s.size() && s[j] != '"' && s[j] != '\\') ++j;
            // Converts the run up to the next quote or backslash in one piece. Neither byte occurs
            // inside a multi-byte UTF-8 character, so no character is split.
            out += text::FromUtf8(s.substr(i, j - i));
            i = j;
            continue;
        }
        if (++i >= s.size()) return false;
        switch (s[i]) {
            case '"': out.push_back(u'"'); break;
            case '\\': out.push_back(u'\\'); break;
            case '/': out.push_back(u'/'); break;
            case 'b': out.push_back(u'\b'); break;
            case 'f': out.push_back(u'\f'); break;
            case 'n': out.push_back(u'\n'); break;
            case 'r': out.push_back(u'\r'); break;
            case 't': out.push_back(u'\t'); break;
            case 'u': {
                unsigned v = 0;
                if (!hex4(i + 1, v)) return false;
                out.push_back(static_cast<char16_t>(v));
                // Moves to the last hex digit; the common step after the switch then passes it.
                i += 4;
                break;
            }
            default: return false;
        }
        ++i;
    }
    // The input ended without a closing quote. `out` may already hold text at this point, while
    // `rest` is set only on success.
    if (i >= s.size()) return false;
    rest = s.substr(i + 1);
    return true;
}

// Cuts the next word off the front of `s`: "pick Combo4 3" returns "pick" and leaves " Combo4 3".
// An empty result means that nothing but blanks was left.
std::string_view Word(std::string_view& s) {
    size_t start = s.find_first_not_of(" \t");
    if (start == std::string_view::npos) {
        s = {};
        return {};
    }
    size_t end = s.find_first_of(" \t", start);
    std::string_view word = s.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    s = end == std::string_view::npos ? std::string_view() : s.substr(end);
    return word;
}

std::string_view TrimLeft(std::string_view s) {
    size_t start = s.find_first_not_of(" \t");
    return start == std::string_view::npos ? std::string_view() : s.substr(start);
}

// Looks ahead without consuming: Word shortens only this function's own copy of the view.
std::string_view FirstWord(std::string_view s) { return Word(s); }

}  // namespace

// Handles one line at a time and stops at the first error, returning its line number and none of
// the actions already parsed.
std::variant<std::vector<Action>, ScriptError> ParseScript(std::string_view source, const ui::FormTable& form) {
    std::vector<Action> actions;
    int number = 0;
    // The bound includes the size so that a last line without a newline is still read; pos then
    // becomes size + 1 and ends the loop. After a final newline this gives one more empty line,
    // which is skipped.
    for (size_t pos = 0; pos <= source.size();) {
        size_t eol = source.find('\n', pos);
        std::string_view line = source.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        pos = eol == std::string_view::npos ? source.size() + 1 : eol + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those of the
        // source text.
        ++number;
        // Drops the carriage return of a CRLF ending, which would otherwise stick to the last
        // word.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string_view rest = line;
        std::string_view verb = Word(rest);
        if (verb.empty() || verb[0] == '#') continue;
        auto error = [&](std::string message) { return ScriptError{number, std::move(message)}; };
        Action action{};
        action.line = number;
        if (verb == "dump" || verb == "close") {
            action.kind = verb == "dump" ? ActionKind::Dump : ActionKind::Close;
        } else if (verb == "type" && TrimLeft(rest).substr(0, 1) == "\"") {
            // Without a control: typed where the focus is, with no click first.
            action.kind = ActionKind::Type;
            // TrimLeft yields a separate view, so `rest` can be both the source and the target;
            // afterwards it holds what follows the closing quote.
            if (!ReadJsonString(TrimLeft(rest), action.text, rest)) return error("expected a JSON string");
        } else if (std::string_view key = FirstWord(rest); verb == "key" && FindKey(key)) {
            // The form without a control, as in "key Enter". In "key Combo4 Enter" the first word
            // names no key, so the line goes on to the control lookup below.
            action.kind = ActionKind::Key;
            action.key = Word(rest);
        } else {
            std::string_view control = Word(rest);
            const ui::ControlRow* row = form.Find(control);
            // Checked before the verb, so a misspelt verb followed by no valid control is reported
            // as an unknown control.
            if (!row || !ui::TakesInput(row->kind)) return error("unknown control: " + std::string(control));
            action.control = control;
            if (verb == "pick") {
                action.kind = ActionKind::Pick;
                if (!ui::IsList(row->kind)) return error("pick needs a list");
                std::string_view n = Word(rest);
                auto [p, ec] = std::from_chars(n.data(), n.data() + n.size(), action.index);
                // The whole word must be the number: "3x" leaves the end pointer short of the end,
                // and a value too large for the index sets the error code.
                if (n.empty() || ec != std::errc() || p != n.data() + n.size()) return error("pick needs an index");
            } else if (verb == "type" || verb == "paste") {
                action.kind = verb == "type" ? ActionKind::Type : ActionKind::Paste;
                if (!TakesText(row->kind)) return error(std::string(verb) + " needs a field or a list");
                if (!ReadJsonString(TrimLeft(rest), action.text, rest)) return error("expected a JSON string");
            } else if (verb == "clear") {
                action.kind = ActionKind::Clear;
                if (!TakesText(row->kind)) return error("clear needs a field or a list");
            } else if (verb == "key") {
                action.kind = ActionKind::Key;
                std::string_view key = Word(rest);
                if (!FindKey(key)) return error("unknown key: " + std::string(key));
                action.key = key;
            } else if (verb == "click") {
                action.kind = ActionKind::Click;
                if (!ui::IsButton(row->kind)) return error("click needs a button");
            } else {
                return error("unknown action: " + std::string(verb));
            }
        }
        // Applies to every verb: each branch has consumed its own words, so anything left, as in
        // "close now", is refused.
        if (!TrimLeft(rest).empty()) return error("unexpected text after the action");
        actions.push_back(std::move(action));
    }
    return actions;
}

KeyStroke KeyOf(const std::string& key) {
    // The parser let only named keys through.
    const NamedKey* k = FindKey(key);
    // The Tab stroke is reached only by a name that did not come through the parser.
    return k ? k->stroke : KeyStroke{ui::kKeyTab, 0};
}

std::optional<std::chrono::milliseconds> ReadMilliseconds(std::string_view digits) {
    // Digits only, so signs, blanks and fractions are refused. Nine digits give at most
    // 999,999,999, which cannot overflow the sum below.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    long long n = 0;
    for (char c : digits) n = n * 10 + (c - '0');
    return std::chrono::milliseconds(n);
}

}  // namespace brenvik::script
