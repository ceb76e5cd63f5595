/*
 * Each frame, measures the target in world units, adds the offset and lays four dark strips around
 * the result. Sprites are preferred for measuring, then the corners of a canvas element, then
 * meshes.
 */
#include "ui/block/FollowRect.h"

#include "engine/render/MeshDrawable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Canvas.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

constexpr float kFullAlpha = 0.6f;
constexpr float kFadeRate = 3;
/// Far enough to reach the screen's edges from anywhere.
constexpr float kReach = 20;
constexpr float kMaskDepth = 10;
constexpr Rect kRectOfNothing{0, 0, 100, 100};

template <class T>
std::optional<Rect> RectAround(const Node& target) {
    const List<Ref<T>> drawables = target.GetComponentsInChildren<T>();
    if (drawables.Empty()) return std::nullopt;
    // Starting from a real drawable keeps anything else from widening the bounds.
    Bounds bounds = drawables.First()->WorldBounds();
    for (const Ref<T>& drawable : drawables) bounds.Include(drawable->WorldBounds());
    return Rect::FromCorners(bounds.min, bounds.max);
}

Rect RectOf(const Ref<Node>& target) {
    if (!target || !target->IsActive()) return {};
    if (const auto sprites = RectAround<Sprite>(*target)) return *sprites;
    if (target->GetComponentInParent<Canvas>())
        return Rect::FromCorners(target->WorldCorners()[0], target->WorldCorners()[2]);
    // Only a mesh on the target itself counts for this choice; otherwise the result is the fixed
    // 100 by 100 square.
    return target->GetComponent<MeshDrawable>() ? *RectAround<MeshDrawable>(*target) : kRectOfNothing;
}

} // namespace

void FollowRect::Describe(Type<FollowRect>& type) {
    type.Field("target", &FollowRect::target)
        .Field("cam", &FollowRect::cam)
        .Field("rectOffset", &FollowRect::rectOffset);
}

void FollowRect::OnCreate() {
    if (!cam && UICamera::HasInstance()) cam = UICamera::GetInstance()->camera();
}

void FollowRect::refreshNow() {
    // Without a camera or target this repeats each frame, and since the fade step comes last, the
    // strips are drawn with alpha 0.
    if (!cam || !target || target != _lastTarget) _alpha = 0;
    _lastTarget = target;

    const Rect own = RectOf(target);
    _rect = {own.x + rectOffset.x, own.y + rectOffset.y, own.width + rectOffset.width, own.height + rectOffset.height};
    PlaceMask("mask_top", {_rect.x, _rect.Max().y, _rect.width, kReach});
    PlaceMask("mask_down", {_rect.x, _rect.y - kReach, _rect.width, kReach});
    // The side strips also cover the corners, and the other two are only as wide as the target, so
    // none overlap and darken twice. For a target at (1, 2) sized 3 by 4, this one spans x -19 to
    // 1 and y -18 to 22.
    PlaceMask("mask_left", {_rect.x - kReach, _rect.y - kReach, kReach, 2 * kReach});
    PlaceMask("mask_right", {_rect.Max().x, _rect.y - kReach, kReach, 2 * kReach});
    // Covers a share of the remaining distance, so the fade slows down: at 0.02 seconds a frame,
    // the first step from 0 gives 0.036.
    _alpha = Lerp(_alpha, kFullAlpha, Time::Delta() * kFadeRate);
}

void FollowRect::PlaceMask(std::string_view name, const Rect& area) {
    const Ref<Node> mask = GetNode()->Find(name);
    mask->SetLocalScale({area.Size(), 1});
    mask->SetPosition({area.Min(), kMaskDepth});
    mask->GetComponentInChildren<Sprite>()->SetColor(Color::Black().WithAlpha(_alpha));
}

} // namespace zen
