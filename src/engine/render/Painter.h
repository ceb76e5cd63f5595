#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>

namespace zen {

class Camera;
class Mesh;

/// What one pass over the scene is seen from.
struct Viewpoint {
    /// Null in the overlay pass, which follows all cameras and whose world x and y are screen pixels.
    const Camera* camera = nullptr;
    Mat4 worldToClip;
    Vec3 position;
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    bool orthographic = true;
    /// Screen pixels to one world unit; in perspective, at a depth of 1.
    float pixelsPerUnit = 1;
    /// Half the width and height of what is seen; in perspective, at a depth of 1.
    Vec2 halfSize{1, 1};
    float near = 0;
    float far = 1;

    static Viewpoint Overlay();
    /// Works out `worldToClip` from the other fields.
    void Project();

    /// How many screen pixels one world unit covers at a point.
    float PixelsPerUnitAt(const Vec3& point) const {
        return orthographic ? pixelsPerUnit : pixelsPerUnit / std::max(glm::dot(point - position, forward), near);
    }
    /// False only if the sphere is wholly out of sight. Asked of each mesh that a pass may draw, so it is kept where
    /// the asking is compiled.
    bool Sees(const Vec3& center, float radius) const {
        const Vec3 offset = center - position;
        const float depth = glm::dot(offset, forward);
        const float spread = orthographic ? 1 : depth + radius;
        return depth + radius >= near && depth - radius <= far &&
               std::abs(glm::dot(offset, right)) <= halfSize.x * spread + radius &&
               std::abs(glm::dot(offset, up)) <= halfSize.y * spread + radius;
    }
};

/// False only if all the points lie beyond one and the same side of the view.
bool MayBeInSight(const Mat4& toClip, std::span<const Vec3> points);
/// The same for the corners of the box, widened by `margin` on every side.
bool MayBeInSight(const Mat4& toClip, const Bounds& box, float margin);
/// True only if the box, widened by `margin` on every side, lies wholly within the view: so does all that it holds.
bool LiesInSight(const Mat4& toClip, const Bounds& box, float margin);

/// What a `Drawable` draws with. Things appear in the order of the calls.
class Painter {
public:
    virtual const Viewpoint& View() const = 0;

    /// This frame's shared list, in world space: what neighbouring drawables add to it is drawn together.
    virtual DrawList& Stream(Occlusion occlusion = Occlusion::ByMeshes) = 0;
    /// A list that the drawable keeps from frame to frame.
    virtual void Draw(DrawList& list, const Mat4& localToWorld, Occlusion occlusion) = 0;
    virtual void Draw(Mesh& mesh, const Material& material, const Mat4& localToWorld) = 0;
    /// Promises that what comes next hides this pass's whole viewport, so that nothing before it need be drawn.
    virtual void Cover() = 0;

protected:
    ~Painter() = default;
};

} // namespace zen
