// A form's window: creation from its table, DPI scaling, the figure, and event entry.
#include "win32/form_window.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

#include "win32/controls.h"
#include "win32/figure.h"
#include "win32/fonts.h"
#include "win32/messages.h"
#include "win32/top_window.h"

namespace brenvik::win32 {
namespace {

constexpr wchar_t kWindowClass[] = L"BrenvikForm";
constexpr int kFirstControlId = 100;
constexpr DWORD kExStyle = 0;

void Move(HWND h, const RECT& r) { MoveWindow(h, r.left, r.top, r.right - r.left, r.bottom - r.top, FALSE); }

}  // namespace

FormWindow::FormWindow(ui::FormModel& model)
    : model_(model),
      table_(model.Form().Table()),
      style_(kTopWindowStyle | (table_.sizable ? WS_THICKFRAME | WS_MAXIMIZEBOX : 0)),
      progress_window_(model.Form().progress) {
    entry_.on_fault = [this](std::u16string_view message) {
        if (on_fault) on_fault(message);
    };
    // Whenever model code returns to the window, the windows are brought up to the model.
    entry_.on_handled = [this] { Flush(); };
    entry_.focus_model_control = [this] { FocusModelControl(); };
    entry_.on_close = [this] { model_.Form_Unload(); };
}

FormWindow::~FormWindow() {
    entry_.End();
    for (auto& b : bindings_) b->Model().observer = nullptr;
    model_.Form().focus_observer = nullptr;
}

SIZE FormWindow::WindowSizeForClient(int dpi) const {
    return win32::WindowSizeForClient(table_.client_width, table_.client_height, style_, kExStyle, dpi);
}

bool FormWindow::Create() {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    INITCOMMONCONTROLSEX icc{sizeof icc,
                             ICC_STANDARD_CLASSES | ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_PROGRESS_CLASS};
    InitCommonControlsEx(&icc);

    RegisterTopWindowClass(kWindowClass, ViewWindowProc<FormWindow, &FormWindow::hwnd_, &FormWindow::OnMessage>);
    owner_ = CreateHiddenOwner();
    SIZE size = WindowSizeForClient(WindowDpi(nullptr));
    std::wstring caption = Wide(model_.Caption());
    // The window's procedure takes it into hwnd_ as it is created.
    CreateWindowExW(kExStyle, kWindowClass, caption.c_str(), style_, CW_USEDEFAULT, CW_USEDEFAULT, size.cx, size.cy,
                    owner_.get(), nullptr, instance, this);
    if (!hwnd_) return false;
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_.get(), nullptr,
                               instance, nullptr);
    // The controls are made at their places and in their fonts for the window's DPI: no control
    // is moved or redrawn after it exists.
    dpi_ = WindowDpi(hwnd_.get());
    fonts_ = MakeFonts(dpi_);
    if (!CreateControls()) return false;
    progress_window_.Bind(hwnd_.get());
    model_.Form().focus_observer = [this](ui::Control& control) {
        if (Binding* b = Find(control.Name()))
            Applying([&] {
                if (!b->Owns(GetFocus())) SetFocus(b->FocusWindow());
            });
    };
    ApplyDpi(dpi_, Placed::Already);
    // The monitor the window landed on may have another DPI than the one it was sized for.
    SIZE fitted = WindowSizeForClient(dpi_);
    if (fitted.cx != size.cx || fitted.cy != size.cy)
        SetWindowPos(hwnd_.get(), nullptr, 0, 0, fitted.cx, fitted.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

bool FormWindow::CreateControls() {
    // Every control of the table that the user works has its model object; a label may have one.
    std::vector<std::unique_ptr<Binding>> all;
    for (const ui::ControlRow* c : table_.controls) {
        ui::Control* model = model_.Form().Find(c->name);
        if (!model || model->Row() != c) {
            if (ui::TakesInput(c->kind)) return false;
            continue;
        }
        std::unique_ptr<Binding> b = Binding::For(*this, *model);
        if (!b) return false;
        all.push_back(std::move(b));
    }
    // Creation order is the focus order, the option buttons before their frame so that the frame,
    // lower in the window order, never paints over them.
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a->Row().tab < b->Row().tab; });
    int id = kFirstControlId;
    for (auto& b : all) {
        if (!b->Create(hwnd_.get(), id++, PlaceOf(*b))) return false;
        bindings_.push_back(std::move(b));
    }
    HINSTANCE instance = GetModuleHandleW(nullptr);
    for (const ui::ControlRow* c : table_.controls) {
        if (c->kind != ui::Kind::Frame && (c->kind != ui::Kind::Label || Find(c->name))) continue;
        RECT r = PlaceOf(*c, 0);
        DWORD style = c->kind == ui::Kind::Frame ? BS_GROUPBOX : SS_LEFT | SS_NOPREFIX;
        HWND h = CreateWindowExW(0, c->kind == ui::Kind::Frame ? L"BUTTON" : L"STATIC", Wide(c->caption).c_str(),
                                 WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, r.left, r.top, r.right - r.left,
                                 r.bottom - r.top, hwnd_.get(), nullptr, instance, nullptr);
        if (!h) return false;
        // The parent clips its children, so a frame paints its own inside.
        if (c->kind == ui::Kind::Frame)
            frame_procedures_.Replace(h, OwnedControlProc<FormWindow, &FormWindow::OnFrameMessage>, this);
        fixed_.push_back({c, h});
    }
    return true;
}

HFONT FormWindow::FontFor(const ui::Font* face) const {
    for (const FontEntry& f : fonts_.faces)
        if (face && f.face == face) return f.font.get();
    return fonts_.default_font.get();
}

FormWindow::Fonts FormWindow::MakeFonts(int dpi) const {
    Fonts made;
    made.default_font.reset(CreateDialogFont(kDefaultFont, dpi));
    for (const ui::ControlRow* c : table_.controls) {
        const auto& faces = made.faces;
        if (!c->font || std::any_of(faces.begin(), faces.end(), [&](const FontEntry& f) { return f.face == c->font; }))
            continue;
        made.faces.push_back({c->font, ScopedFont(CreateDialogFont(*c->font, dpi))});
    }
    return made;
}

RECT FormWindow::PlaceOf(const Binding& b) const {
    return PlaceOf(b.Row(), b.ExtraHeight(EntryHeight(FontFor(b.Row().font))));
}

RECT FormWindow::PlaceOf(const ui::ControlRow& row, int extra) const {
    ui::Box box = row.box;
    ui::Follow follow = row.follow;
    if (!row.frame.empty())
        if (const ui::ControlRow* frame = table_.Find(row.frame)) {
            box.left += frame->box.left;
            box.top += frame->box.top;
            // An option button keeps its place in its frame: it moves with the frame's corner.
            follow = {.right = frame->follow.right, .down = frame->follow.down};
        }
    int left = Px(box.left, dpi_) + (follow.right ? room_.cx : 0);
    int top = Px(box.top, dpi_) + (follow.down ? room_.cy : 0);
    int width = Px(box.width, dpi_) + (follow.wide ? room_.cx : 0);
    int height = Px(box.height, dpi_) + (follow.tall ? room_.cy : 0);
    return {left, top, left + width, top + height + extra};
}

void FormWindow::FollowSize(int width, int height) {
    SIZE room{std::max(0, width - Px(table_.client_width, dpi_)), std::max(0, height - Px(table_.client_height, dpi_))};
    if (room.cx == room_.cx && room.cy == room_.cy) return;
    room_ = room;
    auto follows = [](const ui::ControlRow& row) {
        const ui::Follow& f = row.follow;
        return f.right || f.down || f.wide || f.tall;
    };
    auto place = [](HWND h, const RECT& r) {
        SetWindowPos(h, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top,
                     SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
    };
    for (auto& b : bindings_)
        if (follows(b->Row())) {
            place(b->Window(), PlaceOf(*b));
            b->Resized();
        }
    for (const Fixed& f : fixed_)
        if (follows(*f.row)) place(f.hwnd, PlaceOf(*f.row, 0));
}

void FormWindow::ApplyDpi(int dpi, Placed placed) {
    // Fonts and places change with redrawing off and each control untouched on screen; the
    // whole window is drawn once at the end. A hidden window (at creation) draws nothing anyway,
    // and WM_SETREDRAW would mark it visible.
    const bool shown = IsWindowVisible(hwnd_.get()) != FALSE;
    if (shown) SetRedraw(hwnd_.get(), false);
    // The fonts of the former DPI go only once every control has its new one; at creation the
    // controls were made in the fonts of their DPI.
    Fonts former;
    if (placed == Placed::No) former = std::exchange(fonts_, MakeFonts(dpi));
    dpi_ = dpi;
    for (auto& b : bindings_) {
        SetFont(b->Window(), FontFor(b->Row().font), false);
        if (placed == Placed::No) Move(b->Window(), PlaceOf(*b));
        b->Placed(dpi);
    }
    for (const Fixed& f : fixed_) {
        SetFont(f.hwnd, FontFor(f.row->font), false);
        if (placed == Placed::No) Move(f.hwnd, PlaceOf(*f.row, 0));
    }
    if (tooltip_) SetFont(tooltip_, fonts_.default_font.get(), true);
    if (shown) SetRedraw(hwnd_.get(), true);
    RedrawWindow(hwnd_.get(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void FormWindow::Show() {
    Applying([&] {
        ShowTopWindow(hwnd_.get());
        FocusModelControl();
    });
}

bool FormWindow::Load() {
    Enter([this] { model_.Form_Load(); });
    return !entry_.Ended();
}

void FormWindow::FocusModelControl() {
    ui::Control* focus = model_.Form().Focus();
    if (!focus) return;
    if (Binding* b = Find(focus->Name()))
        if (!b->Owns(GetFocus())) SetFocus(b->FocusWindow());
}

void FormWindow::OnTab(bool backward) {
    Enter([&] {
        if (backward)
            model_.Form().FocusPrevious();
        else
            model_.Form().FocusNext();
    });
}

void FormWindow::OnEscape() {
    Enter([&] { model_.Form().UserEscape(); });
}

void FormWindow::Flush() {
    Applying([&] {
        for (auto& b : bindings_) b->Flush();
    });
}

void FormWindow::PumpPending() {
    Flush();
    entry_.PumpPending();
}

void FormWindow::RunMessageLoop() { DispatchMessagesWhile(hwnd_); }

Binding* FormWindow::Find(std::string_view name) const {
    for (auto& b : bindings_)
        if (b->Model().Name() == name) return b.get();
    return nullptr;
}

Binding* FormWindow::BindingOf(HWND hwnd) const {
    for (auto& b : bindings_)
        if (b->Owns(hwnd)) return b.get();
    return nullptr;
}

HWND FormWindow::FixedWindow(std::string_view name) const {
    for (const Fixed& f : fixed_)
        if (f.row->name == name) return f.hwnd;
    return nullptr;
}

LRESULT FormWindow::OnFrameMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return frame_procedures_.CallOriginal(hwnd, msg, wp, lp);
}

LRESULT FormWindow::OnMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    // The close box while start-up's long work runs stops the work, as Esc does.
    if (msg == WM_CLOSE && model_.Form().progress.Shown()) {
        model_.Form().progress.UserCancel();
        return 0;
    }
    if (entry_.OnWindowMessage(msg, wp)) return 0;
    switch (msg) {
        case WM_COMMAND: {
            // IDOK and IDCANCEL never come from a control here: the form has no default or
            // cancel button that the window itself knows of.
            HWND from = reinterpret_cast<HWND>(lp);
            if (!from) return 0;
            if (Binding* b = BindingOf(from)) b->OnCommand(HIWORD(wp));
            return 0;
        }
        case WM_NOTIFY: {
            auto* header = reinterpret_cast<NMHDR*>(lp);
            if (Binding* b = BindingOf(header->hwndFrom)) return b->OnNotify(header);
            break;
        }
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:
            if (Binding* b = BindingOf(reinterpret_cast<HWND>(lp)))
                if (HBRUSH brush = b->CtlColor(reinterpret_cast<HDC>(wp), reinterpret_cast<HWND>(lp)))
                    return reinterpret_cast<LRESULT>(brush);
            break;
        case WM_MEASUREITEM: {
            // An owner-drawn list asks while it is being created, before its font: an entry of the
            // form's font at this DPI; the list sets its heights from its own font once it has it.
            auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lp);
            item->itemHeight = static_cast<UINT>(EntryHeight(fonts_.default_font.get()));
            return TRUE;
        }
        case WM_DRAWITEM: {
            auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
            if (Binding* b = BindingOf(item->hwndItem)) b->DrawItem(*item);
            return TRUE;
        }
        case WM_PAINT: {
            PAINTSTRUCT ps;
            HDC dc = BeginPaint(hwnd, &ps);
            PaintFigure(dc, table_, dpi_);
            EndPaint(hwnd, &ps);
            return 0;
        }
        case WM_DPICHANGED: {
            ApplyDpi(HIWORD(wp), Placed::No);
            auto* suggested = reinterpret_cast<RECT*>(lp);
            SIZE size = WindowSizeForClient(dpi_);
            // A window the user sized keeps its share of the screen, at least the form's size.
            if (table_.sizable) {
                size.cx = std::max<LONG>(size.cx, suggested->right - suggested->left);
                size.cy = std::max<LONG>(size.cy, suggested->bottom - suggested->top);
            }
            SetWindowPos(hwnd, nullptr, suggested->left, suggested->top, size.cx, size.cy,
                         SWP_NOZORDER | SWP_NOACTIVATE);
            return 0;
        }
        case WM_GETMINMAXINFO:
            // Never smaller than the form: every control keeps the room its table gives it.
            if (table_.sizable) {
                SIZE least = WindowSizeForClient(dpi_);
                reinterpret_cast<MINMAXINFO*>(lp)->ptMinTrackSize = {least.cx, least.cy};
                return 0;
            }
            break;
        case WM_SIZE:
            if (table_.sizable && wp != SIZE_MINIMIZED) FollowSize(LOWORD(lp), HIWORD(lp));
            return 0;
        case kReconcileList:
            if (!entry_.Ended())
                if (Binding* b = BindingOf(reinterpret_cast<HWND>(lp))) b->Reconcile();
            return 0;
        default:
            break;
    }
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace brenvik::win32
