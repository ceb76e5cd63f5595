#include "engine/ui/FadeGroup.h"

#include "engine/scene/Node.h"
#include "engine/scene/Regroupings.h"

#include <unordered_map>

namespace zen {
namespace {

/// Nodes that are gone keep their counts until all start again.
constexpr size_t kMostCounted = size_t(1) << 15;

struct FadeCounts {
    std::unordered_map<const Node*, uint32_t> through;
    uint32_t began = 0;
};

FadeCounts& Counts() {
    static FadeCounts counts;
    return counts;
}

} // namespace

void FadeGroup::Describe(Type<FadeGroup>& type) {
    type.Field("alpha", &FadeGroup::m_Alpha)
        .Field("interactable", &FadeGroup::m_Interactable)
        .Field("blocksPointer", &FadeGroup::m_BlocksPointer);
}

bool FadeGroup::AllowsInteraction(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        const Ref<FadeGroup> group = at->GetComponent<FadeGroup>();
        if (group && group->Enabled() && !group->m_Interactable) return false;
    }
    return true;
}

void FadeGroup::SetAlpha(float alpha) {
    alpha = Clamp01(alpha);
    if (std::exchange(m_Alpha, alpha) == alpha) return;
    GetNode()->Touch();
    FadeCounts& counts = Counts();
    if (counts.through.size() > kMostCounted) {
        counts.through.clear();
        ++counts.began;
    }
    // Each node that the touch reached, but for the scene's top.
    for (const Node* node = GetNode().Get(); node; node = node->ParentNode()) ++counts.through[node];
    onChange();
}

uint32_t FadeGroup::FadesThrough(const Node& node) {
    const auto& through = Counts().through;
    const auto found = through.find(&node);
    return found == through.end() ? 0 : found->second;
}

uint32_t FadeGroup::FadeCountsBegan() { return Counts().began; }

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
