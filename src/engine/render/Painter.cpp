#include "engine/render/Painter.h"

#include "engine/render/Screen.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zen {
namespace {

constexpr float kOverlayDepth = 10000;

} // namespace

Viewpoint Viewpoint::Overlay() {
    const Vec2 half = Screen::Size() * 0.5f;
    Viewpoint view{.position = {half.x, half.y, 0}, .halfSize = half, .near = -kOverlayDepth, .far = kOverlayDepth};
    view.Project();
    return view;
}

void Viewpoint::Project() {
    const float depthScale = (orthographic ? 2 : far + near) / (far - near);
    const float depthShift = -(orthographic ? far + near : 2 * far * near) / (far - near);
    const auto setRow = [&](int row, const Vec3& axis, float shift) {
        worldToClip[0][row] = axis.x;
        worldToClip[1][row] = axis.y;
        worldToClip[2][row] = axis.z;
        worldToClip[3][row] = shift - glm::dot(axis, position);
    };
    setRow(0, right / halfSize.x, 0);
    setRow(1, up / halfSize.y, 0);
    setRow(2, forward * depthScale, depthShift);
    setRow(3, orthographic ? Vec3{} : forward, orthographic ? 1 : 0);
}

bool MayBeInSight(const Mat4& toClip, std::span<const Vec3> points) {
    unsigned beyondAll = ~0u;
    for (const Vec3& point : points) {
        const Vec4 clip = toClip * Vec4(point, 1);
        unsigned beyond = 0;
        for (int axis = 0; axis < 3; ++axis) {
            beyond = beyond << 2 | (clip[axis] < -clip.w) << 1 | (clip[axis] > clip.w);
        }
        beyondAll &= beyond;
        // Once no side has all the points so far beyond it, no later point can make one.
        if (beyondAll == 0) {
            return true;
        }
    }
    return beyondAll == 0;
}

namespace {

/// Whether `beyond(x, y, z, w)` holds for any side of the view: a plane, the clip matrix's last row with one of the
/// others added or taken away, whose normal is (x, y, z).
template <class Beyond>
bool BeyondASide(const Mat4& m, Beyond&& beyond) {
    for (int axis = 0; axis < 3; ++axis) {
        if (beyond(m[0][3] + m[0][axis], m[1][3] + m[1][axis], m[2][3] + m[2][axis], m[3][3] + m[3][axis]) ||
            beyond(m[0][3] - m[0][axis], m[1][3] - m[1][axis], m[2][3] - m[2][axis], m[3][3] - m[3][axis])) {
            return true;
        }
    }
    return false;
}

} // namespace

bool MayBeInSight(const Mat4& toClip, const Bounds& box, float margin) {
    // The box lies wholly beyond a side when even its corner furthest along the side's normal does.
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents() + margin;
    return !BeyondASide(toClip, [&](float x, float y, float z, float w) {
        return x * center.x + y * center.y + z * center.z + w +
                   (std::abs(x) * extents.x + std::abs(y) * extents.y + std::abs(z) * extents.z) <
               0;
    });
}

bool LiesInSight(const Mat4& toClip, const Bounds& box, float margin) {
    // Wholly within when even the corner least far along each side's normal lies within.
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents() + margin;
    return !BeyondASide(toClip, [&](float x, float y, float z, float w) {
        return x * center.x + y * center.y + z * center.z + w -
                   (std::abs(x) * extents.x + std::abs(y) * extents.y + std::abs(z) * extents.z) <
               0;
    });
}

} // namespace zen
