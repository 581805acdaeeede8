// How a top-level window's events reach its model.
#include "win32/model_entry.h"

#include <exception>
#include <new>
#include <utility>

#include "app/end_program.h"
#include "win32/controls.h"
#include "win32/messages.h"
#include "win32/top_window.h"

namespace brenvik::win32 {
namespace {

// Counts a nesting while it lasts, however it is left.
class Nesting {
public:
    explicit Nesting(int& depth) : depth_(depth) { ++depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;
    ~Nesting() { --depth_; }

private:
    int& depth_;
};

// Sets a flag while it lasts and puts the former value back, however it is left.
class Setting {
public:
    Setting(bool& flag, bool value) : flag_(flag), former_(std::exchange(flag, value)) {}
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() { flag_ = former_; }

private:
    bool& flag_;
    bool former_;
};

}  // namespace

void ModelEntry::Enter(const std::function<void()>& model_code) {
    if (ended_) return;
    {
        Setting not_pumping(pumping_, false);
        Nesting nested(depth_);
        try {
            model_code();
        } catch (const app::ProgramEnded&) {
            ended_ = true;
        } catch (const std::bad_alloc&) {
            ended_ = true;
            if (on_fault) on_fault(kOutOfMemory);
        } catch (const std::exception&) {
            // Nothing may unwind through a window procedure; a fault ends the run with a word to the user.
            ended_ = true;
            if (on_fault) on_fault(kUnexpectedError);
        }
        if (depth_ == 1 && !ended_ && on_handled) on_handled();
    }
    if (ended_ && depth_ == 0 && window_) {
        // Nothing more reaches the model; the window goes once the notification that ended the
        // program has unwound.
        ShowWindow(window_.get(), SW_HIDE);
        PostDestroyNow(window_.get());
    }
}

void ModelEntry::Applying(const std::function<void()>& apply) {
    Nesting applying(applying_);
    apply();
}

void ModelEntry::PumpPending() {
    Setting pumping(pumping_, true);
    DispatchPendingMessages(ended_);
}

void ModelEntry::AsPending(const std::function<void()>& input) {
    Setting pumping(pumping_, true);
    input();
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
            window_.reset();
            return true;
        case WM_DESTROY:
            window_.release();
            PostQuitMessage(0);
            return true;
        default:
            return false;
    }
}

}  // namespace brenvik::win32
