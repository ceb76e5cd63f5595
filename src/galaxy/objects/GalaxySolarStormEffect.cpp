/*
 * Colours effect nodes and ends them when their time is up, through three independent components.
 * The storm is tinted by SetData, which also starts the repeating check that hides the node. The
 * explore effect marks itself on a colour change and repaints on its next update, so several
 * changes in one frame cost one pass.
 */
#include "galaxy/objects/GalaxySolarStormEffect.h"

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Particles.h"
#include "engine/scene/ComponentType.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"

namespace zen {
namespace {

constexpr int kColoured = 1;
constexpr int kBlackHole = 2;
constexpr int kBlackHoleColour = 7;

// Matched by tag or by exact node name, so renaming an untagged one brings it under the tint.
bool Keeps(const Node& node) {
    return node.Tag() == "FixedColor" || node.Name() == "eff_xiantiao2_Star" || node.Name() == "eff_xiantiao (2)_Star";
}

} // namespace

void GalaxySolarStormEffect::Describe(Type<GalaxySolarStormEffect>& type) {
    type.Field("m_ColorList", &GalaxySolarStormEffect::m_ColorList)
        .Field("m_MainParticleSystem", &GalaxySolarStormEffect::m_MainParticleSystem)
        .Field("m_SubParticleSystems", &GalaxySolarStormEffect::m_SubParticleSystems);
}

void GalaxySolarStormEffect::SetData(const Ptr<GalaxyVO>&, const Ptr<StarVO>& star, const Ptr<SysBuffInfo>& buff) {
    m_SysBuffInfo = buff;
    // Colour 3 takes entry 2; colour 0, like any other subtype, gives -1 and leaves the colours
    // alone. A black hole needs at least eight entries in the list.
    const int entry = star->subType == kBlackHole  ? kBlackHoleColour
                      : star->subType == kColoured ? star->color - 1
                                                   : -1;
    if (entry >= 0) {
        const Color color = m_ColorList[entry];
        m_MainParticleSystem->SetColor(color);
        for (const Ref<Particles>& particles : m_SubParticleSystems) {
            if (particles) particles->SetColor(color);
        }
    }
    // A repeated SetData keeps the running check, which reads the buff stored above.
    if (!IsCallPending(&GalaxySolarStormEffect::checkEnd)) CallEvery(0, 1, &GalaxySolarStormEffect::checkEnd);
}

// With an end_time of 100 the node stays on at 99 and goes off at 100. Without a buff it goes off
// at the first check.
void GalaxySolarStormEffect::checkEnd() {
    if (m_SysBuffInfo && LoginService::GetInstance()->ServerTimeUInt32() < m_SysBuffInfo->end_time) return;
    CancelCall(&GalaxySolarStormEffect::checkEnd);
    GetNode()->SetActive(false);
}

void GalaxyExploreEffect::ChangeEffectColor(float r, float g, float b, float a) {
    color = Color(r, g, b, a);
    _needRefresh = true;
}

void GalaxyExploreEffect::OnStart() {
    _needRefresh = true;
    refresh();
}

void GalaxyExploreEffect::OnUpdate() {
    if (_needRefresh) refresh();
}

void GalaxyExploreEffect::refresh() {
    _needRefresh = false;
    for (const Ref<Drawable>& part : GetNode()->GetComponentsInChildren<Drawable>()) {
        if (Keeps(*part->GetNode())) continue;
        if (const auto particles = Ref<Particles>(dynamic_cast<Particles*>(part.Get()))) {
            particles->SetColor(color);
        } else {
            part->OwnMaterial()->SetColor("_TintColor", color);
        }
    }
}

void DetectGalaxyEffManager::Describe(Type<DetectGalaxyEffManager>& type) {
    type.Field("destroyTime", &DetectGalaxyEffManager::destroyTime);
}

void DetectGalaxyEffManager::OnStart() { GetNode()->DestroyAfter(destroyTime); }

} // namespace zen
