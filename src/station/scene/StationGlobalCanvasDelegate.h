#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// On an object of the station: moves its child "Panel" onto the world label canvas and keeps it at the object.
class StationGlobalCanvasDelegate : public Component {
public:
    static void Describe(Type<StationGlobalCanvasDelegate>& type);

    /// The panel, wherever it lives by now.
    const Ref<Node>& ViewTransform();

private:
    void OnCreate() override { ViewTransform(); }
    void OnStart() override;
    void OnUpdate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Place();

    bool m_Moveable = true;
    Ref<Node> m_ViewTransform;
    bool m_Invalidate = false;
};

} // namespace zen
