#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Particles;
class ZoomControlerDis;

/// Sizes the particle effect of a star-cloud object with the zoom: the effect of its first child grows as the camera
/// moves away, or shrinks, between two bounds of the zoom factor.
class StarCloudObjectScale : public Component {
public:
    static void Describe(Type<StarCloudObjectScale>& type);

    /// The factor for a zoom progress (0 fully in, 1 fully out).
    float Factor(float progress) const;

    /// On: grows as the camera moves away; off: shrinks.
    bool m_IsZoom = false;
    float m_Scale = 1;
    float m_MinValue = 0.1f;
    float m_MaxValue = 1;

private:
    void OnStart() override;
    void OnLateUpdate() override;

    Ref<ZoomControlerDis> m_ZoomController;
    Ref<Particles> m_ParticleScale;
};

} // namespace zen
