#include "engine/render/Lookout.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/scene/Time.h"

namespace zen {
namespace {

/// The two widened views of the last camera asked about, for the frame they were worked out in.
struct Views {
    Ref<Camera> camera;
    int64_t frame = -1;
    Viewpoint comeIn;
    Viewpoint goOut;
};

const Views& WidenedViews(const Ref<Camera>& camera) {
    // Never destroyed, so that the handle is not let go of after the stages it points into are gone.
    static Views& views = *new Views;
    const int64_t frame = Time::Frame();
    if (views.camera.Get() != camera.Get() || views.frame != frame) {
        views.camera = camera;
        views.frame = frame;
        views.comeIn = camera->View();
        views.goOut = views.comeIn;
        views.comeIn.halfSize *= 1 + Lookout::kComeIn;
        views.goOut.halfSize *= 1 + Lookout::kGoOut;
    }
    return views;
}

} // namespace

bool Lookout::MayBeSeen(const Viewpoint& view, std::span<const Vec3> points, float reach) {
    // Each of the six sides of the view bounds a half-space; what lies wholly beyond one of them is out of sight.
    unsigned beyondAll = ~0u;
    // Most looks are at one point or two: laid out for eight at a time, the loop spent more on setting up than the
    // points took.
#pragma clang loop vectorize(disable) interleave(disable)
    for (const Vec3& point : points) {
        const Vec3 offset = point - view.position;
        const float depth = glm::dot(offset, view.forward);
        const float across = glm::dot(offset, view.right);
        const float along = glm::dot(offset, view.up);
        const float spread = view.orthographic ? 1 : depth + reach;
        const float wide = view.halfSize.x * spread + reach;
        const float high = view.halfSize.y * spread + reach;
        const unsigned beyond = unsigned(depth + reach < view.near) | unsigned(depth - reach > view.far) << 1 |
                                unsigned(across > wide) << 2 | unsigned(-across > wide) << 3 |
                                unsigned(along > high) << 4 | unsigned(-along > high) << 5;
        beyondAll &= beyond;
    }
    return beyondAll == 0;
}

Lookout::Widened Lookout::ViewsOf(const Ref<Camera>& camera) {
    if (!camera) return {};
    const Views& views = WidenedViews(camera);
    return {&views.comeIn, &views.goOut};
}

bool Lookout::WouldSee(const Ref<Camera>& camera, std::span<const Vec3> points, float reach) const {
    if (!camera) return true;
    const Views& views = WidenedViews(camera);
    return MayBeSeen(m_Seen ? views.goOut : views.comeIn, points, reach);
}

bool Lookout::Look(const Ref<Camera>& camera, std::span<const Vec3> points, float reach) {
    const bool seen = WouldSee(camera, points, reach);
    return std::exchange(m_Seen, seen) != seen;
}

} // namespace zen
