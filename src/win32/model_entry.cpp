// How a top-level window's events reach its model.
#include "win32/model_entry.h"

#include <exception>
#include <utility>

#include "app/end_program.h"
#include "win32/top_window.h"

namespace brenvik::win32 {
namespace {

// Posted to a window whose program has ended: it is destroyed once the event that ended the
// program has unwound.
constexpr UINT kDestroyNow = WM_APP + 2;

}  // namespace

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

bool ModelEntry::OnWindowMessage(UINT msg, WPARAM wp) {
    auto focus = [this] {
        if (focus_model_control) Applying(focus_model_control);
    };
    switch (msg) {
        case WM_ACTIVATE:
            // A plain window does not give the focus back to its control after a message box.
            if (LOWORD(wp) == WA_INACTIVE || ended_) return false;
            focus();
            return true;
        case WM_SETFOCUS:
            if (!ended_) focus();
            return true;
        case WM_CLOSE:
            if (!ended_ && depth_ == 0)
                Enter([this] {
                    if (on_close) on_close();
                    app::EndProgram();
                });
            return true;
        case kDestroyNow:
            DestroyWindow(window_);
            return true;
        case WM_DESTROY:
            window_ = nullptr;
            PostQuitMessage(0);
            return true;
        default:
            return false;
    }
}

}  // namespace brenvik::win32
