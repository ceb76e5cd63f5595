#include "engine/render/MeshBatch.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"

#include <cmath>
#include <limits>

namespace zen {

int MeshBatch::MemberCount() const {
    return int(std::ranges::count_if(m_Members, [](const Member& member) { return member.joined; }));
}

bool MeshBatch::CanJoin(MeshDrawable& drawable) {
    if (!drawable.IsActiveAndEnabled() || !drawable.GetMesh() || Canvas::RootOf(*drawable.GetNode())) return false;
    const Material& material = *drawable.SharedMaterial();
    return material.Blending() == Blend::Opaque && !material.GetShader()->extra;
}

void MeshBatch::OnLateUpdate() {
    const uint32_t revision = GetNode()->SubtreeRevision();
    if (!m_HasSeen || revision != m_SeenRevision) Collect();
    m_SeenRevision = revision;
    m_HasSeen = true;
    if (Settle()) Rebuild();
    // A context that went took the batch's vertices with it; they are made again when next drawn.
    for (Group& group : m_Groups) {
        for (Ptr<Mesh>* made : {&group.full, &group.coarse}) {
            if (*made && (*made)->IsLost()) *made = {};
        }
    }
}

void MeshBatch::Collect() {
    std::unordered_map<const void*, int> known;
    for (int i = 0; i < m_Members.Count(); ++i) known[m_Members[i].drawable.Identity()] = i;
    List<Member> members;
    for (const Ref<MeshDrawable>& drawable : GetNode()->GetComponentsInChildren<MeshDrawable>()) {
        const auto found = known.find(drawable.Identity());
        if (found == known.end()) {
            members.Add(Member{.drawable = drawable});
            continue;
        }
        members.Add(m_Members[found->second]);
        known.erase(found);
    }
    // Those that went keep their claim on nothing.
    for (const auto& [identity, index] : known) {
        const Member& gone = m_Members[index];
        if (gone.joined && gone.drawable) gone.drawable->SetBatch({});
    }
    m_Members = std::move(members);
}

bool MeshBatch::Settle() {
    bool changed = false;
    for (Member& member : m_Members) {
        MeshDrawable* drawable = member.drawable.Get();
        const bool eligible = drawable && CanJoin(*drawable);
        const Mat4 matrix = eligible ? drawable->GetNode()->WorldMatrix() : Mat4(1);
        const Material* material = eligible ? drawable->SharedMaterial().Get() : nullptr;
        const Mesh* mesh = eligible ? drawable->GetMesh().Get() : nullptr;
        const int layer = eligible ? drawable->GetNode()->Layer() : 0;
        const bool same = eligible && matrix == member.matrix && material == member.material && mesh == member.mesh &&
                          layer == member.layer;
        member.stillFrames = same ? member.stillFrames + 1 : 0;
        member.matrix = matrix;
        member.material = material;
        member.mesh = mesh;
        member.layer = layer;
        const bool joins = eligible && member.stillFrames >= kSettleFrames;
        if (joins != member.joined) {
            member.joined = joins;
            if (drawable) drawable->SetBatch(joins ? Ref<Component>(this) : Ref<Component>());
            changed = true;
        }
    }
    if (m_Members.RemoveAll([](const Member& member) { return !member.drawable; }) > 0) changed = true;
    return changed;
}

void MeshBatch::Rebuild() {
    std::map<std::pair<const Material*, int>, Group> groups;
    const Mat4 toLocal = glm::inverse(GetNode()->WorldMatrix());
    for (const Member& member : m_Members) {
        if (!member.joined) continue;
        Group& group = groups[{member.material, member.layer}];
        const Mat4 matrix = toLocal * member.matrix;
        if (group.parts.empty()) {
            group.material = member.drawable->SharedMaterial();
            group.layer = member.layer;
        }
        group.parts.push_back({member.drawable->GetMesh(), matrix});
        const Mesh& mesh = *member.mesh;
        if (mesh.Coarser()) group.finest = std::min(group.finest, mesh.FinestDetail() * SmallestScale(matrix));
        // Bounded as the full mesh will be, by its corners.
        for (const MeshVertex& vertex : mesh.Vertices()) {
            const Vec3 at = TransformPoint(matrix, vertex.position);
            if (group.cornered) {
                group.bounds.Include(at);
            } else {
                group.bounds = Bounds::Around(at);
                group.cornered = true;
            }
        }
    }
    m_Groups.clear();
    for (auto& [key, group] : groups) m_Groups.push_back(std::move(group));
    // The members' own meshes went up to the card while they drew themselves, at whichever of their detail they were
    // seen; the batch draws them now, from their full and first coarser meshes only. A mesh that something else still
    // draws goes up again at its next frame, and makes its far meshes again if it is seen from so far.
    for (const Member& member : m_Members) {
        if (!member.joined) continue;
        const Ptr<Mesh>& own = member.drawable->GetMesh();
        own->LetGoOfFarMeshes();
        for (Mesh* mesh = own.Get(); mesh; mesh = mesh->Coarser().Get()) mesh->LetGoOfCardCopy();
    }
}

Mesh& MeshBatch::Made(Group& group, bool coarse) {
    Ptr<Mesh>& made = coarse ? group.coarse : group.full;
    if (made) return *made;
    const auto from = [coarse](const Ptr<Mesh>& mesh) -> const Mesh& {
        return coarse && mesh->Coarser() ? *mesh->Coarser() : *mesh;
    };
    // Each list gets its room first: grown as it went, it would take up to twice that, and the mesh would copy it.
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const auto& [mesh, matrix] : group.parts) {
        vertexCount += from(mesh).Vertices().size();
        indexCount += from(mesh).Indices().size() / 3 * 3;
    }
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    vertices.reserve(vertexCount);
    indices.reserve(indexCount);
    for (const auto& [mesh, matrix] : group.parts) {
        const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
        const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
        const auto base = uint32_t(vertices.size());
        for (MeshVertex vertex : from(mesh).Vertices()) {
            vertex.position = TransformPoint(matrix, vertex.position);
            vertex.normal = Normalized(normals * vertex.normal);
            vertices.push_back(vertex);
        }
        const std::span<const uint32_t> corners = from(mesh).Indices();
        for (size_t i = 0; i + 2 < corners.size(); i += 3) {
            indices.push_back(base + corners[i]);
            indices.push_back(base + corners[mirrored ? i + 2 : i + 1]);
            indices.push_back(base + corners[mirrored ? i + 1 : i + 2]);
        }
    }
    made = New<Mesh>(std::move(vertices), std::move(indices));
    // Only the renderer reads it, and the card keeps a copy of its vertices.
    made->DropVerticesOnUpload();
    return *made;
}

void MeshBatch::OnDisable() {
    Release();
    Drawable::OnDisable();
}

void MeshBatch::Release() {
    for (Member& member : m_Members) {
        if (member.joined && member.drawable) member.drawable->SetBatch({});
        member.joined = false;
        member.stillFrames = 0;
    }
    m_Groups.clear();
    m_HasSeen = false;
}

bool MeshBatch::SeenByOwnRule(const Camera* camera) const {
    return camera &&
           std::ranges::any_of(m_Groups, [camera](const Group& group) { return camera->SeesLayer(group.layer); });
}

Bounds MeshBatch::WorldBounds() const {
    Bounds bounds = Bounds::Around(GetNode()->Position());
    for (const Group& group : m_Groups) bounds.Include(group.bounds.Transformed(GetNode()->WorldMatrix()));
    return bounds;
}

void MeshBatch::Draw(Painter& painter) {
    const Mat4& world = GetNode()->WorldMatrix();
    for (Group& group : m_Groups) {
        if (painter.View().camera && !painter.View().camera->SeesLayer(group.layer)) continue;
        const Bounds bounds = group.bounds.Transformed(world);
        if (painter.View().Sees(bounds.Center(), glm::length(bounds.Extents()))) {
            // The members' coarser meshes, made when first seen from so far that the detail they leave out would be
            // too narrow to show; the full ones when first seen nearer.
            const float pixelsPerUnit = painter.View().PixelsPerUnitAt(bounds.Center());
            const bool far =
                group.finest * SmallestScale(world) * pixelsPerUnit < Mesh::UnseenPixels(Mesh::Loss::Parts);
            painter.Draw(Made(group, far), *group.material, world);
        }
    }
}

} // namespace zen
