/*
 * Changes how meshes below a node are drawn, by a material setting or by merging. The merge
 * collects the enabled pieces into one batch per shared material, switches them off, and then adds
 * a child node for each batch.
 */
#include "ui/helpers/MeshHelpers.h"

#include "engine/render/MeshDrawable.h"

namespace zen {
namespace {

struct Batch {
    void Add(const Mesh& mesh, const Mat4& placement) {
        // The inverse transpose keeps normals perpendicular to their surface when the scale is
        // uneven.
        const glm::mat3 turn = glm::transpose(glm::inverse(glm::mat3(placement)));
        // The indices go first because the offset is the vertex count before this mesh: after a
        // mesh of 24 vertices, index 0 becomes 24.
        for (const uint32_t index : mesh.Indices()) indices.push_back(static_cast<uint32_t>(vertices.size()) + index);
        for (MeshVertex vertex : mesh.Vertices()) {
            vertex.position = TransformPoint(placement, vertex.position);
            vertex.normal = Normalized(turn * vertex.normal);
            vertices.push_back(vertex);
        }
    }

    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
};

} // namespace

void SaturationControl::SetSaturation(float saturation) {
    GetComponent<MeshDrawable>()->OwnMaterial()->SetFloat("_Saturation", saturation);
}

void AutoCombine::OnStart() {
    const Mat4 fromWorld = glm::inverse(GetNode()->WorldMatrix());
    OrderedMap<Ptr<Material>, Batch> batches;
    for (const Ref<MeshDrawable>& piece : GetNode()->GetComponentsInChildren<MeshDrawable>()) {
        if (!piece->Enabled() || !piece->GetMesh()) continue;
        batches[piece->SharedMaterial()].Add(*piece->GetMesh(), fromWorld * piece->GetNode()->WorldMatrix());
        // The piece would otherwise be drawn twice, by itself and within the merged mesh.
        piece->SetEnabled(false);
    }
    for (auto& [material, batch] : batches) {
        const auto whole = Node::Create("Combined", GetNode())->AddComponent<MeshDrawable>();
        whole->SetMesh(New<Mesh>(std::move(batch.vertices), std::move(batch.indices)));
        whole->SetMaterial(material);
    }
}

} // namespace zen
