#pragma once

#include "core/TExtensionMethods.h"
#include "engine/ui/Label.h"

namespace zen::view_parts {

/// The component on a child of a view, or empty when the template has no such child.
template <class T>
Ref<T> Part(const Ref<Node>& root, std::string_view path) {
    return TExtensionMethods::FindTUI<T>(root, path);
}

/// These do nothing for a part that the template lacks.
inline void SetText(const Ref<Label>& label, std::string_view text) {
    if (label) label->SetText(text);
}
inline void Show(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

} // namespace zen::view_parts
