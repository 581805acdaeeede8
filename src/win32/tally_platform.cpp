// Message boxes, beep and DoEvents of the tally window through the Win32 API.
#include "win32/tally_platform.h"

#include <windows.h>

#include "app/end_program.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

// Forwards the model's requests to the bound view and to Win32; before Bind, showing and pumping
// do nothing, while a message box still appears without an owner.
void TallyPlatform::ShowDialog() {
    if (view_) view_->Show();
}

void TallyPlatform::ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) {
    UINT type = MB_OK;
    if (icon == app::Icon::Error) type |= MB_ICONERROR;
    if (icon == app::Icon::Warning) type |= MB_ICONWARNING;
    HWND owner = view_ ? view_->Main() : nullptr;
    // A hidden window is dropped as owner; the box then becomes task-modal, which disables the
    // thread's top-level windows instead.
    if (owner && !IsWindowVisible(owner)) owner = nullptr;
    MessageBoxW(owner, Wide(text).c_str(), Wide(title).c_str(), type | (owner ? 0 : MB_TASKMODAL));
}

void TallyPlatform::Beep() { MessageBeep(MB_OK); }

void TallyPlatform::DoEvents() {
    if (!view_) return;
    view_->PumpPending();
    if (view_->Ended()) app::EndProgram();
}

}  // namespace brenvik::win32
