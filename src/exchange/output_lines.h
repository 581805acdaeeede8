// Lines written into temp.txt for the host: each one host command, whatever the host's file held.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brenvik::exchange {

// The first line that holds a control character, or nullptr. A line copied from the host's file
// (the text-type line, a layer line) may carry a lone LF inside: the host would read what follows
// it as a command of its own (`cn0 3 3 0.5 2` LF `hd` deletes the selection).
const std::u16string* LineWithControl(const std::vector<std::u16string>& lines);

// The message for such a line, naming it by its first word (up to a blank or the control
// character): "｢JWC_TEMP.TXT｣の「cn0」の行に改行などの制御文字があるので、作図できません。".
std::u16string ControlInHostLine(std::u16string_view line);

}  // namespace brenvik::exchange
