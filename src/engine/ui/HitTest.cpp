/*
 * Finds the nodes under a screen point, and the place of nodes on the screen. Top and All send a
 * ray through the point for each canvas and test it against the rectangles and clips that
 * CanvasWalk reports. Targets and VisibleRect go the other way: they project those rectangles to
 * the screen and cut them by clip and view. InterfaceCover does the same for the boxes that whole
 * canvases cover.
 */
#include "engine/ui/HitTest.h"

#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasWalk.h"

#include <vector>

namespace zen {
namespace {

constexpr float kFaintestVisible = 0.01f;

/// Where a ray meets the plane of a node's rectangle, in the node's coordinates.
std::optional<Vec2> Pierce(const Node& node, const Ray& ray) {
    const Mat4& toWorld = node.WorldMatrix();
    const Vec3 origin = TransformPoint(toWorld, {});
    const Vec3 right = TransformVector(toWorld, {1, 0, 0});
    const Vec3 up = TransformVector(toWorld, {0, 1, 0});
    const Vec3 normal = glm::cross(right, up);
    const float approach = glm::dot(normal, ray.direction);
    // The ray runs along the plane, or the node is scaled flat and has no normal.
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(normal, origin - ray.origin) / approach;
    // Written this way round to reject NaN as well as planes behind the ray's start.
    if (!(distance >= 0)) return std::nullopt;
    const Vec3 offset = ray.origin - origin + ray.direction * distance;
    // Solves offset = a * right + b * up: crossing with one axis cancels that axis's share, and
    // dividing by the squared normal removes the scale. With axes (2, 0, 0) and (0, 2, 0), the
    // normal is (0, 0, 4); offset (6, 2, 0) gives 48 / 16 = 3 and 16 / 16 = 1.
    return Vec2{glm::dot(glm::cross(offset, up), normal), glm::dot(glm::cross(right, offset), normal)} /
           glm::dot(normal, normal);
}

bool Hits(const Node& node, const Rect& rect, const Ray& ray) {
    const std::optional<Vec2> point = Pierce(node, ray);
    return point && rect.Contains(*point);
}

// Gives the upright box around the four projected corners, which for a turned node is larger than
// its shape. One corner without a screen position voids the whole.
std::optional<Rect> Project(const Canvas& canvas, const Node& node, const Rect& rect) {
    const Vec2 corners[] = {rect.Min(), {rect.x, rect.Max().y}, rect.Max(), {rect.Max().x, rect.y}};
    std::optional<Vec2> low, high;
    for (const Vec2& corner : corners) {
        const std::optional<Vec2> point = canvas.WorldToScreen(TransformPoint(node.WorldMatrix(), Vec3(corner, 0)));
        if (!point) return std::nullopt;
        low = glm::min(low.value_or(*point), *point);
        high = glm::max(high.value_or(*point), *point);
    }
    return Rect::FromCorners(*low, *high);
}

Rect ViewRect(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    return camera ? camera->PixelRect() : Rect::FromCorners({}, Screen::Size());
}

std::optional<Rect> UnmaskedRect(const Canvas& canvas, const CanvasState& state) {
    const std::optional<Rect> box = Project(canvas, *state.node, state.node->LocalRect());
    // Without a clip the box stands in for it, so the intersection below changes nothing.
    const std::optional<Rect> clip = state.clip ? Project(canvas, *state.space, *state.clip) : box;
    if (!box || !clip) return std::nullopt;
    const Rect seen = box->Intersection(*clip).Intersection(ViewRect(canvas));
    return seen.Empty() ? std::nullopt : std::optional(seen);
}

/// Calls `visit(state)` for every node of a canvas that takes the pointer, back to front.
template <class F>
void ForEachTarget(const Canvas& canvas, F visit) {
    if (!canvas.Hittable()) return;
    CanvasWalk::Run(canvas, [&](const CanvasState& state) {
        if (state.blocksPointer && (canvas.ControlsOnly() ? state.control : state.hitArea)) visit(state);
        // Where the pointer passes through a node, the walk does not go on to its children.
        return state.blocksPointer;
    });
}

template <class F>
void ForEachHit(Vec2 point, F visit) {
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        if (!ViewRect(*canvas).Contains(point)) continue;
        const Ray ray = canvas->RayThrough(point);
        ForEachTarget(*canvas, [&](const CanvasState& state) {
            // A miss does not end the walk, so a child that sticks out of its parent's rectangle
            // can still be hit.
            if (!Hits(*state.node, state.node->LocalRect(), ray)) return;
            if (!state.clip || Hits(*state.space, *state.clip, ray)) visit(*state.node);
        });
    }
}

bool IsInDrawnCanvas(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        const Ref<Canvas> canvas = at->GetComponent<Canvas>();
        if (canvas && !canvas->IsDrawn()) return false;
    }
    return true;
}

} // namespace

std::span<const Rect> HitTest::InterfaceCover(const Canvas* over) {
    // Reused by every call, so the returned span holds only until the next one.
    static std::vector<Rect> cover;
    cover.clear();
    const Canvas* root = over ? Canvas::RootOf(*over->GetNode()).Get() : nullptr;
    bool drawnOver = root == nullptr;
    for (Canvas* canvas : Canvas::InDrawOrder()) {
        const Canvas* itsRoot = Canvas::RootOf(*canvas->GetNode()).Get();
        if (itsRoot == root) drawnOver = true;
        // Keeps canvases of other trees that come after the root of `over`; without `over`, all
        // but those in the world.
        if (!drawnOver || itsRoot == root || canvas->GetSpace() == Canvas::Space::World) continue;
        const std::span<const Rect> boxes = canvas->Cover();
        if (boxes.empty()) continue;
        // Such a canvas faces its camera squarely, so its units reach the screen by a scale and a shift. The boxes of
        // one drawn apart inside another are in the outer one's units.
        const Mat4& toWorld = Canvas::RootOf(*canvas->GetNode())->GetNode()->WorldMatrix();
        const std::optional<Vec2> origin = canvas->WorldToScreen(TransformPoint(toWorld, {}));
        const std::optional<Vec2> corner = canvas->WorldToScreen(TransformPoint(toWorld, {1, 1, 0}));
        if (!origin || !corner) continue;
        // Pixels per unit. With the origin at (960, 540) and (1, 1) at (962, 542) the scale is 2,
        // and a box from (-100, -50) to (100, 50) covers (760, 440) to (1160, 640).
        const Vec2 scale = *corner - *origin;
        const Rect view = ViewRect(*canvas);
        for (const Rect& box : boxes) {
            const Rect seen = Rect::FromCorners(glm::min(*origin + box.Min() * scale, *origin + box.Max() * scale),
                                                glm::max(*origin + box.Min() * scale, *origin + box.Max() * scale))
                                  .Intersection(view);
            if (!seen.Empty()) cover.push_back(seen);
        }
    }
    return cover;
}

Ref<Node> HitTest::Top(Vec2 point) {
    Ref<Node> top;
    // Targets come back to front, so the last one written is the frontmost.
    ForEachHit(point, [&](Node& node) { top = &node; });
    return top;
}

List<Ref<Node>> HitTest::All(Vec2 point) {
    List<Ref<Node>> hits;
    ForEachHit(point, [&](Node& node) { hits.Add(&node); });
    hits.Reverse();
    return hits;
}

List<Ref<Node>> HitTest::Targets() {
    List<Ref<Node>> targets;
    for (const Canvas* canvas : Canvas::InDrawOrder()) {
        ForEachTarget(*canvas, [&](const CanvasState& state) {
            // Asks only for a part inside clip and view; nodes behind others, or faded out, are
            // listed too.
            if (UnmaskedRect(*canvas, state)) targets.Add(state.node);
        });
    }
    targets.Reverse();
    return targets;
}

std::optional<Rect> HitTest::ScreenRect(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? Project(*canvas, node, node.LocalRect()) : std::nullopt;
}

std::optional<Rect> HitTest::VisibleRect(Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    // These tests come before StateOf, which needs a node in a canvas.
    if (!canvas || !node.IsActive() || !IsInDrawnCanvas(node)) return std::nullopt;
    const CanvasState state = CanvasWalk::StateOf(node);
    return state.alpha < kFaintestVisible ? std::nullopt : UnmaskedRect(*canvas, state);
}

bool HitTest::IsInWorld(const Node& node) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    return canvas && canvas->GetSpace() == Canvas::Space::World;
}

std::optional<Vec2> HitTest::ScreenToLocal(const Node& node, Vec2 point) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    // The result may lie outside the node's rectangle, which is not tested here.
    return canvas ? Pierce(node, canvas->RayThrough(point)) : std::nullopt;
}

std::optional<Vec2> HitTest::LocalToScreen(const Node& node, Vec2 point) {
    const Ref<Canvas> canvas = Canvas::RootOf(node);
    return canvas ? canvas->WorldToScreen(TransformPoint(node.WorldMatrix(), Vec3(point, 0))) : std::nullopt;
}

} // namespace zen
