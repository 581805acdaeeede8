// Binding each model control to its native control, with no echo of the model's own changes.
#include "win32/bindings.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cstddef>

#include "win32/field_fit.h"

namespace brenvik::win32 {
namespace {

DWORD AlignStyle(ui::Align align) {
    switch (align) {
        case ui::Align::Right: return ES_RIGHT;
        case ui::Align::Center: return ES_CENTER;
        case ui::Align::Left: break;
    }
    return ES_LEFT;
}

int ShiftState() {
    int shift = 0;
    if (GetKeyState(VK_SHIFT) < 0) shift |= ui::kShift;
    if (GetKeyState(VK_CONTROL) < 0) shift |= ui::kCtrl;
    if (GetKeyState(VK_MENU) < 0) shift |= ui::kAlt;
    return shift;
}

HWND CreateChild(const wchar_t* cls, const std::wstring& text, DWORD style, DWORD ex_style, HWND parent, int id,
                 const RECT& r) {
    return CreateWindowExW(ex_style, cls, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

}  // namespace

void Binding::Subclass(HWND hwnd) {
    procedures_.Replace(hwnd, OwnedControlProc<Binding, &Binding::OnSubclassMessage>, this);
}

TTTOOLINFOW Binding::ToolInfo(HWND tool, std::wstring& text) const {
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND;
    info.hwnd = host_.Main();
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text.data();
    return info;
}

void Binding::Observe() {
    model_.observer = [this](ui::Property p) { host_.Applying([&] { Apply(p); }); };
}

LRESULT Binding::OnSubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The tooltip learns of the mouse from here, not from a subclass of its own (see Subclass).
    if (has_tip_ && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST)
        if (HWND tip = host_.Tooltip()) {
            MSG relayed{hwnd, msg, wp, lp, 0, {}};
            SendMessageW(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&relayed));
        }
    switch (msg) {
        case WM_SETFOCUS: {
            LRESULT result = CallOriginal(hwnd, msg, wp, lp);
            if (place_.ime_off) {
                // Dimensions are digits: the input method starts closed in these fields.
                if (HIMC imc = ImmGetContext(hwnd)) {
                    ImmSetOpenStatus(imc, FALSE);
                    ImmReleaseContext(hwnd, imc);
                }
            }
            if (host_.AcceptsInput()) host_.Enter([this] { model_.SetFocus(); });
            return result;
        }
        case WM_KEYDOWN:
            if (wp == VK_TAB) {
                if (host_.AcceptsInput()) host_.OnTab(GetKeyState(VK_SHIFT) < 0);
                return 0;
            }
            if (host_.AcceptsInput() && OnOwnKey(wp)) return 0;
            [[fallthrough]];
        case WM_SYSKEYDOWN:  // keys held with Alt
            if (RaisesKeys() && host_.AcceptsInput()) {
                auto& list = static_cast<ui::ComboBox&>(model_);
                if (list.on_key_down) {
                    int key = static_cast<int>(wp);
                    int shift = ShiftState();
                    host_.Enter([&] { list.on_key_down(key, shift); });
                    if (host_.Ended()) return 0;
                }
            }
            break;
        case WM_CHAR:
            if (wp == L'\t') return 0;
            if (RaisesKeys() && host_.AcceptsInput()) {
                auto& list = static_cast<ui::ComboBox&>(model_);
                if (list.on_key_press) {
                    int code = static_cast<int>(wp);
                    host_.Enter([&] { list.on_key_press(code); });
                    if (host_.Ended()) return 0;
                }
            }
            // A one-line field has no use for Enter or Escape; passing them on only rings the bell.
            if (wp == L'\r' || wp == 0x1B) return 0;
            break;
        default:
            break;
    }
    return CallOriginal(hwnd, msg, wp, lp);
}

// --- text fields

void TextBinding::Create(HWND parent, int id, const RECT& place) {
    const ui::TextBoxSettings& s = text_.Settings();
    DWORD style = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | AlignStyle(s.alignment);
    if (s.locked) style |= ES_READONLY;
    hwnd_ = CreateChild(L"EDIT", Wide(text_.Text()), style, WS_EX_CLIENTEDGE, parent, id, place);
    // The limit binds the user only: WM_SETTEXT from the program ignores it.
    if (s.max_length > 0) SendMessageW(hwnd_, EM_SETLIMITTEXT, static_cast<WPARAM>(s.max_length), 0);
    fore_ = text_.ForeColor();
    back_brush_.reset(CreateSolidBrush(s.back_color));
    Subclass(hwnd_);
    Observe();
}

void TextBinding::Apply(ui::Property property) {
    switch (property) {
        case ui::Property::Text:
            SetWindowTextW(hwnd_, Wide(text_.Text()).c_str());
            SendMessageW(hwnd_, EM_SETSEL, 0, 0);
            UpdateClippedTip();
            break;
        case ui::Property::SelStart:
            SendMessageW(hwnd_, EM_SETSEL, static_cast<WPARAM>(text_.SelStart()),
                         text_.SelStart() + text_.SelLength());
            break;
        case ui::Property::ForeColor:
            fore_ = text_.ForeColor();
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        case ui::Property::Locked:
            SendMessageW(hwnd_, EM_SETREADONLY, text_.Locked(), 0);
            break;
        default:
            break;
    }
}

void TextBinding::OnCommand(WORD code) {
    if (code != EN_CHANGE || !host_.AcceptsInput()) return;
    DWORD start = 0;
    SendMessageW(hwnd_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), 0);
    std::u16string text = Utf16(WindowText(hwnd_));
    host_.Enter([&] { text_.UserEdit(std::move(text), static_cast<int>(start)); });
}

void TextBinding::UpdateClippedTip() {
    HWND tip = host_.Tooltip();
    if (!clipped_tip_ || !tip) return;
    std::wstring text = Wide(text_.Text());
    TTTOOLINFOW info = ToolInfo(hwnd_, text);
    bool show = !text.empty() && Overflows(hwnd_, text);
    if (show && tip_shown_)
        SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&info));
    else if (show)
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    else if (tip_shown_)
        SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    tip_shown_ = show;
    has_tip_ = show;
}

HBRUSH TextBinding::CtlColor(HDC dc, HWND from) {
    if (from != hwnd_) return nullptr;
    SetTextColor(dc, fore_);
    SetBkColor(dc, text_.Settings().back_color);
    return back_brush_.get();
}

// --- lists

void ListBinding::Create(HWND parent, int id, const RECT& place) {
    DWORD kind = list_.Kind() == ui::ListKind::Editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
    DWORD style = WS_TABSTOP | WS_VSCROLL | kind;
    if (list_.Visible()) style |= WS_VISIBLE;
    hwnd_ = CreateChild(L"COMBOBOX", L"", style, 0, parent, id, place);
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (list_.Kind() == ui::ListKind::Editable && GetComboBoxInfo(hwnd_, &info)) edit_ = info.hwndItem;
    Subclass(hwnd_);
    if (edit_) Subclass(edit_);
    Resync();
    ApplyToolTip();
    Observe();
}

int ListBinding::ExtraHeight(int dpi) const { return MulDiv(200, dpi, 96); }

void ListBinding::RestoreEditText() {
    if (!edit_) return;
    std::wstring want = Wide(list_.Text());
    if (WindowText(hwnd_) != want) SetWindowTextW(hwnd_, want.c_str());
}

void ListBinding::Resync() {
    DWORD start = 0, end = 0;
    if (edit_) SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // The model says only that its entries changed: replace just the run that differs, so that
    // filling a long list one entry at a time stays linear.
    std::vector<std::u16string> now;
    for (int i = 0; i < list_.ListCount(); ++i) now.push_back(list_.List(i));
    size_t head = 0;
    while (head < now.size() && head < shown_.size() && now[head] == shown_[head]) ++head;
    size_t tail = 0;
    while (tail < now.size() - head && tail < shown_.size() - head &&
           now[now.size() - 1 - tail] == shown_[shown_.size() - 1 - tail])
        ++tail;
    // Many entries at once (the colour list, filled at start-up): the list recomputes its
    // scroll range once, not after each.
    const bool bulk = now.size() - tail - head > 8;
    if (bulk) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    for (size_t i = shown_.size() - tail; i > head; --i)
        SendMessageW(hwnd_, CB_DELETESTRING, static_cast<WPARAM>(i - 1), 0);
    for (size_t i = head; i < now.size() - tail; ++i)
        SendMessageW(hwnd_, CB_INSERTSTRING, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(Wide(now[i]).c_str()));
    if (bulk) SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    shown_ = std::move(now);
    if (SendMessageW(hwnd_, CB_GETCURSEL, 0, 0) != list_.ListIndex())
        SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(list_.ListIndex()), 0);
    RestoreEditText();
    if (edit_) SendMessageW(edit_, EM_SETSEL, start, static_cast<LPARAM>(end));
}

void ListBinding::ApplyToolTip() {
    HWND tip = host_.Tooltip();
    if (!tip) return;
    std::wstring text = Wide(list_.ToolTipText());
    for (HWND tool : {hwnd_, edit_}) {
        if (!tool) continue;
        TTTOOLINFOW info = ToolInfo(tool, text);
        SendMessageW(tip, TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
        if (!text.empty()) SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&info));
    }
    has_tip_ = !text.empty();
}

void ListBinding::Flush() {
    if (!stale_) return;
    stale_ = false;
    Resync();
}

void ListBinding::Apply(ui::Property property) {
    // Item data live in the model only: nothing in the window reads them.
    if (property == ui::Property::ItemData) return;
    if (property == ui::Property::Entries) {
        stale_ = true;
        return;
    }
    // Anything else is told in the window's terms (positions, the edit field): entries first.
    Flush();
    switch (property) {
        case ui::Property::Text:
            RestoreEditText();
            break;
        case ui::Property::ListIndex:
            SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(list_.ListIndex()), 0);
            // Clearing the pick of an editable list keeps the edit text, which the control would wipe.
            RestoreEditText();
            break;
        case ui::Property::ToolTipText:
            ApplyToolTip();
            break;
        case ui::Property::Visible:
            ShowWindow(hwnd_, list_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case ui::Property::Refresh:
            RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            break;
        case ui::Property::SelStart:
            if (edit_)
                SendMessageW(edit_, EM_SETSEL, static_cast<WPARAM>(list_.SelStart()),
                             list_.SelStart() + list_.SelLength());
            break;
        default:
            break;
    }
}

void ListBinding::OnCommand(WORD code) {
    if (!host_.AcceptsInput()) return;
    if (code == CBN_SELCHANGE) {
        int i = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
        if (i < 0) return;
        host_.Enter([&] { list_.UserPick(i); });
        // The list writes the picked text into its edit field once this notification returns;
        // the handlers may have changed the list meanwhile, so look again afterwards.
        if (!host_.Ended()) PostMessageW(host_.Main(), WM_APP + 1, 0, reinterpret_cast<LPARAM>(hwnd_));
    } else if (code == CBN_EDITCHANGE) {
        std::u16string text = Utf16(WindowText(hwnd_));
        DWORD caret = 0;
        if (edit_) SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&caret), 0);
        host_.Enter([&] { list_.UserEdit(std::move(text), static_cast<int>(caret)); });
        if (!host_.Ended()) Reconcile();
    }
}

void ListBinding::Reconcile() {
    host_.Applying([&] {
        Flush();
        int shown = static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
        if (shown != list_.ListIndex()) {
            // An open drop-down picks the entry that the typed text begins with; the model does not.
            DWORD start = 0, end = 0;
            if (edit_) SendMessageW(edit_, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
            SendMessageW(hwnd_, CB_SETCURSEL, static_cast<WPARAM>(list_.ListIndex()), 0);
            RestoreEditText();
            if (edit_) SendMessageW(edit_, EM_SETSEL, start, static_cast<LPARAM>(end));
        } else {
            RestoreEditText();
        }
    });
}

// --- push buttons

void ButtonBinding::Create(HWND parent, int id, const RECT& place) {
    DWORD style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    if (!button_.Enabled()) style |= WS_DISABLED;
    hwnd_ = CreateChild(L"BUTTON", Wide(place_.caption), style, 0, parent, id, place);
    Subclass(hwnd_);
    Observe();
}

void ButtonBinding::Apply(ui::Property property) {
    if (property == ui::Property::Enabled) EnableWindow(hwnd_, button_.Enabled());
}

void ButtonBinding::OnCommand(WORD code) {
    if (code == BN_CLICKED && host_.AcceptsInput()) host_.Enter([this] { button_.UserClick(); });
}

bool ButtonBinding::OnOwnKey(WPARAM vk) {
    // Space clicks through the button's own handling; Enter has none outside a dialog box.
    if (vk != VK_RETURN) return false;
    host_.Enter([this] { button_.UserKey(ui::kKeyEnter); });
    return true;
}

// --- option buttons: the model keeps the group exclusive, so the buttons do not check themselves.

void OptionBinding::Create(HWND parent, int id, const RECT& place) {
    DWORD style = WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON;
    hwnd_ = CreateChild(L"BUTTON", Wide(place_.caption), style, 0, parent, id, place);
    SendMessageW(hwnd_, BM_SETCHECK, option_.Value() ? BST_CHECKED : BST_UNCHECKED, 0);
    Subclass(hwnd_);
    Observe();
}

void OptionBinding::Apply(ui::Property property) {
    if (property == ui::Property::Value)
        SendMessageW(hwnd_, BM_SETCHECK, option_.Value() ? BST_CHECKED : BST_UNCHECKED, 0);
}

void OptionBinding::OnCommand(WORD code) {
    if (code == BN_CLICKED && host_.AcceptsInput()) host_.Enter([this] { option_.UserClick(); });
}

bool OptionBinding::OnOwnKey(WPARAM vk) {
    int step = (vk == VK_DOWN || vk == VK_RIGHT) ? 1 : (vk == VK_UP || vk == VK_LEFT) ? -1 : 0;
    const auto& buttons = group_.Buttons();
    auto at = std::find(buttons.begin(), buttons.end(), &option_);
    if (step == 0 || at == buttons.end()) return false;
    int n = static_cast<int>(buttons.size());
    int next = (static_cast<int>(at - buttons.begin()) + step + n) % n;
    ui::OptionButton* other = buttons[static_cast<size_t>(next)];
    host_.Enter([other] { other->UserClick(); });
    return true;
}

}  // namespace brenvik::win32
