// Long work: the progress window and the events let through between its steps.
#include "dialog/work.h"

#include <algorithm>

#include "app/end_program.h"

namespace brenvik::dialog {

void Work::Step(std::u16string_view what, double done) {
    if (!progress_.Shown()) {
        if (!progress_.delay || std::chrono::steady_clock::now() - started_ < *progress_.delay) return;
        // The form's window, shown as the work began, first takes its place (it is activated
        // and drawn), so that the progress window comes over it.
        platform_.DoEvents();
    }
    progress_.Show(what, static_cast<int>(std::clamp(done, 0.0, 1.0) * 1000));
    platform_.DoEvents();
    if (progress_.Cancelled()) app::EndProgram();
}

}  // namespace brenvik::dialog
