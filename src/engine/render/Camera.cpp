/*
 * Turns a camera's lens and its node's place into projections, rays and sight tests. Sizes start
 * from HalfHeightAtOne and the viewport's pixels: DrawnFieldOfView widens the angle where needed,
 * ViewHeightAt gives the height seen, and the conversions between world, viewport and screen scale
 * by it. View gathers the same values into a Viewpoint for drawing and for Sees, and SkyToClip
 * reworks that for directions. Enabling and disabling keep the roster that Main searches.
 */
#include "engine/render/Camera.h"

#include "base/Numbers.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Layers.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kTiny = 1e-4f;
constexpr float kWidestFieldOfView = 179;
constexpr float kOrthographicSkyFieldOfView = 60;

// Half the height seen at a distance of one: 60 degrees give tan(30°), about 0.577. The clamp
// keeps the angle above zero and short of 180 degrees, where the tangent would have no useful
// value.
float HalfHeightAtOne(float fieldOfView) {
    return std::tan(Clamp(fieldOfView, kTiny, kWidestFieldOfView) * kDegToRad / 2);
}

} // namespace

void Camera::Describe(Type<Camera>& type) {
    type.Field("fieldOfView", &Camera::FieldOfView, &Camera::SetFieldOfView)
        .Field("orthographic", &Camera::Orthographic, &Camera::SetOrthographic)
        .Field("size", &Camera::OrthographicSize, &Camera::SetOrthographicSize)
        .Field("near", &Camera::Near, &Camera::SetNear)
        .Field("far", &Camera::Far, &Camera::SetFar)
        .Field("viewport", &Camera::Viewport, &Camera::SetViewport)
        .Field("depth", &Camera::m_Depth)
        .Field("layers", [](Camera& self, const std::string& names) { self.m_LayerMask = Layers::Mask(names); })
        .Field("clear", &Camera::m_Clear)
        .Field("background", &Camera::m_Background)
        .Field("sky", &Camera::m_Sky);
}

Ref<Camera> Camera::Main() {
    for (const Ptr<Camera>& camera : Roster<Camera>::All()) {
        if (camera->GetNode()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() { Roster<Camera>::Add(this); }

void Camera::OnDisable() { Roster<Camera>::Remove(this); }

// The lens is copied whole, so a field added to Lens is carried along here, while one added to
// Camera itself is not.
void Camera::CopyViewFrom(const Camera& other) {
    m_Lens = other.m_Lens;
    GetNode()->SetPosition(other.GetNode()->Position());
    GetNode()->SetRotation(other.GetNode()->Rotation());
}

Rect Camera::PixelRect() const {
    const Rect& part = m_Lens.viewport;
    const Vec2 screen = Screen::Size();
    return {part.x * screen.x, part.y * screen.y, part.width * screen.x, part.height * screen.y};
}

// An empty viewport or screen counts as square, so that nothing worked out from the aspect divides
// by zero.
float Camera::Aspect() const {
    const Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::DrawnFieldOfView() const {
    const Rect& part = m_Lens.viewport;
    const float aspect = Aspect();
    // Only a camera that starts at the left edge and spans the full width is widened, and only
    // below 16:9.
    if (part.x > 0 || part.width < 1 || aspect >= kDesignAspect) return m_Lens.fieldOfView;
    // The tangent, not the angle, grows with the width to be kept. At 60 degrees on a 4:3 screen,
    // 0.577 * 1.778 / 1.333 is about 0.770, which makes roughly 75 degrees.
    const float widened = std::atan(HalfHeightAtOne(m_Lens.fieldOfView) * kDesignAspect / aspect) * 2 / kDegToRad;
    return std::min(widened, kWidestFieldOfView);
}

float Camera::ViewHeightAt(float distance) const {
    if (m_Lens.orthographic) {
        return 2 * std::max(m_Lens.orthographicSize, kTiny);
    }
    return 2 * HalfHeightAtOne(DrawnFieldOfView()) * distance;
}

Camera::Projector Camera::Projection() const {
    const Node& node = *GetNode();
    // The orthographic height is the same at any distance, so the 0 passed here does not matter;
    // the perspective one is for a distance of one and is scaled by depth in ToViewport.
    return {.toView = glm::inverse(node.Rotation()),
            .eye = node.Position(),
            .height = m_Lens.orthographic ? ViewHeightAt(0) : 2 * HalfHeightAtOne(DrawnFieldOfView()),
            .orthographic = m_Lens.orthographic,
            .aspect = Aspect(),
            .pixels = PixelRect()};
}

// Works in the camera's own space, where z is the distance ahead. A point behind a perspective
// camera has a negative z and comes out mirrored, so callers must look at z before using x and y.
Vec3 Camera::Projector::ToViewport(const Vec3& point) const {
    const Vec3 local = toView * (point - eye);
    const float seen = orthographic ? height : height * local.z;
    return {0.5f + Divide(local.x, seen * aspect), 0.5f + Divide(local.y, seen), local.z};
}

Vec3 Camera::Projector::ToScreen(const Vec3& point) const {
    const Vec3 inViewport = ToViewport(point);
    return {pixels.x + inViewport.x * pixels.width, pixels.y + inViewport.y * pixels.height, inViewport.z};
}

Vec3 Camera::WorldToViewportPoint(const Vec3& point) const { return Projection().ToViewport(point); }

// The way back from WorldToViewportPoint, with z choosing the distance. In perspective a z of 0
// gives the camera's own position whatever x and y are, as the height seen there is 0.
Vec3 Camera::ViewportToWorldPoint(const Vec3& point) const {
    const float height = ViewHeightAt(point.z);
    const Vec3 local{(point.x - 0.5f) * height * Aspect(), (point.y - 0.5f) * height, point.z};
    return GetNode()->Position() + GetNode()->Rotation() * local;
}

Vec3 Camera::ScreenToViewportPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return {Divide(point.x - pixels.x, pixels.width), Divide(point.y - pixels.y, pixels.height), point.z};
}

Vec3 Camera::ViewportToScreenPoint(const Vec3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.x + point.x * pixels.width, pixels.y + point.y * pixels.height, point.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& point) const { return Projection().ToScreen(point); }

Vec3 Camera::ScreenToWorldPoint(const Vec3& point) const { return ViewportToWorldPoint(ScreenToViewportPoint(point)); }

Ray Camera::ViewportPointToRay(Vec2 point) const {
    // Without spread the local direction is straight ahead for every point, which makes
    // orthographic rays parallel; they differ only in where they start.
    const float spread = m_Lens.orthographic ? 0 : ViewHeightAt(1);
    const Vec3 local{(point.x - 0.5f) * spread * Aspect(), (point.y - 0.5f) * spread, 1};
    return {ViewportToWorldPoint({point.x, point.y, m_Lens.near}), GetNode()->Rotation() * Normalized(local)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    const Vec3 inViewport = ScreenToViewportPoint({point.x, point.y, 0});
    return ViewportPointToRay({inViewport.x, inViewport.y});
}

bool Camera::Sees(const Bounds& bounds) const {
    std::array<Vec3, 8> corners;
    for (size_t i = 0; i < corners.size(); ++i) {
        // The bits of i pick the corner: 5 is binary 101 and takes the largest x and z with the
        // smallest y.
        corners[i] = glm::mix(bounds.min, bounds.max, glm::bvec3(i & 1, i & 2, i & 4));
    }
    return MayBeInSight(View().worldToClip, corners);
}

Viewpoint Camera::View() const {
    const Node& node = *GetNode();
    const float height = ViewHeightAt(1);
    // A perspective projection needs a near plane ahead of the eye, whereas an orthographic one
    // may have it at zero or behind. The far plane below is then kept from falling short of near.
    const float near = m_Lens.orthographic ? m_Lens.near : std::max(m_Lens.near, kTiny);
    // In perspective, halfSize and pixelsPerUnit hold at a distance of one: 60 degrees over 720
    // pixels see 1.155 units, about 624 pixels each.
    Viewpoint view{.camera = this,
                   .position = node.Position(),
                   .right = node.Right(),
                   .up = node.Up(),
                   .forward = node.Forward(),
                   .orthographic = m_Lens.orthographic,
                   .pixelsPerUnit = PixelRect().height / height,
                   .halfSize = {height * Aspect() / 2, height / 2},
                   .near = near,
                   .far = std::max(m_Lens.far, near + kTiny)};
    view.Project();
    return view;
}

Mat4 Camera::SkyToClip() const {
    Viewpoint view = View();
    const float half = HalfHeightAtOne(m_Lens.orthographic ? kOrthographicSkyFieldOfView : DrawnFieldOfView());
    // With the eye at the origin only the camera's turn is left, so the sky does not shift as the
    // camera moves.
    view.position = {};
    view.orthographic = false;
    view.halfSize = {half * Aspect(), half};
    view.near = 0.01f;
    view.far = 10;
    // View has already projected with the old values, so the matrix must be worked out again after
    // these changes.
    view.Project();
    return view.worldToClip;
}

} // namespace zen
