#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Drawable.h"
#include "engine/ui/CanvasWalk.h"
#include "engine/ui/WidgetPainter.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace zen {

class Widget;

/// The root of a tree of widgets. It draws them in tree order, in a few draw calls, and builds nothing anew until
/// something below it changes. Among canvases, a higher `SortingOrder` is in front.
///
/// A canvas below another is just part of it, unless it has `OwnOrder`; either way the outermost decides the space.
class Canvas final : public Drawable {
public:
    enum class Space {
        Screen, ///< fills the screen, over all cameras; world x and y are pixels
        Camera, ///< fills its camera's view, `Distance` ahead of it; as `Screen` while it has no camera
        World,  ///< stays where it is put, and is drawn by every camera that sees its layer
    };

    /// A canvas that fills the screen is at least this large in its own units, and exactly so in one direction.
    static inline const Vec2 kDesignSize{1280, 720};

    Canvas() : Drawable(Sight::OwnRule) {}

    static void Describe(Type<Canvas>& type);

    /// The outermost canvas at or above a node.
    static Ref<Canvas> RootOf(const Node& node);
    /// The canvases that are drawn on their own, back to front. Valid until the next call.
    static std::span<Canvas* const> InDrawOrder();
    /// For the frame: follows the screen's size and the cameras.
    static void FitAll();

    Space GetSpace() const { return m_Space; }
    void SetSpace(Space space);
    /// For a world canvas, the camera that the pointer looks through; by default the frontmost that sees it.
    const Ref<Camera>& GetCamera() const { return m_Camera; }
    void SetCamera(const Ref<Camera>& camera);
    float Distance() const { return m_Distance; }
    void SetDistance(float distance);
    /// When off, one unit is one pixel on any screen.
    bool Scaled() const { return m_Scaled; }
    void SetScaled(bool scaled);
    bool OwnOrder() const { return m_OwnOrder; }
    void SetOwnOrder(bool ownOrder);
    /// When off, the pointer passes through everything in it.
    bool Hittable() const { return m_Hittable; }
    void SetHittable(bool hittable) { m_Hittable = hittable; }
    /// When on, only its controls take the pointer: its pictures and texts let it through to what lies behind.
    bool ControlsOnly() const { return m_ControlsOnly; }
    void SetControlsOnly(bool controlsOnly) { m_ControlsOnly = controlsOnly; }

    /// Screen pixels to one unit; 1 for a world canvas.
    float PixelsPerUnit() const;
    /// The camera it is seen through; none if it lies on the screen.
    Ref<Camera> ViewCamera() const;
    bool IsDrawn() const;
    Ray RayThrough(Vec2 screenPoint) const;
    std::optional<Vec2> WorldToScreen(const Vec3& point) const;

    /// For a canvas over the world: the boxes, in its own units, of its controls, panels and texts that show, with what
    /// masks leave of them; art that lets the pointer through counts only as part of a control. Taken as it was last
    /// built, if that was in this frame or the last, so that a canvas that changes every frame is not walked twice;
    /// otherwise walked again when something below it has changed.
    std::span<const Rect> Cover();

    /// Brings the triangles up to date, as drawing does. True if they had to be built anew.
    bool Build(const Viewpoint& view = {});
    size_t DrawCallCount() const;
    size_t VertexCount() const;

    bool IsHost() const override;
    void Draw(Painter& painter) override;

protected:
    bool SeenByOwnRule(const Camera* camera) const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Triangles in one plane. Masks cut along a list's axes, so a turned mask needs a list of its own.
    struct Sheet {
        DrawList list;
        Ref<Node> space;
    };
    struct Pose {
        Vec3 position;
        Quat rotation;
        float scale = 0;
        Vec2 size;

        bool operator==(const Pose&) const = default;
    };
    struct MaterialUse {
        Ptr<Material> material;
        uint32_t version;
    };
    /// A widget as a branch drew it: where, and within which of its scales that holds.
    struct KeptWidget {
        /// Only compared, never followed.
        const Widget* widget = nullptr;
        Node* space = nullptr;
        std::optional<Rect> clip;
        Vec3 anchor;
        float upLength = 0;
        float lowest = 0;
        float highest = 0;
        std::optional<MaterialUse> material;
        /// What it was drawn with besides its tint, which is all that a fade above it changes.
        bool grey = false;
        float brightness = 0;
        uint32_t strokes = 0;
        /// How many boxes it added to the cover, whether it hides all behind it and whether it drew a stand-in.
        uint32_t covers = 0;
        bool hides = false;
        bool standIn = false;
    };
    /// Over the screen, a node below a child of the canvas, as its branch drew it: where in the branch's widgets and
    /// lists its own drawing and its descendants' begin, what it inherited, and where its descendants' parts end. One
    /// in which nothing has changed, under a parent that hands down what it did, is copied when the branch is drawn
    /// anew, so that a pulsing ring deep in a panel does not draw the whole panel again.
    struct Part {
        Ref<Node> node;
        uint32_t revision = 0;
        uint32_t depth = 0;
        CanvasState parent;
        uint32_t widget = 0;
        uint32_t stroke = 0;
        uint32_t vertex = 0;
        uint32_t index = 0;
        uint32_t cover = 0;
        /// Where its widgets and its descendants' parts end, set once the branch is drawn.
        uint32_t widgetsEnd = 0;
        uint32_t partsEnd = 0;
    };
    /// What a child of a canvas in the world drew, with all below it. While nothing in it changes and each of its
    /// widgets stays within the scales that it holds for, it is copied into the lists as it was rather than walked
    /// and drawn again: the camera's moves and those of the other children leave it alone. One that has only moved,
    /// as the plates of marching fleets do, is copied shifted by as much.
    struct Branch {
        Ref<Node> node;
        uint32_t revision = 0;
        /// Over the world, how many of the changes that its revision counts were fades.
        uint32_t fades = 0;
        std::vector<KeptWidget> widgets;
        WidgetPainter::Recording drawn;
        /// Over the world, its vertices as a list holds them, their colours packed with their paint's tint and with
        /// the style they were last copied with: made at its first copy after it was drawn, so that each later copy of
        /// its quads is one of bytes. Empty until then.
        std::vector<DrawList::Vertex> packed;
        /// A run of quads of one paint that a copy adds in one call: from which stroke's paint, and which vertices.
        struct Run {
            uint32_t stroke = 0;
            uint32_t vertex = 0;
            uint32_t count = 0;
        };
        /// Over the world, made with `packed`: its quads as a copy adds them, if all its widgets draw quads alone into
        /// one list that does not clip. Empty otherwise, and each copy goes widget by widget.
        std::vector<Run> runs;
        /// Over the world, made with `runs`: the box about its vertices as it drew them, in the canvas's units.
        Vec3 low{0};
        Vec3 high{0};
        /// Whether it drew a picture from a rendition that stood in for another, and how many of the rasteriser's
        /// jobs had ended then. Until another ends, drawing it again would draw the same: it is copied as any other.
        bool drewStandIns = false;
        uint64_t jobsEnded = 0;
        /// What its node was drawn with, and its rectangle, which its children's places follow.
        CanvasState start;
        Rect rect;
        /// Its children as they were drawn, to tell its own moves from changes below it.
        std::vector<std::pair<Ref<Node>, uint32_t>> children;
        /// How far it has moved since, in the canvas's units and in the world's.
        Vec3 shift;
        Vec3 worldShift;
        /// Over the world: the boxes it added to the cover, and whether one of its widgets hides all behind it.
        std::vector<Rect> cover;
        bool hidesAllBehind = false;
        /// Over the screen, the nodes below it, in the order they were entered.
        std::vector<Part> parts;
    };
    /// What the walk brings down to the canvas's own node, which its branches were drawn under. Its rectangle goes
    /// with it, as its children's places and sizes follow that without changing themselves.
    struct Start {
        CanvasState state;
        Mat4 world;
        Rect rect;

        bool operator==(const Start&) const = default;
    };

    const Canvas& Root() const;
    bool IsDrawnOnItsOwn() const;
    Vec2 PixelSize() const;
    void Fit();
    bool IsUpToDate(const Viewpoint& view) const;
    DrawList& ListFor(Node* space, const std::optional<Rect>& clip);
    void AimPainter(const Canvas& root, const CanvasState& state, const Viewpoint& view);
    void DrawWidget(Widget& widget, const CanvasState& state);
    /// Draws it into the branch as well.
    void KeepWidget(Branch& branch, const CanvasState& state);
    /// The branch that the last build kept for a child, if any; `next` is where to look first.
    std::unique_ptr<Branch>* LastBranchOf(const Node& child, size_t& next);
    /// Asks memory for the branches kept from the last build a few places on from `next`, and for their lists.
    void PrefetchBranches(size_t next) const;
    /// Whether what a kept branch drew from pictures that stood in is what drawing it again would draw.
    bool StandsInAsBefore(const Branch& branch) const;
    /// Whether nothing in a kept branch has changed but, at most, where its node lies; if so, how far it moved.
    bool StillHolds(Branch& branch, const CanvasState& state) const;
    /// Over the world, whether all that has changed in a kept branch since it was drawn is the alpha of fade groups in
    /// it, which only tints what its widgets drew.
    bool OnlyFaded(const Branch& branch) const;
    /// While a branch in which only fades have changed is drawn anew: what the widget drew before, tinted anew and
    /// drawn again, if it still holds. False, with nothing added, if the widget must draw.
    bool Retint(Branch& branch, const CanvasState& state);
    /// Copies a kept branch into the lists, if it still holds. False, with nothing added, if it must be drawn anew.
    bool Replay(Branch& branch, const Viewpoint& view);
    /// Over the world, whether all that a kept branch that still holds would add lies beyond a side of the camera's
    /// view, where it would draw nothing: it is then left out of the lists, and kept for when it comes into view.
    bool LiesBeyondTheView(const Branch& branch) const;
    /// A recording's vertices as a list that does not clip holds them, but for their style, which the list sets at
    /// each copy: each colour packed with the tint of the stroke it belongs to, and facing nowhere.
    static void PackRecording(const WidgetPainter::Recording& drawn, std::vector<DrawList::Vertex>& packed);
    /// Works out a branch's runs, as copying it widget by widget would merge its strokes.
    static void PlanRuns(Branch& branch);
    /// Copies a branch that has its runs into the lists, as `ReplayWidgets` would, shifted by as much.
    void ReplayRuns(Branch& branch);
    /// Copies widgets of a kept branch into the lists, from the given places in its recording on, shifted by as much.
    /// `packed`, if given, holds the recording's vertices packed, for quads that go into a list that does not clip.
    void ReplayWidgets(const Branch& branch, std::span<const KeptWidget> widgets, size_t stroke, size_t vertex,
                       size_t index, const Vec3& shift, std::span<DrawList::Vertex> packed = {});
    /// Over the screen, while a branch is drawn anew: the part of the branch drawn before for a node below it, if it
    /// is still what drawing the node would draw.
    std::optional<size_t> FormerPart(const CanvasState& parent, const Node& child);
    /// Copies a part of the branch drawn before, with its descendants, into the lists and into the branch drawn now.
    void TakePart(Branch& branch, size_t part, const CanvasState& parent);
    /// Sets where the parts of a branch end, once it is drawn.
    static void EndParts(Branch& branch);
    /// Adds the node's box to the cover, if it is part of it.
    void AddToCover(const CanvasState& state);

    /// The outermost canvas at or above it, kept while it is on and no node has moved to another parent and no canvas
    /// or group been made since it was found: the frame asks every canvas for it several times.
    mutable Ref<Canvas> m_Root;
    mutable uint64_t m_RootFoundAt = UINT64_MAX;

    Space m_Space = Space::Camera;
    Ref<Camera> m_Camera;
    float m_Distance = 100;
    bool m_Scaled = true;
    bool m_OwnOrder = false;
    bool m_Hittable = true;
    bool m_ControlsOnly = false;

    Pose m_Pose;
    Mat4 m_PlacedMatrix;
    std::deque<Sheet> m_Sheets;
    size_t m_SheetsInUse = 0;
    bool m_HidesAllBehind = false;
    std::vector<MaterialUse> m_Materials;
    WidgetPainter m_Painter;
    std::optional<uint32_t> m_BuiltRevision;
    std::vector<Rect> m_Cover;
    std::optional<uint32_t> m_CoverRevision;
    int64_t m_CoverFrame = -1;
    Mat4 m_BuiltView;
    float m_BuiltPixelsPerUnit = 0;
    uint32_t m_BuiltRetirements = 0;
    /// Whether the last build drew a picture from a rendition that stood in for another, and how many of the
    /// rasteriser's jobs had ended then: once more have, what they made is drawn.
    bool m_DrewStandIns = false;
    uint64_t m_BuiltJobsEnded = 0;
    /// Each on its own, as they go from one build's list to the next.
    std::vector<std::unique_ptr<Branch>> m_Branches;
    std::vector<std::unique_ptr<Branch>> m_LastBranches;
    /// Where each of the last build's branches lies in its list, by node: open addressing at most half full, made
    /// when a build first meets a child out of the last build's order.
    std::vector<std::pair<const Node*, uint32_t>> m_LastBranchIndex;
    /// What the branch being drawn anew drew before, for its parts to be taken from, and where to look for the next.
    Branch m_Former;
    size_t m_NextPart = 0;
    /// Over the world, while the branch being drawn anew has only faded: where in what it drew before the next widget
    /// to be tinted anew may lie.
    bool m_Retinting = false;
    size_t m_RetintWidget = 0;
    size_t m_RetintStroke = 0;
    size_t m_RetintVertex = 0;
    size_t m_RetintIndex = 0;
    /// The nodes entered in the branch being drawn, from its root's child down to the one entered last.
    std::vector<const Node*> m_Entered;
    std::optional<Start> m_BuiltStart;
    /// Whether the last build was of a canvas in the world.
    bool m_InWorld = false;
    /// Over the world, while a camera's view is built for: from the canvas's units to the view's clip space.
    bool m_Culls = false;
    Mat4 m_ToClip;
    Vec3 m_Anchor;
    float m_UpLength = 0;
};

} // namespace zen
