// What the program needs from the outside world, behind one small interface.
#pragma once

#include <cstdint>
#include <string_view>

namespace brenvik::app {

enum class Icon { Error, Warning, None };

class Platform {
public:
    virtual ~Platform() = default;
    // Shows the dialog's window, modeless; it was created hidden.
    virtual void ShowDialog() = 0;
    // Shows a modal message box with one OK button and returns when the user has closed it.
    virtual void ShowMessage(std::u16string_view text, std::u16string_view title, Icon icon) = 0;
    // Sounds the system beep.
    virtual void Beep() = 0;
    // Lets the dialog handle the events that are waiting.
    virtual void DoEvents() = 0;
    // Calls the archiver library's TarQueryFunctionList(0): 53 when the library cannot be
    // found, 0 when the call fails otherwise, else the value the call returned.
    virtual int32_t ProbeArchiver() = 0;
};

}  // namespace brenvik::app
