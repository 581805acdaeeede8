// Driving the dialog's windows as a person would, one message at a time, and reading them back.
#include "win32/script_driver.h"

#include <commctrl.h>

#include <array>

#include "win32/controls.h"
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
    edit::SetSel(edit, n, n);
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

// A key's press and release as the keyboard sends them: with Alt held, as a system key.
void SendKey(HWND target, int vk, int shift) {
    HeldModifiers held(shift);
    const bool alt = (shift & ui::kAlt) != 0;
    SendMessageW(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, static_cast<WPARAM>(vk), alt ? 0x20000001 : 1);
    if (vk == VK_RETURN) SendMessageW(target, WM_CHAR, L'\r', 1);
    if (vk == VK_ESCAPE) SendMessageW(target, WM_CHAR, 0x1B, 1);
    SendMessageW(target, alt ? WM_SYSKEYUP : WM_KEYUP, static_cast<WPARAM>(vk), static_cast<LPARAM>(0xC0000001u));
}

// The text of a tool of the window's tooltip, however long.
std::wstring ToolTipOf(HWND tooltip, HWND owner, HWND tool) {
    if (!tooltip) return {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    if (!SendMessageW(tooltip, TTM_GETTOOLINFOW, 0, reinterpret_cast<LPARAM>(&info))) return {};
    for (size_t size = 1024;; size *= 2) {
        std::wstring buffer(size, L'\0');
        info.lpszText = buffer.data();
        SendMessageW(tooltip, TTM_GETTEXTW, size, reinterpret_cast<LPARAM>(&info));
        size_t n = buffer.find(L'\0');
        if (n + 1 < size) return buffer.substr(0, n);
    }
}

// The state of each control, read from its window by the control's kind.
class WindowReader : public script::StateReader {
public:
    explicit WindowReader(const FormWindow& window) : window_(window) {}

    script::ControlState Read(const ui::ControlRow& row) const override {
        Binding* b = window_.Find(row.name);
        HWND hwnd = b ? b->Window() : nullptr;
        if (auto* t = dynamic_cast<TextBinding*>(b)) {
            auto [start, end] = edit::GetSel(hwnd);
            return script::TextFieldState{Utf16(WindowText(hwnd)), t->ForeColor(), start, end - start,
                                          HasStyle(hwnd, ES_READONLY)};
        }
        if (auto* l = dynamic_cast<ListBinding*>(b)) {
            script::ListState s;
            s.text = Utf16(WindowText(hwnd));
            s.list_index = combo::GetCurSel(hwnd);
            int count = combo::GetCount(hwnd);
            for (int i = 0; i < count; ++i) {
                s.entries.push_back(Utf16(combo::GetLBText(hwnd, i)));
                // The integers are the model's alone; the window holds the texts.
                s.item_data.push_back(l->List().ItemData(i));
            }
            s.visible = Shown(hwnd);
            s.tooltip = Utf16(ToolTipOf(window_.Tooltip(), window_.Main(), hwnd));
            return s;
        }
        if (dynamic_cast<OptionBinding*>(b)) return script::OptionState{button::Checked(hwnd)};
        if (auto* table = dynamic_cast<TableBinding*>(b)) {
            // The rows as the model holds them, whatever order the user sorted the window in.
            script::TableState s;
            int rows = listview::GetItemCount(hwnd);
            for (int r = 0; r < rows; ++r) {
                std::vector<std::u16string> cells;
                for (int c = 0; c < static_cast<int>(row.columns.size()); ++c)
                    cells.push_back(Utf16(listview::GetItemText(hwnd, table->ShownRow(static_cast<size_t>(r)), c)));
                s.rows.push_back(std::move(cells));
            }
            return s;
        }
        return script::ButtonState{hwnd && IsWindowEnabled(hwnd) != FALSE};
    }
    std::u16string LabelText(const ui::ControlRow& row) const override {
        Binding* b = window_.Find(row.name);
        HWND hwnd = b ? b->Window() : window_.FixedWindow(row.name);
        return hwnd ? Utf16(WindowText(hwnd)) : std::u16string();
    }
    std::vector<std::u16string> FirstColumn(const ui::ControlRow& row) const override {
        std::vector<std::u16string> cells;
        if (auto* table = dynamic_cast<TableBinding*>(window_.Find(row.name))) {
            int rows = listview::GetItemCount(table->Window());
            for (int r = 0; r < rows; ++r)
                cells.push_back(Utf16(listview::GetItemText(table->Window(), table->ShownRow(static_cast<size_t>(r)), 0)));
        }
        return cells;
    }
    std::string Focus() const override {
        Binding* focused = window_.BindingOf(GetFocus());
        return focused ? std::string(focused->Model().Name()) : std::string();
    }

private:
    const FormWindow& window_;
};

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
            if (action.index < 0 || action.index >= combo::GetCount(hwnd)) break;
            combo::SetCurSel(hwnd, action.index);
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
                edit::ReplaceSel(edit, line);
            } else {
                edit::SetSel(edit, 0, -1);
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
            if (list && key.key_code != VK_TAB && key.key_code != VK_F4 && !(key.shift & ui::kAlt)) CaretAtEnd(edit);
            SendKey(b->FocusWindow(), key.key_code, key.shift);
            break;
        }
        case ActionKind::Click:
            if (!IsWindowEnabled(hwnd)) break;
            button::Click(hwnd);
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
    return script::CaptureForm(window_.Model().Form().Table(), WindowReader(window_));
}

}  // namespace brenvik::win32
