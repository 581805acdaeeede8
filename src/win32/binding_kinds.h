// Which binding stands behind each kind of model control, in one list. Binding::For makes a
// control's binding by it, and the script driver visits a binding as its own kind through it.
#pragma once

#include <tuple>
#include <type_traits>
#include <variant>

#include "win32/bindings.h"

namespace brenvik::win32 {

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
        // Binding::For gives each control the binding of its kind.
        return visitor(static_cast<BindingOf<std::remove_pointer_t<decltype(control)>>&>(binding));
    });
}

}  // namespace brenvik::win32
