// Long work: the progress window and the events let through between its steps.
#include "dialog/work.h"

#include <algorithm>

#include "app/end_program.h"

namespace brenvik::dialog {

void Work::Step(std::u16string_view what, double done) {
    if (!progress_.Shown() && (!progress_.delay || std::chrono::steady_clock::now() - started_ < *progress_.delay))
        return;
    progress_.Show(what, static_cast<int>(std::clamp(done, 0.0, 1.0) * 1000));
    platform_.DoEvents();
    if (progress_.Cancelled()) app::EndProgram();
}

}  // namespace brenvik::dialog
