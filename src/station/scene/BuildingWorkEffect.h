#pragma once

#include "engine/scene/Component.h"
#include "protocol/Records.h"

namespace zen {

/// In a building model: the signs that the building is at work, such as a shipyard's while it trains ships.
enum class BuildingWorkEffectType { None = 0, Shipyard = 1 };

class BuildingWorkEffect : public Component {
public:
    static void Describe(Type<BuildingWorkEffect>& type);

    /// The building of the station position that holds the model; none in the model view.
    Ptr<zen::BuildingBaseInfo> m_pBuildingBaseInfo() const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnProgress() { Refresh(); }
    /// The refresh a moment after the model is enabled.
    void EnableCall() { Refresh(); }
    void Refresh();
    void ClearAnchors();
    void RefreshShipyard();

    BuildingWorkEffectType m_Type = BuildingWorkEffectType::None;
    List<Ref<Node>> m_PositionArrary;
};

} // namespace zen
