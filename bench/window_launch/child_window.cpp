// The windows that Brenvik's launch is measured beside: a trivial one with one button, and one
// with as many child controls of the same kinds as the dialog has.
//   child_window trivial|children
#include <windows.h>

#include <commctrl.h>

#include <string>

namespace {

LRESULT CALLBACK Proc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

void Child(HWND parent, const wchar_t* cls, DWORD style, DWORD ex, int i) {
    CreateWindowExW(ex, cls, L"0", WS_CHILD | WS_VISIBLE | style, 10 + (i % 6) * 90, 10 + (i / 6) * 40, 80, 24,
                    parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(100 + i)), GetModuleHandleW(nullptr),
                    nullptr);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    bool children = argc > 1 && std::wstring(argv[1]) == L"children";
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSW wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    wc.lpszClassName = L"LaunchProbe";
    RegisterClassW(&wc);
    HWND hwnd = CreateWindowExW(0, L"LaunchProbe", L"Launch probe", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU,
                                CW_USEDEFAULT, CW_USEDEFAULT, 566, 344, nullptr, nullptr, wc.hInstance, nullptr);
    if (!children) {
        Child(hwnd, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, 0);
    } else {
        // The dialog's children: 9 text fields, 2 editable and 2 pick lists, 3 push buttons,
        // 2 option buttons, a frame, 8 labels, and a tooltip window.
        int i = 0;
        for (int n = 0; n < 9; ++n) Child(hwnd, L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, i++);
        for (int n = 0; n < 2; ++n) Child(hwnd, L"COMBOBOX", CBS_DROPDOWN | WS_VSCROLL | WS_TABSTOP, 0, i++);
        for (int n = 0; n < 2; ++n) Child(hwnd, L"COMBOBOX", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, i++);
        for (int n = 0; n < 3; ++n) Child(hwnd, L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, i++);
        for (int n = 0; n < 2; ++n) Child(hwnd, L"BUTTON", BS_RADIOBUTTON | WS_TABSTOP, 0, i++);
        Child(hwnd, L"BUTTON", BS_GROUPBOX, 0, i++);
        for (int n = 0; n < 8; ++n) Child(hwnd, L"STATIC", SS_LEFT, 0, i++);
        CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd, nullptr, wc.hInstance, nullptr);
    }
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}
