#include "engine/render/Mesh.h"

#include "base/Error.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace zen {

namespace {

/// How wide the triangles are on average over the surface, and the same of those whose corners face different ways,
/// as `Mesh::TriangleWidth` and `Mesh::CurvedTriangleWidth` give them.
std::pair<float, float> TriangleWidths(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    // Each triangle's area weighed by its area, as a large triangle shows more of the surface and of how it is lit; and
    // apart, the triangles whose corners face different ways, across which the light of a pixel does not go in a line.
    constexpr float kSameWay = 0.999f;
    double area = 0;
    double weighed = 0;
    double curvedArea = 0;
    double curvedWeighed = 0;
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const MeshVertex& a = vertices[indices[i]];
        const MeshVertex& b = vertices[indices[i + 1]];
        const MeshVertex& c = vertices[indices[i + 2]];
        const double twice = glm::length(glm::cross(b.position - a.position, c.position - a.position));
        area += twice;
        weighed += twice * twice;
        const float lengths = glm::length(a.normal) * glm::length(b.normal) * glm::length(c.normal);
        const float least = std::min({glm::dot(a.normal, b.normal) * glm::length(c.normal),
                                      glm::dot(a.normal, c.normal) * glm::length(b.normal),
                                      glm::dot(b.normal, c.normal) * glm::length(a.normal)});
        if (!(least >= kSameWay * lengths)) {
            curvedArea += twice;
            curvedWeighed += twice * twice;
        }
    }
    return {area > 0 ? float(std::sqrt(weighed / area / 2)) : 0,
            curvedArea > 0 ? float(std::sqrt(curvedWeighed / curvedArea / 2)) : 0};
}

/// A mesh of fewer triangles is handed over whole: leaving some out costs a draw call of its own.
constexpr size_t kLeastChunks = 8;

std::vector<Bounds> ChunkBounds(std::span<const MeshVertex> vertices, std::span<const uint32_t> indices) {
    std::vector<Bounds> chunks;
    const size_t triangles = indices.size() / 3;
    if (triangles < kLeastChunks * Mesh::kChunkTriangles) {
        return chunks;
    }
    chunks.reserve((triangles + Mesh::kChunkTriangles - 1) / Mesh::kChunkTriangles);
    for (size_t first = 0; first < indices.size(); first += 3 * Mesh::kChunkTriangles) {
        const size_t end = std::min(indices.size(), first + 3 * Mesh::kChunkTriangles);
        Bounds bounds = Bounds::Around(vertices[indices[first]].position);
        for (size_t i = first + 1; i < end; ++i) {
            bounds.Include(vertices[indices[i]].position);
        }
        chunks.push_back(bounds);
    }
    return chunks;
}

} // namespace

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    CheckTriangles(indices, vertices.size());
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    // Makers grow their lists as they go, up to twice the room they end up needing, and a mesh is kept for as long as
    // anything draws it.
    m_Vertices.shrink_to_fit();
    m_Indices.shrink_to_fit();
    m_Fronts = {};
    m_Changed = true;
    m_Dropped = false;

    m_Bounds = m_Vertices.empty() ? Bounds{} : Bounds::Around(m_Vertices[0].position);
    for (const MeshVertex& vertex : m_Vertices) {
        m_Bounds.Include(vertex.position);
    }
    std::tie(m_TriangleWidth, m_CurvedWidth) = TriangleWidths(m_Vertices, m_Indices);
    m_Chunks = ChunkBounds(m_Vertices, m_Indices);
}

void Mesh::ComputeNormals() {
    if (m_Dropped) {
        Fail("The vertices of a mesh of {} indices were let go of", m_Indices.size());
    }
    for (MeshVertex& vertex : m_Vertices) {
        vertex.normal = {};
    }
    for (size_t i = 0; i < m_Indices.size(); i += 3) {
        MeshVertex& a = m_Vertices[m_Indices[i]];
        MeshVertex& b = m_Vertices[m_Indices[i + 1]];
        MeshVertex& c = m_Vertices[m_Indices[i + 2]];
        const Vec3 weighted = glm::cross(b.position - a.position, c.position - a.position);
        a.normal += weighted;
        b.normal += weighted;
        c.normal += weighted;
    }
    for (MeshVertex& vertex : m_Vertices) {
        vertex.normal = Normalized(vertex.normal);
    }
    // Which triangles are curved goes by the normals.
    std::tie(m_TriangleWidth, m_CurvedWidth) = TriangleWidths(m_Vertices, m_Indices);
    m_Changed = true;
}

std::span<const Vec4> Mesh::Fronts() {
    // A triangle whose corners lie nearly in a line faces a way that rounding may turn round; it counts as facing none,
    // so that nothing leaves it out.
    constexpr double kThinnest = 1e-5;
    if (m_Fronts.empty() && !m_Indices.empty()) {
        m_Fronts.resize(m_Indices.size() / 3);
        for (size_t i = 0; i < m_Fronts.size(); ++i) {
            const glm::dvec3 a(m_Vertices[m_Indices[3 * i]].position);
            const glm::dvec3 ab = glm::dvec3(m_Vertices[m_Indices[3 * i + 1]].position) - a;
            const glm::dvec3 ac = glm::dvec3(m_Vertices[m_Indices[3 * i + 2]].position) - a;
            const glm::dvec3 front = glm::cross(ab, ac);
            const double length = glm::length(front);
            const glm::dvec3 way = front / length;
            m_Fronts[i] = length > kThinnest * glm::length(ab) * glm::length(ac)
                              ? Vec4(Vec3(way), float(glm::dot(way, a)))
                              : Vec4{};
        }
    }
    return m_Fronts;
}

void Mesh::SetCoarser(Ptr<Mesh> coarser, float finestDetail, Loss loss) {
    // A new chain has no far meshes of the old one's.
    m_FarFrom = nullptr;
    m_FarSource = nullptr;
    m_FarMeshesGone = false;
    m_Coarser = std::move(coarser);
    m_FinestDetail = finestDetail;
    m_Loss = loss;
}

float SmallestScale(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    return std::sqrt(std::min({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
}

Mesh& Mesh::ForPixels(float pixelsPerUnit, float scale) {
    Mesh* mesh = this;
    while (mesh->m_Coarser && mesh->m_FinestDetail * scale * pixelsPerUnit < UnseenPixels(mesh->m_Loss)) {
        mesh = mesh->m_Coarser.Get();
    }
    // Far meshes that were let go of hang from the coarsest that is left.
    if (m_FarMeshesGone && mesh == m_FarFrom && m_NearestFarCell * scale * pixelsPerUnit < UnseenPixels(Loss::Parts)) {
        MakeFarMeshes();
        return ForPixels(pixelsPerUnit, scale);
    }
    return *mesh;
}

namespace {

/// Cells across the mesh's longest side, finest first, of the far meshes.
constexpr float kFarCellsAcross[] = {48, 16};

} // namespace

void Mesh::AddFarMeshes(const Mesh* source) {
    Mesh* last = this;
    bool kept = source == nullptr || source == this;
    while (last->m_Coarser) {
        last = last->m_Coarser.Get();
        kept = kept || source == last;
    }
    m_FarFrom = last;
    m_FarSource = source;
    MakeFarMeshes();
    // They can be made again only from a source that the chain keeps alive.
    if (!kept) {
        m_FarFrom = nullptr;
        m_FarSource = nullptr;
    }
}

void Mesh::MakeFarMeshes() {
    // A level is kept only if it leaves out a third of the triangles of the one it is made from, and has fewer than
    // the one before it.
    constexpr size_t kSaving = 3;
    m_FarMeshesGone = false;
    Mesh* last = this;
    float lost = 0;
    while (last != m_FarFrom) {
        lost = std::max(lost, last->m_FinestDetail);
        last = last->m_Coarser.Get();
    }
    const Vec3 size = last->LocalBounds().Size();
    const float longest = std::max({size.x, size.y, size.z});
    m_NearestFarCell = std::numeric_limits<float>::infinity();
    if (!(longest > 0)) {
        return;
    }
    const Mesh* source = m_FarSource;
    for (const float cells : kFarCellsAcross) {
        const float cell = longest / cells;
        if (cell <= lost) {
            continue;
        }
        m_NearestFarCell = std::min(m_NearestFarCell, cell);
        const Mesh& from = source ? *source : *last;
        Ptr<Mesh> far = Clustered(from, cell);
        if (far->Indices().empty() || far->Indices().size() * kSaving > from.Indices().size() * (kSaving - 1) ||
            far->Indices().size() >= last->Indices().size()) {
            continue;
        }
        last->m_Coarser = far;
        last->m_FinestDetail = cell;
        last->m_Loss = Loss::Parts;
        last = far.Get();
        source = nullptr;
    }
}

void Mesh::LetGoOfFarMeshes() {
    // The first coarser mesh is what a batch draws from afar, and its detail decides when.
    if (!m_FarFrom || m_FarFrom == this || !m_FarFrom->m_Coarser) {
        return;
    }
    m_FarFrom->m_Coarser = {};
    m_FarFrom->m_FinestDetail = 0;
    m_FarFrom->m_Loss = Loss::Parts;
    m_FarMeshesGone = true;
}

Ptr<Mesh> Clustered(const Mesh& mesh, float cell) {
    // Corners facing six ways apart keep the edges of boxes, and glowing ones stay apart from those that are lit.
    const auto facing = [](const Vec3& normal) {
        const Vec3 size = glm::abs(normal);
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
        return uint64_t(axis * 2 + (normal[axis] < 0));
    };
    constexpr int kBits = 20;
    const Vec3 origin = mesh.LocalBounds().min;
    const auto keyOf = [&](const MeshVertex& vertex) {
        const glm::uvec3 at = glm::min(glm::uvec3((vertex.position - origin) / cell), glm::uvec3((1u << kBits) - 1));
        return uint64_t(at.x) | uint64_t(at.y) << kBits | uint64_t(at.z) << 2 * kBits |
               facing(vertex.normal) << 3 * kBits | uint64_t(vertex.glow > 0) << (3 * kBits + 3);
    };

    struct Sum {
        Vec3 position{}, normal{};
        Color color{0, 0, 0, 0};
        float glow = 0;
        Vec2 uv{};
        int count = 0;
    };
    std::unordered_map<uint64_t, uint32_t> cells;
    std::vector<Sum> sums;
    std::vector<uint32_t> into(mesh.Vertices().size());
    for (size_t i = 0; i < mesh.Vertices().size(); ++i) {
        const MeshVertex& vertex = mesh.Vertices()[i];
        const auto [found, added] = cells.try_emplace(keyOf(vertex), uint32_t(sums.size()));
        if (added) {
            sums.emplace_back();
        }
        Sum& sum = sums[found->second];
        sum.position += vertex.position;
        sum.normal += vertex.normal;
        sum.color = {sum.color.r + vertex.color.r, sum.color.g + vertex.color.g, sum.color.b + vertex.color.b,
                     sum.color.a + vertex.color.a};
        sum.glow += vertex.glow;
        sum.uv += vertex.uv;
        ++sum.count;
        into[i] = found->second;
    }

    constexpr size_t kLargestIndexKey = 1u << 21;
    std::vector<uint32_t> indices;
    std::unordered_set<uint64_t> kept;
    const std::span<const uint32_t> from = mesh.Indices();
    for (size_t i = 0; i < from.size(); i += 3) {
        std::array<uint32_t, 3> corners{into[from[i]], into[from[i + 1]], into[from[i + 2]]};
        if (corners[0] == corners[1] || corners[1] == corners[2] || corners[2] == corners[0]) {
            continue;
        }
        // The same triangle, wound the same way, is drawn once however many it came from.
        std::rotate(corners.begin(), std::min_element(corners.begin(), corners.end()), corners.end());
        const uint64_t key = uint64_t(corners[0]) | uint64_t(corners[1]) << 21 | uint64_t(corners[2]) << 42;
        if (sums.size() > kLargestIndexKey || kept.insert(key).second) {
            indices.insert(indices.end(), corners.begin(), corners.end());
        }
    }

    std::vector<MeshVertex> vertices;
    vertices.reserve(sums.size());
    for (const Sum& sum : sums) {
        const float share = 1.0f / float(sum.count);
        vertices.push_back(
            {.position = sum.position * share,
             .glow = sum.glow * share,
             .normal = Normalized(sum.normal),
             .color = {sum.color.r * share, sum.color.g * share, sum.color.b * share, sum.color.a * share},
             .uv = sum.uv * share});
    }
    return New<Mesh>(std::move(vertices), std::move(indices));
}

bool Mesh::Bind() {
    const bool created = m_VertexArray.Ensure();
    glBindVertexArray(m_VertexArray.Name());
    if ((!created && !m_Changed) || m_Dropped) {
        return false;
    }
    UploadBuffers(m_VertexBuffer, std::as_bytes(Vertices()), m_IndexBuffer, Indices(), GL_STATIC_DRAW);
    // The position and the glow go as one attribute.
    static_assert(offsetof(MeshVertex, glow) == offsetof(MeshVertex, position) + sizeof(Vec3));
    SetVertexAttribute(0, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetVertexAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetVertexAttribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetVertexAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    m_Changed = false;
    if (m_DropsVertices && !m_Indices.empty()) {
        // The ways the triangles face are worked out from the vertices, for the frames to come.
        Fronts();
        // Emptied by swapping: assigning an empty list would keep the room.
        std::vector<MeshVertex>().swap(m_Vertices);
        m_Dropped = true;
    }
    return true;
}

void Mesh::LetGoOfCardCopy() {
    if (m_Dropped) {
        return;
    }
    m_VertexArray.Release();
    m_VertexBuffer.Release();
    m_IndexBuffer.Release();
}

void Mesh::BindOwnIndices() const { glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer.Name()); }

void CheckTriangles(std::span<const uint32_t> indices, size_t vertexCount) {
    const auto outside = [&](uint32_t index) { return index >= vertexCount; };
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), outside)) {
        Fail("{} indices make no triangles of {} vertices", indices.size(), vertexCount);
    }
}

} // namespace zen
