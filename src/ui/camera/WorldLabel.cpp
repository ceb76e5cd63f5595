#include "ui/camera/WorldLabel.h"

#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Regroupings.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"

#include <deque>
#include <limits>
#include <vector>

namespace zen {
namespace {

constexpr float kFadeOutSeconds = 0.15f;
constexpr float kFadeInSeconds = 0.25f;
/// The room kept between two labels, in pixels of a screen 720 high.
constexpr float kGap = 4;
/// How many labels ahead the arrangement asks the memory for.
constexpr size_t kAhead = 4;

struct Claim {
    WorldLabel* label;
    Rect rect;
    /// What the interface covers over it.
    const std::vector<Rect>* cover;
    float distance;
    /// Its place in the roster, which settles what is left.
    size_t order;
};

/// Higher priority first, then a label that has its place already, then the nearer.
bool GoesFirst(const Claim& a, const Claim& b) {
    if (a.label->Priority() != b.label->Priority()) return a.label->Priority() > b.label->Priority();
    if (a.label->IsPlaced() != b.label->IsPlaced()) return a.label->IsPlaced();
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.order < b.order;
}

/// The box around a rectangle of the world as the camera sees it; nothing if any of it is behind the camera.
std::optional<Rect> OnScreen(const std::array<Vec3, 4>& corners, const Camera::Projector& camera) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : corners) {
        const Vec3 point = camera.ToScreen(corner);
        if (point.z <= 0 && !camera.orthographic) return std::nullopt;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
    }
    return Rect::FromCorners(low, high);
}

/// The same for a label that has its place only while its box lies within `view`, as `Rect::Intersection` tells:
/// nothing as soon as the corners so far show that it cannot. Most labels lie beyond the view, and so cost a corner or
/// two rather than four. A box left of or below the view never lies within it; one beyond its right or top only if it
/// is no wider or higher than nothing, which two corners apart on that axis rule out.
/// `corner(i)` gives the world's corners in the order of `OnScreen`'s, each only when it is wanted.
template <class Corner>
std::optional<Rect> OnScreenWithin(Corner&& corner, const Camera::Projector& camera, const Rect& view) {
    // Its far side is worked out from its size, which may round: a box must reach this far past the view's.
    constexpr float kSlack = 1;
    const Vec2 lowest = view.Min();
    const Vec2 highest = view.Max() + kSlack;
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (size_t i = 0; i < 4; ++i) {
        const Vec3 point = camera.ToScreen(corner(i));
        if (point.z <= 0 && !camera.orthographic) return std::nullopt;
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
        if (low.x < lowest.x || low.y < lowest.y || (high.x > highest.x && high.x > low.x) ||
            (high.y > highest.y && high.y > low.y)) {
            return std::nullopt;
        }
    }
    return Rect::FromCorners(low, high);
}

/// The same for a rectangle of a canvas that lies flat on the screen.
std::optional<Rect> OnScreen(const std::array<Vec3, 4>& corners, const Canvas& canvas) {
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (const Vec3& corner : corners) {
        const std::optional<Vec2> point = canvas.WorldToScreen(corner);
        if (!point) return std::nullopt;
        low = glm::min(low, *point);
        high = glm::max(high, *point);
    }
    return Rect::FromCorners(low, high);
}

bool MeetsAny(const Rect& rect, std::span<const Rect> others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

} // namespace

void WorldLabel::Describe(Type<WorldLabel>& type) {
    type.Field("priority", &WorldLabel::m_Priority)
        .Field("crowds", &WorldLabel::m_Crowds)
        .Field("ridesOn", &WorldLabel::m_RidesOn);
}

namespace {

/// A label that keeps no room of its own, such as a timer under a name, rides on the nearest label above it that
/// does, or on the one beside it that it names: it shows only while that one has its place.
bool RiderShown(const Node& node, const std::string& ridesOn) {
    if (!ridesOn.empty() && node.Parent()) {
        const Ref<Node> beside = node.Parent()->Find(ridesOn);
        const Ref<WorldLabel> owner = beside ? beside->GetComponent<WorldLabel>() : nullptr;
        return !owner || !owner->Enabled() || owner->IsPlaced();
    }
    for (Ref<Node> parent = node.Parent(); parent; parent = parent->Parent()) {
        const Ref<WorldLabel> owner = parent->GetComponent<WorldLabel>();
        if (owner && owner->Enabled() && owner->Crowds()) return owner->IsPlaced();
    }
    return true;
}

} // namespace

void WorldLabel::OnCreate() {
    // A text of the world fades by itself; it lies in no canvas.
    m_Text = GetComponent<WorldText>();
    if (m_Text) return;
    // A group of its own: the node's groups multiply, so one that something else drives, such as a zoom level's, is
    // left alone.
    m_Group = GetNode()->AddComponent<FadeGroup>();
}

void WorldLabel::OnEnable() {
    // Looked for once the node is whole.
    if (!m_Text) m_Widget = GetComponent<Widget>();
    // Its node may have moved while it was off, which nothing counts.
    m_AncestrySeen = UINT64_MAX;
    Roster<WorldLabel>::Add(this);
}

void WorldLabel::OnDisable() {
    Roster<WorldLabel>::Remove(this);
    m_Placed = false;
}

namespace {

uint64_t AncestryCount() { return Regroupings::Count() + Regroupings::Enclosures(); }

} // namespace

void WorldLabel::LearnAncestry() {
    m_AncestrySeen = AncestryCount();
    m_Outermost = nullptr;
    m_Groups.clear();
    for (const Node* node = GetNode().Get(); node; node = node->Parent().Get()) {
        if (node != GetNode().Get()) {
            if (const Ref<FadeGroup> group = node->GetComponent<FadeGroup>()) m_Groups.push_back(group);
        }
        if (const Ref<Canvas> canvas = node->GetComponent<Canvas>()) m_Outermost = canvas;
    }
}

const Canvas* WorldLabel::ShownIn() {
    // A group or canvas destroyed since may leave another of its kind on the same node to be found.
    const auto lost = [](const auto& ref) { return ref.Identity() && !ref; };
    if (m_AncestrySeen != AncestryCount() || lost(m_Outermost) || std::ranges::any_of(m_Groups, lost)) {
        LearnAncestry();
    }
    for (const Ref<FadeGroup>& group : m_Groups) {
        if (group->Enabled() && group->Alpha() <= 0) return nullptr;
    }
    return m_Outermost.Get();
}

void WorldLabel::Fade(bool shown) {
    m_Placed = shown;
    if (!m_Group && !m_Text) return;
    const float alpha = m_Text ? m_Text->Alpha() : m_Group->Alpha();
    const float target = shown ? 1.0f : 0.0f;
    if (alpha == target) return;
    const float step = Time::RealDelta() / (shown ? kFadeInSeconds : kFadeOutSeconds);
    const float next = shown ? std::min(target, alpha + step) : std::max(target, alpha - step);
    if (m_Text) {
        m_Text->SetAlpha(next);
        return;
    }
    m_Group->SetAlpha(next);
    m_Group->SetBlocksPointer(next > 0);
}

void WorldLabel::ArrangeAll() {
    // Every canvas that holds labels asks, and the first of a frame places them all.
    static int64_t arranged = -1;
    if (arranged == Time::Frame()) return;
    arranged = Time::Frame();
    Arrange();
}

void WorldLabel::Arrange() {
    static std::vector<Claim> claims;
    static std::vector<Rect> taken;
    const std::span<const Ptr<WorldLabel>> labels = Roster<WorldLabel>::All();
    if (labels.empty()) return;

    claims.clear();
    // What the interface covers, for the world's labels and for each canvas of the interface that holds labels of its
    // own: such labels keep clear only of what is drawn over them. Kept from frame to frame with their buffers, in a
    // deque, so that the claims may hold on to them while it grows.
    static std::deque<std::pair<const Canvas*, std::vector<Rect>>> covers;
    size_t coversUsed = 0;
    const auto coverFor = [&coversUsed](const Canvas* canvas) -> const std::vector<Rect>& {
        const Canvas* over = canvas && canvas->GetSpace() != Canvas::Space::World ? canvas : nullptr;
        for (size_t i = 0; i < coversUsed; ++i) {
            if (covers[i].first == over) return covers[i].second;
        }
        if (coversUsed == covers.size()) covers.emplace_back();
        auto& [holder, rects] = covers[coversUsed++];
        holder = over;
        const std::span<const Rect> seen = HitTest::InterfaceCover(over);
        rects.assign(seen.begin(), seen.end());
        return rects;
    };
    // The labels mostly share a canvas, and so a camera, which nothing moves while they are placed: what projecting
    // onto the screen takes is worked out once for each camera in turn.
    const Canvas* lastCanvas = nullptr;
    Ref<Camera> camera;
    std::optional<Ref<Camera>> mainCamera;
    const Camera* projected = nullptr;
    Camera::Projector projector;
    const auto projection = [&]() -> const Camera::Projector& {
        if (projected != camera.Get()) {
            projected = camera.Get();
            projector = camera->Projection();
        }
        return projector;
    };
    // The labels lie all over memory, and so do their nodes and the handles to those: the ones a few steps ahead are
    // asked for while these are placed, first the labels, then the handles, then the nodes.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i + 3 * kAhead < labels.size()) __builtin_prefetch(labels[i + 3 * kAhead].Get());
        if (i + 2 * kAhead < labels.size()) __builtin_prefetch(labels[i + 2 * kAhead]->GetNode().Identity());
        if (i + kAhead < labels.size()) __builtin_prefetch(labels[i + kAhead]->GetNode().Get());
        const Ptr<WorldLabel>& label = labels[i];
        const Node& node = *label->GetNode();
        std::optional<Rect> rect;
        const std::vector<Rect>* cover = nullptr;
        if (label->m_Text) {
            if (!mainCamera) mainCamera = Camera::Main();
            camera = *mainCamera;
            lastCanvas = nullptr;
            if (camera && label->m_Text->Enabled()) {
                const std::array<Vec3, 4> corners = label->m_Text->WorldCorners();
                // A label that crowds gives way unless it lies wholly in view, which often one corner tells.
                rect = label->m_Crowds
                           ? OnScreenWithin([&](size_t i) { return corners[i]; }, projection(), projection().pixels)
                           : OnScreen(corners, projection());
            }
        } else {
            const Canvas* canvas = label->ShownIn();
            if (canvas && canvas != lastCanvas) {
                lastCanvas = canvas;
                camera = canvas->ViewCamera();
            }
            const bool drawn = canvas && (!label->m_Widget || label->m_Widget->Enabled());
            if (drawn && camera && label->m_Crowds) {
                // Its corners as `Node::WorldCorners` works them out, each only once it is wanted.
                const Mat4& toWorld = node.WorldMatrix();
                const Rect local = node.LocalRect();
                const Vec2 min = local.Min();
                const Vec2 max = local.Max();
                const auto corner = [&](size_t i) {
                    return TransformPoint(toWorld, i == 0   ? Vec3(min, 0)
                                                   : i == 1 ? Vec3(min.x, max.y, 0)
                                                   : i == 2 ? Vec3(max, 0)
                                                            : Vec3(max.x, min.y, 0));
                };
                rect = OnScreenWithin(corner, projection(), projection().pixels);
            }
            if (drawn && camera && !label->m_Crowds) rect = OnScreen(node.WorldCorners(), projection());
            if (drawn && !camera) rect = OnScreen(node.WorldCorners(), *canvas);
            cover = &coverFor(canvas);
        }
        if (!cover) cover = &coverFor(nullptr);
        if (rect && !label->m_Crowds) {
            label->Fade(!MeetsAny(*rect, *cover) && RiderShown(node, label->m_RidesOn));
            continue;
        }
        // A label that the edge of the view would cut gives way as well.
        const Rect view = camera ? projection().pixels : Rect::FromCorners({}, Screen::Size());
        if (!rect || rect->Intersection(view) != *rect) {
            label->Fade(false);
            continue;
        }
        const float distance = camera ? glm::distance(projection().eye, node.Position()) : 0;
        claims.push_back({label.Get(), *rect, cover, distance, claims.size()});
    }
    // The order is total, so a plain sort gives the same result every time, with no buffer to allocate.
    std::ranges::sort(claims, GoesFirst);

    const float gap = kGap * Screen::Size().y / Canvas::kDesignSize.y;
    taken.clear();
    for (const Claim& claim : claims) {
        const bool clear = !MeetsAny(claim.rect, *claim.cover) && !MeetsAny(claim.rect.Expanded(gap), taken);
        if (clear) taken.push_back(claim.rect);
        claim.label->Fade(clear);
    }
}

} // namespace zen
