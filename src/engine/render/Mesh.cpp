#include "engine/render/Mesh.h"

#include "base/Error.h"
#include "engine/render/Gl.h"

#include <algorithm>
#include <cmath>

namespace zen {

Mesh::Mesh(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    Set(std::move(vertices), std::move(indices));
}

void Mesh::Set(std::vector<MeshVertex> vertices, std::vector<uint32_t> indices) {
    CheckTriangles(indices, vertices.size());
    m_Vertices = std::move(vertices);
    m_Indices = std::move(indices);
    m_Changed = true;

    m_Bounds = m_Vertices.empty() ? Bounds{} : Bounds::Around(m_Vertices[0].position);
    for (const MeshVertex& vertex : m_Vertices) {
        m_Bounds.Include(vertex.position);
    }
}

void Mesh::ComputeNormals() {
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
    m_Changed = true;
}

void Mesh::SetCoarser(Ptr<Mesh> coarser, float finestDetail) {
    m_Coarser = std::move(coarser);
    m_FinestDetail = finestDetail;
}

float SmallestScale(const Mat4& matrix) {
    const glm::mat3 axes(matrix);
    return std::sqrt(std::min({glm::dot(axes[0], axes[0]), glm::dot(axes[1], axes[1]), glm::dot(axes[2], axes[2])}));
}

Mesh& Mesh::ForPixels(float pixelsPerUnit, float scale) {
    constexpr float kUnseen = 0.5f;
    return m_Coarser && m_FinestDetail * scale * pixelsPerUnit < kUnseen ? *m_Coarser : *this;
}

bool Mesh::Bind() {
    const bool created = m_VertexArray.Ensure();
    glBindVertexArray(m_VertexArray.Name());
    if (!created && !m_Changed) {
        return false;
    }
    UploadBuffers(m_VertexBuffer, std::as_bytes(Vertices()), m_IndexBuffer, Indices(), GL_STATIC_DRAW);
    SetVertexAttribute(0, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    SetVertexAttribute(1, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, normal));
    SetVertexAttribute(2, 4, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, color));
    SetVertexAttribute(3, 1, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, glow));
    SetVertexAttribute(4, 2, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, uv));
    m_Changed = false;
    return true;
}

void CheckTriangles(std::span<const uint32_t> indices, size_t vertexCount) {
    const auto outside = [&](uint32_t index) { return index >= vertexCount; };
    if (indices.size() % 3 != 0 || std::any_of(indices.begin(), indices.end(), outside)) {
        Fail("{} indices make no triangles of {} vertices", indices.size(), vertexCount);
    }
}

} // namespace zen
