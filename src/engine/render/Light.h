#pragma once

#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace zen {

/// Shines on meshes along its node's z axis or, given a range, all round from its node. A mesh takes the two lights
/// that are strongest where it stands. A missing one is made up for by a light that goes with the camera.
class Light : public Component {
public:
    static void Describe(Type<Light>& type);

    Color GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }
    /// How far a point light reaches; 0 makes it a distant sun.
    float Range() const { return m_Range; }
    void SetRange(float range) { m_Range = range; }
    uint32_t LayerMask() const { return m_LayerMask; }
    void SetLayerMask(uint32_t mask) { m_LayerMask = mask; }

    void OnEnable() override;
    void OnDisable() override;

private:
    Color m_Color{1, 1, 1, 1};
    float m_Intensity = 1;
    float m_Range = 0;
    uint32_t m_LayerMask = ~0u;
};

/// The light on one mesh, as its shader takes it: the key light first, then the fill.
struct Lighting {
    /// A place, or with w = 0 the way to a sun.
    std::array<std::array<float, 4>, 2> place{};
    /// With one over the range as w.
    std::array<std::array<float, 4>, 2> color{};
    Color ambient;

    /// Warm from above the viewer's left shoulder and cool from the lower right, whatever the scene's lights are.
    static Lighting Studio(const Viewpoint& view);
    static Lighting At(const Node& node, const Viewpoint& view);
};

} // namespace zen
