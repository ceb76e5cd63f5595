/*
 * Stores how a subtree fades and answers the pointer. The setters call onChange only when the
 * value really changes, and AllowsInteraction climbs from a node to the root in search of a group
 * that forbids it.
 */
#include "engine/ui/FadeGroup.h"

#include "engine/scene/Node.h"
#include "engine/scene/Regroupings.h"

namespace zen {

void FadeGroup::Describe(Type<FadeGroup>& type) {
    type.Field("alpha", &FadeGroup::m_Alpha)
        .Field("interactable", &FadeGroup::m_Interactable)
        .Field("blocksPointer", &FadeGroup::m_BlocksPointer);
}

bool FadeGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        const Ref<FadeGroup> group = at->GetComponent<FadeGroup>();
        // A disabled group is passed over, but the search goes on above it.
        if (group && group->Enabled() && !group->m_Interactable) return false;
    }
    return true;
}

void FadeGroup::SetAlpha(float alpha) {
    // Clamped before the comparison: 1.5 on a group at 1 fires nothing.
    alpha = Clamp01(alpha);
    if (std::exchange(m_Alpha, alpha) == alpha) return;
    GetNode()->TouchByFade();
    onChange();
}

void FadeGroup::SetInteractable(bool interactable) {
    if (std::exchange(m_Interactable, interactable) != interactable) onChange();
}

void FadeGroup::SetBlocksPointer(bool blocks) {
    if (std::exchange(m_BlocksPointer, blocks) != blocks) onChange();
}

void FadeGroup::OnCreate() { Regroupings::NoteEnclosure(); }

void FadeGroup::OnEnable() { GetNode()->Touch(); }
void FadeGroup::OnDisable() { GetNode()->Touch(); }

} // namespace zen
