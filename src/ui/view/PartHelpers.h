#pragma once

#include "core/TExtensionMethods.h"
#include "engine/ui/Label.h"

// Helpers for views whose templates may lack a part: each does nothing where the part is missing.
namespace zen::view_parts {

/// The component on a child of a view, or empty when the template has no such child or there is no view.
template <class T>
Ref<T> Part(const Ref<Node>& root, std::string_view path) {
    return root ? TExtensionMethods::FindTUI<T>(root, path) : nullptr;
}

inline void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}
inline void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}
/// Shows or hides the node of a control.
template <std::derived_from<Component> C>
void Show(const Ref<C>& control, bool on) {
    if (control) control->GetNode()->SetActive(on);
}

} // namespace zen::view_parts
