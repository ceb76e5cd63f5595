/*
 * Chooses how a map building looks from its hit points and status. One path picks the damaged form
 * of its model; the other passes the at-work state to each build part below a node, and the part
 * swaps its material. Shield flashes come from a shared pool.
 */
#include "galaxy/objects/GalaxyBuildingEffect.h"

#include "engine/render/MeshDrawable.h"
#include "engine/scene/ComponentType.h"
#include "ui/pools/ObjectPool.h"

namespace zen {

std::string GalaxyBuildingEffect::GetDamageString(int64_t hp, int64_t maxHp, int nStatus) {
    if (IsAtWork(nStatus)) return "";
    // With 300 of 1200 the ratio is exactly 0.25, so the answer is "50", not "25". A maximum of
    // zero or less counts as no hit points left and gives "25".
    const double ratio = maxHp <= 0 ? 0 : double(hp) / double(maxHp);
    if (ratio < 0) return "";
    if (ratio < 0.25) return "25";
    if (ratio < 0.5) return "50";
    if (ratio < 0.75) return "75";
    return "";
}

void GalaxyBuildingEffect::SetStatus(int nStatus) { SetStatus(*GetNode(), nStatus); }

void GalaxyBuildingEffect::SetStatus(const Node& node, int nStatus) {
    for (const Ref<GalaxyBuildingBuildEffect>& part :
         node.GetComponentsInChildren<GalaxyBuildingBuildEffect>(Search::All))
        part->SetActive(IsAtWork(nStatus));
}

void GalaxyBuildingEffect::FlashShield(const Ref<Node>& on, float scale) {
    const Ref<ObjectPool> pool = ObjectPool::GetInstance();
    const Ref<Node> flash = pool ? pool->getObject("ShieldEffect") : Ref<Node>();
    if (!flash) return;
    flash->SetParent(on, Keep::Local);
    flash->SetLocalPosition(Vec3(0));
    flash->SetLocalScale(Vec3(scale));
    // Switched on last, once it is in place and sized.
    flash->SetActive(true);
}

void GalaxyBuildingBuildEffect::Describe(Type<GalaxyBuildingBuildEffect>& type) {
    type.Field("m_DefaultMaterial", &GalaxyBuildingBuildEffect::m_DefaultMaterial)
        .Field("m_BuildMaterial", &GalaxyBuildingBuildEffect::m_BuildMaterial);
}

void GalaxyBuildingBuildEffect::SetActive(bool value) {
    const Ref<MeshDrawable> renderer = GetComponent<MeshDrawable>();
    if (!renderer) return;
    // Without a default of its own, the part goes back to the material it came with.
    if (!m_DefaultMaterial) m_DefaultMaterial = renderer->SharedMaterial();
    const Ptr<Material>& material = value ? m_BuildMaterial : m_DefaultMaterial;
    // A part with no material for the wanted look keeps the one it has.
    if (material) renderer->SetMaterial(material);
}

void GalaxyBuildingHitPoint::OnStart() {
    if (const auto renderer = GetComponent<MeshDrawable>()) renderer->SetEnabled(false);
}

} // namespace zen
