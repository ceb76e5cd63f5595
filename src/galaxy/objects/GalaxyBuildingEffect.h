#pragma once

#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

namespace zen {

class Material;

/// The look of a station or building that stands on the map: which damaged form of its model it shows, and whether
/// its parts wear the scaffold look of a building at work.
class GalaxyBuildingEffect : public Component {
public:
    /// "25", "50" or "75" below that share of hit points, else empty; statuses 0, 2 and 5 always show the whole
    /// model.
    static std::string GetDamageString(int64_t hp, int64_t maxHp, int nStatus);
    static std::string GetDamageString(uint64_t hp, int64_t maxHp, int nStatus) {
        return GetDamageString(static_cast<int64_t>(hp), maxHp, nStatus);
    }
    /// Whether a building in that state is at work: being built, raised or begun again.
    static bool IsAtWork(int nStatus) { return nStatus == 0 || nStatus == 2 || nStatus == 5; }

    /// Puts every part below the object, inactive ones too, on its work look or its own.
    void SetStatus(int nStatus);
    /// The same for any object.
    static void SetStatus(const Node& node, int nStatus);
    /// Shows the pooled flash of a struck shield over the object, at that size.
    static void FlashShield(const Ref<Node>& on, float scale);
};

/// A part of a building model that changes its material while the building is at work.
class GalaxyBuildingBuildEffect : public Component {
public:
    static void Describe(Type<GalaxyBuildingBuildEffect>& type);

    /// The work material when true, the part's own when false.
    void SetActive(bool value);

    Ptr<Material> m_DefaultMaterial;
    Ptr<Material> m_BuildMaterial;
};

/// A point of a building model at which shots aim. It draws nothing.
class GalaxyBuildingHitPoint : public Component {
private:
    void OnStart() override;
};

} // namespace zen
