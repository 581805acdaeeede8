// Message boxes, beep, DoEvents and the archiver probe through the Win32 API.
#include "win32/windows_platform.h"

#include <windows.h>

#include "app/end_program.h"
#include "win32/scoped.h"
#include "win32/tar32_probe.h"

namespace brenvik::win32 {

void WindowsPlatform::ShowDialog() {
    if (window_) window_->Show();
}

void WindowsPlatform::ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) {
    UINT type = MB_OK;
    if (icon == app::Icon::Error) type |= MB_ICONERROR;
    if (icon == app::Icon::Warning) type |= MB_ICONWARNING;
    // The dialog behind the box shows what the program has done so far.
    if (window_) window_->Flush();
    HWND owner = window_ ? window_->Main() : nullptr;
    if (owner && !IsWindowVisible(owner)) owner = nullptr;
    MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), type | (owner ? 0 : MB_TASKMODAL));
}

void WindowsPlatform::Beep() { MessageBeep(MB_OK); }

void WindowsPlatform::DoEvents() {
    if (!window_) return;
    window_->PumpPending();
    // Something handled meanwhile may have ended the program: stop the code that asked.
    if (window_->Ended()) app::EndProgram();
}

int32_t WindowsPlatform::ProbeArchiver() { return Tar32_Check(); }

}  // namespace brenvik::win32
