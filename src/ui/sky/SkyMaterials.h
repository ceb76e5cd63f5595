#pragma once

#include "engine/render/Material.h"

namespace zen {

/// The sky materials of the map scenes: name and bundle. Each sky is used as a fresh copy, so that tinting it never
/// touches the one in the bundle.
struct SkyMaterial {
    const char* name;
    const char* bundle;

    static const SkyMaterial kPvPGateNebula;
    static const SkyMaterial kBlueNebula;
    static const SkyMaterial kNewNebula;
    static const SkyMaterial kBlackHole;
    static const SkyMaterial kBrokenNebula;
    static const SkyMaterial kBlackNebula;
    static const SkyMaterial kServerMap;
    /// The server map's sky over an advanced cluster.
    static const SkyMaterial kServerMapHigh;
    static const SkyMaterial kSpaceStation;
    static const SkyMaterial kGoldenShip;

    /// A copy of it; an empty sky material if the bundle lacks it.
    Ptr<Material> Load() const;
};

/// Parameters that every sky material takes.
inline constexpr std::string_view kSkyTint = "_Tint";
inline constexpr std::string_view kSkyExposure = "_Exposure";

/// Whether the player's home server ends within the week, when skies turn to a broken nebula.
bool HomeServerIsGoingToBoom();
/// Given by the server table.
void SetHomeServerBoomCheck(bool (*isGoingToBoom)());

} // namespace zen
