/*
 * Fits a camera's viewport to the rectangle between two marker nodes. Each late update turns the
 * markers into screen pixels, makes fractions of the screen from them, and scales the orthographic
 * size to match. If a camera or a marker is missing, the update leaves the viewport as it was.
 */
#include "ui/camera/UIViewport.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

namespace zen {

void UIViewport::Describe(Type<UIViewport>& type) {
    type.Field("sourceCamera", &UIViewport::m_SourceCamera)
        .Field("topLeft", &UIViewport::m_TopLeft)
        .Field("bottomRight", &UIViewport::m_BottomRight)
        .Field("fullSize", &UIViewport::m_FullSize);
    type.Optional({"bottomRight", "sourceCamera", "topLeft"});
}

void UIViewport::OnCreate() { m_Camera = GetComponent<Camera>(); }

void UIViewport::SetMarkers(const Ref<Node>& topLeft, const Ref<Node>& bottomRight) {
    m_TopLeft = topLeft;
    m_BottomRight = bottomRight;
    // Without markers the camera has the whole screen again, at its whole size.
    if ((!topLeft || !bottomRight) && m_Camera) {
        // This lasts, since OnLateUpdate returns early while a marker is missing.
        m_Camera->SetViewport({0, 0, 1, 1});
        m_Camera->SetOrthographicSize(m_FullSize);
    }
}

Rect UIViewport::ViewportBetween(Vec3 topLeftPixel, Vec3 bottomRightPixel, Vec2 screen) {
    // Avoids dividing by zero.
    if (screen.x <= 0 || screen.y <= 0) return {};
    // The smaller coordinate and the absolute difference let the markers stand in either order.
    // Points (200, 600) and (600, 200) on a screen of 1000 by 800 give {0.2, 0.25, 0.4, 0.5}.
    const float left = std::min(topLeftPixel.x, bottomRightPixel.x);
    const float bottom = std::min(topLeftPixel.y, bottomRightPixel.y);
    const float width = std::abs(bottomRightPixel.x - topLeftPixel.x);
    const float height = std::abs(topLeftPixel.y - bottomRightPixel.y);
    return {left / screen.x, bottom / screen.y, width / screen.x, height / screen.y};
}

// A marker in a canvas is where the canvas puts it on the screen, whether or not a camera draws that canvas.
Vec3 UIViewport::ScreenPoint(const Node& marker) const {
    if (const Ref<Canvas> canvas = Canvas::RootOf(marker))
        if (const auto point = canvas->WorldToScreen(marker.Position())) return {point->x, point->y, 0};
    return m_SourceCamera->WorldToScreenPoint(marker.Position());
}

void UIViewport::OnLateUpdate() {
    if (!m_Camera || !m_SourceCamera || !m_TopLeft || !m_BottomRight) return;
    const Rect viewport = ViewportBetween(ScreenPoint(*m_TopLeft), ScreenPoint(*m_BottomRight), Screen::Size());
    m_Camera->SetViewport(viewport);
    // Keeps the drawn scale constant: with a full size of 5 and half the screen's height, the size
    // is 2.5.
    m_Camera->SetOrthographicSize(m_FullSize * viewport.height);
}

} // namespace zen
