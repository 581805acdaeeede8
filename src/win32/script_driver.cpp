// Driving the dialog's windows as a person would, one message at a time, and reading them back.
#include "win32/script_driver.h"

#include <commctrl.h>

#include "win32/controls.h"
#include "win32/driver_input.h"
#include "win32/scoped.h"

namespace brenvik::win32 {
namespace {

using script::ActionKind;

bool HasStyle(HWND hwnd, DWORD style) { return (GetWindowLongW(hwnd, GWL_STYLE) & style) != 0; }
bool Shown(HWND hwnd) { return HasStyle(hwnd, WS_VISIBLE); }

// How each kind of control takes the script's input: the window that typing goes into (none for
// a kind that takes none), and whether it is a list, which is picked from and sees the key of
// each character typed into it.
struct Typing {
    HWND edit = nullptr;
    bool list = false;
};
struct TypingOf {
    Typing operator()(TextBinding& t) const { return {t.Window(), false}; }
    Typing operator()(ListBinding& l) const { return {l.Edit(), true}; }
    Typing operator()(ButtonBinding&) const { return {}; }
    Typing operator()(OptionBinding&) const { return {}; }
    Typing operator()(LabelBinding&) const { return {}; }
    Typing operator()(TableBinding&) const { return {}; }
};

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

// A character typed as the keyboard types it: a list sees its key first.
void TypeInto(const Typing& typing, wchar_t ch) {
    if (typing.list)
        if (int vk = KeyCodeOf(ch)) input::KeyDown(typing.edit, vk);
    input::Char(typing.edit, ch);
}

// The text of a tool of the window's tooltip, however long.
std::wstring ToolTipOf(HWND tip, HWND owner, HWND tool) {
    if (!tip) return {};
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.hwnd = owner;
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    if (!tooltip::GetToolInfo(tip, info)) return {};
    for (size_t size = 1024;; size *= 2) {
        std::wstring buffer(size, L'\0');
        info.lpszText = buffer.data();
        tooltip::GetText(tip, size, info);
        size_t n = buffer.find(L'\0');
        if (n + 1 < size) return buffer.substr(0, n);
    }
}

// The state of each kind of control, read from its windows.
class WindowState {
public:
    WindowState(const FormWindow& window, const ui::ControlRow& row) : window_(window), row_(row) {}

    script::ControlState operator()(TextBinding& t) const {
        HWND hwnd = t.Window();
        auto [start, end] = edit::GetSel(hwnd);
        return script::TextFieldState{Utf16(WindowText(hwnd)), t.ForeColor(), start, end - start,
                                      HasStyle(hwnd, ES_READONLY)};
    }
    script::ControlState operator()(ListBinding& l) const {
        HWND hwnd = l.Window();
        script::ListState s;
        s.text = Utf16(WindowText(hwnd));
        s.list_index = combo::GetCurSel(hwnd);
        int count = combo::GetCount(hwnd);
        for (int i = 0; i < count; ++i) {
            s.entries.push_back(Utf16(combo::GetLBText(hwnd, i)));
            // The integers are the model's alone; the window holds the texts.
            s.item_data.push_back(l.List().ItemData(i));
        }
        s.visible = Shown(hwnd);
        s.tooltip = Utf16(ToolTipOf(window_.Tooltip(), window_.Main(), hwnd));
        return s;
    }
    script::ControlState operator()(ButtonBinding& b) const {
        return script::ButtonState{IsWindowEnabled(b.Window()) != FALSE};
    }
    script::ControlState operator()(OptionBinding& o) const { return script::OptionState{button::Checked(o.Window())}; }
    script::ControlState operator()(LabelBinding& l) const { return script::LabelState{Utf16(WindowText(l.Window()))}; }
    script::ControlState operator()(TableBinding& t) const {
        // The rows as the model holds them, whatever order the user sorted the window in.
        HWND hwnd = t.Window();
        script::TableState s;
        int rows = listview::GetItemCount(hwnd);
        for (int r = 0; r < rows; ++r) {
            std::vector<std::u16string> cells;
            for (int c = 0; c < static_cast<int>(row_.columns.size()); ++c)
                cells.push_back(Utf16(listview::GetItemText(hwnd, t.ShownRow(static_cast<size_t>(r)), c)));
            s.rows.push_back(std::move(cells));
        }
        return s;
    }

private:
    const FormWindow& window_;
    const ui::ControlRow& row_;
};

class WindowReader : public script::StateReader {
public:
    explicit WindowReader(const FormWindow& window) : window_(window) {}

    script::ControlState Read(const ui::ControlRow& row) const override {
        if (Binding* b = window_.Find(row.name)) return VisitBinding(*b, WindowState(window_, row));
        // A fixed label shows its caption; a control without a window reads as a disabled button.
        if (row.kind == ui::Kind::Label) {
            HWND fixed = window_.FixedWindow(row.name);
            return script::LabelState{fixed ? Utf16(WindowText(fixed)) : std::u16string()};
        }
        return script::ButtonState{false};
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
        input::Close(window_.Main());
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
    const Typing typing = VisitBinding(*b, TypingOf{});
    HWND edit = typing.edit;
    auto focus = [&] { SetFocus(b->FocusWindow()); };
    switch (action.kind) {
        case ActionKind::Pick: {
            if (!typing.list || !Shown(hwnd)) break;
            focus();
            if (action.index < 0 || action.index >= combo::GetCount(hwnd)) break;
            combo::SetCurSel(hwnd, action.index);
            input::SelChange(window_.Main(), hwnd);
            break;
        }
        case ActionKind::Type:
        case ActionKind::Paste:
        case ActionKind::Clear: {
            if (typing.list && !Shown(hwnd)) break;
            focus();
            if (!edit || HasStyle(edit, ES_READONLY)) break;
            std::wstring text = Wide(action.text);
            if (action.kind == ActionKind::Type) {
                CaretAtEnd(edit);
                for (wchar_t ch : text) {
                    TypeInto(typing, ch);
                    if (window_.Ended()) return;
                }
            } else if (action.kind == ActionKind::Paste) {
                // What the edit control's own paste keeps of a text with line breaks.
                std::wstring line = Wide(ui::FirstLine(action.text));
                CaretAtEnd(edit);
                edit::ReplaceSel(edit, line);
            } else {
                edit::SetSel(edit, 0, -1);
                input::Key(edit, VK_DELETE, 0);
            }
            break;
        }
        case ActionKind::Key: {
            if (!Shown(hwnd) || !IsWindowEnabled(hwnd)) break;
            focus();
            script::KeyStroke key = script::KeyOf(action.key);
            // A list's key is pressed with the caret at the end of its edit field; in a text
            // field it acts where the caret or the selection stands.
            if (typing.list && key.key_code != VK_TAB && key.key_code != VK_F4 && !(key.shift & ui::kAlt))
                CaretAtEnd(edit);
            input::Key(b->FocusWindow(), key.key_code, key.shift);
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
        const Typing typing = b ? VisitBinding(*b, TypingOf{}) : Typing{};
        if (!typing.edit) continue;
        TypeInto(typing, ch);
        if (window_.Ended()) return;
    }
}

script::DialogState ScriptDriver::ReadState() const {
    return script::CaptureForm(window_.Model().Form().Table(), WindowReader(window_));
}

}  // namespace brenvik::win32
