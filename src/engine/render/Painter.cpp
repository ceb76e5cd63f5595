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
/// others added or taken away, whose normal is (x, y, z). The sides are taken four at a time, one in each lane, the
/// left and right, bottom and top first, then near and far twice over: most boxes asked lie in sight, so all of them
/// are tested anyway, and each lane sums in the order that one side alone would.
template <class Beyond>
bool BeyondASide(const Mat4& m, Beyond&& beyond) {
    const auto across = [&](int c) { return Vec4(m[c][3]) + Vec4(m[c][0], -m[c][0], m[c][1], -m[c][1]); };
    const auto deep = [&](int c) { return Vec4(m[c][3]) + Vec4(m[c][2], -m[c][2], m[c][2], -m[c][2]); };
    return beyond(across(0), across(1), across(2), across(3)) || beyond(deep(0), deep(1), deep(2), deep(3));
}

/// The size of each lane, as `std::fabs` gives it.
Vec4 Magnitudes(const Vec4& v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z), std::fabs(v.w)}; }

/// Whether any lane is below 0.
bool AnyBelowZero(const Vec4& v) { return (v.x < 0) | (v.y < 0) | (v.z < 0) | (v.w < 0); }

} // namespace

bool MayBeInSight(const Mat4& toClip, const Bounds& box, float margin) {
    // The box lies wholly beyond a side when even its corner furthest along the side's normal does.
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents() + margin;
    return !BeyondASide(toClip, [&](const Vec4& x, const Vec4& y, const Vec4& z, const Vec4& w) {
        return AnyBelowZero(x * center.x + y * center.y + z * center.z + w +
                            (Magnitudes(x) * extents.x + Magnitudes(y) * extents.y + Magnitudes(z) * extents.z));
    });
}

bool LiesInSight(const Mat4& toClip, const Bounds& box, float margin) {
    // Wholly within when even the corner least far along each side's normal lies within.
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents() + margin;
    return !BeyondASide(toClip, [&](const Vec4& x, const Vec4& y, const Vec4& z, const Vec4& w) {
        return AnyBelowZero(x * center.x + y * center.y + z * center.z + w -
                            (Magnitudes(x) * extents.x + Magnitudes(y) * extents.y + Magnitudes(z) * extents.z));
    });
}

} // namespace zen
