#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Camera;

/// Keeps its camera's viewport on a rectangle of the interface: the one between two marker nodes as the source
/// camera sees them. An orthographic camera's size follows the rectangle's height, `fullSize` being the size for
/// the whole screen's height. Without markers or a source camera the viewport is the whole screen.
class UIViewport : public Component {
public:
    static void Describe(Type<UIViewport>& type);

    const Ref<Camera>& sourceCamera() const { return m_SourceCamera; }
    void SetSourceCamera(const Ref<Camera>& camera) { m_SourceCamera = camera; }
    const Ref<Node>& topLeft() const { return m_TopLeft; }
    const Ref<Node>& bottomRight() const { return m_BottomRight; }
    void SetMarkers(const Ref<Node>& topLeft, const Ref<Node>& bottomRight);
    float fullSize() const { return m_FullSize; }
    void SetFullSize(float size) { m_FullSize = size; }

    /// The viewport for the markers' screen points, from 0 to 1 of the screen; empty corners give an empty rectangle.
    static Rect ViewportBetween(Vec3 topLeftPixel, Vec3 bottomRightPixel, Vec2 screen);

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    Vec3 ScreenPoint(const Node& marker) const;

    Ref<Camera> m_Camera;
    Ref<Camera> m_SourceCamera;
    Ref<Node> m_TopLeft;
    Ref<Node> m_BottomRight;
    float m_FullSize = 5;
};

} // namespace zen
