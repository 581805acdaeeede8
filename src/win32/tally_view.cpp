// The tally window: created from its layout, scaled to the monitor's DPI, the model mirrored onto it.
#include "win32/tally_view.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "dialog/tally_layout.h"
#include "win32/figure.h"
#include "win32/fonts.h"
#include "win32/top_window.h"

namespace brenvik::win32 {
namespace {

namespace layout = dialog::tally_layout;

// Builds the native window around the model and keeps the two in step. User input arrives in
// OnMessage and OnChildMessage, which hand it to the model through Enter. Changes in the model
// come back through observers, which update the windows inside Applying. Create has to run before
// Load, since it makes the controls and connects those observers.
constexpr wchar_t kWindowClass[] = L"BrenvikTally";
// Used both to create the window and to compute its size, so the frame allowed for matches the
// real one.
constexpr DWORD kStyle = kTopWindowStyle;

// The window size that fits the tally's client area at this DPI.
SIZE WindowSizeForClient(int dpi) {
    return win32::WindowSizeForClient(layout::kClientWidth, layout::kClientHeight, kStyle, 0, dpi);
}

// Children start with no size; ApplyDpi places them once the window's DPI is known. For a child
// window, Win32 takes the control id in the menu parameter.
HWND CreateChild(const wchar_t* cls, std::u16string_view text, DWORD style, DWORD ex_style, HWND parent, int id) {
    return CreateWindowExW(ex_style, cls, Wide(text).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, 0, 0,
                           0, 0, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr),
                           nullptr);
}

void Place(HWND hwnd, const layout::Box& box, int dpi) {
    MoveWindow(hwnd, Px(box.left, dpi), Px(box.top, dpi), Px(box.width, dpi), Px(box.height, dpi), TRUE);
}

// A table of the model's rows: the list view asks for each cell as it paints it.
HWND CreateTable(HWND parent, int id, const ui::TableView& model) {
    // With LVS_OWNERDATA the control keeps a row count but no texts; the rows stay in the model. A
    // table with a single column gets no header.
    HWND list = CreateChild(WC_LISTVIEWW, u"", WS_TABSTOP | LVS_REPORT | LVS_OWNERDATA | LVS_SINGLESEL |
                                                   LVS_SHOWSELALWAYS | (model.Columns().size() == 1 ? LVS_NOCOLUMNHEADER : 0),
                            WS_EX_CLIENTEDGE, parent, id);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, 0, LVS_EX_FULLROWSELECT | LVS_EX_GRIDLINES | LVS_EX_DOUBLEBUFFER);
    for (size_t c = 0; c < model.Columns().size(); ++c) {
        std::wstring caption = Wide(model.Columns()[c]);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        // The bounds test comes first because kColumnRight may have fewer entries than the table
        // has columns; those beyond it are left-aligned.
        column.fmt = c < layout::kColumnRight.size() && layout::kColumnRight[c] ? LVCFMT_RIGHT : LVCFMT_LEFT;
        // Provisional: ApplyDpi sets the widths from the layout.
        column.cx = 100;
        column.pszText = caption.data();
        SendMessageW(list, LVM_INSERTCOLUMNW, c, reinterpret_cast<LPARAM>(&column));
    }
    return list;
}

}  // namespace

TallyView::TallyView(dialog::TallyWindow& model) : model_(model) {
    // on_fault is read when a fault happens, not now, so the owner can assign it after
    // construction.
    entry_.on_fault = [this] {
        if (on_fault) on_fault();
    };
    entry_.focus_model_control = [this] { FocusModelControl(); };
    entry_.on_close = [this] { model_.Form_Unload(); };
}

// The observers capture this view and its window handles, so they are detached from the model
// before the windows go. The main window is destroyed before its owner, because destroying an
// owner also destroys the windows it owns.
TallyView::~TallyView() {
    entry_.End();
    for (const Child& c : children_) c.model->observer = nullptr;
    model_.Form().focus_observer = nullptr;
    if (hwnd_) DestroyWindow(hwnd_);
    if (owner_) DestroyWindow(owner_);
}

bool TallyView::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&icc);

    RegisterTopWindowClass(kWindowClass, ViewWindowProc<TallyView, &TallyView::hwnd_, &TallyView::OnMessage>);
    owner_ = CreateHiddenOwner();
    // The window does not exist yet, so this size is an estimate; it is compared below with the
    // size for the window's own DPI.
    SIZE size = WindowSizeForClient(WindowDpi(nullptr));
    hwnd_ = CreateWindowExW(0, kWindowClass, Wide(model_.Caption()).c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            size.cx, size.cy, owner_, nullptr, instance, this);
    if (!hwnd_) return false;
    CreateControls();
    // Carries a focus change in the model over to the native control. A control without a window
    // here is ignored, and a focus already in place is not set again.
    model_.Form().focus_observer = [this](ui::Control& control) {
        Applying([&] {
            HWND want = WindowOf(control.Name());
            if (want && GetFocus() != want) SetFocus(want);
        });
    };
    // Comes after CreateControls, because font, positions and column widths are applied to
    // existing controls.
    ApplyDpi(WindowDpi(hwnd_));
    SIZE fitted = WindowSizeForClient(dpi_);
    if (fitted.cx != size.cx || fitted.cy != size.cy)
        SetWindowPos(hwnd_, nullptr, 0, 0, fitted.cx, fitted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

// Creates the controls, pairs them with their model objects in children_, and only then replaces
// their procedures, since OnChildMessage finds the model object through children_.
void TallyView::CreateControls() {
    // Creation order is the focus order.
    table_ = CreateTable(hwnd_, 100, model_.TallyList);
    counted_ = CreateChild(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, 0, hwnd_, 101);
    not_labels_count_ = CreateChild(L"STATIC", u"", SS_LEFT | SS_NOPREFIX, 0, hwnd_, 102);
    not_labels_ = CreateTable(hwnd_, 103, model_.TallyNotLabels);
    auto button = [&](ui::CommandButton& b, std::u16string_view caption, int id) {
        HWND h = CreateChild(L"BUTTON", caption, WS_TABSTOP | BS_PUSHBUTTON | (b.Enabled() ? 0 : WS_DISABLED), 0,
                             hwnd_, id);
        // The handle is captured by value because the local is gone when the observer runs; b
        // refers to the model's own button.
        b.observer = [this, &b, h](ui::Property p) {
            if (p == ui::Property::Enabled) Applying([&] { EnableWindow(h, b.Enabled()); });
        };
        return h;
    };
    draw_ = button(model_.TallyDraw, dialog::kTallyDrawCaption, 104);
    save_ = button(model_.TallySave, dialog::kTallySaveCaption, 105);
    close_ = button(model_.TallyClose, dialog::kTallyCloseCaption, 106);
    // The two count lines have no model control and are left out, so NameOf gives an empty string
    // for them.
    children_ = {{&model_.TallyList, table_},
                 {&model_.TallyNotLabels, not_labels_},
                 {&model_.TallyDraw, draw_},
                 {&model_.TallySave, save_},
                 {&model_.TallyClose, close_}};
    // A change of entries in either table refreshes both tables and both count lines.
    for (ui::TableView* t : {&model_.TallyList, &model_.TallyNotLabels})
        t->observer = [this](ui::Property p) {
            if (p == ui::Property::Entries) Applying([&] { FillTables(); });
        };
    for (const Child& c : children_)
        procedures_.Replace(c.hwnd, OwnedControlProc<TallyView, &TallyView::OnChildMessage>, this);
    // Shows what the model already held before the observers were attached.
    FillTables();
}

// The lists must be told their row counts. Invalidating them as well makes them ask for the cells
// again, which covers texts that changed while the count stayed the same. LVSICF_NOSCROLL keeps
// the scroll position.
void TallyView::FillTables() {
    SendMessageW(table_, LVM_SETITEMCOUNT, model_.TallyList.Rows().size(), LVSICF_NOSCROLL);
    SendMessageW(not_labels_, LVM_SETITEMCOUNT, model_.TallyNotLabels.Rows().size(), LVSICF_NOSCROLL);
    InvalidateRect(table_, nullptr, TRUE);
    InvalidateRect(not_labels_, nullptr, TRUE);
    SetWindowTextW(counted_, Wide(model_.CountedText()).c_str());
    SetWindowTextW(not_labels_count_, Wide(model_.NotLabelsText()).c_str());
}

// Redoes what depends on the scale inside the window. The window's own size is left to Create and
// WM_DPICHANGED, which read the stored dpi_ afterwards.
void TallyView::ApplyDpi(int dpi) {
    dpi_ = dpi;
    font_.reset(CreateDialogFont(kDefaultFont, dpi));
    auto set_font = [&](HWND h) { SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), TRUE); };
    for (HWND h : {table_, counted_, not_labels_count_, not_labels_, draw_, save_, close_}) set_font(h);
    Place(table_, layout::kTable, dpi);
    Place(counted_, layout::kCounted, dpi);
    Place(not_labels_count_, layout::kNotLabelsCount, dpi);
    Place(not_labels_, layout::kNotLabels, dpi);
    Place(draw_, layout::kDraw, dpi);
    Place(save_, layout::kSave, dpi);
    Place(close_, layout::kClose, dpi);
    for (size_t c = 0; c < layout::kColumnWidths.size(); ++c)
        SendMessageW(table_, LVM_SETCOLUMNWIDTH, c, Px(layout::kColumnWidths[c], dpi));
    // The one column of other texts fills the list beside its scroll bar.
    RECT r;
    GetClientRect(not_labels_, &r);
    // Measured after Place has resized the list. A client width of 300 with a scroll bar of 17
    // gives a column of 283; the floor of 10 keeps the width positive in a very narrow list.
    SendMessageW(not_labels_, LVM_SETCOLUMNWIDTH, 0, std::max<LONG>(r.right - GetSystemMetrics(SM_CXVSCROLL), 10));
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void TallyView::Show() {
    Applying([&] {
        ShowTopWindow(hwnd_);
        FocusModelControl();
    });
}

// Start-up runs through Enter like other model code; Ended is read afterwards because that code
// may itself end the run.
bool TallyView::Load() {
    Enter([this] { model_.Form_Load(); });
    return !entry_.Ended();
}

// Does nothing when the model has no focused control or that control has no window here.
void TallyView::FocusModelControl() {
    ui::Control* focus = model_.Form().Focus();
    if (!focus) return;
    HWND want = WindowOf(focus->Name());
    if (want && GetFocus() != want) SetFocus(want);
}

void TallyView::PumpPending() { entry_.PumpPending(); }

void TallyView::RunMessageLoop() {
    DispatchMessagesWhile(hwnd_);
}

HWND TallyView::WindowOf(std::string_view name) const {
    for (const Child& c : children_)
        if (c.model->Name() == name) return c.hwnd;
    return nullptr;
}

std::string TallyView::NameOf(HWND hwnd) const {
    const Child* c = ChildOf(hwnd);
    return c ? c->model->Name() : std::string();
}

const TallyView::Child* TallyView::ChildOf(HWND hwnd) const {
    // Also matches a direct child of a control, such as a list view's header. A null handle
    // matches nothing.
    for (const Child& c : children_)
        if (hwnd && (c.hwnd == hwnd || GetParent(hwnd) == c.hwnd)) return &c;
    return nullptr;
}

// Null for the tables too, so callers also use it to ask whether a window is a button.
ui::CommandButton* TallyView::ButtonOf(HWND hwnd) const {
    const Child* c = ChildOf(hwnd);
    return c ? dynamic_cast<ui::CommandButton*>(c->model) : nullptr;
}

LRESULT TallyView::OnChildMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_SETFOCUS: {
            // The control handles the focus itself before the model hears of it. While input is
            // not accepted, the native focus moves without the model being told.
            LRESULT result = procedures_.CallOriginal(hwnd, msg, wp, lp);
            if (AcceptsInput())
                if (const Child* c = ChildOf(hwnd)) Enter([c] { c->model->SetFocus(); });
            return result;
        }
        case WM_GETDLGCODE:
            // The buttons and tables see Tab and Enter themselves: the window is no dialog box.
            return procedures_.CallOriginal(hwnd, msg, wp, lp) | DLGC_WANTTAB;
        case WM_KEYDOWN:
            // The model chooses the next control, and focus_observer moves the native focus. Tab
            // is swallowed even while input is not accepted, so the control's own procedure does
            // not see it.
            if (wp == VK_TAB) {
                if (AcceptsInput()) {
                    bool backward = GetKeyState(VK_SHIFT) < 0;
                    Enter([this, backward] {
                        if (backward)
                            model_.Form().FocusPrevious();
                        else
                            model_.Form().FocusNext();
                    });
                }
                return 0;
            }
            // Enter presses the focused button, as Space does.
            if (wp == VK_RETURN && ButtonOf(hwnd)) {
                // BM_CLICK makes the button notify its parent, so Enter takes the same WM_COMMAND
                // path as a mouse click.
                if (AcceptsInput() && IsWindowEnabled(hwnd)) SendMessageW(hwnd, BM_CLICK, 0, 0);
                return 0;
            }
            break;
        case WM_CHAR:
            // Tab and Enter also arrive as characters after the key press; WM_KEYDOWN is where
            // they are acted on.
            if (wp == L'\t' || wp == L'\r') return 0;
            break;
        default:
            break;
    }
    return procedures_.CallOriginal(hwnd, msg, wp, lp);
}

LRESULT TallyView::OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The entry object sees each message first; what it claims goes no further.
    if (entry_.OnWindowMessage(msg, wp)) return 0;
    switch (msg) {
        case WM_COMMAND: {
            HWND from = reinterpret_cast<HWND>(lp);
            if (HIWORD(wp) == BN_CLICKED && AcceptsInput())
                if (ui::CommandButton* b = ButtonOf(from)) Enter([b] { b->UserClick(); });
            return 0;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lp);
            if (header->code != LVN_GETDISPINFOW) break;
            auto* info = reinterpret_cast<NMLVDISPINFOW*>(lp);
            // The list may ask for something other than text. The answer is written into the
            // list's buffer, which needs room for at least the terminator.
            if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0) return 0;
            const ui::TableView* table = header->hwndFrom == table_        ? &model_.TallyList
                                         : header->hwndFrom == not_labels_ ? &model_.TallyNotLabels
                                                                           : nullptr;
            // Written before the checks below, so a cell outside the model's rows comes out blank.
            info->item.pszText[0] = L'\0';
            if (!table) return 0;
            const auto& rows = table->Rows();
            size_t row = static_cast<size_t>(info->item.iItem);
            size_t column = static_cast<size_t>(info->item.iSubItem);
            // The signs are tested on the original integers, since -1 becomes a huge size_t. The
            // row test precedes rows[row]; in a row of 4 cells, column 3 passes and 4 does not.
            if (info->item.iItem < 0 || row >= rows.size() || info->item.iSubItem < 0 || column >= rows[row].size())
                return 0;
            std::wstring cell = Wide(rows[row][column]);
            // The limit includes the terminator: room for 5 takes 4 characters.
            lstrcpynW(info->item.pszText, cell.c_str(), info->item.cchTextMax);
            return 0;
        }
        case WM_DPICHANGED: {
            ApplyDpi(HIWORD(wp));
            auto* suggested = reinterpret_cast<RECT*>(lp);
            SIZE size = WindowSizeForClient(dpi_);
            // Only the position comes from the suggested rectangle; the size is computed from the
            // layout, so the client area fits the controls just placed.
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace brenvik::win32
