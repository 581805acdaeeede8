// The Platform of the tally window: real message boxes over it, the beep, pending events.
#pragma once

#include "app/platform.h"
#include "win32/tally_view.h"

namespace brenvik::win32 {

class TallyPlatform : public app::Platform {
public:
    // The window is bound once it exists; the model needs its platform first.
    void Bind(TallyView& view) { view_ = &view; }

    void ShowDialog() override;
    void ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) override;
    void Beep() override;
    void DoEvents() override;
    // The tally needs no archiver library; nothing asks.
    int32_t ProbeArchiver() override { return 0; }

protected:
    TallyView* view_ = nullptr;
};

}  // namespace brenvik::win32
