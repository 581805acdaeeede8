// What the program's two top-level windows (the label dialog and the tally) share: their class,
// their hidden owner, the DPI they are drawn for, the frame size that fits their client area and
// their message loops.
#pragma once

#include <windows.h>

#include "win32/scoped.h"

namespace brenvik::win32 {

// The DPI of the window's monitor, or the system's before the window exists. Per-monitor DPI
// functions exist from Windows 10 on; earlier systems have one DPI for all.
int WindowDpi(HWND hwnd);

// The window size whose client area is client_width x client_height twips at this DPI.
SIZE WindowSizeForClient(int client_width, int client_height, DWORD style, DWORD ex_style, int dpi);

// Registers a top-level window class with the program's icon, the arrow cursor and the dialog
// face colour; false when it could not be registered (it may be registered already).
bool RegisterTopWindowClass(const wchar_t* name, WNDPROC proc);

// The procedure of a top-level window made for a View (given to CreateWindowEx as its creation
// parameter): the view owns its window in `window` at once, and `handle` has every message
// until the window is gone (the view then releases it on WM_DESTROY).
template <class View, ScopedWindow View::*window, LRESULT (View::*handle)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK ViewWindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* view = static_cast<View*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(view));
        (view->*window).reset(hwnd);
    }
    auto* view = reinterpret_cast<View*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (!view) return DefWindowProcW(hwnd, msg, wp, lp);
    LRESULT result = (view->*handle)(hwnd, msg, wp, lp);
    if (msg == WM_NCDESTROY) SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
    return result;
}

// Dispatches the messages already queued, until none is left or `stop` turns true (the program
// ended in one of them). A quit message is put back for the message loop.
void DispatchPendingMessages(const bool& stop);

// The message loop: dispatches messages while `window` holds its window (released when the
// window is destroyed) and no quit message has come.
void DispatchMessagesWhile(const ScopedWindow& window);

// The style of a top-level window whose children lie within its client area. It is created
// without clipping its children: ShowTopWindow sets that once the window is on screen.
constexpr DWORD kTopWindowStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;

// Shows a window of kTopWindowStyle and from then on lets it clip its children, so that its own
// painting (the dialog's figure, the face colour) never covers a control. It does not paint, so
// that a window shown at the start of loading is drawn once, filled.
void ShowTopWindow(HWND hwnd);

// A never-shown window that owns a top-level window, so that it stays out of the taskbar's way
// as the host's own tool windows do.
ScopedWindow CreateHiddenOwner();

}  // namespace brenvik::win32
