// How a top-level window's events reach its model, the same for the dialog and the tally: one
// event at a time; what the windows report while the model's own changes are applied to them
// is no user input; an unexpected error or the program's end stops every later event, and the
// window then goes.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

#include "win32/scoped.h"

namespace brenvik::win32 {

// What the user is told when model code fails with an error it did not expect (on_fault), and
// when memory runs out where the model does not tell it itself.
constexpr std::u16string_view kUnexpectedError = u"予期しないエラーが発生したので、終了します。";
constexpr std::u16string_view kOutOfMemory = u"メモリが足りないので、終了します。";

class ModelEntry {
public:
    // `window` is the window that goes when the program ends; it is released once the window is
    // destroyed.
    explicit ModelEntry(ScopedWindow& window) : window_(window) {}

    // Told when model code fails with an error it did not expect, with the message for the user
    // (kUnexpectedError, kOutOfMemory); the run then ends.
    std::function<void(std::u16string_view message)> on_fault;
    // Told when an event has been handled and the program goes on, before the next one.
    std::function<void()> on_handled;
    // Gives the focus back to the model's control (the window was activated or focused).
    std::function<void()> focus_model_control;
    // The model's answer to the close box, before the program ends.
    std::function<void()> on_close;

    bool Ended() const { return ended_; }
    // Whether what a window reports now comes from the user: nothing is being applied, and the
    // model is idle or is letting the pending events through (its DoEvents).
    bool AcceptsInput() const { return !ended_ && applying_ == 0 && (depth_ == 0 || pumping_); }

    // Runs model code for an event. Once the program has ended and the event that ended it has
    // unwound, the window is hidden and goes.
    void Enter(const std::function<void()>& model_code);
    // Applies a change of the model to the windows.
    void Applying(const std::function<void()>& apply);
    // Handles the events that are waiting, as user input.
    void PumpPending();
    // Runs `input` as user input, as if it had been waiting when the events were let through.
    void AsPending(const std::function<void()>& input);
    // The windows are going: nothing more is user input.
    void End() { ended_ = true; }

    // The window's messages that follow from the above, for its procedure to offer first:
    // activation and focus give the focus back to the model's control, the close box is an event
    // that ends the program, and the window goes once the program has ended. True when `msg`
    // was handled; its result is then 0.
    bool OnWindowMessage(UINT msg, WPARAM wp);

private:
    ScopedWindow& window_;
    int depth_ = 0;     // model code running, entered from the window
    int applying_ = 0;  // a model change being applied to a window
    bool pumping_ = false;
    bool ended_ = false;
};

}  // namespace brenvik::win32
