#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GlobalCanvas;

/// Turns a label of a map scene to the GlobalCanvas's camera, and keeps it readable as the map zooms.
class FaceCamera : public Component {
public:
    /// What a map scene tells of its zoom.
    struct Zoom {
        float ratio = 1;
        float progress = 0;
        bool isNear = false;
    };

    static void Describe(Type<FaceCamera>& type);

    /// Where a map scene's zoom is read from; nothing while no such scene is up. The scene sets it, and clears it
    /// when it goes.
    using ZoomSource = Delegate<std::optional<Zoom>()>;
    static void SetZoomSource(const ZoomSource& source) { s_ZoomSource = source; }

    float ScaleFor(const Zoom& zoom, float fieldOfView) const;

    float scale = 7;
    bool m_EnabledScale = true;
    Vec3 m_Offset;
    /// The least and the greatest scale in a galaxy; no limit unless both are set.
    Vec2 m_ScaleLimited;
    bool faceCamOnlyInStart = false;

private:
    static inline ZoomSource s_ZoomSource;

    void OnStart() override;
    void OnLateUpdate() override;
    void Face(const GlobalCanvas& canvas);

    // What it last turned to, under which parent and version of its world, and the local turn that came of it: while
    // all stay, turning to the same facing again would change nothing. The parent is only compared, never followed.
    bool m_Faced = false;
    const Node* m_Parent = nullptr;
    uint32_t m_ParentVersion = 0;
    Quat m_Facing;
    Quat m_Turn;
};

} // namespace zen
