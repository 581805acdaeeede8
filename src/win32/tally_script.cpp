// Playing script actions on the tally window's controls, and reading its table and buttons back.
#include "win32/tally_script.h"

#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "dialog/tally_window.h"
#include "script/transcript.h"
#include "win32/model_entry.h"
#include "win32/scoped.h"
#include "win32/tally_platform.h"
#include "win32/tally_view.h"

namespace brenvik::win32 {
namespace {

using script::ActionKind;

// Message boxes and beeps go into the transcript instead of waiting for a person.
class ScriptTallyPlatform : public TallyPlatform {
public:
    // Holds a reference to the caller's callback, so the callback must outlive this platform.
    explicit ScriptTallyPlatform(const std::function<void(const std::string&)>& emit) : emit_(emit) {}
    void ShowMessage(std::u16string_view text, std::u16string_view title, app::Icon icon) override {
        emit_(script::MessageEvent(icon, title, text));
    }
    void Beep() override { emit_(script::BeepEvent()); }

private:
    const std::function<void(const std::string&)>& emit_;
};

// Sends a key's press and release, Shift held down in the thread's keyboard state when asked.
void SendKey(HWND target, WPARAM vk, bool shift) {
    BYTE saved[256];
    GetKeyboardState(saved);
    BYTE held[256];
    std::copy(std::begin(saved), std::end(saved), held);
    // 0x80 is the bit that marks a key as down. With it set, GetKeyState(VK_SHIFT) is negative in
    // the view's Tab handling, which moves the focus backward; 0 clears a Shift that was really
    // held.
    held[VK_SHIFT] = held[VK_LSHIFT] = shift ? 0x80 : 0;
    SetKeyboardState(held);
    SendMessageW(target, WM_KEYDOWN, vk, 1);
    // SendMessageW bypasses the message loop, so no TranslateMessage turns the key press into a
    // character; the space is sent by hand.
    if (vk == VK_SPACE) SendMessageW(target, WM_CHAR, L' ', 1);
    // 0xC0000001 is a repeat count of 1 with bits 30 and 31 set: the key was down and is being
    // released.
    SendMessageW(target, WM_KEYUP, vk, static_cast<LPARAM>(0xC0000001u));
    SetKeyboardState(saved);
}

// Plays one action with synchronous messages, so the window procedures have run when this returns.
// Close is handled first because it needs no control; an action on an unknown or disabled control
// does nothing.
void Perform(TallyView& view, const script::Action& action) {
    if (action.kind == ActionKind::Close) {
        SendMessageW(view.Main(), WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    // A key without a control is pressed where the focus is.
    std::string name = action.control.empty() && action.kind == ActionKind::Key ? view.NameOf(GetFocus()) : action.control;
    HWND hwnd = view.WindowOf(name);
    if (!hwnd || !IsWindowEnabled(hwnd)) return;
    switch (action.kind) {
        case ActionKind::Click:
            SendMessageW(hwnd, BM_CLICK, 0, 0);
            break;
        case ActionKind::Key: {
            SetFocus(hwnd);
            script::KeyStroke key = script::KeyOf(action.key);
            // Tab, Enter and Space are the keys played; for another key, moving the focus is the
            // whole effect.
            if (key.key_code == VK_TAB || key.key_code == VK_RETURN || key.key_code == VK_SPACE)
                SendKey(hwnd, static_cast<WPARAM>(key.key_code), key.shift != 0);
            break;
        }
        default:
            break;
    }
}

// Requests each column's text from the list view. The lists keep no text, so the request goes on
// to the view's LVN_GETDISPINFOW handler. The buffer holds 1023 characters and the terminator;
// longer cells are cut.
std::vector<std::u16string> Cells(HWND list, int row, int columns) {
    std::vector<std::u16string> cells;
    for (int c = 0; c < columns; ++c) {
        wchar_t buffer[1024] = {};
        LVITEMW item{};
        item.iSubItem = c;
        item.pszText = buffer;
        item.cchTextMax = static_cast<int>(std::size(buffer));
        SendMessageW(list, LVM_GETITEMTEXTW, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
        cells.push_back(Utf16(buffer));
    }
    return cells;
}

// The first number in a text: the count that a line under the table shows.
long long NumberIn(const std::wstring& text) {
    long long n = 0;
    bool seen = false;
    for (wchar_t c : text) {
        // In "12 of 30" the digits make 1, then 1 * 10 + 2 = 12, and the space ends the scan
        // before 30. A text without digits gives 0.
        if (c >= L'0' && c <= L'9') {
            n = n * 10 + (c - L'0');
            seen = true;
        } else if (seen) {
            break;
        }
    }
    return n;
}

// Takes the row counts, the counted line, the button states and the focus from the native windows,
// so the dump shows what reached them and not just what the model holds.
script::DialogState ReadState(const TallyView& view) {
    script::DialogState state;
    script::TallyState table;
    HWND list = view.WindowOf("TallyList");
    int rows = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r) table.rows.push_back(Cells(list, r, 4));
    table.counted = NumberIn(WindowText(view.Counted()));
    HWND others = view.WindowOf("TallyNotLabels");
    int count = static_cast<int>(SendMessageW(others, LVM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < count; ++r) table.not_labels.push_back(Cells(others, r, 1)[0]);
    state.controls.emplace_back("TallyList", std::move(table));
    for (const char* name : {"TallyDraw", "TallySave", "TallyClose"})
        state.controls.emplace_back(name, script::ButtonState{IsWindowEnabled(view.WindowOf(name)) != FALSE});
    state.focus = view.NameOf(GetFocus());
    return state;
}

}  // namespace

// Follows the set-up order of RunTallyProgram, with the recording platform and the script in place
// of message boxes and message loop. Only a failed window creation returns 1; a tally that ends
// partway is a normal result.
int RunTallyScript(const std::vector<script::Action>& actions, const std::wstring& hold_until,
                   const std::function<void(const std::string&)>& emit) {
    ScriptTallyPlatform platform(emit);
    dialog::TallyWindow model(platform);
    TallyView view(model);
    view.on_fault = [&] {
        platform.ShowMessage(kUnexpectedError, model.Caption(), app::Icon::Error);
    };
    if (!view.Create()) {
        std::fprintf(stderr, "brenvik-script: cannot create the tally window\n");
        return 1;
    }
    platform.Bind(view);
    if (!view.Load()) {
        emit(script::EndEvent());
        return 0;
    }
    // Messages left over from start-up are handled before the first action is played.
    view.PumpPending();
    for (const script::Action& action : actions) {
        if (action.kind == ActionKind::Dump) {
            emit(script::DumpEvent(ReadState(view)));
            continue;
        }
        Perform(view, action);
        // Drains what the action queued before the next one starts. The second test of Ended also
        // catches an end that came about during the pumping.
        if (!view.Ended()) view.PumpPending();
        if (view.Ended()) {
            emit(script::EndEvent());
            return 0;
        }
    }
    if (!hold_until.empty()) {
        std::fprintf(stderr, "holding\n");
        std::fflush(stderr);
        // New input wakes the wait at once; otherwise it lasts 50 ms, which bounds how late the
        // file's appearance is noticed.
        while (!view.Ended() && GetFileAttributesW(hold_until.c_str()) == INVALID_FILE_ATTRIBUTES) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
            view.PumpPending();
        }
        emit(view.Ended() ? script::EndEvent() : script::DumpEvent(ReadState(view)));
    }
    return 0;
}

}  // namespace brenvik::win32
