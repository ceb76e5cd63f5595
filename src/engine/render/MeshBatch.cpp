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
    // A context that went took the batch's vertices with it.
    const bool lost = std::ranges::any_of(m_Groups, [](const Group& group) {
        return group.mesh->IsLost() || (group.mesh->Coarser() && group.mesh->Coarser()->IsLost());
    });
    if (Settle() || lost) Rebuild();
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
    struct Parts {
        void Expect(const Mesh& mesh) {
            vertexCount += mesh.Vertices().size();
            indexCount += mesh.Indices().size() / 3 * 3;
        }
        void Add(const Mesh& mesh, const Mat4& matrix) {
            const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
            const bool mirrored = glm::determinant(glm::mat3(matrix)) < 0;
            const auto base = uint32_t(vertices.size());
            for (MeshVertex vertex : mesh.Vertices()) {
                vertex.position = TransformPoint(matrix, vertex.position);
                vertex.normal = Normalized(normals * vertex.normal);
                vertices.push_back(vertex);
            }
            const std::span<const uint32_t> from = mesh.Indices();
            for (size_t i = 0; i + 2 < from.size(); i += 3) {
                indices.push_back(base + from[i]);
                indices.push_back(base + from[mirrored ? i + 2 : i + 1]);
                indices.push_back(base + from[mirrored ? i + 1 : i + 2]);
            }
        }

        std::vector<MeshVertex> vertices;
        std::vector<uint32_t> indices;
        size_t vertexCount = 0;
        size_t indexCount = 0;
    };
    struct Made {
        Parts full;
        Parts coarse;
        /// The finest detail, in the batch's units, that a member's coarser mesh leaves out.
        float finest = std::numeric_limits<float>::infinity();
    };
    std::map<std::pair<const Material*, int>, Made> parts;
    std::map<std::pair<const Material*, int>, Ptr<Material>> materials;
    const Mat4 toLocal = glm::inverse(GetNode()->WorldMatrix());
    const bool anyCoarser =
        std::ranges::any_of(m_Members, [](const Member& member) { return member.joined && member.mesh->Coarser(); });
    // Each list gets its room first: grown as it went, it would take up to twice that, and the mesh would copy it.
    for (const Member& member : m_Members) {
        if (!member.joined) continue;
        Made& into = parts[{member.material, member.layer}];
        into.full.Expect(*member.mesh);
        if (anyCoarser) into.coarse.Expect(member.mesh->Coarser() ? *member.mesh->Coarser() : *member.mesh);
    }
    for (auto& [key, made] : parts) {
        for (Parts* part : {&made.full, &made.coarse}) {
            part->vertices.reserve(part->vertexCount);
            part->indices.reserve(part->indexCount);
        }
    }
    for (const Member& member : m_Members) {
        if (!member.joined) continue;
        const std::pair key{member.material, member.layer};
        Made& into = parts[key];
        materials[key] = member.drawable->SharedMaterial();
        const Mat4 matrix = toLocal * member.matrix;
        into.full.Add(*member.mesh, matrix);
        const Mesh* coarser = member.mesh->Coarser().Get();
        if (anyCoarser) into.coarse.Add(coarser ? *coarser : *member.mesh, matrix);
        if (coarser) into.finest = std::min(into.finest, member.mesh->FinestDetail() * SmallestScale(matrix));
    }
    m_Groups.clear();
    for (auto& [key, made] : parts) {
        Group group{.material = materials[key], .layer = key.second};
        // Only the renderer reads the batch's meshes, and the card keeps a copy of their vertices.
        group.mesh = New<Mesh>(std::move(made.full.vertices), std::move(made.full.indices));
        group.mesh->DropVerticesOnUpload();
        if (std::isfinite(made.finest)) {
            const Ptr<Mesh> coarse = New<Mesh>(std::move(made.coarse.vertices), std::move(made.coarse.indices));
            coarse->DropVerticesOnUpload();
            group.mesh->SetCoarser(coarse, made.finest);
        }
        group.bounds = group.mesh->LocalBounds();
        m_Groups.push_back(std::move(group));
    }
    // The members' own meshes went up to the card while they drew themselves, at whichever of their detail they were
    // seen; the batch draws them now, and a mesh that something else still draws goes up again at its next frame.
    for (const Member& member : m_Members) {
        if (!member.joined) continue;
        for (Mesh* mesh = member.drawable->GetMesh().Get(); mesh; mesh = mesh->Coarser().Get()) mesh->LetGoOfCardCopy();
    }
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
    for (const Group& group : m_Groups) {
        if (painter.View().camera && !painter.View().camera->SeesLayer(group.layer)) continue;
        const Bounds bounds = group.bounds.Transformed(world);
        if (painter.View().Sees(bounds.Center(), glm::length(bounds.Extents()))) {
            const float pixelsPerUnit = painter.View().PixelsPerUnitAt(bounds.Center());
            painter.Draw(group.mesh->ForPixels(pixelsPerUnit, SmallestScale(world)), *group.material, world);
        }
    }
}

} // namespace zen
