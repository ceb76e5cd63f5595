#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"

#include <memory>
#include <vector>

namespace zen {

/// What lines and trails share: a band that turns its face to the camera, with smooth edges and never thinner than a
/// pixel. Its material's picture, if any, runs along it from left to right.
class Ribbon : public Drawable {
public:
    static void Describe(Type<Ribbon>& type);

    /// In world units, whatever the node's scale.
    float StartWidth() const { return m_StartWidth; }
    void SetStartWidth(float width) { m_StartWidth = width; }
    float EndWidth() const { return m_EndWidth; }
    void SetEndWidth(float width) { m_EndWidth = width; }
    void SetWidth(float width) { m_StartWidth = m_EndWidth = width; }
    /// Makes the widths count pixels of a screen 720 high, at any distance.
    void SetWidthInPixels(bool inPixels) { m_WidthInPixels = inPixels; }

    Color StartColor() const { return m_StartColor; }
    void SetStartColor(const Color& color) { m_StartColor = color; }
    Color EndColor() const { return m_EndColor; }
    void SetEndColor(const Color& color) { m_EndColor = color; }
    void SetColor(const Color& color) { m_StartColor = m_EndColor = color; }

    /// With no picture: 0 has crisp edges, 1 fades all the way from the middle.
    void SetSoftness(float softness) { m_Softness = softness; }
    /// The picture repeats every so many world units; 0 stretches it over the whole length.
    void SetRepeatLength(float length) { m_RepeatLength = length; }

    /// The rows of vertices that all ribbons have worked out so far. A ribbon whose points and look did not change
    /// hands the frame what it built then, from wherever it is seen, and adds nothing here; in a list that clips, only
    /// if it is seen as it was seen last.
    static uint64_t RowsBuilt();

protected:
    struct Point {
        Vec3 position;
        /// From 0 at the start to 1 at the end.
        float along = 0;
    };

    /// `points` are in world space. If `closed`, the last one is the first again. `unchanged` promises that they are
    /// those of the last call, so that what was worked out from them may serve again; `lasting` says that they are
    /// likely to be those of the next call, so that the rows are kept at once rather than once drawn alike twice.
    void DrawAlong(Painter& painter, std::span<const Point> points, bool closed, bool unchanged, bool lasting = false);

    /// What a band works out from its points and look alone, and the rows it keeps of them.
    struct Shape;
    /// Trades what the band worked out for `shape`, so that a line may set aside what it worked out from one choice of
    /// its points and take it up again later; the next `DrawAlong` is then told `unchanged` for the points taken up.
    void SwapShape(Shape& shape);

private:
    /// What the vertices depend on besides the points and the view.
    struct Look {
        float startWidth, endWidth;
        bool inPixels;
        Color startColor, endColor;
        float softness, repeatLength, tiling, offset;
        std::array<float, 4> uv;
        bool textured, closed;
        Color tint;

        bool operator==(const Look&) const = default;
    };

    /// What the vertices depend on of the view.
    struct Sight {
        Mat4 worldToClip;
        Vec3 position, forward;
        float pixelsPerUnit, near, screenHeight;
        bool orthographic;

        bool operator==(const Sight&) const = default;
    };

    /// The rows from `first` on, both ends of a run of segments.
    struct Run {
        uint32_t first, rows;
    };

    /// The box of a run of segments as its sight test wants it: its middle, half size and how far its corners lie from
    /// its middle, worked out once with the band's shape rather than each frame.
    struct RunBox {
        Vec3 center;
        float reach;
        Vec3 extents;
    };

protected:
    struct Shape {
        std::vector<float> pictureAlong;
        std::vector<RunBox> runBoxes;
        Bounds box;
        Look look{};
        bool shaped = false;
        std::shared_ptr<UnfilledVector<DrawList::Vertex>> faced;
        bool facedKept = false;
        std::optional<DrawList::Style> facedStyle;
        std::optional<DrawList::Style> styleLastGiven;
    };

private:
    /// False only if no part of the band about the points in the box can show.
    bool MayBeSeen(const Viewpoint& view, const Bounds& box) const;
    /// How far the band may reach out of a box of this middle whose corners lie `reach` from it, seen from the view.
    float Widest(const Viewpoint& view, const Vec3& center, float reach, float screenHeight) const;
    /// Works out what follows from the points and the look alone.
    void Reshape(std::span<const Point> points, const Look& look);
    /// The runs of segments that may be in sight; neighbours go together.
    void FindRuns(const Viewpoint& view, size_t pointCount);
    std::span<const Run> RunsInSight() const {
        return m_WholeInSight ? std::span<const Run>(&m_WholeRun, 1) : std::span<const Run>(m_Runs);
    }
    /// Writes the vertices of a run of rows facing the eye of the view, all but their style.
    void BuildRows(std::span<const Point> points, const Viewpoint& view, const Run& run, DrawList::Vertex* out) const;
    /// The same, left for the vertex shader to turn towards the eye wherever it is.
    void FaceRows(std::span<const Point> points, const Run& run, DrawList::Vertex* out) const;
    /// Draws the runs in sight into a list that clips, which needs them facing the eye already.
    /// Sets the style of all the rows kept to face the eye.
    void StampFaced(const DrawList::Style& style);
    void DrawClipped(DrawList& stream, const Paint& paint, std::span<const Point> points, const Viewpoint& view,
                     bool sameShape);

    float m_StartWidth = 0.1f;
    float m_EndWidth = 0.1f;
    bool m_WidthInPixels = false;
    Color m_StartColor{1, 1, 1, 1};
    Color m_EndColor{1, 1, 1, 1};
    float m_Softness = 0;
    float m_RepeatLength = 0;

    /// For a band with a picture, where each point lies along it.
    std::vector<float> m_PictureAlong;
    /// A band that is long enough has a box around each run of so many segments, so that when little of it is in
    /// sight only the rows of those runs are worked out.
    std::vector<RunBox> m_RunBoxes;
    Bounds m_Box;
    Look m_Look{};
    bool m_Shaped = false;
    /// The runs last found in sight: the whole band, or those listed.
    std::vector<Run> m_Runs;
    Run m_WholeRun{};
    bool m_WholeInSight = false;
    /// A band drawn twice alike keeps all its rows, to be turned to face the eye by the vertex shader, and hands the
    /// frame those in sight for as long as it does not change. The frame's lists may hold them to read when drawn, and
    /// rows that a list holds are not written again: the band makes new ones.
    std::shared_ptr<UnfilledVector<DrawList::Vertex>> m_Faced;
    bool m_FacedKept = false;
    /// The style that all those rows carry, if they have been stamped, so that a list whose style it is copies them as
    /// they are; and the style that the last list to copy them gave them.
    std::optional<DrawList::Style> m_FacedStyle;
    std::optional<DrawList::Style> m_StyleLastGiven;
    /// The same for a list that clips, whose rows must face the eye already: the view of the last pass that saw the
    /// band, and the rows of the runs then in sight one after another, as seen from there, kept while neither the band
    /// nor the view change.
    std::optional<Sight> m_LastSight;
    UnfilledVector<DrawList::Vertex> m_Kept;
    bool m_KeptSeen = false;
};

} // namespace zen
