#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

/// Fades its node and all below it, and can shut them off from the pointer. Nested groups multiply.
class FadeGroup final : public Component {
public:
    static void Describe(Type<FadeGroup>& type);

    /// Whether every group at or above a node is interactable.
    static bool AllowsInteraction(const Node& node);

    /// 0 to 1. Even at 0 the group takes the pointer, unless `BlocksPointer` is off.
    float Alpha() const { return m_Alpha; }
    void SetAlpha(float alpha);
    /// When off, controls below do not answer. They keep their look.
    bool Interactable() const { return m_Interactable; }
    void SetInteractable(bool interactable);
    /// When off, the pointer passes through everything below.
    bool BlocksPointer() const { return m_BlocksPointer; }
    void SetBlocksPointer(bool blocks);

    /// After any of the three has changed.
    Multicast<void()> onChange;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    float m_Alpha = 1;
    bool m_Interactable = true;
    bool m_BlocksPointer = true;
};

} // namespace zen
