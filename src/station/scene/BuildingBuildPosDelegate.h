#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Inside a building model: where the worker beams of the construction look run. Beam i goes from start i towards
/// end i, so both lists must be equally long.
class BuildingBuildPosDelegate : public Component {
public:
    static void Describe(Type<BuildingBuildPosDelegate>& type);

    bool IsShow() const { return m_bIsShow; }
    void Show();
    void Hide();

private:
    void OnCreate() override;
    void OnDisable() override { Hide(); }

    List<Ref<Node>> m_StartPositionArrary;
    List<Ref<Node>> m_EndPositionArrary;
    bool m_bIsShow = false;
};

/// One worker beam: it wanders about its start anchor and always points its beam, the first child, at its end.
class WorkerEffect : public Component {
public:
    /// How far from the start anchor the beam's foot wanders, on each axis.
    static constexpr float kWander = 0.35f;

    void init(const Ref<Node>& start, const Ref<Node>& end);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Ref<Node> effTrans;
    Ref<Node> myTrans;
    Ref<Node> startTrans;
    Ref<Node> endTrans;
    Vec3 myPos;
};

} // namespace zen
