/*
 * Picks the galaxy's sky in two stages. At start, PvP rings 0, 1 and 2 get a fixed sky on the
 * camera, and other values go to ApplyOwnerSky, which weighs the owner, the server type and
 * whether the home server is going to boom. The influence service's change event runs that second
 * stage again, so nRing and the effect node carry state between the calls.
 */
#include "galaxy/scene/SetSkyBox.h"

#include "core/TEvent.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/scene/Template.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "map/model/GalaxyService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/ABLoader.h"
#include "startup/Configuration.h"
#include "startup/LevelNameEnum.h"
#include "ui/sky/SkyMaterials.h"

namespace zen {
namespace {

constexpr float kMiniGalaxyExposure = 0.32f;
/// The kind of server whose skies are warmer.
constexpr int kSecondServerType = 2;
/// The class of owner that holds the galaxies of a fight event.
constexpr int kFightEventOwner = 2;

bool InMiniGalaxy() { return LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxySceneMini); }

} // namespace

void SetSkyBox::OnCreate() {
    m_Skybox = GetComponent<Camera>();
    const auto influence = InfluenceService::GetInstance();
    influence->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE, {this, [this] { ApplyOwnerSky(); }});
}

void SetSkyBox::OnStart() {
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K()))
        nRing = cloud->getPvPNodeRing(GalaxyCreator::S());
    // Without a camera nothing is chosen at start, but a later change event still runs
    // ApplyOwnerSky, which checks m_Skybox for itself.
    if (!m_Skybox) return;
    if (nRing == 0 || nRing == 1) {
        m_Skybox->SetSky(SkyMaterial::kPvPGateNebula.Load());
        ApplyExposure();
    } else if (nRing == 2) {
        m_Skybox->SetSky(SkyMaterial::kBlueNebula.Load());
        ApplyExposure();
    } else {
        ApplyOwnerSky();
    }
}

void SetSkyBox::ApplyOwnerSky() {
    const auto influence = InfluenceService::Existing();
    const Ptr<MapSysInfo> record = influence ? influence->GetMapSysInfo(GalaxyCreator::S()) : nullptr;
    // With no service or no record for this galaxy, the owner counts as an ordinary one.
    const bool heldByFightEventOwner =
        record && GalaxyService::GetUnionType(InfluenceService::GetMapUnionID(record), -1) == kFightEventOwner;
    const bool goingToBoom = HomeServerIsGoingToBoom();
    const bool secondType = Configuration::ServerType() == kSecondServerType;
    if (heldByFightEventOwner) {
        // The handle keeps repeated events from stacking a second effect on the first.
        if (!m_FightEventEffect) {
            if (const auto effect =
                    ABLoader::loadAsset<Template>("Galaxy_FightEventEffect", "galaxy/galaxy_fight_event_effect")) {
                m_FightEventEffect = effect->Instantiate();
            }
        }
        if (!goingToBoom) {
            if (secondType) {
                Environment::SetSky(SkyMaterial::kNewNebula.Load());
            } else if (m_Skybox) {
                m_Skybox->SetSky(SkyMaterial::kBlackHole.Load());
            }
            return ApplyExposure();
        }
    } else {
        if (m_FightEventEffect) m_FightEventEffect->Destroy();
        // A galaxy with a known ring keeps its present sky here; only -1 goes on to the choice by
        // server.
        if (nRing != -1) return;
        if (!goingToBoom) {
            if (secondType) {
                Environment::SetSky(SkyMaterial::kNewNebula.Load());
            } else if (m_Skybox) {
                m_Skybox->SetSky(SkyMaterial::kBlueNebula.Load());
            }
            return ApplyExposure();
        }
    }
    // Reached only when the home server is going to boom, whoever owns the galaxy.
    if (InMiniGalaxy()) {
        if (m_Skybox) m_Skybox->SetSky(SkyMaterial::kBlueNebula.Load());
    } else {
        Environment::SetSky(SkyMaterial::kBrokenNebula.Load());
    }
}

void SetSkyBox::ApplyExposure() {
    // Acts on the sky the camera holds at this moment, so call it after SetSky.
    if (InMiniGalaxy() && m_Skybox && m_Skybox->Sky()) m_Skybox->Sky()->SetFloat(kSkyExposure, kMiniGalaxyExposure);
}

} // namespace zen
