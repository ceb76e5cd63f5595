#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// An engineering craft that never stops: it flies forward and keeps steering towards a point near its target, so
/// that it circles it.
class StationArmyFollower : public Component {
public:
    static void Describe(Type<StationArmyFollower>& type);

    const Ref<Node>& Target() const { return m_Target; }
    void SetTarget(const Ref<Node>& target) { m_Target = target; }
    const Vec3& Offset() const { return m_Offset; }
    void SetOffset(const Vec3& offset) { m_Offset = offset; }

private:
    void OnUpdate() override;

    Ref<Node> m_Target;
    Vec3 m_Offset;
    int m_MoveSpeed = 1;
    int m_RotateSpeed = 1;
};

/// Sends three engineering craft to swarm round its own object.
class LoadEngineeringShipForStationScene : public Component {
private:
    void OnStart() override;
};

} // namespace zen
