/*
 * Ties each sky's asset name to its bundle and loads it as a copy the caller may change. It also
 * holds the check, set from elsewhere, for whether the home server is about to end.
 */
#include "ui/sky/SkyMaterials.h"

#include "startup/ABLoader.h"

namespace zen {

// It shares its asset name with kBlueNebula, so comparing names cannot tell the two apart.
const SkyMaterial SkyMaterial::kPvPGateNebula{"SkyboxBlueNebula_Color", "skybox/skyboxbluenebula_color"};
const SkyMaterial SkyMaterial::kBlueNebula{"SkyboxBlueNebula_Color", "skybox/bundle_skyboxbluenebula_color"};
const SkyMaterial SkyMaterial::kNewNebula{"skybox_New_Nebula", "skybox/skybox_new_nebula"};
const SkyMaterial SkyMaterial::kBlackHole{"SkyboxBlackHole", "skybox/bundle_skybox_blackhole"};
const SkyMaterial SkyMaterial::kBrokenNebula{"SkyboxbrokenNebula", "skybox/skyboxbrokennebula"};
const SkyMaterial SkyMaterial::kBlackNebula{"SkyboxBlackNebula", "skybox/bundle_skyboxblacknebula"};
const SkyMaterial SkyMaterial::kServerMap{"Skybox_server_map", "skybox/skyboxs_server_map"};
const SkyMaterial SkyMaterial::kServerMapHigh{"Skybox_server_map_hight", "skybox/skybox_server_map_hight"};
const SkyMaterial SkyMaterial::kSpaceStation{"Skyboxspace_station", "skybox/skyboxspace_station"};
const SkyMaterial SkyMaterial::kGoldenShip{"SkyBox_G", "skybox/bundle_skybox_g"};

Ptr<Material> SkyMaterial::Load() const {
    const Ptr<Material> stored = ABLoader::loadAsset<Material>(name, bundle);
    // A plain material stands in for a missing asset, so callers can set colours without a null
    // test.
    if (!stored) return New<Material>("Sky");
    Ptr<Material> copy = stored->Copy();
    // Other code recognises a sky by this name, so the copy must carry it.
    copy->SetName(name);
    return copy;
}

namespace {

std::atomic<bool (*)()> g_IsGoingToBoom = nullptr;

} // namespace

bool HomeServerIsGoingToBoom() {
    // Read once, so that the pointer tested is the one called even if it is replaced in between.
    // With no check set the answer is false.
    const auto isGoingToBoom = g_IsGoingToBoom.load();
    return isGoingToBoom && isGoingToBoom();
}

void SetHomeServerBoomCheck(bool (*isGoingToBoom)()) { g_IsGoingToBoom = isGoingToBoom; }

} // namespace zen
