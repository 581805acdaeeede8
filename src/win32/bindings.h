// The native control of each model control: model changes go to the window, user input to the model.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dialog/layout.h"
#include "ui/buttons.h"
#include "ui/combo_box.h"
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
    // Applies a model change to a window without letting it come back as user input.
    virtual void Applying(const std::function<void()>& apply) = 0;
    virtual HWND Tooltip() const = 0;
    virtual HWND Main() const = 0;
};

class Binding {
public:
    Binding(BindingHost& host, ui::Control& model, const dialog::layout::ControlPlace& place)
        : host_(host), model_(model), place_(place) {}
    virtual ~Binding() = default;
    Binding(const Binding&) = delete;
    Binding& operator=(const Binding&) = delete;

    ui::Control& Model() const { return model_; }
    const dialog::layout::ControlPlace& Place() const { return place_; }
    HWND Window() const { return hwnd_; }
    // The window that holds the keyboard focus for this control (a list's edit field).
    virtual HWND FocusWindow() const { return hwnd_; }
    bool Owns(HWND hwnd) const { return hwnd && (hwnd == hwnd_ || GetParent(hwnd) == hwnd_); }

    // Creates the window at its place (in pixels, a list's drop-down part included) with the
    // model's current state, and starts observing the model.
    virtual void Create(HWND parent, int id, const RECT& place) = 0;
    // The window's height in pixels beyond its box (a list's drop-down part).
    virtual int ExtraHeight(int /*dpi*/) const { return 0; }
    virtual void Apply(ui::Property property) = 0;
    // WM_COMMAND notification codes of this control.
    virtual void OnCommand(WORD /*code*/) {}
    // WM_CTLCOLOR*: a brush for a control with colours of its own, else nullptr.
    virtual HBRUSH CtlColor(HDC /*dc*/, HWND /*from*/) { return nullptr; }
    // Puts a list's window back in line with the model after the list has finished a pick.
    virtual void Reconcile() {}
    // The window has been given its font (at start and at a change of DPI).
    virtual void FontApplied() {}
    // Brings the window up to the model where a change was held back (a list's entries).
    virtual void Flush() {}

protected:
    void Subclass(HWND hwnd);
    // Keys of a list whose KeyDown and KeyPress the dialog handles.
    virtual bool RaisesKeys() const { return false; }
    // A key the control itself turns into user input; true when it took it.
    virtual bool OnOwnKey(WPARAM /*vk*/) { return false; }
    void Observe();
    // The dialog tooltip's record of `tool`, one of this control's windows, showing `text`.
    TTTOOLINFOW ToolInfo(HWND tool, std::wstring& text) const;
    LRESULT OnSubclassMessage(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    // The window's own procedure, for what this binding does not handle itself.
    LRESULT CallOriginal(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) const {
        return procedures_.CallOriginal(hwnd, msg, wp, lp);
    }

    BindingHost& host_;
    ui::Control& model_;
    const dialog::layout::ControlPlace& place_;
    HWND hwnd_ = nullptr;
    // Whether the control's windows are tools of the dialog's tooltip, which then needs their
    // mouse messages.
    bool has_tip_ = false;

private:
    // The control's windows (the control, a list's edit field) that this binding took over.
    ReplacedProcedures procedures_;
};

class TextBinding : public Binding {
public:
    TextBinding(BindingHost& host, ui::TextBox& model, const dialog::layout::ControlPlace& place)
        : Binding(host, model, place), text_(model) {}
    void Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;
    HBRUSH CtlColor(HDC dc, HWND from) override;
    void FontApplied() override { UpdateClippedTip(); }
    uint32_t ForeColor() const { return fore_; }
    // While the text does not fit, the field's tooltip shows it whole (the label preview).
    void ShowClippedTextInTip() { clipped_tip_ = true; }

private:
    void UpdateClippedTip();
    ui::TextBox& text_;
    bool clipped_tip_ = false;
    bool tip_shown_ = false;
    uint32_t fore_ = 0;
    ScopedBrush back_brush_;
};

class ListBinding : public Binding {
public:
    ListBinding(BindingHost& host, ui::ComboBox& model, const dialog::layout::ControlPlace& place)
        : Binding(host, model, place), list_(model) {}
    void Create(HWND parent, int id, const RECT& place) override;
    HWND FocusWindow() const override { return edit_ ? edit_ : hwnd_; }
    HWND Edit() const { return edit_; }
    const ui::ComboBox& List() const { return list_; }
    int ExtraHeight(int dpi) const override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;
    void Reconcile() override;
    void Flush() override;

private:
    bool RaisesKeys() const override { return true; }
    void Resync();
    void ApplyToolTip();
    void RestoreEditText();

    ui::ComboBox& list_;
    HWND edit_ = nullptr;
    // The entries' texts as the window holds them.
    std::vector<std::u16string> shown_;
    // Entries changed since the window last took them: filling the colour list adds its
    // entries one at a time, and the window takes them in one pass.
    bool stale_ = false;
};

class ButtonBinding : public Binding {
public:
    ButtonBinding(BindingHost& host, ui::CommandButton& model, const dialog::layout::ControlPlace& place)
        : Binding(host, model, place), button_(model) {}
    void Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;

private:
    bool OnOwnKey(WPARAM vk) override;
    ui::CommandButton& button_;
};

class OptionBinding : public Binding {
public:
    OptionBinding(BindingHost& host, ui::OptionButton& model, const dialog::layout::ControlPlace& place,
                  const ui::OptionGroup& group)
        : Binding(host, model, place), option_(model), group_(group) {}
    void Create(HWND parent, int id, const RECT& place) override;
    void Apply(ui::Property property) override;
    void OnCommand(WORD code) override;

private:
    // The arrow keys choose the next or the previous button of the frame, as in a dialog.
    bool OnOwnKey(WPARAM vk) override;
    ui::OptionButton& option_;
    const ui::OptionGroup& group_;
};

}  // namespace brenvik::win32
