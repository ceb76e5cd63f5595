/*
 * Puts a working effect on the anchor nodes of a building model while its shipyard has a training
 * job running. Enabling the model and each progress event lead to the same Refresh, which empties
 * the anchors and builds the effect again from the services' present state. Nothing about the job
 * is kept here, so a missing record simply leaves the anchors empty.
 */
#include "station/scene/BuildingWorkEffect.h"

#include "core/DebugUtil.h"
#include "engine/scene/Template.h"
#include "rules/model/ProgressService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "startup/ABLoader.h"
#include "station/scene/BaseBuildingUtil.h"
#include "station/scene/StationManager.h"

namespace zen {

void BuildingWorkEffect::Describe(Type<BuildingWorkEffect>& type) {
    type.Field("m_Type", &BuildingWorkEffect::m_Type).Field("m_PositionArrary", &BuildingWorkEffect::m_PositionArrary);
}

Ptr<BuildingBaseInfo> BuildingWorkEffect::m_pBuildingBaseInfo() const {
    const auto slot = GetComponentInParent<BaseBuildingUtil>();
    return slot ? slot->BuildingBaseInfo() : nullptr;
}

void BuildingWorkEffect::OnCreate() {
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &BuildingWorkEffect::OnProgress});
}

void BuildingWorkEffect::OnEnable() {
    constexpr float kRefreshDelay = 0.15f;
    // Effects left from the last time go at once, since the new ones come only after the delay.
    ClearAnchors();
    Reschedule(kRefreshDelay, &BuildingWorkEffect::EnableCall);
}

void BuildingWorkEffect::ClearAnchors() {
    for (const Ref<Node>& anchor : m_PositionArrary) {
        if (anchor) anchor->DestroyChildren();
    }
}

void BuildingWorkEffect::Refresh() {
    // The progress listener is set in OnCreate, so events can also arrive while the model is
    // disabled.
    if (!IsActiveAndEnabled()) return;
    try {
        // Emptying comes before the checks in RefreshShipyard, so a job that has ended or stopped
        // loses its effect.
        ClearAnchors();
        if (m_Type == BuildingWorkEffectType::Shipyard) RefreshShipyard();
    } catch (const std::exception& error) {
        DebugUtil::LogException(error);
    }
}

void BuildingWorkEffect::RefreshShipyard() {
    const Ptr<BuildingBaseInfo> shipyard = m_pBuildingBaseInfo();
    if (!shipyard || !ProgressService::HasInstance()) return;
    const auto job =
        ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, std::to_string(shipyard->inst));
    if (!job || job->stop_flag == 1 || !ShipyardService::HasInstance()) return;
    const Ptr<TrainingInfo> queue = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(shipyard->inst);
    if (!queue || !queue->army_desc) return;
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(queue->army_desc->soldier_type);
    if (!design) return;
    // The type of the design in training picks the effect, so type 3 loads Shipyard_Effect_3.
    const Ptr<Template> effect = ABLoader::loadAsset<Template>(fmt::format("Shipyard_Effect_{}", design->type),
                                                               std::string(StationManager::STATION_EFFECTS));
    if (!effect) return;
    for (const Ref<Node>& anchor : m_PositionArrary) {
        if (!anchor) continue;
        const Ref<Node> instance = effect->Instantiate(anchor);
        instance->SetLayerOfTree(anchor->Layer());
    }
}

} // namespace zen
