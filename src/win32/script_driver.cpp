// Driving the dialog's windows as a person would, one message at a time, and reading them back.
#include "win32/script_driver.h"

#include <commctrl.h>

#include <array>

#include "win32/scoped.h"

namespace brenvik::win32 {
namespace {

using script::ActionKind;

bool HasStyle(HWND hwnd, DWORD style) { return (GetWindowLongW(hwnd, GWL_STYLE) & style) != 0; }
bool Shown(HWND hwnd) { return HasStyle(hwnd, WS_VISIBLE); }

// The text field or list edit field that takes typing, or nullptr for a pick-only list.
HWND EditOf(Binding& b) {
    if (auto* list = dynamic_cast<ListBinding*>(&b)) return list->Edit();
    if (dynamic_cast<TextBinding*>(&b)) return b.Window();
    return nullptr;
}

// Clicking at the end of a field puts the caret there.
void CaretAtEnd(HWND edit) {
    if (!edit) return;
    int n = GetWindowTextLengthW(edit);
    SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(n), n);
}

// The key that types a character, as the keyboard reports it in WM_KEYDOWN.
int KeyCodeOf(wchar_t ch) {
    if (ch >= L'a' && ch <= L'z') return ch - L'a' + L'A';
    if ((ch >= L'A' && ch <= L'Z') || (ch >= L'0' && ch <= L'9') || ch == L' ') return ch;
    if (ch == L'.') return VK_OEM_PERIOD;
    return 0;
}

// Holds Shift, Ctrl and Alt down, as the thread's keyboard state reports them, while a key is sent.
class HeldModifiers {
public:
    explicit HeldModifiers(int shift) {
        GetKeyboardState(saved_.data());
        std::array<BYTE, 256> now = saved_;
        auto hold = [&](int vk, bool down) { now[vk] = down ? 0x80 : 0; };
        hold(VK_SHIFT, shift & 1);
        hold(VK_LSHIFT, shift & 1);
        hold(VK_CONTROL, shift & 2);
        hold(VK_LCONTROL, shift & 2);
        hold(VK_MENU, shift & 4);
        hold(VK_LMENU, shift & 4);
        SetKeyboardState(now.data());
    }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
    ~HeldModifiers() { SetKeyboardState(saved_.data()); }

private:
    std::array<BYTE, 256> saved_{};
};

void SendKey(HWND target, int vk, int shift) {
    HeldModifiers held(shift);
    SendMessageW(target, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
    if (vk == VK_RETURN) SendMessageW(target, WM_CHAR, L'\r', 1);
    SendMessageW(target, WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001u));
}

std::wstring ListText(HWND combo, int i) {
    LRESULT n = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (n == CB_ERR) return {};
    std::wstring text(static_cast<size_t>(n) + 1, L'\0');
    n = SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(n == CB_ERR ? 0 : static_cast<size_t>(n));
    return text;
}

std::wstring ToolTipOf(HWND tooltip, HWND owner, HWND tool) {
    if (!tooltip) return {};
    std::array<wchar_t, 1024> buffer{};
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return {};
    info.lpszText = buffer.data();
    SendMessageW(tooltip, TTM_GETTEXTW, buffer.size(), reinterpret_cast<LPARAM>(&info));
    return buffer.data();
}

}  // namespace

void ScriptDriver::Perform(const script::Action& action) {
    if (action.kind == ActionKind::Close) {
        SendMessageW(window_.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    // A type or key without a control goes where the focus is, with no click first.
    const bool in_place = action.control.empty();
    if (in_place && action.kind == ActionKind::Type) {
        TypeWhereTheFocusIs(action.text);
        return;
    }
    Binding* b = in_place ? window_.BindingOf(GetFocus()) : window_.Find(action.control);
    if (!b) return;
    HWND hwnd = b->Window();
    auto* list = dynamic_cast<ListBinding*>(b);
    HWND edit = EditOf(*b);
    auto focus = [&] { SetFocus(b->FocusWindow()); };
    switch (action.kind) {
        case ActionKind::Pick: {
            if (!list || !Shown(hwnd)) break;
            focus();
            int count = static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0));
            if (action.index < 0 || action.index >= count) break;
            SendMessageW(hwnd, CB_SETCURSEL, static_cast<WPARAM>(action.index), 0);
            SendMessageW(window_.Main(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(hwnd));
            break;
        }
        case ActionKind::Type:
        case ActionKind::Paste:
        case ActionKind::Clear: {
            if (list && !Shown(hwnd)) break;
            focus();
            if (!edit || HasStyle(edit, ES_READONLY)) break;
            std::wstring text = Wide(action.text);
            if (action.kind == ActionKind::Type) {
                CaretAtEnd(edit);
                for (wchar_t ch : text) {
                    if (list)
                        if (int vk = KeyCodeOf(ch)) SendMessageW(edit, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
                    SendMessageW(edit, WM_CHAR, ch, 1);
                    if (window_.Ended()) return;
                }
            } else if (action.kind == ActionKind::Paste) {
                // What the edit control's own paste keeps of a text with line breaks.
                std::wstring line = Wide(ui::FirstLine(action.text));
                CaretAtEnd(edit);
                SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(line.c_str()));
            } else {
                SendMessageW(edit, EM_SETSEL, 0, -1);
                SendKey(edit, VK_DELETE, 0);
            }
            break;
        }
        case ActionKind::Key: {
            if (!Shown(hwnd) || !IsWindowEnabled(hwnd)) break;
            focus();
            script::KeyStroke key = script::KeyOf(action.key);
            // A list's key is pressed with the caret at the end of its edit field; in a text
            // field it acts where the caret or the selection stands.
            if (list && key.key_code != VK_TAB) CaretAtEnd(edit);
            SendKey(b->FocusWindow(), key.key_code, key.shift);
            break;
        }
        case ActionKind::Click:
            if (!IsWindowEnabled(hwnd)) break;
            SendMessageW(hwnd, BM_CLICK, 0, 0);
            break;
        case ActionKind::Close:
        case ActionKind::Dump:
            break;
    }
}

void ScriptDriver::TypeWhereTheFocusIs(std::u16string_view text) {
    for (char16_t ch : text) {
        // Each keystroke goes to the window that has the focus at that moment.
        Binding* b = window_.BindingOf(GetFocus());
        HWND edit = b ? EditOf(*b) : nullptr;
        if (!edit) continue;
        if (dynamic_cast<ListBinding*>(b))
            if (int vk = KeyCodeOf(ch)) SendMessageW(edit, WM_KEYDOWN, static_cast<WPARAM>(vk), 1);
        SendMessageW(edit, WM_CHAR, ch, 1);
        if (window_.Ended()) return;
    }
}

script::DialogState ScriptDriver::ReadState() const {
    script::DialogState state;
    for (std::string_view name : script::kDumpOrder) {
        Binding* b = window_.Find(name);
        if (!b) continue;
        HWND hwnd = b->Window();
        if (auto* t = dynamic_cast<TextBinding*>(b)) {
            DWORD start = 0, end = 0;
            SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            state.controls.emplace_back(
                name, script::TextFieldState{Utf16(WindowText(hwnd)), t->ForeColor(), static_cast<int>(start),
                                             static_cast<int>(end - start), HasStyle(hwnd, ES_READONLY)});
        } else if (auto* l = dynamic_cast<ListBinding*>(b)) {
            script::ListState s;
            s.text = Utf16(WindowText(hwnd));
            s.list_index = static_cast<int>(SendMessageW(hwnd, CB_GETCURSEL, 0, 0));
            int count = static_cast<int>(SendMessageW(hwnd, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                s.entries.push_back(Utf16(ListText(hwnd, i)));
                // The integers are the model's alone; the window holds the texts.
                s.item_data.push_back(l->List().ItemData(i));
            }
            s.visible = Shown(hwnd);
            s.tooltip = Utf16(ToolTipOf(window_.Tooltip(), window_.Main(), hwnd));
            state.controls.emplace_back(name, std::move(s));
        } else if (dynamic_cast<OptionBinding*>(b)) {
            bool checked = SendMessageW(hwnd, BM_GETCHECK, 0, 0) == BST_CHECKED;
            state.controls.emplace_back(name, script::OptionState{checked});
        } else {
            state.controls.emplace_back(name, script::ButtonState{IsWindowEnabled(hwnd) != FALSE});
        }
    }
    Binding* focused = window_.BindingOf(GetFocus());
    state.focus = focused ? std::string(focused->Model().Name()) : std::string();
    return state;
}

}  // namespace brenvik::win32
