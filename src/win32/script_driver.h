// Plays script actions on a form's real window through window messages, and reads its state back.
#pragma once

#include <string_view>

#include "script/script.h"
#include "script/transcript.h"
#include "win32/form_window.h"

namespace brenvik::win32 {

class ScriptDriver {
public:
    explicit ScriptDriver(FormWindow& window) : window_(window) {}

    // Does what the user does, as the window receives it: typing with WM_CHAR, picks through the
    // list and its notification, clicks with BM_CLICK, keys with WM_KEYDOWN and WM_CHAR.
    void Perform(const script::Action& action);
    // The state of every control, read from the windows themselves.
    script::DialogState ReadState() const;

private:
    // Types each character into whichever field or list edit field has the focus.
    void TypeWhereTheFocusIs(std::u16string_view text);
    FormWindow& window_;
};

}  // namespace brenvik::win32
