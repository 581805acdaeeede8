// The small window of a form's long work: what is being done and how far it has come, over the
// form's window. It never takes the focus: Esc reaches the form, which stops the work.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

#include "ui/progress.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

class ProgressWindow {
public:
    explicit ProgressWindow(ui::Progress& progress) : progress_(progress) {}
    ~ProgressWindow();
    ProgressWindow(const ProgressWindow&) = delete;
    ProgressWindow& operator=(const ProgressWindow&) = delete;

    // Follows the progress from now on; its window is made when it first shows, over `owner`
    // with the owner's caption.
    void Bind(HWND owner);

private:
    void Apply();
    bool Create();
    LRESULT OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);

    ui::Progress& progress_;
    HWND owner_ = nullptr;
    HWND text_ = nullptr;
    HWND bar_ = nullptr;
    ScopedFont font_;
    ScopedWindow hwnd_;  // after the font its texts use, so that it goes first
};

}  // namespace brenvik::win32
