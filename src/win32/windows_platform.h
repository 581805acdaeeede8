// The Platform of the Windows program: real message boxes over the form's window, the system
// beep, pending events, the probe.
#pragma once

#include "app/platform.h"
#include "win32/form_window.h"

namespace brenvik::win32 {

class WindowsPlatform : public app::Platform {
public:
    // The window is bound once it exists; the form needs its platform first.
    void Bind(FormWindow& window) { window_ = &window; }

    void ShowDialog() override;
    void ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) override;
    void Beep() override;
    void DoEvents() override;
    int32_t ProbeArchiver() override;

protected:
    FormWindow* window_ = nullptr;
};

}  // namespace brenvik::win32
