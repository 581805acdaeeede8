// Focus bookkeeping of the dialog model.
#include "ui/form.h"

#include <algorithm>

#include "ui/buttons.h"
#include "ui/control.h"

namespace brenvik::ui {

// The form keeps this bare address while the derived class is still unbuilt, so Add may store it
// but must not call the control's virtual functions.
Control::Control(Form& form, std::string name, int tab_index)
    : form_(form), name_(std::move(name)), tab_index_(tab_index) {
    form.Add(*this);
}

// The name is copied, but the row is kept by address and must outlive the control.
Control::Control(Form& form, const ControlRow& row) : Control(form, std::string(row.name), row.tab) {
    row_ = &row;
}

void Control::SetFocus() { form_.SetFocus(*this); }

bool Control::HasFocus() const { return form_.Focus() == this; }

Control* Form::Find(std::string_view name) const {
    for (Control* c : controls_)
        if (c->Name() == name) return c;
    return nullptr;
}

void Form::SetFocus(Control& control) {
    if (focus_ == &control) return;
    // Set before the observer runs, so a SetFocus on the same control from inside it returns at
    // once.
    focus_ = &control;
    if (focus_observer) focus_observer(control);
}

std::vector<Control*> Form::TabOrder() const {
    std::vector<Control*> order;
    for (Control* c : controls_)
        if (c->TabIndex() >= 0 && c->CanFocus() && (!tab_stop || tab_stop(*c))) order.push_back(c);
    // Controls with equal tab indexes stay in the order they were registered.
    std::stable_sort(order.begin(), order.end(),
                     [](const Control* a, const Control* b) { return a->TabIndex() < b->TabIndex(); });
    return order;
}

void Form::EnterByTab(Control& control) {
    SetFocus(control);
    control.EnteredByTab();
}

void Form::UserEscape() {
    if (progress.Shown()) {
        progress.UserCancel();
        return;
    }
    // The first control that closes a list uses up the key, so one Esc cannot also click cancel.
    for (Control* c : controls_)
        if (c->CloseDropDown()) return;
    if (auto* cancel = As<CommandButton>(Find(Table().cancel))) cancel->UserClick();
}

void Form::FocusNext() {
    std::vector<Control*> order = TabOrder();
    if (order.empty()) return;
    // The focused control itself may have just been disabled: go by its place in the order.
    int current = focus_ ? focus_->TabIndex() : -1;
    // With 1, 3, 5 and the focused 3 just disabled, the order is 1, 5 and 5 is entered; from 5 it
    // wraps to 1.
    auto next = std::find_if(order.begin(), order.end(), [&](const Control* c) { return c->TabIndex() > current; });
    EnterByTab(next == order.end() ? *order.front() : **next);
}

void Form::FocusPrevious() {
    std::vector<Control*> order = TabOrder();
    if (order.empty()) return;
    // Without a focus this large index lets the last control match.
    int current = focus_ ? focus_->TabIndex() : 1 << 30;
    auto prev = std::find_if(order.rbegin(), order.rend(), [&](const Control* c) { return c->TabIndex() < current; });
    EnterByTab(prev == order.rend() ? *order.back() : **prev);
}

}  // namespace brenvik::ui
