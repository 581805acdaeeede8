// Recording the program's message boxes and beeps.
#include "headless/headless_platform.h"

#include "script/transcript.h"

namespace brenvik::headless {

void HeadlessPlatform::ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) {
    emit_(script::MessageEvent(icon, title, text));
}

void HeadlessPlatform::Beep() { emit_(script::BeepEvent()); }

}  // namespace brenvik::headless
