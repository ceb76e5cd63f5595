#pragma once

#include "base/Multicast.h"
#include "engine/scene/Component.h"

namespace zen {

class Label;

/// The instance's backdrop on its stage, with the gate that the player touches to go in.
class InstanceMissionMainBG : public Component {
public:
    static void Describe(Type<InstanceMissionMainBG>& type);

    const Ref<Node>& EnterObject() const { return m_EnterObject; }
    /// Hears each touch on the gate.
    Multicast<void()> OnEnterEvent;

    void OnEnterClick() { OnEnterEvent(); }
    void OnStart() override;

private:
    Ref<Label> m_Text;
    Ref<Node> m_EnterObject;
};

} // namespace zen
