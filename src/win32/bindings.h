// The native control of each model control: model changes go to the window, user input to the model.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <variant>
#include <vector>

#include "ui/buttons.h"
#include "ui/combo_box.h"
#include "ui/form_table.h"
#include "ui/label.h"
#include "ui/table_view.h"
#include "ui/text_box.h"
#include "win32/control_procedure.h"
#include "win32/scoped.h"

namespace brenvik::win32 {

// What a binding needs from its window.
class BindingHost {
public:
    virtual ~BindingHost() = default;
    // Whether a notification is the user's own input (not the echo of a model change, and the
    // program still runs), so that it may enter the model.
    virtual bool AcceptsInput() const = 0;
    // Runs model code from a window entry point; the end of the program stops there.
    virtual void Enter(const std::function<void()>& model_code) = 0;
    virtual bool Ended() const = 0;
    // Tab and Shift+Tab pressed in a control.
    virtual void OnTab(bool backward) = 0;
    // Esc pressed in a control whose list is not dropped down.
    virtual void OnEscape() = 0;
    // Applies a model change to a window without letting it come back as user input.
    virtual void Applying(const std::function<void()>& apply) = 0;
    virtual HWND Tooltip() const = 0;
    virtual HWND Main() const = 0;
};

class Binding {
public:
    Binding(BindingHost& host, ui::Control& model) : host_(host), model_(model), row_(*model.Row()) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    ui::Control& Model() const { return model_; }
    const ui::ControlRow& Row() const { return row_; }
    HWND Window() const { return hwnd_; }
    // The window that holds the keyboard focus for this control (a list's edit field).
    virtual HWND FocusWindow() const { return hwnd_; }
    bool Owns(HWND hwnd) const { return hwnd && (hwnd == hwnd_ || GetParent(hwnd) == hwnd_); }

    // Creates the window at its place (in pixels, a list's drop-down part included) with the
    // model's current state, and starts observing the model; false when it cannot be created.
    virtual bool Create(HWND parent, int id, const RECT& place) = 0;
    // The window's height in pixels beyond its box (a list's drop-down part), for entries of
    // `entry_height` pixels (win32::EntryHeight of its font).
    virtual int ExtraHeight(int /*entry_height*/) const { return 0; }
    virtual void Apply(ui::Property property) = 0;
    // WM_COMMAND notification codes of this control.
    virtual void OnCommand(WORD /*code*/) {}
    // WM_NOTIFY from this control; the message's result.
    virtual LRESULT OnNotify(NMHDR* /*header*/) { return 0; }
    // WM_CTLCOLOR*: a brush for a control with colours of its own, else nullptr.
    virtual HBRUSH CtlColor(HDC /*dc*/, HWND /*from*/) { return nullptr; }
    // Owner-drawn controls: WM_DRAWITEM for this control.
    virtual void DrawItem(const DRAWITEMSTRUCT& /*item*/) {}
    // Puts a list's window back in line with the model after the list has finished a pick.
    virtual void Reconcile() {}
    // The window has its font and place for the DPI (at start and at a change of DPI).
    virtual void Placed(int /*dpi*/) {}
    // The window has a new size: its form's window was resized by the user.
    virtual void Resized() {}
    // Brings the window up to the model where a change was held back (a list's entries).
    virtual void Flush() {}

    // The binding of the control's kind (KindBindings below).
    static std::unique_ptr<Binding> For(BindingHost& host, ui::Control& model);

protected:
    void Subclass(HWND hwnd);
    // A key pressed in the control (WM_KEYDOWN, WM_SYSKEYDOWN), before the window's own handling;
    // true when it is taken and goes no further.
    virtual bool OnKey(UINT /*msg*/, WPARAM /*vk*/) { return false; }
    // A character typed in the control (WM_CHAR); true when it is taken and goes no further.
    virtual bool OnChar(WPARAM /*ch*/) { return false; }
    // The control has just taken the keyboard focus.
    virtual void OnFocus() {}
    void Observe();
    // Registers or removes a tool of the window's tooltip for `tool`, one of this control's
    // windows: with `text`, or none for an empty text.
    void SetTip(HWND tool, std::wstring text);
    LRESULT OnSubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // The window's own procedure, for what this binding does not handle itself.
    LRESULT CallOriginal(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) const {
        return procedures_.CallOriginal(hwnd, msg, wp, lp);
    }
    // Creates a child window of this control at its place; the control's id is its WM_COMMAND id.
    static HWND CreateChild(const wchar_t* cls, const std::wstring& text, DWORD style, DWORD ex_style, HWND parent,
                            int id, const RECT& r);

    BindingHost& host_;
    ui::Control& model_;
    const ui::ControlRow& row_;
    HWND hwnd_ = nullptr;

private:
    // The control's windows (the control, a list's edit field) that this binding took over.
    ReplacedProcedures procedures_;
    // The control's windows that are tools of the window's tooltip, which then needs their
    // mouse messages.
    std::vector<HWND> tips_;
};

class TextBinding : public Binding {
public:
    TextBinding(BindingHost& host, ui::TextBox& model) : Binding(host, model), text_(model) {}
    bool Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;
    HBRUSH CtlColor(HDC dc, HWND from) override;
    void Placed(int dpi) override;
    uint32_t ForeColor() const { return fore_; }

private:
    void UpdateClippedTip();
    ui::TextBox& text_;
    uint32_t fore_ = 0;
    ScopedBrush back_brush_;
    ScopedFont fitted_font_;  // a numeric field too narrow for the form's font
};

class ListBinding : public Binding {
public:
    ListBinding(BindingHost& host, ui::ComboBox& model) : Binding(host, model), list_(model) {}
    bool Create(HWND parent, int id, const RECT& place) override;
    HWND FocusWindow() const override { return edit_ ? edit_ : hwnd_; }
    HWND Edit() const { return edit_; }
    const ui::ComboBox& List() const { return list_; }
    int ExtraHeight(int entry_height) const override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;
    void Placed(int dpi) override;
    void Reconcile() override;
    void Flush() override;

private:
    bool OnKey(UINT msg, WPARAM vk) override;
    bool OnChar(WPARAM ch) override;
    void Resync();
    void ApplyToolTip();
    void RestoreEditText();
    void FitDroppedWidth();
    // Whether the entries show a swatch of the colour in their item data (the colour list).
    bool Swatches() const { return row_.window.swatches; }

    ui::ComboBox& list_;
    HWND edit_ = nullptr;
    // The entries' texts as the window holds them.
    std::vector<std::u16string> shown_;
    // Entries changed since the window last took them: filling the colour list adds its
    // entries one at a time, and the window takes them in one pass.
    bool stale_ = false;
    // Colours changed since the window last painted its swatches.
    bool repaint_ = false;
    // The window itself is dropping down or closing its list: the model follows it.
    bool dropping_ = false;
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(BindingHost& host, ui::CommandButton& model) : Binding(host, model), button_(model) {}
    bool Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;

private:
    bool OnKey(UINT msg, WPARAM vk) override;
    ui::CommandButton& button_;
};

class OptionBinding : public Binding {
public:
    OptionBinding(BindingHost& host, ui::OptionButton& model) : Binding(host, model), option_(model) {}
    bool Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;

private:
    // The arrow keys choose the next or the previous button of the frame, as in a dialog.
    bool OnKey(UINT msg, WPARAM vk) override;
    ui::OptionButton& option_;
};

// A line of text that the model sets (a count under a table).
class LabelBinding : public Binding {
public:
    LabelBinding(BindingHost& host, ui::Label& model) : Binding(host, model), label_(model) {}
    bool Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;

private:
    ui::Label& label_;
};

// A table of rows: the list view asks for each cell as it paints it. A click on a column's
// caption sorts the rows the window shows by that column (a second click the other way round);
// the model keeps its rows in its own order. Rows that the form marks stand out.
class TableBinding : public Binding {
public:
    TableBinding(BindingHost& host, ui::TableView& model);
    bool Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    LRESULT OnNotify(NMHDR* header) override;
    void Placed(int dpi) override;
    void Resized() override;
    // The window's row that shows the model's row `row`.
    int ShownRow(size_t row) const;

private:
    void OnFocus() override;
    // The model's rows and cells, read only through these two.
    size_t RowCount() const;
    std::u16string Cell(size_t row, size_t column) const;
    size_t ModelRow(size_t shown) const;
    const ui::RowMark* MarkOf(size_t row) const;
    // Orders the shown rows by the sorted column; keeps the model's order while none is sorted.
    void Order();
    void SortBy(int column);
    // A table that has the focus shows it: a row selected, the first when none was.
    void ShowFocus();
    void FitFillColumns();

    ui::TableView& table_;
    // The model's row shown at each row of the window, and the window's row of each model row;
    // both empty while the window shows the model's order.
    std::vector<size_t> order_;
    std::vector<size_t> position_;
    int sort_column_ = -1;
    bool descending_ = false;
    // The column of each of the form's marks, -1 for a caption the table lacks.
    std::vector<int> mark_columns_;
    ScopedImageList mark_images_;
    // The cells of the model's row last asked for.
    mutable std::optional<size_t> cached_row_;
    mutable std::vector<std::u16string> cached_cells_;
};

// --- the registry: which binding stands behind each kind of model control

// The binding of each kind, in the order in which ui::AnyControl lists the kinds: a binding in
// the wrong place does not build, as its constructor takes another kind.
using KindBindings = std::tuple<TextBinding, ListBinding, ButtonBinding, OptionBinding, LabelBinding, TableBinding>;
static_assert(std::tuple_size_v<KindBindings> == std::variant_size_v<ui::AnyControl>,
              "every kind of control has its binding");

template <class Kind>
using BindingOf = std::tuple_element_t<ui::kKindIndex<Kind>, KindBindings>;

// Runs the visitor's entry for the binding's own kind (TextBinding&, ListBinding&, …) and returns
// what it returns.
template <class Visitor>
decltype(auto) VisitBinding(Binding& binding, Visitor&& visitor) {
    return ui::Visit(binding.Model(), [&](auto* control) -> decltype(auto) {
        // Binding::For made this binding by the same entry.
        return visitor(static_cast<BindingOf<std::remove_pointer_t<decltype(control)>>&>(binding));
    });
}

}  // namespace brenvik::win32
