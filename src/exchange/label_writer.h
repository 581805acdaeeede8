// The label output for the host: the lines of temp.txt that put the label into the drawing.
#pragma once

#include <string>
#include <vector>

#include "exchange/jwc_temp.h"

namespace brenvik::exchange {

struct LabelRequest {
    std::u16string preview;    // the text of the preview, as it stands
    std::u16string text_type;  // the text of the text-type box
    int colour_entry = -1;     // the picked entry of the colour list, -1 for none
    bool horizontal = true;
};

struct LabelOutput {
    // Empty when the output could be built; else the message for the user, and nothing else
    // below is set.
    std::u16string error;
    std::vector<std::u16string> lines;  // every line of temp.txt, the empty last one included
    std::u16string colour_number;       // the free-size colour that was written, if any
};

// Builds the lines of temp.txt. The label is cleaned of line breaks and other control
// characters (each would start a new host command) and of surrounding blanks.
LabelOutput BuildLabelOutput(const JwcTempData& data, const LabelRequest& request);

}  // namespace brenvik::exchange
