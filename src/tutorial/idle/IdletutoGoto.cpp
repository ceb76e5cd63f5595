#include "engine/scene/Scene.h"
#include "fleet/views/FleetManageInDockView.h"
#include "heroes/views/DrawCardView.h"
#include "login/LoginService.h"
#include "ships/views/ShipBuildView.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/research/tables/ResearchVO.h"
#include "station/research/views/ResearchView.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "tutorial/idle/IdletutoConfigProxy.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/unlock/OpenFuncManager.h"

namespace zen {

void IdletutoManager::RunCallback() {
    if (!callback) return;
    const Callback<> call = std::move(callback);
    callback = {};
    call();
}

void IdletutoManager::GotoEvent(const Ptr<IdletutoVO>& row, const Callback<>& onGo) {
    callback = onGo;
    if (!row) return;
    switch (row->ID) {
    case 1001: return GotoBuilding(row);
    case 1002:
        RunCallback();
        if (const auto research = IsResearchTips()) ResearchView::Create(research->Type);
        return;
    case 1003:
        RunCallback();
        if (const auto yard = IsBuildingShip()) ShipBuildView::Create(yard);
        return;
    case 2001:
        RunCallback();
        // TODO(ships): Instantiate("ui/QuickMotherPortRepairView"), which closes every pop-up first
        return;
    case 2002:
        RunCallback();
        if (const auto fleet = GetRepairArmyInfo())
            FleetManageInDockView::create()->initView(fleet->show_info->inst_id);
        return;
    case 3001:
        // TODO(tutorial/idle): the search of the base's galaxy and its neighbours for a free resource node, with
        // IdletutoServer::reqMapInfo and the map target pointer IdleGuide::Create
        return;
    case 3002:
        RunCallback();
        if (OpenFuncManager::getDrawCardCanShow()) DrawCardView::create()->initView(DrawCardView::kRecruitTab);
        return;
    case 3003:
        // TODO(tutorial/idle): the search for a monster fleet weaker than GetMaxPowerFreeShip(), with
        // IdletutoServer::reqMapInfo and the map target pointer IdleGuide::Create
        return;
    case 3004:
        // TODO(tutorial/idle): GotoExplore, the search for a star to explore, and the map target pointer
        return;
    case 4001:
    case 4002:
    case 4003: RunCallback(); return GotoStarCloud();
    case 4004:
        RunCallback();
        // TODO(ships): RepairView::create(), the salvage and repair window
        return;
    default: return;
    }
}

void IdletutoManager::GotoBuilding(const Ptr<IdletutoVO>& row) {
    RunCallback();
    const auto build = IsCanBuilding(row);
    if (!build) return;
    if (Scene::ActiveName() != LevelNameEnum::StationScene) {
        GotoIdle = row;
        return ThroughLoading::LoadScene(std::string(LevelNameEnum::StationScene));
    }
    const int ring = build->stationLv;
    const int slot = build->stationPos;
    const Callback<> openList{[ring, slot] {
        const auto session = BuildingSelectSession::GetInstance();
        session->SelectStationLevel = ring;
        session->SelectBuildingPosition = slot;
        BuildingMainView::Create();
    }};
    const auto view = BuildingUpgradeView::Create();
    if (build->IsPos) {
        view->InitView(build->pos, build->_BuildingVO->Type, openList, {});
    } else {
        view->InitView(build->_AdvancedBuildingVO, openList, {});
    }
}

Ptr<ArmyInfo> IdletutoManager::GetMaxPowerFreeShip() const {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->Home()->army_info) return {};
    Ptr<ArmyInfo> strongest;
    for (const auto& fleet : login->Home()->army_info->out_army_list) {
        if (!fleet || !fleet->show_info || fleet->show_info->status != kHomeStatus || IsLoneCivilFleet(*fleet))
            continue;
        if (!strongest || fleet->show_info->power > strongest->show_info->power) strongest = fleet;
    }
    return strongest;
}

void IdletutoManager::GotoStarCloud() {
    const auto login = LoginService::GetInstance();
    NodeProxy::SetK(login->BaseK());
    ThroughLoading::LoadScene(std::string(LevelNameEnum::StarCloudScene));
}

} // namespace zen
