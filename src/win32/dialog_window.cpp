// The dialog window: creation from the layout tables, DPI scaling, the figure, and event entry.
#include "win32/dialog_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win32/field_fit.h"
#include "win32/figure.h"
#include "win32/fonts.h"
#include "win32/top_window.h"

namespace brenvik::win32 {
namespace {

namespace layout = dialog::layout;

// Builds the top-level window and its child controls from the layout tables, then carries traffic
// both ways between them and the dialog model. Messages reach OnMessage, where entry_ sees them
// first; the rest go to the binding that owns the control, or to painting and scaling. In the
// other direction, Flush has each binding bring its control up to the model, and it runs again
// whenever entry_ reports an event handled. Create has to succeed before Show, since it makes the
// window, the bindings and the fonts that the other methods work on. dpi_ is the shared scale for
// places, fonts and the painted figure.
constexpr wchar_t kWindowClass[] = L"BrenvikDialog";
// Posted with the list's window handle in lParam; OnMessage passes it to the binding that owns
// that window.
constexpr UINT kReconcileList = WM_APP + 1;
constexpr int kFirstControlId = 100;
constexpr DWORD kStyle = kTopWindowStyle;
constexpr DWORD kExStyle = 0;

// The window size that fits the dialog's client area at this DPI.
SIZE WindowSizeForClient(int dpi) {
    // The qualifier is needed: unqualified, the name would find this one-argument function, which
    // hides the general one.
    return win32::WindowSizeForClient(layout::kClientWidth, layout::kClientHeight, kStyle, kExStyle, dpi);
}

}  // namespace

DialogWindow::DialogWindow(dialog::Brenvik& dialog) : dialog_(dialog) {
    // The lambda reads on_fault when the fault happens, so the owner may set it after construction
    // or leave it empty.
    entry_.on_fault = [this] {
        if (on_fault) on_fault();
    };
    // Whenever model code returns to the window, the windows are brought up to the model.
    entry_.on_handled = [this] { Flush(); };
    entry_.focus_model_control = [this] { FocusModelControl(); };
    entry_.on_close = [this] { dialog_.Form_Unload(); };
}

// The order matters. The model is only referenced here and can outlive this object, so its
// observers are cleared before anything they point to goes. DestroyWindow still sends messages to
// the windows, and those arrive while bindings_ and frame_procedure_ exist, because members are
// destroyed after this body. Either handle may be null if Create failed or never ran.
DialogWindow::~DialogWindow() {
    entry_.End();
    for (auto& b : bindings_) b->Model().observer = nullptr;
    dialog_.Form().focus_observer = nullptr;
    if (hwnd_) DestroyWindow(hwnd_);
    if (owner_) DestroyWindow(owner_);
}

bool DialogWindow::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    // ICC_TAB_CLASSES is the group that registers the tooltip class as well as the tab control.
    INITCOMMONCONTROLSEX icc{sizeof icc, ICC_STANDARD_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&icc);

    RegisterTopWindowClass(kWindowClass, ViewWindowProc<DialogWindow, &DialogWindow::hwnd_, &DialogWindow::OnMessage>);
    owner_ = CreateHiddenOwner();
    // No window exists yet, so this DPI is a first estimate; the size is computed again below from
    // the window's own DPI.
    SIZE size = WindowSizeForClient(WindowDpi(nullptr));
    std::wstring caption = Wide(dialog_.Caption());
    // The last argument hands this object to the window procedure through the creation parameters.
    hwnd_ = CreateWindowExW(kExStyle, kWindowClass, caption.c_str(), kStyle, CW_USEDEFAULT, CW_USEDEFAULT, size.cx,
                            size.cy, owner_, nullptr, instance, this);
    if (!hwnd_) return false;
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, instance,
                               nullptr);
    // The controls are made at their places and in their fonts for the window's DPI: no control
    // is moved or redrawn after it exists.
    dpi_ = WindowDpi(hwnd_);
    CreateControls();
    // Set only after CreateControls, as Find searches the bindings made there. A control without a
    // binding is ignored, and the focus stays put when the binding already owns the focused
    // window.
    dialog_.Form().focus_observer = [this](ui::Control& control) {
        if (Binding* b = Find(control.Name()))
            Applying([&] {
                if (!b->Owns(GetFocus())) SetFocus(b->FocusWindow());
            });
    };
    // Sets the fonts only: with Placed::Already, the move step inside does nothing.
    ApplyDpi(dpi_, Placed::Already);
    // The monitor the window landed on may have another DPI than the one it was sized for.
    SIZE fitted = WindowSizeForClient(dpi_);
    if (fitted.cx != size.cx || fitted.cy != size.cy)
        SetWindowPos(hwnd_, nullptr, 0, 0, fitted.cx, fitted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

void DialogWindow::CreateControls() {
    auto& d = dialog_;
    auto place = [](std::string_view name) -> const layout::ControlPlace& { return *layout::Find(name); };
    // Creation order is the focus order, the option buttons before their frame so that the frame,
    // lower in the window order, never paints over them.
    std::vector<std::unique_ptr<Binding>> all;
    all.push_back(std::make_unique<ListBinding>(*this, d.Combo1, place("Combo1")));
    all.push_back(std::make_unique<ListBinding>(*this, d.Combo2, place("Combo2")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text2, place("Text2")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text3, place("Text3")));
    all.push_back(std::make_unique<ButtonBinding>(*this, d.Command1, place("Command1")));
    all.push_back(std::make_unique<ButtonBinding>(*this, d.Command2, place("Command2")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text4, place("Text4")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text5, place("Text5")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text6, place("Text6")));
    auto preview = std::make_unique<TextBinding>(*this, d.Text7, place("Text7"));
    preview->ShowClippedTextInTip();
    all.push_back(std::move(preview));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text1, place("Text1")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text8, place("Text8")));
    all.push_back(std::make_unique<TextBinding>(*this, d.Text9, place("Text9")));
    all.push_back(std::make_unique<OptionBinding>(*this, d.Option8, place("Option8"), d.Frame3));
    all.push_back(std::make_unique<OptionBinding>(*this, d.Option7, place("Option7"), d.Frame3));
    all.push_back(std::make_unique<ListBinding>(*this, d.Combo3, place("Combo3")));
    all.push_back(std::make_unique<ButtonBinding>(*this, d.Command3, place("Command3")));
    all.push_back(std::make_unique<ListBinding>(*this, d.Combo4, place("Combo4")));
    // The sort is stable, so controls with the same tab number keep the order in which they are
    // listed above.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->Place().tab < b->Place().tab; });
    // Ids are given out after sorting: the 18 bindings get 100 to 117 in tab order, clear of IDOK
    // (1) and IDCANCEL (2).
    int id = kFirstControlId;
    for (auto& b : all) {
        // Create comes before the move into bindings_, so Find and BindingOf do not know a control
        // while it is being created.
        b->Create(hwnd_, id++, PlaceOf(*b, dpi_));
        bindings_.push_back(std::move(b));
    }
    const layout::ControlPlace& frame = place("Frame3");
    RECT r = Pixels(frame.box, 0, dpi_);
    frame_ = CreateWindowExW(0, L"BUTTON", Wide(frame.caption).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX,
                             r.left, r.top, r.right - r.left, r.bottom - r.top, hwnd_, nullptr,
                             GetModuleHandleW(nullptr), nullptr);
    // The parent clips its children, so the frame paints its own inside.
    frame_procedure_.Replace(frame_, OwnedControlProc<DialogWindow, &DialogWindow::OnFrameMessage>, this);
    for (const layout::Label& label : layout::Labels()) {
        r = Pixels(label.box, 0, dpi_);
        HWND h = CreateWindowExW(0, L"STATIC", Wide(label.caption).c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_LEFT | SS_NOPREFIX, r.left, r.top,
                                 r.right - r.left, r.bottom - r.top, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
        labels_.emplace_back(&label, h);
    }
}

HFONT DialogWindow::FontFor(const layout::Font* face) const {
    // Faces are compared by address, not by content, so the pointer must be the one from the
    // layout table that ApplyDpi collected. No face, or one not collected, gives the default font.
    if (!face) return default_font_.get();
    for (const FontEntry& f : fonts_)
        if (f.face == face) return f.font.get();
    return default_font_.get();
}

RECT DialogWindow::Pixels(const layout::Box& box, int extra, int dpi) {
    // Width and height are scaled on their own, not as the difference of scaled edges, so boxes of
    // equal width stay equally wide wherever they stand. The extra height is already in pixels and
    // is added unscaled.
    int left = Px(box.left, dpi), top = Px(box.top, dpi);
    return {left, top, left + Px(box.width, dpi), top + Px(box.height, dpi) + extra};
}

RECT DialogWindow::PlaceOf(const Binding& b, int dpi) {
    const layout::ControlPlace& p = b.Place();
    layout::Box box = p.box;
    // A framed control's box is relative to its frame, but its window is a child of the dialog, so
    // the frame's origin is added: left 10 in a frame at left 100 becomes 110. The addition is
    // made before scaling and covers one level of nesting. The frame's name must be in the layout
    // table, as the lookup is not checked.
    if (!p.frame.empty()) {
        const layout::ControlPlace* frame = layout::Find(p.frame);
        box.left += frame->box.left;
        box.top += frame->box.top;
    }
    return Pixels(box, b.ExtraHeight(dpi), dpi);
}

void DialogWindow::ApplyDpi(int dpi, Placed placed) {
    // Fonts and places change with redrawing off and each control untouched on screen; the
    // whole window is drawn once at the end. A hidden window (at creation) draws nothing anyway,
    // and WM_SETREDRAW would mark it visible.
    const bool shown = IsWindowVisible(hwnd_) != FALSE;
    if (shown) SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    dpi_ = dpi;
    default_font_.reset(CreateDialogFont(kDefaultFont, dpi));
    fonts_.clear();
    // Makes one font per distinct face, however many controls and labels share it.
    auto want = [&](const layout::Font* face) {
        if (!face) return;
        for (const FontEntry& f : fonts_)
            if (f.face == face) return;
        fonts_.push_back({face, ScopedFont(CreateDialogFont(*face, dpi))});
    };
    for (const layout::ControlPlace& c : layout::Controls()) want(c.font);
    for (const layout::Label& l : layout::Labels()) want(l.font);

    auto move = [&](HWND h, const RECT& r) {
        // The last argument suppresses the repaint of each move; the RedrawWindow at the end
        // covers them all.
        if (placed == Placed::No) MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE);
    };
    // The fonts fitted at the former DPI go once the fields have their new ones.
    std::vector<ScopedFont> former_fitted = std::move(fitted_fonts_);
    fitted_fonts_.clear();
    for (auto& b : bindings_) {
        const layout::ControlPlace& p = b->Place();
        // Font, place, fit, in that order: the fit works on a field that already has its normal
        // font and size for this DPI. A fitted font is kept in fitted_fonts_ because a control
        // does not own the font it is given, and the handle must stay valid while the control
        // draws with it. FontApplied comes last, when the font is final.
        SendMessageW(b->Window(), WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(p.font)), FALSE);
        move(b->Window(), PlaceOf(*b, dpi));
        if (ScopedFont fitted = FitNumericField(b->Window(), p.name, dpi)) fitted_fonts_.push_back(std::move(fitted));
        b->FontApplied();
    }
    const layout::ControlPlace* frame = layout::Find("Frame3");
    SendMessageW(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(frame->font)), FALSE);
    move(frame_, Pixels(frame->box, 0, dpi));
    for (auto& [label, h] : labels_) {
        SendMessageW(h, WM_SETFONT, reinterpret_cast<WPARAM>(FontFor(label->font)), FALSE);
        move(h, Pixels(label->box, 0, dpi));
    }
    if (tooltip_) SendMessageW(tooltip_, WM_SETFONT, reinterpret_cast<WPARAM>(default_font_.get()), TRUE);
    if (shown) SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    // Turning redrawing back on does not by itself repaint what changed meanwhile, so the window,
    // its border and all its children are invalidated here.
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void DialogWindow::Show() {
    Applying([&] {
        ShowTopWindow(hwnd_);
        FocusModelControl();
    });
}

bool DialogWindow::Load() {
    Enter([this] { dialog_.Form_Load(); });
    return !entry_.Ended();
}

// Does nothing when the model has no focused control or the control has no binding. SetFocus is
// skipped when the focus is already inside the control, so it is not pulled from one of its inner
// windows to another.
void DialogWindow::FocusModelControl() {
    ui::Control* focus = dialog_.Form().Focus();
    if (!focus) return;
    if (Binding* b = Find(focus->Name()))
        if (!b->Owns(GetFocus())) SetFocus(b->FocusWindow());
}

// Moves the focus in the model only, which decides what comes next; no window is touched directly
// here.
void DialogWindow::OnTab(bool backward) {
    Enter([&] {
        if (backward)
            dialog_.Form().FocusPrevious();
        else
            dialog_.Form().FocusNext();
    });
}

void DialogWindow::Flush() {
    Applying([&] {
        for (auto& b : bindings_) b->Flush();
    });
}

void DialogWindow::PumpPending() {
    // Flushing first lets the waiting events, paints among them, meet windows that already show
    // the model's state.
    Flush();
    entry_.PumpPending();
}

void DialogWindow::RunMessageLoop() {
    DispatchMessagesWhile(hwnd_);
}

Binding* DialogWindow::Find(std::string_view name) const {
    for (auto& b : bindings_)
        if (b->Model().Name() == name) return b.get();
    return nullptr;
}

Binding* DialogWindow::BindingOf(HWND hwnd) const {
    // Asks Owns instead of comparing with Window(), so that a control made of several windows is
    // found by any of them. Callers must expect null, for instance for a label or the frame.
    for (auto& b : bindings_)
        if (b->Owns(hwnd)) return b.get();
    return nullptr;
}

LRESULT DialogWindow::OnFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(hwnd, &r);
        // For this message wParam is the device context; returning 1 tells Windows that the
        // background is done.
        FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return frame_procedure_.CallOriginal(hwnd, msg, wp, lp);
}

LRESULT DialogWindow::OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // entry_ comes before everything else: a message it takes is finished here and reaches neither
    // a binding nor the default handling.
    if (entry_.OnWindowMessage(msg, wp)) return 0;
    switch (msg) {
        case WM_COMMAND: {
            // IDOK and IDCANCEL never come from a control here: the dialog has no default or
            // cancel button.
            HWND from = reinterpret_cast<HWND>(lp);
            // lParam is null when the command comes from a menu or an accelerator instead of a
            // control.
            if (!from) return 0;
            if (Binding* b = BindingOf(from)) b->OnCommand(HIWORD(wp));
            return 0;
        }
        // Read-only and disabled edit fields ask for their colours with WM_CTLCOLORSTATIC, so both
        // messages are handled alike. Without a binding or a brush the default colours apply.
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            if (Binding* b = BindingOf(reinterpret_cast<HWND>(lp)))
                if (HBRUSH brush = b->CtlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)))
                    return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            PaintFigure(dc, dpi_);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DPICHANGED: {
            // Runs first because it sets dpi_, which the size below is computed from. Of the
            // suggested rectangle only the position is used; the size comes from the layout, so
            // the client area fits the dialog exactly.
            ApplyDpi(HIWORD(wp), Placed::No);
            auto* suggested = reinterpret_cast<RECT*>(lp);
            SIZE size = WindowSizeForClient(dpi_);
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case kReconcileList:
            // The message is posted, so the program may have ended or the list may be gone by the
            // time it arrives; both cases are passed over.
            if (!entry_.Ended())
                if (Binding* b = BindingOf(reinterpret_cast<HWND>(lp))) b->Reconcile();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace brenvik::win32
