// The small window that tells what a long piece of work on a form is doing, and lets the user stop
// it with Esc. It stands in no form's table and in no dump.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brenvik::ui {

class Progress {
public:
    // How long a piece of work runs before the window shows; nothing: never.
    std::optional<std::chrono::milliseconds> delay = std::chrono::milliseconds(500);

    bool Shown() const { return shown_; }
    // What is being done, and how much of it, in thousandths.
    const std::u16string& Text() const { return text_; }
    int Done() const { return done_; }
    bool Cancelled() const { return cancelled_; }

    // Shows the window, or brings it up to date; raises nothing.
    void Show(std::u16string_view text, int done) {
        if (shown_ && text == text_ && done == done_) return;
        shown_ = true;
        text_ = text;
        done_ = done;
        Notify();
    }
    void Hide() {
        if (!shown_) return;
        shown_ = false;
        Notify();
    }
    // Esc, or the window's close box: the work stops at its next step.
    void UserCancel() { cancelled_ = true; }

    // Told of every change. Views set this.
    std::function<void()> observer;

private:
    void Notify() const {
        if (observer) observer();
    }
    bool shown_ = false;
    bool cancelled_ = false;
    std::u16string text_;
    int done_ = 0;
};

}  // namespace brenvik::ui
