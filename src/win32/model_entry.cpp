// How a top-level window's events reach its model.
#include "win32/model_entry.h"

#include <exception>
#include <utility>

#include "app/end_program.h"
#include "win32/top_window.h"

namespace brenvik::win32 {

void ModelEntry::Enter(const std::function<void()>& model_code) {
    if (ended_) return;
    bool was_pumping = std::exchange(pumping_, false);
    ++depth_;
    try {
        model_code();
    } catch (const app::ProgramEnded&) {
        ended_ = true;
    } catch (const std::exception&) {
        // Nothing may unwind through a window procedure; a fault ends the run with a word to the user.
        ended_ = true;
        if (on_fault) on_fault();
    }
    if (depth_ == 1 && !ended_ && on_handled) on_handled();
    --depth_;
    pumping_ = was_pumping;
    if (ended_ && depth_ == 0 && window_) {
        // Nothing more reaches the model; the window goes once the notification that ended the
        // program has unwound.
        ShowWindow(window_, SW_HIDE);
        PostMessageW(window_, kDestroyNow, 0, 0);
    }
}

void ModelEntry::Applying(const std::function<void()>& apply) {
    ++applying_;
    apply();
    --applying_;
}

void ModelEntry::PumpPending() {
    bool was_pumping = std::exchange(pumping_, true);
    DispatchPendingMessages(ended_);
    pumping_ = was_pumping;
}

}  // namespace brenvik::win32
