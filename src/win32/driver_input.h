// The input that the script driver simulates: the messages a person's keys, picks and the close
// box send to the windows, one wrapper each, returning what the message returns.
#pragma once

#include <windows.h>

#include <array>

#include "ui/control.h"

namespace brenvik::win32::input {

inline LRESULT KeyDown(HWND h, int vk) { return SendMessageW(h, WM_KEYDOWN, static_cast<WPARAM>(vk), 1); }
inline LRESULT Char(HWND h, wchar_t ch) { return SendMessageW(h, WM_CHAR, ch, 1); }
// The close box of the top-level window.
inline LRESULT Close(HWND main) { return SendMessageW(main, WM_SYSCOMMAND, SC_CLOSE, 0); }
// What a list tells its parent when the user has picked an entry.
inline LRESULT SelChange(HWND main, HWND list) {
    return SendMessageW(main, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}

// Holds Shift, Ctrl and Alt down, as the thread's keyboard state reports them, while a key is sent.
class HeldModifiers {
public:
    explicit HeldModifiers(int shift) {
        GetKeyboardState(saved_.data());
        std::array<BYTE, 256> now = saved_;
        auto hold = [&](int vk, bool down) { now[vk] = down ? 0x80 : 0; };
        hold(VK_SHIFT, shift & ui::kShift);
        hold(VK_LSHIFT, shift & ui::kShift);
        hold(VK_CONTROL, shift & ui::kCtrl);
        hold(VK_LCONTROL, shift & ui::kCtrl);
        hold(VK_MENU, shift & ui::kAlt);
        hold(VK_LMENU, shift & ui::kAlt);
        SetKeyboardState(now.data());
    }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
    ~HeldModifiers() { SetKeyboardState(saved_.data()); }

private:
    std::array<BYTE, 256> saved_{};
};

// A key's press and release as the keyboard sends them: with Alt held, as a system key; Enter and
// Esc with the character they type between.
inline void Key(HWND target, int vk, int shift) {
    HeldModifiers held(shift);
    const bool alt = (shift & ui::kAlt) != 0;
    SendMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(vk), alt ? 0x20000001 : 1);
    if (vk == VK_RETURN) Char(target, L'\r');
    if (vk == VK_ESCAPE) Char(target, 0x1B);
    SendMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001u));
}

}  // namespace brenvik::win32::input
