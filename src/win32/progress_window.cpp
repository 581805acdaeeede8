// The progress window: a caption, a line of what is being done, a bar, and how to stop.
#include "win32/progress_window.h"

#include <commctrl.h>

#include "win32/controls.h"
#include "win32/figure.h"
#include "win32/fonts.h"
#include "win32/top_window.h"

namespace brenvik::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"BrenvikProgress";
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
// A tool window of its owner that is never activated, so that the form keeps the focus.
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE;
// In twips: the client area, and the text, the bar and the hint under it.
constexpr int kWidth = 4800, kHeight = 1320;
constexpr RECT kText{120, 120, 4680, 420};
constexpr RECT kBar{120, 480, 4680, 750};
constexpr RECT kHint{120, 900, 4680, 1200};

HWND CreateChild(const wchar_t* cls, const wchar_t* text, DWORD style, HWND parent, const RECT& twips, int dpi) {
    const int left = Px(twips.left, dpi), top = Px(twips.top, dpi);
    return CreateWindowExW(0, cls, text, WS_CHILD | WS_VISIBLE | style, left, top, Px(twips.right, dpi) - left,
                           Px(twips.bottom, dpi) - top, parent, nullptr, GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

ProgressWindow::~ProgressWindow() {
    progress_.observer = nullptr;
}

void ProgressWindow::Bind(HWND owner) {
    owner_ = owner;
    progress_.observer = [this] { Apply(); };
}

bool ProgressWindow::Create() {
    RegisterTopWindowClass(kWindowClass,
                           ViewWindowProc<ProgressWindow, &ProgressWindow::hwnd_, &ProgressWindow::OnMessage>);
    const int dpi = WindowDpi(owner_);
    SIZE size = WindowSizeForClient(kWidth, kHeight, kStyle, kExStyle, dpi);
    CreateWindowExW(kExStyle, kWindowClass, WindowText(owner_).c_str(), kStyle, 0, 0, size.cx, size.cy, owner_,
                    nullptr, GetModuleHandleW(nullptr), this);
    if (!hwnd_) return false;
    font_.reset(CreateDialogFont(kDefaultFont, dpi));
    text_ = CreateChild(L"STATIC", L"", SS_LEFT | SS_NOPREFIX | SS_ENDELLIPSIS, hwnd_.get(), kText, dpi);
    bar_ = CreateChild(PROGRESS_CLASSW, L"", 0, hwnd_.get(), kBar, dpi);
    HWND hint = CreateChild(L"STATIC", L"Esc キーで中止します。", SS_LEFT | SS_NOPREFIX, hwnd_.get(), kHint, dpi);
    for (HWND child : {text_, hint}) SetFont(child, font_.get(), false);
    progress::SetRange(bar_, 0, 1000);
    // Over the middle of the form's window.
    RECT over;
    GetWindowRect(owner_, &over);
    SetWindowPos(hwnd_.get(), nullptr, (over.left + over.right - size.cx) / 2, (over.top + over.bottom - size.cy) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void ProgressWindow::Apply() {
    if (!progress_.Shown()) {
        if (hwnd_) ShowWindow(hwnd_.get(), SW_HIDE);
        return;
    }
    if (!hwnd_ && !Create()) return;
    const std::wstring text = Wide(progress_.Text());
    if (WindowText(text_) != text) SetWindowTextW(text_, text.c_str());
    progress::SetPos(bar_, progress_.Done());
    if (!IsWindowVisible(hwnd_.get()))
        SetWindowPos(hwnd_.get(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

LRESULT ProgressWindow::OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_MOUSEACTIVATE:
            return MA_NOACTIVATE;
        case WM_CLOSE:
            // The close box stops the work, as Esc does; the window goes when the work is over.
            progress_.UserCancel();
            return 0;
        case WM_DESTROY:
            hwnd_.release();
            return 0;
        default:
            return DefWindowProcW(hwnd, msg, wp, lp);
    }
}

}  // namespace brenvik::win32
