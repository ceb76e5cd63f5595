#pragma once

#include "engine/scene/Node.h"

namespace zen::pve {

/// Switches a part of a view that may be missing.
inline void SetActive(const Ref<Node>& node, bool active) {
    if (node) node->SetActive(active);
}

template <class C>
void SetActive(const Ref<C>& part, bool active) {
    if (part) part->GetNode()->SetActive(active);
}

/// The component at a path below the node, or empty.
template <class C>
Ref<C> Part(const Ref<Node>& root, std::string_view path) {
    const Ref<Node> node = root ? root->Find(path) : Ref<Node>();
    return node ? node->GetComponent<C>() : Ref<C>();
}

} // namespace zen::pve
