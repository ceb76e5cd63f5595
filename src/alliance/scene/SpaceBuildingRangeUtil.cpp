/*
 * Draws and removes the flat discs that mark the ranges of one map object. A redraw starts either
 * with the owner calling UpdateMesh or with the placement session's ON_SESSION_CHANGE, and both
 * pass the four radii through Draw, which builds, refreshes or destroys a circle's node. The
 * session is looked up at each use and may be absent, in which case a redraw removes the circles.
 * Being enabled puts the holder in the session's list, while the event subscription lasts from
 * start to destruction.
 */
#include "alliance/scene/SpaceBuildingRangeUtil.h"

#include "alliance/scene/SpaceBuildingSession.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshDrawable.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"

#include <cmath>

namespace zen {
namespace {

constexpr char kTint[] = "_TintColor";
// Sorting orders for discs that share a centre and lie in one plane; trap and protect circles
// share the lowest.
constexpr int kCoverOrder = 3;
constexpr int kAttackOrder = 2;
constexpr int kAreaOrder = 1;

bool IsUnset(const Color& color) { return color == Color{0, 0, 0, 0}; }

} // namespace

void SpaceBuildingRangeUtil::Describe(Type<SpaceBuildingRangeUtil>& type) {
    type.Field("m_MeshTemplate", &SpaceBuildingRangeUtil::m_MeshTemplate)
        .Field("m_CoverRangeMaterial", &SpaceBuildingRangeUtil::m_CoverRangeMaterial)
        .Field("m_AttackRangeMaterial", &SpaceBuildingRangeUtil::m_AttackRangeMaterial)
        .Field("m_TrapRangeMaterial", &SpaceBuildingRangeUtil::m_TrapRangeMaterial)
        .Field("m_ProtectRangeMaterial", &SpaceBuildingRangeUtil::m_ProtectRangeMaterial)
        .Field("m_CoverRangeColor", &SpaceBuildingRangeUtil::m_CoverRangeColor);
}

Ptr<Mesh> SpaceBuildingRangeUtil::CreateDisc(float radius, int segments) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(size_t(segments) + 1);
    const Vec3 up{0, 1, 0};
    vertices.push_back({.position = {0, 0, 0}, .normal = up, .uv = {0.5f, 0.5f}});
    // With 30 segments the step is 12 degrees. The angle runs down from a full turn, and this
    // direction together with the index order below decides which side of the fan is its face.
    const float step = 2 * float(M_PI) / float(segments);
    float angle = 2 * float(M_PI);
    for (int i = 0; i < segments; ++i, angle -= step) {
        const float x = radius * std::cos(angle);
        const float z = radius * std::sin(angle);
        // Dividing by the radius brings x and z into -1 to 1, then into 0 to 1: the first point,
        // at x = radius, gets u = 1. The radius must not be 0, which Draw ensures by refusing
        // anything below 1.
        vertices.push_back(
            {.position = {x, 0, z}, .normal = up, .uv = {x / radius * 0.5f + 0.5f, z / radius * 0.5f + 0.5f}});
    }
    std::vector<uint32_t> indices;
    indices.reserve(size_t(segments) * 3);
    for (int k = 1; k < segments; ++k) indices.insert(indices.end(), {0u, uint32_t(k), uint32_t(k + 1)});
    // The last triangle joins the final rim point back to vertex 1, so 30 segments need 31
    // vertices and 90 indices.
    indices.insert(indices.end(), {0u, uint32_t(segments), 1u});
    return New<Mesh>(std::move(vertices), std::move(indices));
}

void SpaceBuildingRangeUtil::OnStart() {
    if (const auto session = SpaceBuildingSession::Existing()) {
        session->Listen(SpaceBuildingSession::ON_SESSION_CHANGE, {this, &SpaceBuildingRangeUtil::OnSessionChange});
        // Remembered so that OnDestroy removes only a subscription that was really made; a session
        // that appears after this point is not listened to.
        m_Listening = true;
    }
}

void SpaceBuildingRangeUtil::OnEnable() {
    if (const auto session = SpaceBuildingSession::Existing())
        session->EnablePosition(Ref<SpaceBuildingRangeUtil>(this));
}

void SpaceBuildingRangeUtil::OnDisable() {
    if (const auto session = SpaceBuildingSession::Existing())
        session->DisablePosition(Ref<SpaceBuildingRangeUtil>(this));
    RemoveCoverRangeMesh();
    RemoveAttackRangeMesh();
    RemoveTrapRangeMesh();
    RemoveProtectRangeMesh();
}

void SpaceBuildingRangeUtil::OnDestroy() {
    if (!m_Listening) return;
    if (const auto session = SpaceBuildingSession::Existing())
        session->RemoveEventListener(SpaceBuildingSession::ON_SESSION_CHANGE,
                                     {this, &SpaceBuildingRangeUtil::OnSessionChange});
}

void SpaceBuildingRangeUtil::OnSessionChange() { UpdateMesh(); }

Vec3 SpaceBuildingRangeUtil::Position() const {
    const Vec3 at = GetNode()->Position();
    return {at.x, 0, at.z};
}

void SpaceBuildingRangeUtil::UpdateMesh() {
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::Existing();
    const bool has = bool(session);
    Draw(m_CoverRangeMeshObject, has && session->ShowCoverRange(), CoverRange, kCoverOrder, m_CoverRangeMaterial, true);
    Draw(m_AttackRangeMeshObject, has && session->ShowAttackRange(), AttackRange, kAttackOrder, m_AttackRangeMaterial,
         false);
    Draw(m_TrapRangeMeshObject, has && session->ShowTrapRange(), TrapRange, kAreaOrder, m_TrapRangeMaterial, false);
    Draw(m_ProtectRangeMeshObject, has && session->ShowProtectRange(), ProtectRange, kAreaOrder, m_ProtectRangeMaterial,
         false);
}

void SpaceBuildingRangeUtil::Draw(Ref<Node>& circle, bool shown, int radius, int order, const Ptr<Material>& material,
                                  bool cover) {
    // A hidden or empty range gives up its node instead of keeping an invisible one.
    if (!shown || radius < 1) return Remove(circle);
    if (!circle) {
        if (!m_MeshTemplate) return;
        circle = m_MeshTemplate->Instantiate(GetNode());
        // Placed only on creation; later redraws keep the node and just swap its mesh and
        // material.
        circle->SetPosition(Position());
    }
    const Ref<MeshDrawable> drawable = circle->GetComponent<MeshDrawable>();
    if (!drawable) return;
    drawable->SetMesh(CreateDisc(float(radius), kSegments));
    drawable->SetSortingOrder(order);
    // Each disc gets its own copy, so tinting this one does not colour the material that the field
    // holds.
    if (material) drawable->SetMaterial(material->Copy());
    if (!cover) return;
    if (!IsUnset(m_CoverRangeColor))
        drawable->OwnMaterial()->SetColor(kTint, m_CoverRangeColor);
    else
        m_CoverRangeColor = drawable->OwnMaterial()->GetColor(kTint);
}

void SpaceBuildingRangeUtil::SetCoverRangeColor(const Color& color) {
    if (color == m_CoverRangeColor) return;
    m_CoverRangeColor = color;
    // Without a disc the colour is only stored, and Draw applies it when the circle is next built.
    if (!m_CoverRangeMeshObject) return;
    if (const auto drawable = m_CoverRangeMeshObject->GetComponent<MeshDrawable>())
        drawable->OwnMaterial()->SetColor(kTint, color);
}

void SpaceBuildingRangeUtil::Remove(Ref<Node>& circle) {
    if (circle) circle->Destroy();
    // The reference is cleared so that the next Draw instantiates a new node.
    circle = {};
}

} // namespace zen
