// Long work on the form's one thread, such as reading and checking a large selection at start-up.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "app/platform.h"
#include "text/steps.h"
#include "ui/progress.h"

namespace brenvik::dialog {

// Once the work has run longer than the progress window's delay, the window shows what is being
// done, and from then on each step lets the waiting events through (the platform's DoEvents), so
// that the windows are drawn and Esc is heard. Esc ends the program at the next step, before
// anything has been written.
class Work {
public:
    Work(app::Platform& platform, ui::Progress& progress)
        : platform_(platform), progress_(progress), started_(std::chrono::steady_clock::now()) {}
    ~Work() { progress_.Hide(); }
    Work(const Work&) = delete;
    Work& operator=(const Work&) = delete;

    // Between two steps: `what` is being done, `done` of it so far (0 to 1). May end the program.
    void Step(std::u16string_view what, double done);
    // The steps of a part of the work that tells only how far it has come.
    text::Steps Part(std::u16string_view what) {
        return [this, what = std::u16string(what)](double done) { Step(what, done); };
    }

private:
    app::Platform& platform_;
    ui::Progress& progress_;
    std::chrono::steady_clock::time_point started_;
};

}  // namespace brenvik::dialog
