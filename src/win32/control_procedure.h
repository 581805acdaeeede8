// Controls whose window procedures are replaced directly, so that their owner (a binding, the
// tally view) sees each of their messages first. SetWindowSubclass would do the same, but under
// Wine it looks its chain up in a window property on every message, a call to the server each
// time, which made start-up (hundreds of messages) visibly slower.
#pragma once

#include <windows.h>

#include <vector>

namespace brenvik::win32 {

// The procedure that hands a control's messages to `handle` of the owner in its user data.
template <class Owner, LRESULT (Owner::*handle)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK OwnedControlProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    auto* owner = reinterpret_cast<Owner*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    return owner ? (owner->*handle)(hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
}

// The controls one owner has taken over, each with the procedure it had.
class ReplacedProcedures {
public:
    // Gives the control `proc` (an OwnedControlProc), with `owner` in its user data.
    void Replace(HWND hwnd, WNDPROC proc, void* owner) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
        auto original =
            reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(proc)));
        originals_.push_back({hwnd, original});
    }

    // The control's own procedure, for what the owner does not handle itself. When the control
    // goes, its own procedure has the last word, and nothing of it reaches the owner any more.
    LRESULT CallOriginal(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) const {
        WNDPROC proc = nullptr;
        for (const Original& o : originals_)
            if (o.hwnd == hwnd) proc = o.proc;
        LRESULT result = proc ? CallWindowProcW(proc, hwnd, msg, wp, lp) : DefWindowProcW(hwnd, msg, wp, lp);
        if (msg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        return result;
    }

private:
    struct Original {
        HWND hwnd;
        WNDPROC proc;
    };
    std::vector<Original> originals_;
};

}  // namespace brenvik::win32
