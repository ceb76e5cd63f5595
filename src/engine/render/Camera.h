#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/render/Painter.h"
#include "engine/scene/Component.h"

namespace zen {

/// Looks along its node's z axis. Enabled cameras are drawn one over the other, lowest `Depth` first.
///
/// Screen points are pixels and viewport points run from 0 to 1, both from the bottom left; their z is the distance
/// ahead of the camera in world units. Nothing is cached: every answer holds for where the camera is now.
class Camera : public Component {
public:
    /// What the camera's viewport is filled with before it draws. `Sky` without a sky falls back to `Color`.
    enum class Clear : uint8_t { Sky, Color, Depth, Nothing };

    static void Describe(Type<Camera>& type);

    /// The first enabled camera whose node is tagged "MainCamera".
    static Ref<Camera> Main();

    /// From top to bottom, in degrees, as it is set; see `DrawnFieldOfView`.
    float FieldOfView() const { return m_Lens.fieldOfView; }
    void SetFieldOfView(float degrees) { m_Lens.fieldOfView = degrees; }
    bool Orthographic() const { return m_Lens.orthographic; }
    void SetOrthographic(bool orthographic) { m_Lens.orthographic = orthographic; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const { return m_Lens.orthographicSize; }
    void SetOrthographicSize(float size) { m_Lens.orthographicSize = size; }
    float Near() const { return m_Lens.near; }
    void SetNear(float distance) { m_Lens.near = distance; }
    float Far() const { return m_Lens.far; }
    void SetFar(float distance) { m_Lens.far = distance; }
    /// Its part of the screen, from 0 to 1.
    Rect Viewport() const { return m_Lens.viewport; }
    void SetViewport(const Rect& viewport) { m_Lens.viewport = viewport; }

    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// One bit for each node layer that it draws.
    uint32_t LayerMask() const { return m_LayerMask; }
    void SetLayerMask(uint32_t mask) { m_LayerMask = mask; }
    bool SeesLayer(int layer) const { return (m_LayerMask >> (layer & 31) & 1) != 0; }
    Clear Clearing() const { return m_Clear; }
    void SetClearing(Clear clear) { m_Clear = clear; }
    Color Background() const { return m_Background; }
    void SetBackground(const Color& color) { m_Background = color; }
    /// This camera's own sky, drawn in place of the scene's (see `Environment`).
    const Ptr<Material>& Sky() const { return m_Sky; }
    void SetSky(const Ptr<Material>& sky) { m_Sky = sky; }

    /// Takes the other's place, projection and viewport, but keeps its own depth, layers and clearing.
    void CopyViewFrom(const Camera& other);

    /// The width of a 1280 x 720 screen over its height.
    static constexpr float kDesignAspect = 16.0f / 9;

    Rect PixelRect() const;
    float Aspect() const;
    /// What a perspective camera really shows from top to bottom, in degrees. A camera that spans the screen's width
    /// keeps at least the width that it shows on a 16:9 screen, as the interface does, so on a narrower screen it
    /// sees more above and below rather than less at the sides. Cameras in a part of the width show `FieldOfView`.
    float DrawnFieldOfView() const;
    /// The height of what it sees at a distance ahead, in world units.
    float ViewHeightAt(float distance) const;

    /// What carrying points of the world onto the screen takes, worked out once for as many points as the camera and
    /// the screen stay where they are; its answers are those of `WorldToViewportPoint` and `WorldToScreenPoint`.
    struct Projector {
        Quat toView;
        Vec3 eye;
        /// The height seen at a distance of one, or at any distance when `orthographic`.
        float height = 1;
        bool orthographic = false;
        float aspect = 1;
        Rect pixels;

        Vec3 ToViewport(const Vec3& point) const;
        Vec3 ToScreen(const Vec3& point) const;
    };
    Projector Projection() const;

    Vec3 WorldToScreenPoint(const Vec3& point) const;
    Vec3 WorldToViewportPoint(const Vec3& point) const;
    Vec3 ScreenToWorldPoint(const Vec3& point) const;
    Vec3 ViewportToWorldPoint(const Vec3& point) const;
    Vec3 ScreenToViewportPoint(const Vec3& point) const;
    Vec3 ViewportToScreenPoint(const Vec3& point) const;
    /// Rays start on the near plane.
    Ray ScreenPointToRay(Vec2 point) const;
    Ray ViewportPointToRay(Vec2 point) const;
    /// False only if the box is wholly out of sight.
    bool Sees(const Bounds& bounds) const;

    Viewpoint View() const;
    /// Projects directions, always in perspective.
    Mat4 SkyToClip() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    struct Lens {
        float fieldOfView = 60;
        bool orthographic = false;
        float orthographicSize = 5;
        float near = 0.3f;
        float far = 1000;
        Rect viewport{0, 0, 1, 1};
    };

    Lens m_Lens;
    float m_Depth = 0;
    uint32_t m_LayerMask = ~0u;
    Clear m_Clear = Clear::Sky;
    Color m_Background{0.02f, 0.03f, 0.06f, 1};
    Ptr<Material> m_Sky;
};

} // namespace zen
