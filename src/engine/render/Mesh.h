#pragma once

#include "base/Object.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Vec2.h"
#include "engine/render/GpuHandle.h"

#include <span>
#include <vector>

namespace zen {

struct MeshVertex {
    Vec3 position;
    /// 0 is lit by the scene's lights, 1 shines in its own colour, more burns towards white. It follows the position,
    /// so that the driver fetches the two as one value for every vertex of every copy.
    float glow = 0;
    Vec3 normal;
    Color color{1, 1, 1, 1};
    /// From (0, 0) at the bottom left of the material's picture.
    Vec2 uv;
};

/// Triangles that any number of `MeshDrawable`s can share. The front of a triangle a, b, c is the side that
/// Cross(b - a, c - a) points to: seen from there, its corners run clockwise.
class Mesh : public Object {
public:
    Mesh() = default;
    Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);

    /// Three indices a triangle. Throws, and stays as it was, if they do not fit the vertices.
    void Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices);
    void Clear() { Set({}, {}); }
    /// Gives each vertex the mean direction of the triangles that share it.
    void ComputeNormals();

    /// Empty once they were let go of (see `DropVerticesOnUpload`).
    std::span<const MeshVertex> Vertices() const { return m_Vertices; }
    std::span<const uint32_t> Indices() const { return m_Indices; }
    const Bounds& LocalBounds() const { return m_Bounds; }
    /// How wide its triangles are, in its units: the side of a square as large as the triangle that a point of its
    /// surface lies on, on average over the surface.
    float TriangleWidth() const { return m_TriangleWidth; }
    /// The same of the triangles whose corners face different ways; 0 if it has none.
    float CurvedTriangleWidth() const { return m_CurvedWidth; }
    /// The way that each triangle's front faces, of unit length, with the distance of its plane from the origin along
    /// it as w; none for a triangle too thin to tell. Worked out when first asked for.
    std::span<const Vec4> Fronts();
    /// Triangles in the runs that `Chunks` bounds.
    static constexpr size_t kChunkTriangles = 16;
    /// The box about each run of `kChunkTriangles` triangles in their order, the last run maybe shorter; none for a
    /// mesh of a few runs. A copy that reaches beyond the rows being drawn hands over only the runs that reach them.
    std::span<const Bounds> Chunks() const { return m_Chunks; }

    /// What a coarser mesh gives up. Parts that it leaves out whole, such as the dark seams between plates, show while
    /// they are half a pixel wide. A surface that only strays from where it was, moving its outline and the lines
    /// between its paints, shows later: an edge drawn without smoothing lands up to half a pixel either way of where
    /// it lies anyway. It is taken while it strays less than three quarters of a pixel, where thin masts drawn with
    /// smooth edges still look as they did.
    enum class Loss { Parts, Shape };
    /// A mesh that looks the same from afar with fewer triangles, and the width, in this mesh's units, of the
    /// finest detail that only this one has.
    void SetCoarser(Ptr<Mesh> coarser, float finestDetail, Loss loss = Loss::Parts);
    const Ptr<Mesh>& Coarser() const { return m_Coarser; }
    float FinestDetail() const { return m_FinestDetail; }
    Loss CoarserLoss() const { return m_Loss; }
    /// The width in pixels under which a loss does not show.
    static float UnseenPixels(Loss loss) { return loss == Loss::Parts ? 0.5f : 0.75f; }
    /// This mesh, or the coarsest along its coarser meshes whose finer ones' detail would all come out too narrow to
    /// show, by `UnseenPixels`, at `scale` times `pixelsPerUnit`.
    Mesh& ForPixels(float pixelsPerUnit, float scale = 1);
    /// Gives the coarsest of this mesh's coarser ones a coarser one still, and so on, for copies so far away that the
    /// whole mesh is a few dozen pixels wide or less. Each is made only where it saves a good share of the triangles.
    /// The first is made from `source` if given (this mesh or a coarser one), else from the coarsest.
    void AddFarMeshes(const Mesh* source = nullptr);
    /// For a mesh that something else draws for a while, as a batch draws its members: lets go of the meshes that
    /// `AddFarMeshes` made, unless the first of them is this mesh's own coarser one. `ForPixels` makes them again, the
    /// same, once a copy is seen from so far that it may want them.
    void LetGoOfFarMeshes();

    /// For a mesh that only the renderer reads once it is made: lets go of the vertices once they are on the graphics
    /// card, which keeps a copy of its own. The indices, the bounds and the ways the triangles face stay, for the
    /// renderer reads them at every frame.
    void DropVerticesOnUpload() { m_DropsVertices = true; }
    /// Whether the vertices were let go of and went with the graphics context that held them: the mesh draws nothing
    /// any more and must be made anew.
    bool IsLost() const { return m_Dropped && !m_VertexBuffer.IsCurrent(); }

    /// Lets go of the graphics card's copy, for a mesh that nothing is to draw for a while: it goes up again when it is
    /// next drawn. A mesh whose vertices were let go of keeps it.
    void LetGoOfCardCopy();

    /// For the renderer: binds the mesh's buffers. True if they had to be uploaded first.
    bool Bind();
    /// For the renderer: binds the mesh's own indices again, once some of its triangles were drawn from others.
    void BindOwnIndices() const;

private:
    /// Hangs the far meshes on `m_FarFrom`.
    void MakeFarMeshes();

    std::vector<MeshVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<Vec4> m_Fronts;
    std::vector<Bounds> m_Chunks;
    Bounds m_Bounds;
    Ptr<Mesh> m_Coarser;
    float m_FinestDetail = 0;
    Loss m_Loss = Loss::Parts;
    float m_TriangleWidth = 0;
    float m_CurvedWidth = 0;
    /// What `AddFarMeshes` made the far meshes from and hung them on (this mesh or a coarser one), and the narrowest
    /// detail that the first of them may leave out: nearer than that, none is wanted.
    float m_NearestFarCell = 0;
    const Mesh* m_FarSource = nullptr;
    Mesh* m_FarFrom = nullptr;
    bool m_Changed = true;
    /// Whether the far meshes were let go of, to be made again when wanted.
    bool m_FarMeshesGone = false;
    bool m_DropsVertices = false;
    bool m_Dropped = false;
    GpuHandle m_VertexArray{GpuHandle::Kind::VertexArray};
    GpuHandle m_VertexBuffer{GpuHandle::Kind::Buffer};
    GpuHandle m_IndexBuffer{GpuHandle::Kind::Buffer};
};

/// A copy in which the corners that lie within one cube of `cell` units, face about the same way and shine alike become
/// one, at their mean, and the triangles that this shrinks to a line or a point are gone.
Ptr<Mesh> Clustered(const Mesh& mesh, float cell);

/// The least that the matrix stretches any of its axes: how much finer a mesh's detail comes out.
float SmallestScale(const Mat4& matrix);

/// Throws unless the indices come in threes and each names a vertex.
void CheckTriangles(std::span<const uint32_t> indices, size_t vertexCount);

} // namespace zen
