// Binding each model control to its native control, with no echo of the model's own changes.
#include "win32/bindings.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <cstddef>

#include "ui/table_order.h"
#include "win32/controls.h"
#include "win32/field_fit.h"
#include "win32/figure.h"
#include "win32/fonts.h"
#include "win32/messages.h"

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

// A colour of the model (0x00BBGGRR, as the drawing's colours are kept) as a colour of GDI.
COLORREF Colour(int32_t data) { return static_cast<COLORREF>(data) & 0x00FFFFFF; }

// Where a colour entry's swatch stands in its line, and the room its name has after it.
struct SwatchLine {
    RECT swatch;
    RECT text;
};
SwatchLine SwatchLineIn(const RECT& r) {
    const int height = r.bottom - r.top;
    const int inset = std::max(2, height / 6);
    RECT swatch{r.left + inset, r.top + inset, r.left + inset + (height - 2 * inset) * 3 / 2, r.bottom - inset};
    return {swatch, {swatch.right + inset, r.top, r.right - inset, r.bottom}};
}

int TextWidth(HDC dc, const std::wstring& text) {
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

}  // namespace

std::unique_ptr<Binding> Binding::For(BindingHost& host, ui::Control& model) {
    return ui::Visit(model, [&](auto* control) -> std::unique_ptr<Binding> {
        return std::make_unique<BindingOf<std::remove_pointer_t<decltype(control)>>>(host, *control);
    });
}

HWND Binding::CreateChild(const wchar_t* cls, const std::wstring& text, DWORD style, DWORD ex_style, HWND parent,
                          int id, const RECT& r) {
    return CreateWindowExW(ex_style, cls, text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | style, r.left, r.top,
                           r.right - r.left, r.bottom - r.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

void Binding::Subclass(HWND hwnd) {
    procedures_.Replace(hwnd, OwnedControlProc<Binding, &Binding::OnSubclassMessage>, this);
}

void Binding::SetTip(HWND tool, std::wstring text) {
    HWND tip = host_.Tooltip();
    if (!tip || !tool) return;
    TTTOOLINFOW info{};
    info.cbSize = sizeof info;
    info.uFlags = TTF_IDISHWND;
    info.hwnd = host_.Main();
    info.uId = reinterpret_cast<UINT_PTR>(tool);
    info.lpszText = text.data();
    auto known = std::find(tips_.begin(), tips_.end(), tool);
    if (text.empty()) {
        if (known == tips_.end()) return;
        tooltip::DelTool(tip, info);
        tips_.erase(known);
    } else if (known != tips_.end()) {
        tooltip::UpdateTipText(tip, info);
    } else if (tooltip::AddTool(tip, info)) {
        tips_.push_back(tool);  // a tool the tooltip refused is tried again with the next text
    }
}

void Binding::Observe() {
    model_.observer = [this](ui::Property p) { host_.Applying([&] { Apply(p); }); };
}

LRESULT Binding::OnSubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The tooltip learns of the mouse from here, not from a subclass of its own (see Subclass).
    if (!tips_.empty() && msg >= WM_MOUSEFIRST && msg <= WM_MOUSELAST)
        if (HWND tip = host_.Tooltip()) {
            tooltip::RelayEvent(tip, MSG{hwnd, msg, wp, lp, 0, {}});
        }
    switch (msg) {
        case WM_SETFOCUS: {
            LRESULT result = CallOriginal(hwnd, msg, wp, lp);
            if (row_.window.ime_off) {
                // Dimensions are digits: the input method starts closed in these fields.
                if (HIMC imc = ImmGetContext(hwnd)) {
                    ImmSetOpenStatus(imc, FALSE);
                    ImmReleaseContext(hwnd, imc);
                }
            }
            if (host_.AcceptsInput()) host_.Enter([this] { model_.SetFocus(); });
            if (!host_.Ended()) OnFocus();
            return result;
        }
        case WM_GETDLGCODE:
            // The controls see Tab, Enter and Esc themselves: the window is no dialog box.
            return CallOriginal(hwnd, msg, wp, lp) | DLGC_WANTTAB | DLGC_WANTALLKEYS;
        case WM_KEYDOWN:
            if (wp == VK_TAB) {
                if (host_.AcceptsInput()) host_.OnTab(GetKeyState(VK_SHIFT) < 0);
                return 0;
            }
            [[fallthrough]];
        case WM_SYSKEYDOWN:  // keys held with Alt
            if (host_.AcceptsInput()) {
                if (OnKey(msg, wp)) {
                    // The default handling still sees a key taken with Alt held (Alt+Down):
                    // else the system takes Alt, once let go, for Alt pressed alone and puts the
                    // window into its menu mode, where the next Down opens the system menu.
                    if (msg == WM_SYSKEYDOWN) DefWindowProcW(hwnd, msg, wp, lp);
                    return 0;
                }
                // Esc that the control did not take (a list takes its own) is the form's.
                if (wp == VK_ESCAPE && msg == WM_KEYDOWN) {
                    host_.OnEscape();
                    return 0;
                }
            }
            break;
        case WM_CHAR:
            if (wp == L'\t') return 0;
            if (host_.AcceptsInput() && OnChar(wp)) return 0;
            // A one-line field has no use for Enter or Escape; passing them on only rings the bell.
            if (wp == L'\r' || wp == 0x1B) return 0;
            break;
        default:
            break;
    }
    return CallOriginal(hwnd, msg, wp, lp);
}

// --- text fields

bool TextBinding::Create(HWND parent, int id, const RECT& place) {
    const ui::TextBoxSettings& s = text_.Settings();
    DWORD style = WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL | AlignStyle(s.alignment);
    if (s.locked) style |= ES_READONLY;
    hwnd_ = CreateChild(L"EDIT", Wide(text_.Text()), style, WS_EX_CLIENTEDGE, parent, id, place);
    if (!hwnd_) return false;
    // The limit binds the user only: WM_SETTEXT from the program ignores it.
    if (s.max_length > 0) edit::SetLimitText(hwnd_, s.max_length);
    fore_ = text_.ForeColor();
    back_brush_.reset(CreateSolidBrush(s.back_color));
    Subclass(hwnd_);
    SetTip(hwnd_, Wide(row_.window.tip));
    Observe();
    return true;
}

void TextBinding::Placed(int dpi) {
    // The fitted font of the former DPI goes once the field has its new one.
    ScopedFont former = std::move(fitted_font_);
    fitted_font_ = FitNumericField(hwnd_, row_.window.widest, dpi);
    UpdateClippedTip();
}

void TextBinding::Apply(ui::Property property) {
    switch (property) {
        case ui::Property::Text:
            SetWindowTextW(hwnd_, Wide(text_.Text()).c_str());
            edit::SetSel(hwnd_, 0, 0);
            UpdateClippedTip();
            break;
        case ui::Property::SelStart:
            edit::SetSel(hwnd_, text_.SelStart(), text_.SelStart() + text_.SelLength());
            break;
        case ui::Property::ForeColor:
            fore_ = text_.ForeColor();
            InvalidateRect(hwnd_, nullptr, TRUE);
            break;
        case ui::Property::Locked:
            edit::SetReadOnly(hwnd_, text_.Locked());
            break;
        default:
            break;
    }
}

void TextBinding::OnCommand(WORD code) {
    if (code != EN_CHANGE || !host_.AcceptsInput()) return;
    int start = edit::GetSel(hwnd_).first;
    std::u16string text = Utf16(WindowText(hwnd_));
    host_.Enter([&] { text_.UserEdit(std::move(text), start); });
}

void TextBinding::UpdateClippedTip() {
    if (!row_.window.clipped_tip) return;
    std::wstring text = Wide(text_.Text());
    bool show = !text.empty() && Overflows(hwnd_, text);
    SetTip(hwnd_, show ? std::move(text) : std::wstring());
}

HBRUSH TextBinding::CtlColor(HDC dc, HWND from) {
    if (from != hwnd_) return nullptr;
    SetTextColor(dc, fore_);
    SetBkColor(dc, text_.Settings().back_color);
    return back_brush_.get();
}

// --- lists

bool ListBinding::Create(HWND parent, int id, const RECT& place) {
    DWORD kind = list_.Kind() == ui::ListKind::Editable ? CBS_DROPDOWN | CBS_AUTOHSCROLL : CBS_DROPDOWNLIST;
    DWORD style = WS_TABSTOP | WS_VSCROLL | kind;
    if (Swatches()) style |= CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
    if (list_.Visible()) style |= WS_VISIBLE;
    hwnd_ = CreateChild(L"COMBOBOX", L"", style, 0, parent, id, place);
    if (!hwnd_) return false;
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (list_.Kind() == ui::ListKind::Editable && GetComboBoxInfo(hwnd_, &info)) edit_ = info.hwndItem;
    Subclass(hwnd_);
    if (edit_) Subclass(edit_);
    Resync();
    ApplyToolTip();
    Observe();
    return true;
}

// Room for 14 entries below the box: about 200 pixels at 96 DPI.
int ListBinding::ExtraHeight(int entry_height) const { return 14 * entry_height; }

void ListBinding::RestoreEditText() {
    if (!edit_) return;
    std::wstring want = Wide(list_.Text());
    if (WindowText(hwnd_) != want) SetWindowTextW(hwnd_, want.c_str());
}

void ListBinding::Resync() {
    std::pair<int, int> selection{0, 0};
    if (edit_) selection = edit::GetSel(edit_);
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
    if (bulk) SetRedraw(hwnd_, false);
    bool complete = true;
    for (size_t i = shown_.size() - tail; i > head && complete; --i)
        complete = combo::DeleteString(hwnd_, static_cast<int>(i - 1)) != CB_ERR;
    for (size_t i = head; i < now.size() - tail && complete; ++i)
        complete = combo::InsertString(hwnd_, static_cast<int>(i), Wide(now[i])) >= 0;
    if (bulk) SetRedraw(hwnd_, true);
    if (complete) {
        shown_ = std::move(now);
    } else {
        // The window refused a change (no room for another entry): what it holds is taken as
        // shown, and the next flush tries again.
        shown_.clear();
        for (int i = 0, n = combo::GetCount(hwnd_); i < n; ++i) shown_.push_back(Utf16(combo::GetLBText(hwnd_, i)));
        stale_ = true;
    }
    if (combo::GetCurSel(hwnd_) != list_.ListIndex()) combo::SetCurSel(hwnd_, list_.ListIndex());
    RestoreEditText();
    if (edit_) edit::SetSel(edit_, selection.first, selection.second);
}

void ListBinding::ApplyToolTip() {
    for (HWND tool : {hwnd_, edit_}) SetTip(tool, Wide(list_.ToolTipText()));
}

void ListBinding::Flush() {
    if (stale_) {
        stale_ = false;
        Resync();
    }
    if (repaint_) {
        repaint_ = false;
        InvalidateRect(hwnd_, nullptr, FALSE);
    }
}

void ListBinding::Apply(ui::Property property) {
    // Item data live in the model only: the window reads them only to paint a swatch, once the
    // model is done (the colour list is given its 266 colours one at a time).
    if (property == ui::Property::ItemData) {
        if (Swatches()) repaint_ = true;
        return;
    }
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
            combo::SetCurSel(hwnd_, list_.ListIndex());
            // Clearing the pick of an editable list keeps the edit text, which the control would wipe.
            RestoreEditText();
            break;
        case ui::Property::ToolTipText:
            ApplyToolTip();
            break;
        case ui::Property::Visible:
            ShowWindow(hwnd_, list_.Visible() ? SW_SHOWNA : SW_HIDE);
            break;
        case ui::Property::DroppedDown:
            if (!dropping_) combo::ShowDropDown(hwnd_, list_.DroppedDown());
            break;
        case ui::Property::Refresh:
            RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
            break;
        case ui::Property::SelStart:
            if (edit_) edit::SetSel(edit_, list_.SelStart(), list_.SelStart() + list_.SelLength());
            break;
        default:
            break;
    }
}

bool ListBinding::OnKey(UINT msg, WPARAM vk) {
    int shift = ShiftState();
    // The keys of the drop-down are the model's: it opens and closes the list, and Esc on a
    // closed list is the form's. The window's own handling of them would act a second time.
    const bool drop_key = msg == WM_KEYDOWN ? vk == VK_F4 || vk == VK_RETURN || vk == VK_ESCAPE
                                            : vk == VK_DOWN || vk == VK_UP;
    int key = static_cast<int>(vk);
    if (drop_key) {
        host_.Enter([&] { list_.UserKey(key, shift); });
        return true;
    }
    // Any other key raises KeyDown, then takes its effect in the window.
    if (list_.on_key_down) {
        host_.Enter([&] { list_.on_key_down(key, shift); });
        if (host_.Ended()) return true;
    }
    return false;
}

bool ListBinding::OnChar(WPARAM ch) {
    // Enter and Esc raised their KeyPress with their key.
    if (ch == L'\r' || ch == 0x1B) return true;
    if (list_.on_key_press) {
        int code = static_cast<int>(ch);
        host_.Enter([&] { list_.on_key_press(code); });
        if (host_.Ended()) return true;
    }
    return false;
}

void ListBinding::OnCommand(WORD code) {
    // Before the list shows, whoever dropped it down (the user, or the model).
    if (code == CBN_DROPDOWN && Swatches()) FitDroppedWidth();
    if (!host_.AcceptsInput()) return;
    if (code == CBN_SELCHANGE) {
        int i = combo::GetCurSel(hwnd_);
        if (i < 0) return;
        host_.Enter([&] { list_.UserPick(i); });
        // The list writes the picked text into its edit field once this notification returns;
        // the handlers may have changed the list meanwhile, so look again afterwards.
        if (!host_.Ended() && !PostReconcileList(host_.Main(), hwnd_)) Reconcile();  // a full queue: at once
    } else if (code == CBN_EDITCHANGE) {
        std::u16string text = Utf16(WindowText(hwnd_));
        int caret = edit_ ? edit::GetSel(edit_).first : 0;
        host_.Enter([&] { list_.UserEdit(std::move(text), caret); });
        if (!host_.Ended()) Reconcile();
    } else if (code == CBN_DROPDOWN || code == CBN_CLOSEUP) {
        // The window drops down or closes on its own: the model follows, and nothing goes back.
        dropping_ = true;
        host_.Enter([&] { list_.UserDropDown(code == CBN_DROPDOWN); });
        dropping_ = false;
    }
}

void ListBinding::Placed(int /*dpi*/) {
    const int entry = EntryHeight(GetFont(hwnd_));
    // The entries and the closed box as tall as a line of the list's font, as a plain list has them.
    if (Swatches())
        for (int part : {-1, 0}) combo::SetItemHeight(hwnd_, part, entry);
    // The dropped list as tall as the window leaves it below the box: the common controls would
    // show thirty entries, a list taller than a small screen at a high DPI, put over its own box.
    if (int line = combo::GetItemHeight(hwnd_); line > 0)
        combo::SetMinVisible(hwnd_, std::max(1, ExtraHeight(entry) / line));
}

void ListBinding::FitDroppedWidth() {
    // The dropped colour list as wide as its longest name after the swatch: the user-defined
    // colours differ only in their numbers at the end.
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    if (!GetComboBoxInfo(hwnd_, &info) || !info.hwndList) return;
    ScopedWindowDC dc(info.hwndList);
    ScopedSelect font(dc.get(), GetFont(hwnd_));
    int widest = 0;
    for (const std::u16string& entry : shown_) widest = std::max(widest, TextWidth(dc.get(), Wide(entry)));
    // In a line of no width, what the swatch and the margins take beside the name.
    const SwatchLine line = SwatchLineIn({0, 0, 0, combo::GetItemHeight(hwnd_)});
    const int beside = line.text.left - line.text.right;
    RECT window, client;
    GetWindowRect(info.hwndList, &window);
    GetClientRect(info.hwndList, &client);
    const int frame = (window.right - window.left) - client.right;  // its borders and scroll bar
    combo::SetDroppedWidth(hwnd_, beside + widest + frame);
}

void ListBinding::DrawItem(const DRAWITEMSTRUCT& item) {
    // A swatch of the entry's colour, then its name, in the list and in the closed box.
    const bool selected = (item.itemState & ODS_SELECTED) != 0;
    FillRect(item.hDC, &item.rcItem, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    if (item.itemID == static_cast<UINT>(-1)) return;
    const int i = static_cast<int>(item.itemID);
    SwatchLine line = SwatchLineIn(item.rcItem);
    if (i < list_.ListCount()) {
        ScopedBrush fill(CreateSolidBrush(Colour(list_.ItemData(i))));
        FillRect(item.hDC, &line.swatch, fill.get());
        FrameRect(item.hDC, &line.swatch, GetSysColorBrush(COLOR_WINDOWTEXT));
    }
    std::wstring text = combo::GetLBText(hwnd_, i);
    // A name too long for the closed box is condensed, not cut: its number is at its end.
    ScopedFont condensed = CondensedFont(item.hDC, static_cast<HFONT>(GetCurrentObject(item.hDC, OBJ_FONT)), {text},
                                         line.text.right - line.text.left);
    ScopedSelect font(item.hDC, condensed ? condensed.get() : GetCurrentObject(item.hDC, OBJ_FONT));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    DrawTextW(item.hDC, text.c_str(), static_cast<int>(text.size()), &line.text,
              DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    if (item.itemState & ODS_FOCUS) DrawFocusRect(item.hDC, &item.rcItem);
}

void ListBinding::Reconcile() {
    host_.Applying([&] {
        Flush();
        int shown = combo::GetCurSel(hwnd_);
        if (shown != list_.ListIndex()) {
            // An open drop-down picks the entry that the typed text begins with; the model does not.
            std::pair<int, int> selection{0, 0};
            if (edit_) selection = edit::GetSel(edit_);
            combo::SetCurSel(hwnd_, list_.ListIndex());
            RestoreEditText();
            if (edit_) edit::SetSel(edit_, selection.first, selection.second);
        } else {
            RestoreEditText();
        }
    });
}

// --- push buttons

bool ButtonBinding::Create(HWND parent, int id, const RECT& place) {
    DWORD style = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
    if (!button_.Enabled()) style |= WS_DISABLED;
    hwnd_ = CreateChild(L"BUTTON", Wide(row_.caption), style, 0, parent, id, place);
    if (!hwnd_) return false;
    Subclass(hwnd_);
    Observe();
    return true;
}

void ButtonBinding::Apply(ui::Property property) {
    if (property == ui::Property::Enabled) EnableWindow(hwnd_, button_.Enabled());
}

void ButtonBinding::OnCommand(WORD code) {
    if (code == BN_CLICKED && host_.AcceptsInput()) host_.Enter([this] { button_.UserClick(); });
}

bool ButtonBinding::OnKey(UINT msg, WPARAM vk) {
    // Space clicks through the button's own handling; Enter has none outside a dialog box.
    if (msg != WM_KEYDOWN || vk != VK_RETURN) return false;
    host_.Enter([this] { button_.UserKey(ui::kKeyEnter); });
    return true;
}

// --- option buttons: the model keeps the group exclusive, so the buttons do not check themselves.

bool OptionBinding::Create(HWND parent, int id, const RECT& place) {
    DWORD style = WS_VISIBLE | WS_TABSTOP | BS_RADIOBUTTON;
    hwnd_ = CreateChild(L"BUTTON", Wide(row_.caption), style, 0, parent, id, place);
    if (!hwnd_) return false;
    button::SetCheck(hwnd_, option_.Value());
    Subclass(hwnd_);
    Observe();
    return true;
}

void OptionBinding::Apply(ui::Property property) {
    if (property == ui::Property::Value) button::SetCheck(hwnd_, option_.Value());
}

void OptionBinding::OnCommand(WORD code) {
    if (code == BN_CLICKED && host_.AcceptsInput()) host_.Enter([this] { option_.UserClick(); });
}

bool OptionBinding::OnKey(UINT msg, WPARAM vk) {
    if (msg != WM_KEYDOWN) return false;
    int step = (vk == VK_DOWN || vk == VK_RIGHT) ? 1 : (vk == VK_UP || vk == VK_LEFT) ? -1 : 0;
    const auto& buttons = option_.Group().Buttons();
    auto at = std::find(buttons.begin(), buttons.end(), &option_);
    if (step == 0 || at == buttons.end()) return false;
    int n = static_cast<int>(buttons.size());
    int next = (static_cast<int>(at - buttons.begin()) + step + n) % n;
    ui::OptionButton* other = buttons[static_cast<size_t>(next)];
    host_.Enter([other] { other->UserClick(); });
    return true;
}

// --- labels that the model sets

bool LabelBinding::Create(HWND parent, int id, const RECT& place) {
    hwnd_ = CreateChild(L"STATIC", Wide(label_.Caption()), WS_VISIBLE | SS_LEFT | SS_NOPREFIX, 0, parent, id, place);
    if (!hwnd_) return false;
    Observe();
    return true;
}

void LabelBinding::Apply(ui::Property property) {
    if (property == ui::Property::Text) SetWindowTextW(hwnd_, Wide(label_.Caption()).c_str());
}

// --- tables

TableBinding::TableBinding(BindingHost& host, ui::TableView& model) : Binding(host, model), table_(model) {
    const auto columns = table_.Columns();
    for (const ui::RowMark& mark : row_.marks) {
        auto at = std::find_if(columns.begin(), columns.end(), [&](const ui::Column& c) { return c.caption == mark.column; });
        mark_columns_.push_back(at == columns.end() ? -1 : static_cast<int>(at - columns.begin()));
    }
}

bool TableBinding::Create(HWND parent, int id, const RECT& place) {
    const auto columns = table_.Columns();
    DWORD style = WS_VISIBLE | WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL | LVS_SHOWSELALWAYS;
    if (columns.size() == 1) style |= LVS_NOCOLUMNHEADER;
    // The marks' images are the binding's, made again for each DPI.
    if (!row_.marks.empty()) style |= LVS_SHAREIMAGELISTS;
    hwnd_ = CreateChild(WC_LISTVIEWW, L"", style, WS_EX_CLIENTEDGE, parent, id, place);
    if (!hwnd_) return false;
    listview::SetExtendedStyle(hwnd_, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    for (size_t c = 0; c < columns.size(); ++c) {
        std::wstring caption = Wide(columns[c].caption);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        column.fmt = columns[c].right ? LVCFMT_RIGHT : LVCFMT_LEFT;
        column.cx = 100;
        column.pszText = caption.data();
        listview::InsertColumn(hwnd_, static_cast<int>(c), column);
    }
    listview::SetItemCount(hwnd_, RowCount());
    Subclass(hwnd_);
    Observe();
    return true;
}

size_t TableBinding::RowCount() const { return table_.RowCount(); }

std::u16string TableBinding::Cell(size_t row, size_t column) const {
    // The list view asks cell by cell: a row's cells are made once for all of them.
    if (cached_row_ != row) {
        table_.Cells(row, cached_cells_);
        cached_row_ = row;
    }
    return column < cached_cells_.size() ? cached_cells_[column] : std::u16string();
}

size_t TableBinding::ModelRow(size_t shown) const { return shown < order_.size() ? order_[shown] : shown; }

int TableBinding::ShownRow(size_t row) const {
    return static_cast<int>(row < position_.size() ? position_[row] : row);
}

const ui::RowMark* TableBinding::MarkOf(size_t row) const {
    for (size_t m = 0; m < row_.marks.size(); ++m)
        if (mark_columns_[m] >= 0 && Cell(row, static_cast<size_t>(mark_columns_[m])) == row_.marks[m].cell)
            return &row_.marks[m];
    return nullptr;
}

void TableBinding::Placed(int dpi) {
    const auto columns = table_.Columns();
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].width > 0) listview::SetColumnWidth(hwnd_, static_cast<int>(c), Px(columns[c].width, dpi));
    FitFillColumns();
    if (row_.marks.empty()) return;
    // The mark is the system's warning sign, as tall as a line of the table's text: black on
    // yellow, it stays when the row's colour does not (a monochrome print or screen).
    ScopedWindowDC dc(hwnd_);
    ScopedSelect font(dc.get(), GetFont(hwnd_));
    TEXTMETRICW tm{};
    GetTextMetricsW(dc.get(), &tm);
    const int size = std::max<int>(8, tm.tmHeight);
    ScopedIcon sign(static_cast<HICON>(LoadImageW(nullptr, IDI_WARNING, IMAGE_ICON, size, size, 0)));
    ScopedImageList images(ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 1, 0));
    if (!sign || !images || ImageList_AddIcon(images.get(), sign.get()) < 0) return;
    listview::SetSmallImageList(hwnd_, images.get());
    mark_images_ = std::move(images);
}

void TableBinding::Resized() { FitFillColumns(); }

void TableBinding::FitFillColumns() {
    const auto columns = table_.Columns();
    for (size_t c = 0; c < columns.size(); ++c) {
        if (columns[c].width != 0) continue;
        // The column fills the table beside its scroll bar, shown or not (yet).
        RECT r;
        GetClientRect(hwnd_, &r);
        const bool bar = (GetWindowLongW(hwnd_, GWL_STYLE) & WS_VSCROLL) != 0;
        const int width = r.right - (bar ? 0 : GetSystemMetrics(SM_CXVSCROLL));
        listview::SetColumnWidth(hwnd_, static_cast<int>(c), std::max(width, 10));
    }
}

void TableBinding::Order() {
    order_.clear();
    position_.clear();
    if (sort_column_ < 0) return;
    std::vector<std::u16string> cells(RowCount());
    for (size_t r = 0; r < cells.size(); ++r) cells[r] = Cell(r, static_cast<size_t>(sort_column_));
    order_ = ui::SortedRows(cells, descending_);
    position_.resize(order_.size());
    for (size_t shown = 0; shown < order_.size(); ++shown) position_[order_[shown]] = shown;
}

void TableBinding::SortBy(int column) {
    if (column < 0 || static_cast<size_t>(column) >= table_.Columns().size()) return;
    // The selected row and the row with the caret stay the rows they were, wherever they go;
    // the view starts at the top of the new order.
    const int selected = listview::GetNextItem(hwnd_, -1, LVNI_SELECTED);
    const int focused = listview::GetNextItem(hwnd_, -1, LVNI_FOCUSED);
    const size_t selected_row = selected >= 0 ? ModelRow(static_cast<size_t>(selected)) : RowCount();
    const size_t focused_row = focused >= 0 ? ModelRow(static_cast<size_t>(focused)) : RowCount();
    descending_ = column == sort_column_ && !descending_;
    sort_column_ = column;
    Order();
    listview::SetItemState(hwnd_, -1, 0, LVIS_SELECTED | LVIS_FOCUSED);
    if (focused_row < RowCount()) listview::SetItemState(hwnd_, ShownRow(focused_row), LVIS_FOCUSED, LVIS_FOCUSED);
    if (selected_row < RowCount()) listview::SetItemState(hwnd_, ShownRow(selected_row), LVIS_SELECTED, LVIS_SELECTED);
    if (RowCount() > 0) listview::EnsureVisible(hwnd_, 0);
    if (HWND captions = listview::GetHeader(hwnd_))
        for (size_t c = 0; c < table_.Columns().size(); ++c)
            header::SetSortArrow(captions, static_cast<int>(c),
                                 static_cast<int>(c) != sort_column_ ? 0 : descending_ ? HDF_SORTDOWN : HDF_SORTUP);
    InvalidateRect(hwnd_, nullptr, FALSE);
}

void TableBinding::OnFocus() { ShowFocus(); }

void TableBinding::ShowFocus() {
    if (listview::GetItemCount(hwnd_) == 0 || listview::GetNextItem(hwnd_, -1, LVNI_SELECTED) >= 0) return;
    int row = listview::GetNextItem(hwnd_, -1, LVNI_FOCUSED);
    if (row < 0) row = 0;
    listview::SetItemState(hwnd_, row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void TableBinding::Apply(ui::Property property) {
    if (property != ui::Property::Entries) return;
    cached_row_.reset();
    // New rows keep the user's sort.
    Order();
    listview::SetItemCount(hwnd_, RowCount());
    InvalidateRect(hwnd_, nullptr, TRUE);
    // The rows may come after the focus did (the window is shown before it is filled).
    if (GetFocus() == hwnd_) ShowFocus();
}

LRESULT TableBinding::OnNotify(NMHDR* header) {
    // Only the list view's own notifications: its column captions are a window of their own.
    if (header->hwndFrom != hwnd_) return 0;
    if (header->code == LVN_COLUMNCLICK) {
        SortBy(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
        return 0;
    }
    if (header->code == NM_CUSTOMDRAW) {
        auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(header);
        if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) return row_.marks.empty() ? CDRF_DODEFAULT : CDRF_NOTIFYITEMDRAW;
        if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT)
            if (const ui::RowMark* mark = MarkOf(ModelRow(draw->nmcd.dwItemSpec)))
                draw->clrTextBk = Colour(static_cast<int32_t>(mark->colour));
        return CDRF_DODEFAULT;
    }
    if (header->code != LVN_GETDISPINFOW) return 0;
    auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
    if (info->item.iItem < 0 || info->item.iSubItem < 0) return 0;
    const size_t row = ModelRow(static_cast<size_t>(info->item.iItem));
    if ((info->item.mask & LVIF_IMAGE) && info->item.iSubItem == 0)
        info->item.iImage = mark_images_ && MarkOf(row) ? 0 : I_IMAGENONE;
    if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return 0;
    std::wstring cell = Wide(Cell(row, static_cast<size_t>(info->item.iSubItem)));
    lstrcpynW(info->item.pszText, cell.c_str(), info->item.cchTextMax);
    return 0;
}

}  // namespace brenvik::win32
