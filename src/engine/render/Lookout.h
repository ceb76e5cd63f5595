#pragma once

#include "base/Ref.h"
#include "engine/math/Vec3.h"

#include <span>

namespace zen {

class Camera;
struct Viewpoint;

/// Whether something may be in a camera's sight, for the step to leave undone what would only show on screen while it
/// is not. The camera's view is widened on every side, so that a thing counts as seen before it comes into the
/// picture, and a thing seen must leave a wider view still to count as unseen again, so that one that stays at the
/// edge does not flip from frame to frame. The camera's view is worked out once a frame for everyone who asks.
class Lookout {
public:
    /// A thing counts as seen once within the view widened by this share of its half width and height on each side...
    static constexpr float kComeIn = 0.1f;
    /// ...and as unseen again once beyond the view widened by this share.
    static constexpr float kGoOut = 0.2f;

    /// Seen until a look says otherwise.
    bool Seen() const { return m_Seen; }
    /// Looks again at what lies within `reach` of the points, from the camera; no camera sees everything. True when
    /// the answer changed.
    bool Look(const Ref<Camera>& camera, std::span<const Vec3> points, float reach);
    /// Whether a look now would count what lies within `reach` of the points as seen, leaving what was seen as it is.
    /// A look's answer is seen as soon as any one point may be, and only grows with the reach: a caller can look at
    /// a point that it has at hand, with no reach or part of it, before it gathers the rest.
    bool WouldSee(const Ref<Camera>& camera, std::span<const Vec3> points, float reach) const;

    /// False only if what lies within `reach` of the points is wholly out of the view.
    static bool MayBeSeen(const Viewpoint& view, std::span<const Vec3> points, float reach);

    /// The camera's view as a look takes it, widened for what is not seen yet and for what is; null for no camera.
    /// For one who looks at many things in a frame and keeps what was seen of each.
    struct Widened {
        const Viewpoint* comeIn = nullptr;
        const Viewpoint* goOut = nullptr;
    };
    static Widened ViewsOf(const Ref<Camera>& camera);

private:
    bool m_Seen = true;
};

} // namespace zen
