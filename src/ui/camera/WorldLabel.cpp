#include "ui/camera/WorldLabel.h"

#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Regroupings.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/HitTest.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <limits>
#include <ranges>
#include <vector>

namespace zen {
namespace {

constexpr float kFadeOutSeconds = 0.15f;
constexpr float kFadeInSeconds = 0.25f;
/// The room kept between two labels, in pixels of a screen 720 high.
constexpr float kGap = 4;
/// How many labels ahead the arrangement asks the memory for.
constexpr size_t kAhead = 4;

class Cover;

struct Claim {
    WorldLabel* label;
    /// The label's, kept here for the sort to compare without reaching for the labels.
    int priority;
    bool placed;
    Rect rect;
    /// What the interface covers over it.
    const Cover* cover;
    float distance;
    /// Its place in the roster, which settles what is left.
    size_t order;
};

/// Higher priority first, then a label that has its place already, then the nearer.
bool GoesFirst(const Claim& a, const Claim& b) {
    if (a.priority != b.priority) return a.priority > b.priority;
    if (a.placed != b.placed) return a.placed;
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

/// A number for what a camera showed when last asked, which stays while it shows the same to the bit: a label whose
/// node has not moved keeps its box while the number stays. A few cameras are remembered, the least recently new
/// making way; one forgotten gets a new number, which only costs its labels a box worked out anew.
uint32_t ViewNumber(const Camera& camera, const Camera::Projector& projector) {
    struct Seen {
        const Camera* camera = nullptr;
        Camera::Projector projector;
        uint32_t number = 0;
    };
    static std::array<Seen, 8> seen;
    static uint32_t last = 0;
    static size_t next = 0;
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof(a)) == 0; };
    const auto sameView = [&](const Camera::Projector& a, const Camera::Projector& b) {
        return same(a.toView, b.toView) && same(a.eye, b.eye) && same(a.height, b.height) &&
               a.orthographic == b.orthographic && same(a.aspect, b.aspect) && same(a.pixels, b.pixels);
    };
    Seen* entry = nullptr;
    for (Seen& each : seen) {
        if (each.camera == &camera) entry = &each;
    }
    if (!entry) {
        entry = &seen[next];
        next = (next + 1) % seen.size();
        entry->camera = &camera;
    } else if (sameView(entry->projector, projector)) {
        return entry->number;
    }
    entry->projector = projector;
    // Never 0, which a label that has no box yet holds.
    if (++last == 0) ++last;
    return entry->number = last;
}

bool MeetsAny(const Rect& rect, std::span<const Rect> others) {
    return std::ranges::any_of(others, [&](const Rect& other) { return rect.Overlaps(other); });
}

/// What the interface covers: its rectangles, filed under each cell of a grid over them that they reach into, so that a
/// label is tested against those near it alone. Two rectangles that overlap share a point, and so the cell of that
/// point, the cells being counted alike for all: what the grid finds is what testing against them all would find.
class Cover {
public:
    void Fill(std::span<const Rect> rects) {
        constexpr float kCellsAcross = 32;
        constexpr float kSmallestCell = 8;
        // The interface mostly covers the same from frame to frame, and the grid of the same rectangles is the same.
        if (m_Filled && std::ranges::equal(rects, m_Rects)) return;
        m_Filled = true;
        m_Rects.assign(rects.begin(), rects.end());
        m_Columns = m_Rows = 0;
        if (m_Rects.size() <= kFewest) return;
        Vec2 low = m_Rects.front().Min();
        Vec2 high = m_Rects.front().Max();
        for (const Rect& rect : m_Rects) {
            low = glm::min(low, rect.Min());
            high = glm::max(high, rect.Max());
        }
        const Vec2 size = high - low;
        // What is not a number, or too large for a grid, is tested against them all.
        if (!(std::max(size.x, size.y) < 1e7f)) return;
        m_Origin = low;
        m_Cell = std::max(std::max(size.x, size.y) / kCellsAcross, kSmallestCell);
        m_Columns = std::max(1, int(std::ceil(size.x / m_Cell)));
        m_Rows = std::max(1, int(std::ceil(size.y / m_Cell)));
        const size_t cells = size_t(m_Columns) * size_t(m_Rows);
        if (m_Cells.size() < cells) m_Cells.resize(cells);
        for (size_t cell = 0; cell < cells; ++cell) m_Cells[cell].clear();
        for (const Rect& rect : m_Rects) {
            const auto [first, last] = CellsOf(rect);
            for (int row = first.y; row <= last.y; ++row) {
                for (int column = first.x; column <= last.x; ++column) m_Cells[Cell(column, row)].push_back(rect);
            }
        }
    }

    bool Meets(const Rect& rect) const {
        if (m_Columns == 0) return MeetsAny(rect, m_Rects);
        const auto [first, last] = CellsOf(rect);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                if (MeetsAny(rect, m_Cells[Cell(column, row)])) return true;
            }
        }
        return false;
    }

private:
    /// So few are tested one by one.
    static constexpr size_t kFewest = 8;

    /// The first and last cells that a rectangle reaches into; one beyond the grid, the cells at its edge.
    std::pair<glm::ivec2, glm::ivec2> CellsOf(const Rect& rect) const {
        const auto at = [&](float value, float origin, int count) {
            return int(std::clamp(std::floor((value - origin) / m_Cell), 0.0f, float(count - 1)));
        };
        const Vec2 min = rect.Min();
        const Vec2 max = rect.Max();
        return {{at(min.x, m_Origin.x, m_Columns), at(min.y, m_Origin.y, m_Rows)},
                {at(max.x, m_Origin.x, m_Columns), at(max.y, m_Origin.y, m_Rows)}};
    }
    size_t Cell(int column, int row) const { return size_t(row) * size_t(m_Columns) + size_t(column); }

    std::vector<Rect> m_Rects;
    bool m_Filled = false;
    Vec2 m_Origin{0};
    float m_Cell = 1;
    /// None while the rectangles are tested one by one.
    int m_Columns = 0;
    int m_Rows = 0;
    std::vector<std::vector<Rect>> m_Cells;
};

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

/// The labels enabled, in the order they were, each with its node: placing them reaches a node without going through
/// its label, and asks for both from memory a few labels ahead without waiting for one to find the other.
struct Listed {
    Ptr<WorldLabel> label;
    const Node* node;
};
std::vector<Listed> g_Listed;

} // namespace

void WorldLabel::OnCreate() {
    // A text of the world fades by itself; it lies in no canvas.
    m_Text = GetComponent<WorldText>();
    if (m_Text) return;
    // A group of its own: the node's groups multiply, so one that something else drives, such as a zoom level's, is
    // left alone.
    m_Group = GetNode()->AddComponent<FadeGroup>();
    m_Alpha = m_Group->Alpha();
    m_Group->onChange.Add({this, &WorldLabel::GroupChanged});
}

void WorldLabel::OnDestroy() {
    if (m_Group) m_Group->onChange.Remove({this, &WorldLabel::GroupChanged});
}

void WorldLabel::GroupChanged() {
    if (m_Group) m_Alpha = m_Group->Alpha();
}

void WorldLabel::OnEnable() {
    // Looked for once the node is whole.
    if (!m_Text) m_Widget = GetComponent<Widget>();
    // Its node may have moved while it was off, which nothing counts.
    m_AncestrySeen = UINT64_MAX;
    g_Listed.push_back({this, GetNode().Get()});
}

void WorldLabel::OnDisable() {
    const auto found = std::ranges::find(g_Listed | std::views::reverse, this,
                                         [](const Listed& listed) { return listed.label.Get(); });
    if (found != g_Listed.rend()) g_Listed.erase(std::next(found).base());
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

namespace {

/// A group or canvas destroyed since it was found may leave another of its kind on the same node to be found.
template <class T>
bool Lost(const Ref<T>& ref) {
    return ref.Identity() && !ref;
}

} // namespace

const Canvas* WorldLabel::Outermost() {
    // The groups are looked at only by `ShownIn`: most labels lie beyond the view and never ask, and a group lost
    // leaves the outermost canvas where it was.
    if (m_AncestrySeen != AncestryCount() || Lost(m_Outermost)) LearnAncestry();
    return m_Outermost.Get();
}

const Canvas* WorldLabel::ShownIn() {
    const Canvas* canvas = Outermost();
    if (std::ranges::any_of(m_Groups, Lost<FadeGroup>)) {
        LearnAncestry();
        canvas = m_Outermost.Get();
    }
    for (const Ref<FadeGroup>& group : m_Groups) {
        if (group->Enabled() && group->Alpha() <= 0) return nullptr;
    }
    return canvas;
}

void WorldLabel::Fade(bool shown) {
    m_Placed = shown;
    const float target = shown ? 1.0f : 0.0f;
    const auto next = [&](float alpha) {
        const float step = Time::RealDelta() / (shown ? kFadeInSeconds : kFadeOutSeconds);
        return shown ? std::min(target, alpha + step) : std::max(target, alpha - step);
    };
    if (m_Text) {
        const float alpha = m_Text->Alpha();
        if (alpha != target) m_Text->SetAlpha(next(alpha));
        return;
    }
    // Most labels stay faded out, or shown, from frame to frame: those need not reach for their group.
    if (m_Alpha == target || !m_Group) return;
    const float alpha = next(m_Group->Alpha());
    m_Group->SetAlpha(alpha);
    m_Group->SetBlocksPointer(alpha > 0);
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
    const std::span<const Listed> labels = g_Listed;
    if (labels.empty()) return;

    claims.clear();
    // What the interface covers, for the world's labels and for each canvas of the interface that holds labels of its
    // own: such labels keep clear only of what is drawn over them. Kept from frame to frame with their buffers, in a
    // deque, so that the claims may hold on to them while it grows.
    static std::deque<std::pair<const Canvas*, Cover>> covers;
    size_t coversUsed = 0;
    // Labels of one canvas mostly come one after another, and ask for the same.
    const Canvas* lastAsked = nullptr;
    const Cover* lastCover = nullptr;
    const auto coverFor = [&](const Canvas* canvas) -> const Cover& {
        if (lastCover && canvas == lastAsked) return *lastCover;
        lastAsked = canvas;
        const Canvas* over = canvas && canvas->GetSpace() != Canvas::Space::World ? canvas : nullptr;
        for (size_t i = 0; i < coversUsed; ++i) {
            if (covers[i].first == over) return *(lastCover = &covers[i].second);
        }
        if (coversUsed == covers.size()) covers.emplace_back();
        auto& [holder, cover] = covers[coversUsed++];
        holder = over;
        cover.Fill(HitTest::InterfaceCover(over));
        return *(lastCover = &cover);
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
    // The number of the view last projected for. Each camera's is looked up once: the labels of the world and those of
    // a canvas take turns with the cameras.
    uint32_t view = 0;
    const Camera* numberedFor = nullptr;
    std::array<std::pair<const Camera*, uint32_t>, 4> numbered{};
    size_t numberedCount = 0;
    const auto viewNumber = [&] {
        if (numberedFor == projected) return view;
        numberedFor = projected;
        view = 0;
        for (size_t i = 0; i < numberedCount && !view; ++i) {
            if (numbered[i].first == projected) view = numbered[i].second;
        }
        if (!view) {
            view = ViewNumber(*projected, projector);
            if (numberedCount < numbered.size()) numbered[numberedCount++] = {projected, view};
        }
        return view;
    };
    // The labels lie all over memory, and so do their nodes: those a few steps ahead are asked for while these are
    // placed.
    for (size_t i = 0; i < labels.size(); ++i) {
        if (i + kAhead < labels.size()) {
            __builtin_prefetch(&labels[i + kAhead].label->m_Placed);
            __builtin_prefetch(labels[i + kAhead].node);
        }
        const Ptr<WorldLabel>& label = labels[i].label;
        const Node& node = *labels[i].node;
        std::optional<Rect> rect;
        // The canvas whose cover it keeps clear of; none for a text of the world.
        const Canvas* canvas = nullptr;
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
            // A label that crowds gives way while it lies beyond the view, whatever its groups and its widget say:
            // only one that may lie within it asks them, as most lie beyond it and those lie all over memory.
            canvas = label->m_Crowds ? label->Outermost() : label->ShownIn();
            if (canvas && canvas != lastCanvas) {
                lastCanvas = canvas;
                camera = canvas->ViewCamera();
            }
            const auto drawn = [&] {
                return (!label->m_Crowds || label->ShownIn()) && (!label->m_Widget || label->m_Widget->Enabled());
            };
            if (canvas && camera && label->m_Crowds) {
                const Camera::Projector& seen = projection();
                // The box comes of the node's matrix and rectangle, which change only with its world version, and of
                // the view.
                if (const uint32_t version = node.WorldVersion(), number = viewNumber();
                    version != label->m_BoxVersion || number != label->m_BoxView) {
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
                    label->m_Box = OnScreenWithin(corner, seen, seen.pixels);
                    label->m_BoxVersion = version;
                    label->m_BoxView = number;
                }
                rect = label->m_Box;
                if (rect && !drawn()) rect.reset();
            } else if (canvas && drawn()) {
                rect = camera ? OnScreen(node.WorldCorners(), projection()) : OnScreen(node.WorldCorners(), *canvas);
            }
        }
        // What the interface covers is looked for only once the label may show, as most lie beyond the view.
        if (rect && !label->m_Crowds) {
            label->Fade(!coverFor(canvas).Meets(*rect) && RiderShown(node, label->m_RidesOn));
            continue;
        }
        // A label that the edge of the view would cut gives way as well.
        const Rect view = camera ? projection().pixels : Rect::FromCorners({}, Screen::Size());
        if (!rect || rect->Intersection(view) != *rect) {
            label->Fade(false);
            continue;
        }
        const float distance = camera ? glm::distance(projection().eye, node.Position()) : 0;
        claims.push_back(
            {label.Get(), label->m_Priority, label->m_Placed, *rect, &coverFor(canvas), distance, claims.size()});
    }
    // The order is total, so a plain sort gives the same result every time, with no buffer to allocate.
    std::ranges::sort(claims, [](const Claim& a, const Claim& b) { return GoesFirst(a, b); });

    const float gap = kGap * Screen::Size().y / Canvas::kDesignSize.y;
    taken.clear();
    for (const Claim& claim : claims) {
        const bool clear = !claim.cover->Meets(claim.rect) && !MeetsAny(claim.rect.Expanded(gap), taken);
        if (clear) taken.push_back(claim.rect);
        claim.label->Fade(clear);
    }
}

} // namespace zen
