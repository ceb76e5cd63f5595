#include "engine/ui/Canvas.h"

#include "base/Error.h"
#include "engine/render/PictureAtlas.h"
#include "engine/render/PictureRasteriser.h"
#include "engine/render/Roster.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/Regroupings.h"
#include "engine/scene/Time.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

#include <cstring>

namespace zen {
namespace {

constexpr float kScreenRayStart = -10000;

Ref<Camera> FrontmostCameraSeeing(int layer) {
    Ref<Camera> front;
    for (const Ptr<Camera>& camera : Roster<Camera>::All()) {
        if (camera->SeesLayer(layer) && (!front || camera->Depth() >= front->Depth())) front = camera;
    }
    return front;
}

float ViewDepth(const Canvas& canvas) {
    const Ref<Camera> camera = canvas.ViewCamera();
    return camera ? camera->Depth() : std::numeric_limits<float>::infinity();
}

bool IsBehind(const Canvas* a, const Canvas* b) {
    return std::tuple(ViewDepth(*a), a->SortingLayerIndex(), a->SortingOrder()) <
           std::tuple(ViewDepth(*b), b->SortingLayerIndex(), b->SortingOrder());
}

bool HidesAllBehind(const Canvas& root, const CanvasState& state) {
    constexpr float kTolerance = 0.05f;
    if (!state.widget->IsOpaque() || state.alpha < 1 || state.clip || !state.IsUpright()) return false;
    const Rect screen = root.GetNode()->LocalRect();
    const Rect box = state.Box().Expanded(kTolerance);
    return root.GetSpace() != Canvas::Space::World && box.Contains(screen.Min()) && box.Contains(screen.Max());
}

/// Copies packed vertices into a list's room for them, each with the list's style: as bytes, and stamped only where
/// they were packed with another.
void CopyPacked(std::span<DrawList::Vertex> from, DrawList::Vertex* to, const DrawList::Style& style) {
    if (from.empty()) return;
    if (from.front().style != style) {
        for (DrawList::Vertex& vertex : from) vertex.style = style;
    }
    std::memcpy(static_cast<void*>(to), from.data(), from.size_bytes());
}

/// Screen pixels to one unit of a widget in the world, whose node's origin lies at `anchor`.
float ScaleAt(const Viewpoint& view, const Vec3& anchor, float upLength) {
    return upLength * view.PixelsPerUnitAt(anchor);
}

} // namespace

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("space", &Canvas::m_Space)
        .Field("camera", &Canvas::m_Camera)
        .Field("distance", &Canvas::m_Distance)
        .Field("scaled", &Canvas::m_Scaled)
        .Field("ownOrder", &Canvas::m_OwnOrder)
        .Field("hittable", &Canvas::m_Hittable)
        .Field("controlsOnly", &Canvas::m_ControlsOnly);
    type.Optional({"camera"});
}

Ref<Canvas> Canvas::RootOf(const Node& node) {
    Ref<Canvas> root;
    for (const Node* at = &node; at; at = at->Parent().Get()) {
        if (const Ref<Canvas> canvas = at->GetComponent<Canvas>()) root = canvas;
    }
    return root;
}

std::span<Canvas* const> Canvas::InDrawOrder() {
    static std::vector<Canvas*> sorted;
    sorted.clear();
    for (const Ptr<Canvas>& canvas : Roster<Canvas>::All()) {
        if (!canvas->IsDrawnOnItsOwn() || !canvas->IsDrawn()) continue;
        sorted.insert(std::upper_bound(sorted.begin(), sorted.end(), canvas.Get(), IsBehind), canvas.Get());
    }
    return sorted;
}

void Canvas::FitAll() {
    // By index: a resize hook may enable or disable canvases.
    for (size_t i = 0; i < Roster<Canvas>::All().size(); ++i) Roster<Canvas>::All()[i]->Fit();
}

void Canvas::SetSpace(Space space) {
    m_Space = space;
    Fit();
}

void Canvas::SetCamera(const Ref<Camera>& camera) {
    m_Camera = camera;
    Fit();
}

void Canvas::SetDistance(float distance) {
    m_Distance = distance;
    Fit();
}

void Canvas::SetScaled(bool scaled) {
    m_Scaled = scaled;
    Fit();
}

void Canvas::SetOwnOrder(bool ownOrder) {
    m_OwnOrder = ownOrder;
    GetNode()->Touch();
}

const Canvas& Canvas::Root() const {
    // A node that stays active and goes to another parent is counted, and so is every canvas made; one that is off may
    // have been moved unseen, and one destroyed leaves its handle empty.
    const uint64_t now = Regroupings::Count() + Regroupings::Enclosures();
    if (m_RootFoundAt != now || !m_Root || !IsActiveAndEnabled()) {
        const Ref<Canvas> root = RootOf(*GetNode());
        m_Root = root ? root : Ref<Canvas>(const_cast<Canvas*>(this));
        m_RootFoundAt = IsActiveAndEnabled() ? now : UINT64_MAX;
    }
    return *m_Root;
}

bool Canvas::IsDrawnOnItsOwn() const { return m_OwnOrder || &Root() == this; }

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.m_Space == Space::Screen) return {};
    if (root.m_Camera || root.m_Space == Space::Camera) return root.m_Camera;
    return FrontmostCameraSeeing(GetNode()->Layer());
}

bool Canvas::IsDrawn() const {
    if (!IsActiveAndEnabled() || !Root().Enabled()) return false;
    const Ref<Camera> camera = ViewCamera();
    return camera ? camera->IsActiveAndEnabled() : Root().m_Space != Space::World;
}

Vec2 Canvas::PixelSize() const {
    const Ref<Camera> camera = ViewCamera();
    const Vec2 size = camera ? camera->PixelRect().Size() : Screen::Size();
    return {std::max(size.x, 1.f), std::max(size.y, 1.f)};
}

float Canvas::PixelsPerUnit() const {
    const Canvas& root = Root();
    if (root.m_Space == Space::World || !root.m_Scaled) return 1;
    const Vec2 pixels = PixelSize();
    return std::min(pixels.x / kDesignSize.x, pixels.y / kDesignSize.y);
}

Ray Canvas::RayThrough(Vec2 screenPoint) const {
    if (const Ref<Camera> camera = ViewCamera()) return camera->ScreenPointToRay(screenPoint);
    return {{screenPoint.x, screenPoint.y, kScreenRayStart}, {0, 0, 1}};
}

std::optional<Vec2> Canvas::WorldToScreen(const Vec3& point) const {
    const Ref<Camera> camera = ViewCamera();
    if (!camera) return Vec2(point);
    const Vec3 projected = camera->WorldToScreenPoint(point);
    if (projected.z <= 0 && !camera->Orthographic()) return std::nullopt;
    return Vec2(projected);
}

void Canvas::Fit() {
    if (m_Space == Space::World || &Root() != this) return;
    const Vec2 pixels = PixelSize();
    const float pixelsPerUnit = PixelsPerUnit();
    Vec3 position(pixels / 2, 0);
    Quat rotation;
    float scale = pixelsPerUnit;
    if (const Ref<Camera> camera = ViewCamera()) {
        const Node& eye = *camera->GetNode();
        rotation = eye.Rotation();
        position = eye.Position() + eye.Forward() * m_Distance;
        scale *= camera->ViewHeightAt(m_Distance) / pixels.y;
    }

    const Pose wanted{position, rotation, scale, pixels / pixelsPerUnit};
    Node& node = *GetNode();
    if (wanted == m_Pose && node.WorldMatrix() == m_PlacedMatrix) return;
    node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    node.SetPivot({0.5f, 0.5f});
    node.SetSize(wanted.size);
    node.SetPosition(position);
    node.SetRotation(rotation);
    const float inherited = node.Parent() ? node.Parent()->WorldScale().x : 1;
    node.SetLocalScale(Vec3{1, 1, 1} * (inherited != 0 ? scale / inherited : scale));
    m_Pose = wanted;
    m_PlacedMatrix = node.WorldMatrix();
}

bool Canvas::SeenByOwnRule(const Camera* camera) const {
    if (!IsDrawnOnItsOwn() || !Root().Enabled()) return false;
    if (Root().m_Space == Space::World) return Drawable::SeenByOwnRule(camera);
    return ViewCamera().Get() == camera;
}

bool Canvas::IsHost() const { return Root().m_Space != Space::World && IsDrawnOnItsOwn(); }

void Canvas::Draw(Painter& painter) {
    Build(painter.View());
    if (m_HidesAllBehind) painter.Cover();
    const Occlusion occlusion = Root().m_Space == Space::World ? Occlusion::ByMeshes : Occlusion::None;
    for (size_t i = 0; i < m_SheetsInUse; ++i) {
        painter.Draw(m_Sheets[i].list, m_Sheets[i].space->WorldMatrix(), occlusion);
    }
}

bool Canvas::IsUpToDate(const Viewpoint& view) const {
    const Canvas& root = Root();
    const auto unchanged = [](const MaterialUse& use) { return use.material->Version() == use.version; };
    const PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    return m_BuiltRevision == root.GetNode()->SubtreeRevision() && m_BuiltPixelsPerUnit == PixelsPerUnit() &&
           m_BuiltRetirements == PictureAtlas::Shared().Retirements() &&
           !(m_DrewStandIns && (m_BuiltJobsEnded != rasteriser.Ended() || rasteriser.IsAtOnce())) &&
           (root.m_Space != Space::World || m_BuiltView == view.worldToClip) &&
           std::ranges::all_of(m_Materials, unchanged);
}

bool Canvas::Build(const Viewpoint& view) {
    if (IsUpToDate(view)) return false;
    const Canvas& root = Root();
    // Every canvas keeps its branches; only one in the world moves them, as one over it snaps to pixels, which depend
    // on where a widget lies.
    const bool inWorld = root.m_Space == Space::World;
    std::swap(m_Branches, m_LastBranches);
    m_Branches.clear();
    m_LastBranchIndex.clear();
    // What was kept holds the atlas's pages of then, and was drawn at the scale and in the space of then.
    if (m_BuiltRetirements != PictureAtlas::Shared().Retirements() || m_BuiltPixelsPerUnit != PixelsPerUnit() ||
        m_InWorld != inWorld)
        m_LastBranches.clear();
    m_InWorld = inWorld;
    // A build for a camera's view leaves out the kept branches that lie wholly beyond it; one for no camera draws all.
    m_Culls = inWorld && view.camera;
    if (m_Culls) m_ToClip = view.worldToClip * GetNode()->WorldMatrix();
    m_BuiltRevision = root.GetNode()->SubtreeRevision();
    m_BuiltView = view.worldToClip;
    m_BuiltPixelsPerUnit = PixelsPerUnit();
    m_BuiltRetirements = PictureAtlas::Shared().Retirements();
    m_BuiltJobsEnded = PictureRasteriser::Shared().Ended();
    const uint64_t standIns = Picture::StandIns();
    bool keptStandIns = false;
    m_SheetsInUse = 0;
    m_HidesAllBehind = false;
    m_Materials.clear();
    const bool overTheWorld = root.m_Space != Space::World;
    m_Cover.clear();
    m_CoverRevision = m_BuiltRevision;
    m_CoverFrame = Time::Frame();
    const Node* const own = GetNode().Get();
    size_t nextLast = 0;
    std::optional<size_t> keeping;
    // A child in which nothing has changed since it was drawn inherits what it did then, as what its canvas hands down
    // is the same: it is copied without being entered. Otherwise what was found for it is taken up when it is visited.
    const Node* looked = nullptr;
    std::unique_ptr<Branch>* found = nullptr;
    bool tried = false;
    // Over the screen, within a branch drawn anew, a node below it in which nothing has changed is copied from what the
    // branch drew before, if its parent hands down what it did then; otherwise its parent is kept for its part.
    const Node* pendingChild = nullptr;
    CanvasState pendingParent;
    const auto endKeeping = [&] {
        if (keeping) EndParts(*m_Branches[*keeping]);
        keeping.reset();
        m_Retinting = false;
    };
    const auto passBy = [&](const CanvasState& parent, Node& child) {
        if (parent.node != own) {
            if (!keeping || inWorld) return false;
            if (const std::optional<size_t> part = FormerPart(parent, child)) {
                TakePart(*m_Branches[*keeping], *part, parent);
                return true;
            }
            pendingChild = &child;
            pendingParent = parent;
            return false;
        }
        endKeeping();
        looked = &child;
        found = LastBranchOf(child, nextLast);
        PrefetchBranches(nextLast);
        tried = found && (*found)->revision == child.SubtreeRevision() && StandsInAsBefore(**found);
        if (!tried || !(LiesBeyondTheView(**found) || Replay(**found, view))) return false;
        keptStandIns |= (*found)->drewStandIns;
        m_Branches.push_back(std::move(*found));
        return true;
    };
    const auto visit = [&](const CanvasState& state) {
        if (state.alpha <= 0) return false;
        if (state.node == own) {
            const Start start{state, own->WorldMatrix(), own->LocalRect()};
            if (m_BuiltStart != start) m_LastBranches.clear();
            m_BuiltStart = start;
        } else if (state.node->ParentNode() == own) {
            endKeeping();
            std::unique_ptr<Branch>* last = state.node == looked ? found : LastBranchOf(*state.node, nextLast);
            // One unchanged that could not be copied as it was must be drawn anew.
            if (last && !(state.node == looked && tried) && StandsInAsBefore(**last) && StillHolds(**last, state) &&
                (LiesBeyondTheView(**last) || Replay(**last, view))) {
                keptStandIns |= (*last)->drewStandIns;
                m_Branches.push_back(std::move(*last));
                return false;
            }
            Branch& branch = *m_Branches.emplace_back(last ? std::move(*last) : std::make_unique<Branch>());
            if (!inWorld) {
                // What it drew before, for its parts; its lists are drawn into anew.
                std::swap(m_Former.widgets, branch.widgets);
                std::swap(m_Former.drawn, branch.drawn);
                std::swap(m_Former.cover, branch.cover);
                std::swap(m_Former.parts, branch.parts);
                m_Former.jobsEnded = branch.jobsEnded;
                m_NextPart = 0;
                m_Entered.clear();
            } else if (last && OnlyFaded(branch)) {
                // What its widgets drew before, to be tinted anew.
                std::swap(m_Former.widgets, branch.widgets);
                std::swap(m_Former.drawn, branch.drawn);
                m_Retinting = true;
                m_RetintWidget = m_RetintStroke = m_RetintVertex = m_RetintIndex = 0;
            }
            branch.node = state.node;
            branch.revision = state.node->SubtreeRevision();
            if (inWorld) branch.fades = state.node->FadesThrough();
            branch.widgets.clear();
            branch.drawn.Clear();
            branch.packed.clear();
            branch.runs.clear();
            branch.drewStandIns = false;
            branch.jobsEnded = m_BuiltJobsEnded;
            branch.start = state;
            branch.rect = state.node->LocalRect();
            branch.children.clear();
            for (const Ptr<Node>& child : state.node->Children()) {
                branch.children.emplace_back(child, child->SubtreeRevision());
            }
            branch.shift = branch.worldShift = {};
            branch.cover.clear();
            branch.hidesAllBehind = false;
            branch.parts.clear();
            keeping = m_Branches.size() - 1;
        } else if (keeping && !inWorld) {
            Branch& branch = *m_Branches[*keeping];
            const Node* const parent = state.node->ParentNode();
            while (!m_Entered.empty() && m_Entered.back() != parent) m_Entered.pop_back();
            Part& part = branch.parts.emplace_back();
            part.node = state.node;
            part.revision = state.node->SubtreeRevision();
            part.depth = uint32_t(m_Entered.size());
            // Entered without being looked at first, which the walk never does, it would never be copied.
            part.parent = state.node == pendingChild ? pendingParent : state;
            part.widget = uint32_t(branch.widgets.size());
            part.stroke = uint32_t(branch.drawn.strokes.size());
            part.vertex = uint32_t(branch.drawn.vertices.size());
            part.index = uint32_t(branch.drawn.indices.size());
            part.cover = uint32_t(branch.cover.size());
            m_Entered.push_back(state.node);
        }
        if (state.widget) {
            const bool hides = HidesAllBehind(root, state);
            m_HidesAllBehind |= hides;
            AimPainter(root, state, view);
            if (keeping) {
                KeepWidget(*m_Branches[*keeping], state);
            } else {
                DrawWidget(*state.widget, state);
            }
            const size_t covered = m_Cover.size();
            if (overTheWorld) AddToCover(state);
            if (keeping) {
                Branch& branch = *m_Branches[*keeping];
                branch.hidesAllBehind |= hides;
                KeptWidget& kept = branch.widgets.back();
                kept.hides = hides;
                kept.covers = uint32_t(m_Cover.size() - covered);
                if (m_Cover.size() > covered)
                    branch.cover.insert(branch.cover.end(), m_Cover.begin() + ptrdiff_t(covered), m_Cover.end());
            }
        }
        return true;
    };
    CanvasWalk::Run(*this, visit, passBy);
    endKeeping();
    // Lists left over from a larger build would hold on to their textures, and so would branches no longer drawn and
    // what a branch drawn anew drew before.
    for (size_t i = m_SheetsInUse; i < m_Sheets.size(); ++i) m_Sheets[i].list.Clear();
    m_LastBranches.clear();
    m_Former.widgets.clear();
    m_Former.drawn.Clear();
    m_Former.cover.clear();
    m_Former.parts.clear();
    m_DrewStandIns = keptStandIns || Picture::StandIns() != standIns;
    return true;
}

void Canvas::PrefetchBranches(size_t next) const {
    // The branches lie apart, each with its lists: a branch further on is asked for, and the lists of one nearer,
    // which by then has come.
    constexpr size_t kBranchAhead = 6;
    constexpr size_t kListsAhead = 3;
    constexpr size_t kLine = 64;
    if (next + kBranchAhead < m_LastBranches.size()) {
        if (const Branch* branch = m_LastBranches[next + kBranchAhead].get()) {
            const char* const bytes = reinterpret_cast<const char*>(branch);
            for (size_t offset = 0; offset < sizeof(Branch); offset += kLine) __builtin_prefetch(bytes + offset);
        }
    }
    if (next + kListsAhead < m_LastBranches.size()) {
        if (const Branch* branch = m_LastBranches[next + kListsAhead].get()) {
            __builtin_prefetch(branch->widgets.data());
            __builtin_prefetch(branch->drawn.strokes.data());
            // Over the world, what a copy reads of its vertices is their packed form, once there is one.
            __builtin_prefetch(branch->packed.empty() ? static_cast<const void*>(branch->drawn.vertices.data())
                                                      : branch->packed.data());
        }
    }
}

bool Canvas::StandsInAsBefore(const Branch& branch) const {
    const PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    return !branch.drewStandIns || (branch.jobsEnded == rasteriser.Ended() && !rasteriser.IsAtOnce());
}

void Canvas::KeepWidget(Branch& branch, const CanvasState& state) {
    if (m_Retinting && Retint(branch, state)) return;
    WidgetPainter& painter = m_Painter;
    painter.m_Recording = &branch.drawn;
    const size_t strokes = branch.drawn.strokes.size();
    const size_t materials = m_Materials.size();
    const uint64_t standIns = Picture::StandIns();
    DrawWidget(*state.widget, state);
    const bool standIn = Picture::StandIns() != standIns;
    branch.drewStandIns |= standIn;
    painter.m_Recording = nullptr;
    const float scale = painter.m_PixelsPerUnit;
    const bool held = painter.m_Held && scale > 0;
    KeptWidget& kept = branch.widgets.emplace_back();
    kept.widget = state.widget;
    kept.grey = painter.m_Grey;
    kept.brightness = painter.m_Brightness;
    kept.space = state.space;
    kept.clip = state.clip;
    kept.anchor = m_Anchor;
    kept.upLength = m_UpLength;
    kept.lowest = held ? painter.m_HeldLow : scale;
    kept.highest = held ? painter.m_HeldHigh : scale;
    if (m_Materials.size() > materials) kept.material = m_Materials.back();
    kept.strokes = uint32_t(branch.drawn.strokes.size() - strokes);
    kept.standIn = standIn;
}

std::unique_ptr<Canvas::Branch>* Canvas::LastBranchOf(const Node& child, size_t& next) {
    // The children mostly come in the order of the last build; when they do not, an index finds them. A branch taken
    // already is gone from its place.
    constexpr size_t kLookAhead = 4;
    const auto drew = [&](size_t i) { return m_LastBranches[i] && m_LastBranches[i]->node.Get() == &child; };
    for (size_t i = next; i < std::min(next + kLookAhead, m_LastBranches.size()); ++i) {
        if (drew(i)) {
            next = i + 1;
            return &m_LastBranches[i];
        }
    }
    // A woken or new child, which has no branch yet, is looked for as well: the index is made once a build, and
    // costs a few instructions a branch where a node-based map allocated for each.
    const auto slotOf = [](const Node* node, size_t mask) {
        return size_t((uint64_t(reinterpret_cast<uintptr_t>(node)) >> 4) * 0x9E3779B97F4A7C15ull >> 40) & mask;
    };
    if (m_LastBranchIndex.empty()) {
        size_t slots = 2;
        while (slots < 2 * m_LastBranches.size()) slots *= 2;
        m_LastBranchIndex.assign(slots, {nullptr, 0});
        for (size_t i = 0; i < m_LastBranches.size(); ++i) {
            if (const Node* node = m_LastBranches[i] ? m_LastBranches[i]->node.Get() : nullptr) {
                size_t slot = slotOf(node, slots - 1);
                while (m_LastBranchIndex[slot].first) slot = (slot + 1) & (slots - 1);
                m_LastBranchIndex[slot] = {node, uint32_t(i)};
            }
        }
    }
    const size_t mask = m_LastBranchIndex.size() - 1;
    for (size_t slot = slotOf(&child, mask); m_LastBranchIndex[slot].first; slot = (slot + 1) & mask) {
        if (m_LastBranchIndex[slot].first != &child) continue;
        const size_t i = m_LastBranchIndex[slot].second;
        if (!drew(i)) return nullptr;
        next = i + 1;
        return &m_LastBranches[i];
    }
    return nullptr;
}

bool Canvas::StillHolds(Branch& branch, const CanvasState& state) const {
    const Node& node = *branch.node;
    if (branch.revision == node.SubtreeRevision()) return true;
    if (!m_InWorld) return false;
    // The node's own widget may have changed, and a clip would not move with it.
    const auto apart = [&](const KeptWidget& widget) { return widget.clip || widget.space != GetNode().Get(); };
    if (state.widget || std::ranges::any_of(branch.widgets, apart)) return false;
    // Whatever else changed on the node shows in what it hands down or in its rectangle, and what changed below it in
    // its children.
    CanvasState unmoved = state;
    unmoved.toSpace[3] = branch.start.toSpace[3];
    if (unmoved != branch.start || node.LocalRect() != branch.rect ||
        size_t(node.ChildCount()) != branch.children.size())
        return false;
    size_t i = 0;
    for (const Ptr<Node>& child : node.Children()) {
        const auto& [kept, revision] = branch.children[i++];
        if (kept.Get() != child.Get() || child->SubtreeRevision() != revision) return false;
    }
    branch.shift = Vec3(state.toSpace[3] - branch.start.toSpace[3]);
    branch.worldShift = TransformVector(GetNode()->WorldMatrix(), branch.shift);
    branch.revision = node.SubtreeRevision();
    branch.fades = node.FadesThrough();
    return true;
}

bool Canvas::OnlyFaded(const Branch& branch) const {
    // Every change touches the node once, and each fade below it is counted there as well. What a branch drew is where
    // it was drawn: one copied shifted since would not come out as drawing it where it is now.
    const Node& node = *branch.node;
    return branch.shift == Vec3() && StandsInAsBefore(branch) &&
           node.SubtreeRevision() - branch.revision == node.FadesThrough() - branch.fades;
}

bool Canvas::Retint(Branch& branch, const CanvasState& state) {
    const std::vector<KeptWidget>& former = m_Former.widgets;
    const WidgetPainter::Recording& drew = m_Former.drawn;
    const auto passOver = [&] {
        const KeptWidget& kept = former[m_RetintWidget++];
        for (const size_t end = m_RetintStroke + kept.strokes; m_RetintStroke < end; ++m_RetintStroke) {
            m_RetintVertex += drew.strokes[m_RetintStroke].vertices;
            m_RetintIndex += drew.strokes[m_RetintStroke].indices;
        }
    };
    // The widgets of a node that has faded out since are passed over; one that has faded in draws.
    Widget& widget = *state.widget;
    size_t at = m_RetintWidget;
    while (at < former.size() && former[at].widget != &widget) ++at;
    if (at == former.size()) return false;
    while (m_RetintWidget < at) passOver();
    const KeptWidget& kept = former[at];
    const size_t firstStroke = m_RetintStroke;
    size_t vertex = m_RetintVertex;
    size_t index = m_RetintIndex;
    passOver();

    // What it drew depends on nothing else that a fade can change, and on its scale only beyond the span it told.
    const WidgetPainter& painter = m_Painter;
    const float scale = painter.m_PixelsPerUnit;
    const Ptr<Material>& material = widget.GetMaterial();
    const bool sameMaterial = kept.material
                                  ? kept.material->material == material && material->Version() == kept.material->version
                                  : !material;
    if (kept.space != state.space || kept.clip != state.clip || !(kept.lowest <= scale && scale <= kept.highest) ||
        !sameMaterial || kept.grey != (state.grey || widget.Grey()) || kept.brightness != state.brightness)
        return false;

    // As drawing would: the same tint, multiplied into the same paints.
    const Color tint = widget.Tint() * Color{state.shade, state.shade, state.shade, state.alpha};
    if (material) m_Materials.push_back({material, material->Version()});
    WidgetPainter::Recording& drawn = branch.drawn;
    for (size_t i = firstStroke; i < firstStroke + kept.strokes; ++i) {
        WidgetPainter::Stroke stroke = drew.strokes[i];
        stroke.paint.tint = stroke.base * tint;
        const std::span<const DrawVertex> vertices = std::span(drew.vertices).subspan(vertex, stroke.vertices);
        const std::span<const uint32_t> indices = std::span(drew.indices).subspan(index, stroke.indices);
        if (stroke.quads) {
            painter.m_List->AddQuads(stroke.paint, vertices);
        } else {
            painter.m_List->AddTriangles(stroke.paint, vertices, indices);
        }
        drawn.strokes.push_back(stroke);
        drawn.vertices.insert(drawn.vertices.end(), vertices.begin(), vertices.end());
        drawn.indices.insert(drawn.indices.end(), indices.begin(), indices.end());
        vertex += stroke.vertices;
        index += stroke.indices;
    }
    KeptWidget& now = branch.widgets.emplace_back(kept);
    now.anchor = m_Anchor;
    now.upLength = m_UpLength;
    if (material) now.material = m_Materials.back();
    branch.drewStandIns |= kept.standIn;
    return true;
}

bool Canvas::Replay(Branch& branch, const Viewpoint& view) {
    if (branch.revision != branch.node->SubtreeRevision()) return false;
    // Over the world, a widget's scale follows from what it inherits alone, which has not changed.
    for (const KeptWidget& widget : branch.widgets) {
        const float scale = m_InWorld ? ScaleAt(view, widget.anchor + branch.worldShift, widget.upLength) : 0;
        if (m_InWorld && !(widget.lowest <= scale && scale <= widget.highest)) return false;
        if (widget.material && widget.material->material->Version() != widget.material->version) return false;
    }
    m_HidesAllBehind |= branch.hidesAllBehind;
    if (!branch.cover.empty()) m_Cover.insert(m_Cover.end(), branch.cover.begin(), branch.cover.end());
    if (m_InWorld && branch.packed.size() != branch.drawn.vertices.size()) {
        PackRecording(branch.drawn, branch.packed);
        PlanRuns(branch);
    }
    if (m_InWorld && !branch.runs.empty()) {
        ReplayRuns(branch);
    } else {
        ReplayWidgets(branch, branch.widgets, 0, 0, 0, branch.shift,
                      m_InWorld ? branch.packed : std::span<DrawList::Vertex>());
    }
    return true;
}

bool Canvas::LiesBeyondTheView(const Branch& branch) const {
    // Far wider than what working out the corners may round, here or where the list is drawn.
    constexpr float kMargin = 1e-4f;
    if (!m_Culls || branch.runs.empty() || branch.packed.size() != branch.drawn.vertices.size() ||
        branch.widgets.front().space != GetNode().Get())
        return false;
    // Each side of the view is a plane in its clip space, and triangles wholly beyond one are cut away whole. How far
    // beyond a side a point lies goes linearly with it, and so over the box, where the branch has moved to, from its
    // middle's by at most the sum of each axis's half length times how fast it goes along that axis.
    const Vec3 middle = (branch.low + branch.high) / 2.0f + branch.shift;
    const Vec3 half = (branch.high - branch.low) / 2.0f;
    const auto row = [&](int i) { return Vec3(m_ToClip[0][i], m_ToClip[1][i], m_ToClip[2][i]); };
    const Vec3 x = row(0);
    const Vec3 y = row(1);
    const Vec3 w = row(3);
    const float middleX = glm::dot(x, middle) + m_ToClip[3][0];
    const float middleY = glm::dot(y, middle) + m_ToClip[3][1];
    const float middleW = glm::dot(w, middle) + m_ToClip[3][3];
    // With its middle in view, as most are, it cannot lie wholly beyond a side.
    if (std::abs(middleX) <= middleW && std::abs(middleY) <= middleW) return false;
    const auto reach = [&](const Vec3& along) { return glm::dot(glm::abs(along), half); };
    const float margin =
        kMargin * (std::abs(middleX) + std::abs(middleY) + std::abs(middleW) + reach(x) + reach(y) + reach(w));
    const auto beyond = [&](float atMiddle, const Vec3& along) { return atMiddle - reach(along) > margin; };
    // Right of the view x > w, left of it -x > w, and likewise for y.
    return beyond(middleX - middleW, x - w) || beyond(-middleX - middleW, -x - w) || beyond(middleY - middleW, y - w) ||
           beyond(-middleY - middleW, -y - w);
}

void Canvas::PlanRuns(Branch& branch) {
    std::vector<Branch::Run>& runs = branch.runs;
    runs.clear();
    const auto oneList = [&](const KeptWidget& widget) {
        return !widget.clip && widget.space == branch.widgets.front().space;
    };
    if (branch.widgets.empty() || !std::ranges::all_of(branch.widgets, oneList)) return;
    const std::vector<WidgetPainter::Stroke>& strokes = branch.drawn.strokes;
    uint32_t vertex = 0;
    for (size_t i = 0; i < strokes.size(); ++i) {
        const WidgetPainter::Stroke& stroke = strokes[i];
        // Triangles, and calls with nothing in them, go one by one.
        if (!stroke.quads || stroke.vertices == 0) {
            runs.clear();
            return;
        }
        if (!runs.empty() && stroke.paint == strokes[runs.back().stroke].paint) {
            runs.back().count += stroke.vertices;
        } else {
            runs.push_back({uint32_t(i), vertex, stroke.vertices});
        }
        vertex += stroke.vertices;
    }
    if (runs.empty()) return;
    const std::vector<DrawVertex>& vertices = branch.drawn.vertices;
    branch.low = branch.high = vertices.front().position;
    for (const DrawVertex& drawn : vertices) {
        branch.low = glm::min(branch.low, drawn.position);
        branch.high = glm::max(branch.high, drawn.position);
    }
}

void Canvas::ReplayRuns(Branch& branch) {
    const KeptWidget& first = branch.widgets.front();
    DrawList& list = ListFor(first.space, first.clip);
    const size_t firstVertex = list.Vertices().size();
    for (const KeptWidget& widget : branch.widgets) {
        if (widget.material) m_Materials.push_back(*widget.material);
    }
    const std::span<const DrawVertex> vertices = branch.drawn.vertices;
    for (const Branch::Run& run : branch.runs) {
        const Paint& paint = branch.drawn.strokes[run.stroke].paint;
        if (list.Clips()) {
            list.AddQuads(paint, vertices.subspan(run.vertex, run.count));
            continue;
        }
        const DrawList::QuadsToWrite added = list.AddQuadsToWrite(paint, run.count / 4);
        CopyPacked(std::span(branch.packed).subspan(run.vertex, added.vertices.size()), added.vertices.data(),
                   added.style);
    }
    if (branch.shift != Vec3()) list.Shift(firstVertex, branch.shift);
}

void Canvas::PackRecording(const WidgetPainter::Recording& drawn, std::vector<DrawList::Vertex>& packed) {
    packed.resize(drawn.vertices.size());
    size_t at = 0;
    for (const WidgetPainter::Stroke& stroke : drawn.strokes) {
        for (const size_t end = at + stroke.vertices; at < end; ++at) {
            const DrawVertex& vertex = drawn.vertices[at];
            packed[at] = {vertex.position, vertex.uv, DrawList::Pack(vertex.color, stroke.paint.tint), {}, {}};
        }
    }
}

void Canvas::ReplayWidgets(const Branch& branch, std::span<const KeptWidget> widgets, size_t stroke, size_t vertex,
                           size_t index, const Vec3& shift, std::span<DrawList::Vertex> packed) {
    // The widgets that follow one another into a list with one clip go in as a run, shifted at its end, and within it
    // quads of one paint go in as one call, from one widget or the next: the list comes out the same as call by call.
    const WidgetPainter::Recording& drawn = branch.drawn;
    const std::span<const DrawVertex> vertices = drawn.vertices;
    const bool shifted = shift != Vec3();
    DrawList* list = nullptr;
    const KeptWidget* run = nullptr;
    size_t runFirst = 0;
    const Paint* paint = nullptr;
    size_t from = 0;
    size_t count = 0;
    const auto addQuads = [&] {
        // Packed already, the quads are copied as bytes and stamped with the style the list gives them, which comes out
        // as packing them anew would. A list that clips cuts them from the colours unpacked.
        const size_t quads = count / 4;
        if (quads > 0 && !packed.empty() && !list->Clips()) {
            const DrawList::QuadsToWrite added = list->AddQuadsToWrite(*paint, quads);
            CopyPacked(packed.subspan(from, added.vertices.size()), added.vertices.data(), added.style);
        } else if (count > 0) {
            list->AddQuads(*paint, vertices.subspan(from, count));
        }
        count = 0;
    };
    const auto endRun = [&] {
        addQuads();
        // Such widgets draw into lists that do not clip.
        if (list && shifted) list->Shift(runFirst, shift);
    };
    for (const KeptWidget& widget : widgets) {
        if (!run || widget.space != run->space || widget.clip != run->clip) {
            endRun();
            list = &ListFor(widget.space, widget.clip);
            run = &widget;
            runFirst = list->Vertices().size();
        }
        if (widget.material) m_Materials.push_back(*widget.material);
        for (const size_t end = stroke + widget.strokes; stroke < end; ++stroke) {
            const WidgetPainter::Stroke& made = drawn.strokes[stroke];
            const size_t first = std::exchange(vertex, vertex + made.vertices);
            if (made.quads && made.vertices > 0 && count > 0 && made.paint == *paint) {
                count += made.vertices;
                continue;
            }
            addQuads();
            if (made.quads && made.vertices > 0) {
                paint = &made.paint;
                from = first;
                count = made.vertices;
            } else if (made.quads) {
                // Even a call with nothing in it may change the list's calls.
                list->AddQuads(made.paint, {});
            } else {
                list->AddTriangles(made.paint, vertices.subspan(first, made.vertices),
                                   std::span(drawn.indices).subspan(index, made.indices));
                index += made.indices;
            }
        }
    }
    endRun();
}

std::optional<size_t> Canvas::FormerPart(const CanvasState& parent, const Node& child) {
    const std::vector<Part>& parts = m_Former.parts;
    // The nodes mostly come in the order they came before.
    const auto drew = [&](size_t i) { return parts[i].node.Get() == &child; };
    size_t at = m_NextPart;
    while (at < parts.size() && !drew(at)) ++at;
    if (at == parts.size()) {
        at = 0;
        while (at < m_NextPart && !drew(at)) ++at;
        if (at == m_NextPart) return std::nullopt;
    }
    m_NextPart = at + 1;
    const Part& part = parts[at];
    if (part.revision != child.SubtreeRevision() || part.parent != parent) return std::nullopt;
    const PictureRasteriser& rasteriser = PictureRasteriser::Shared();
    const bool standsInAsBefore = m_Former.jobsEnded == rasteriser.Ended() && !rasteriser.IsAtOnce();
    for (size_t i = part.widget; i < part.widgetsEnd; ++i) {
        const KeptWidget& widget = m_Former.widgets[i];
        if (widget.standIn && !standsInAsBefore) return std::nullopt;
        if (widget.material && widget.material->material->Version() != widget.material->version) return std::nullopt;
    }
    return at;
}

void Canvas::TakePart(Branch& branch, size_t at, const CanvasState& parent) {
    const Branch& former = m_Former;
    const Part& part = former.parts[at];
    const auto ending = [&](uint32_t Part::*start, size_t whole) {
        return part.partsEnd < former.parts.size() ? size_t(former.parts[part.partsEnd].*start) : whole;
    };
    const std::span<const KeptWidget> widgets =
        std::span(former.widgets).subspan(part.widget, part.widgetsEnd - part.widget);
    const size_t strokes = ending(&Part::stroke, former.drawn.strokes.size());
    const size_t vertices = ending(&Part::vertex, former.drawn.vertices.size());
    const size_t indices = ending(&Part::index, former.drawn.indices.size());
    const size_t covers = ending(&Part::cover, former.cover.size());
    ReplayWidgets(former, widgets, part.stroke, part.vertex, part.index, {});
    const bool hides = std::ranges::any_of(widgets, &KeptWidget::hides);
    m_HidesAllBehind |= hides;
    const auto cover = former.cover.begin();
    m_Cover.insert(m_Cover.end(), cover + ptrdiff_t(part.cover), cover + ptrdiff_t(covers));

    // It goes on being part of the branch, which the next build may copy whole.
    while (!m_Entered.empty() && m_Entered.back() != parent.node) m_Entered.pop_back();
    const auto append = [](auto& to, const auto& from, size_t first, size_t end) {
        to.insert(to.end(), from.begin() + ptrdiff_t(first), from.begin() + ptrdiff_t(end));
    };
    const uint32_t widgetShift = uint32_t(branch.widgets.size()) - part.widget;
    const uint32_t strokeShift = uint32_t(branch.drawn.strokes.size()) - part.stroke;
    const uint32_t vertexShift = uint32_t(branch.drawn.vertices.size()) - part.vertex;
    const uint32_t indexShift = uint32_t(branch.drawn.indices.size()) - part.index;
    const uint32_t coverShift = uint32_t(branch.cover.size()) - part.cover;
    const uint32_t partShift = uint32_t(branch.parts.size()) - uint32_t(at);
    const uint32_t depth = uint32_t(m_Entered.size());
    append(branch.widgets, former.widgets, part.widget, part.widgetsEnd);
    append(branch.drawn.strokes, former.drawn.strokes, part.stroke, strokes);
    append(branch.drawn.vertices, former.drawn.vertices, part.vertex, vertices);
    append(branch.drawn.indices, former.drawn.indices, part.index, indices);
    append(branch.cover, former.cover, part.cover, covers);
    branch.hidesAllBehind |= hides;
    branch.drewStandIns |= std::ranges::any_of(widgets, &KeptWidget::standIn);
    for (size_t i = at; i < part.partsEnd; ++i) {
        Part& moved = branch.parts.emplace_back(former.parts[i]);
        moved.depth = moved.depth - part.depth + depth;
        moved.widget += widgetShift;
        moved.stroke += strokeShift;
        moved.vertex += vertexShift;
        moved.index += indexShift;
        moved.cover += coverShift;
        moved.widgetsEnd += widgetShift;
        moved.partsEnd += partShift;
    }
    m_NextPart = part.partsEnd;
}

void Canvas::EndParts(Branch& branch) {
    // Each part ends where the next one no deeper than it begins: the nodes were entered in tree order.
    std::vector<Part>& parts = branch.parts;
    const auto end = [&](Part& part, size_t next) {
        part.partsEnd = uint32_t(next);
        part.widgetsEnd = next < parts.size() ? parts[next].widget : uint32_t(branch.widgets.size());
    };
    // One for each thread that draws, which may build canvases at the same time as another.
    thread_local std::vector<size_t> open;
    open.clear();
    for (size_t i = 0; i < parts.size(); ++i) {
        while (!open.empty() && parts[open.back()].depth >= parts[i].depth) {
            end(parts[open.back()], i);
            open.pop_back();
        }
        open.push_back(i);
    }
    for (const size_t i : open) end(parts[i], parts.size());
}

std::span<const Rect> Canvas::Cover() {
    const uint32_t revision = Root().GetNode()->SubtreeRevision();
    if (m_CoverRevision == revision || m_CoverFrame >= Time::Frame() - 1) return m_Cover;
    m_Cover.clear();
    m_CoverRevision = revision;
    CanvasWalk::Run(*this, [&](const CanvasState& state) {
        if (state.alpha <= 0) return false;
        if (state.widget) AddToCover(state);
        return true;
    });
    return m_Cover;
}

void Canvas::AddToCover(const CanvasState& state) {
    constexpr float kFaintestShown = 0.01f;
    const Widget& widget = *state.widget;
    // What takes the pointer, and text; not the art that only decorates, such as the shades along the edges.
    if (!(state.hitArea || dynamic_cast<const Label*>(&widget)) || widget.Additive()) return;
    if (state.alpha * widget.Alpha() < kFaintestShown || state.space != Root().GetNode().Get()) return;
    const Rect box = state.clip ? state.Box().Intersection(*state.clip) : state.Box();
    if (!box.Empty()) m_Cover.push_back(box);
}

DrawList& Canvas::ListFor(Node* space, const std::optional<Rect>& clip) {
    if (m_SheetsInUse == 0 || m_Sheets[m_SheetsInUse - 1].space.Get() != space) {
        if (m_SheetsInUse == m_Sheets.size()) m_Sheets.emplace_back();
        m_Sheets[m_SheetsInUse].space = space;
        m_Sheets[m_SheetsInUse].list.Clear();
        ++m_SheetsInUse;
    }
    DrawList& list = m_Sheets[m_SheetsInUse - 1].list;
    list.SetClip(clip);
    return list;
}

void Canvas::AimPainter(const Canvas& root, const CanvasState& state, const Viewpoint& view) {
    WidgetPainter& painter = m_Painter;
    painter.m_List = &ListFor(state.space, state.clip);
    painter.m_ToList = state.toSpace;
    painter.m_Snaps = false;
    if (root.m_Space == Space::World) {
        const Mat4& toWorld = state.node->WorldMatrix();
        m_Anchor = TransformPoint(toWorld, {});
        m_UpLength = glm::length(TransformVector(toWorld, kUp));
        painter.m_PixelsPerUnit = ScaleAt(view, m_Anchor, m_UpLength);
        return;
    }
    const Vec3 right = TransformVector(state.toSpace, {m_BuiltPixelsPerUnit, 0, 0});
    const Vec3 up = TransformVector(state.toSpace, {0, m_BuiltPixelsPerUnit, 0});
    painter.m_PixelsPerUnit = std::max(glm::length(right), glm::length(up));
    painter.m_Snaps = state.space == root.GetNode().Get() && state.IsUpright();
    painter.m_PixelScale = {right.x, up.y};
    painter.m_OriginPixel =
        (Vec2(TransformPoint(state.toSpace, {})) - state.space->LocalRect().Min()) * m_BuiltPixelsPerUnit;
}

void Canvas::DrawWidget(Widget& widget, const CanvasState& state) {
    WidgetPainter& painter = m_Painter;
    painter.m_Tint = widget.Tint() * Color{state.shade, state.shade, state.shade, state.alpha};
    painter.m_Grey = state.grey || widget.Grey();
    painter.m_Brightness = state.brightness;
    painter.m_Additive = widget.Additive();
    painter.m_Material = widget.GetMaterial().Get();
    painter.m_Held = false;
    if (painter.m_Material) m_Materials.push_back({widget.GetMaterial(), painter.m_Material->Version()});
    if (painter.m_PixelsPerUnit > 0) Guard("Drawing a widget", [&] { widget.Draw(painter); });
}

size_t Canvas::DrawCallCount() const {
    size_t count = 0;
    for (size_t i = 0; i < m_SheetsInUse; ++i) count += m_Sheets[i].list.Batches().size();
    return count;
}

size_t Canvas::VertexCount() const {
    size_t count = 0;
    for (size_t i = 0; i < m_SheetsInUse; ++i) count += m_Sheets[i].list.Vertices().size();
    return count;
}

void Canvas::OnCreate() { Regroupings::NoteEnclosure(); }

void Canvas::OnEnable() {
    m_RootFoundAt = UINT64_MAX;
    Drawable::OnEnable();
    Roster<Canvas>::Add(this);
    GetNode()->Touch();
    Fit();
}

void Canvas::OnDisable() {
    m_RootFoundAt = UINT64_MAX;
    Drawable::OnDisable();
    Roster<Canvas>::Remove(this);
    GetNode()->Touch();
    // A hidden canvas, such as a pooled view, would otherwise keep its textures; it is built anew when shown.
    m_Sheets.clear();
    m_SheetsInUse = 0;
    m_Branches.clear();
    m_BuiltRevision.reset();
}

} // namespace zen
