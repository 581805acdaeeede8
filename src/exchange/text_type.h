// The host's current text type as texts drawn into the drawing take it: its line for temp.txt
// and its size in the drawing's units.
#pragma once

#include <string>
#include <string_view>

#include "exchange/jwc_temp.h"

namespace brenvik::exchange {

// The size of a text type in the drawing's units (paper size times the layer group's scale).
struct TextSize {
    double width = 0;    // a full-width character; a half-width one takes half
    double height = 0;
    double spacing = 0;  // between two characters
};

struct TextType {
    // Empty when the host's lines give the text type; else the message for the user.
    std::u16string error;
    std::u16string line;  // "cn3", or the free-size line as the host wrote it
    TextSize size;
};

// The current text type as the label writer writes it (the free-size line, or the numbered type;
// type 3 when the host wrote none), at the current layer group's scale. `heights` is the "hch"
// line; a host that writes none has square characters, as its default text types are.
TextType CurrentTextType(const JwcTempData& host, const FieldList& heights);

// The text type a selected text was drawn in, at its own layer group's scale: its type's line
// ("cn3", or its free-size line) and its size, whatever the host's current text type. The messages
// are those of CurrentTextType for the lines it lacks.
TextType TextTypeOf(const JwcTempData& host, const Selection& selection, const TextState& state);

// The length of a text as the host sets it: half-width characters (those of one byte in the code
// page) take half a character width.
double TextLength(std::u16string_view s, const TextSize& size);

}  // namespace brenvik::exchange
