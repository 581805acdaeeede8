// Field splitting and blank trimming.
#include "text/split.h"

#include <algorithm>

namespace brenvik::text {

// Cuts a text into fields and strips blanks or control characters, keeping no state between calls.
// The Split that returns a vector hands its work to the one that fills the caller's.
std::vector<std::u16string> Split(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string> fields;
    Split(text, separator, fields);
    return fields;
}

// The text must not view a string held in `fields`, as entries are overwritten while it is still
// being read.
void Split(std::u16string_view text, char16_t separator, std::vector<std::u16string>& fields) {
    size_t count = 0;
    if (!text.empty()) {
        // Sized once: the fields of a long line cost one entry per separator, no more.
        size_t needed = static_cast<size_t>(std::count(text.begin(), text.end(), separator)) + 1;
        if (fields.capacity() < needed) fields.reserve(needed);
        size_t start = 0;
        for (;;) {
            size_t at = text.find(separator, start);
            std::u16string_view field = text.substr(start, at == std::u16string_view::npos ? at : at - start);
            if (count == fields.size()) fields.emplace_back();
            fields[count++].assign(field);
            if (at == std::u16string_view::npos) break;
            // After a trailing separator this equals the text's size, which substr accepts: "a,"
            // gives "a" and an empty field.
            start = at + 1;
        }
    }
    // Drops entries left from a longer earlier line.
    fields.resize(count);
}

std::u16string_view TrimBlanks(std::u16string_view text) {
    size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    size_t last = text.find_last_not_of(u' ');
    return text.substr(first, last - first + 1);
}

std::u16string WithoutControls(std::u16string_view text) {
    std::u16string kept;
    kept.reserve(text.size());
    for (char16_t c : text)
        if (!IsControl(c)) kept.push_back(c);
    return kept;
}

}  // namespace brenvik::text
