/*
 * Carries out the action behind a hint. GotoEvent picks it by ID: some hints open a view directly,
 * others load a scene, and the map hints first look for a target. A map search asks for the home
 * system, then for its neighbours one by one, passing from AskMap to the reply handler and through
 * SearchOn back to AskMap, until PointAt gets a target or the list runs out. m_MapRequest,
 * m_MapHandler, nearbyStarNode and tempS carry that search between replies.
 */
#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "fleet/views/FleetManageInDockView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "heroes/views/DrawCardView.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/galaxy/GalaxyUtil.h"
#include "map/hex/StarNode.h"
#include "ships/repair/RepairView.h"
#include "ships/views/ShipBuildView.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/research/tables/ResearchVO.h"
#include "station/research/views/ResearchView.h"
#include "station/views/BuildingMainView.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "tutorial/idle/IdleGuide.h"
#include "tutorial/idle/IdletutoConfigProxy.h"
#include "tutorial/idle/IdletutoManager.h"
#include "tutorial/idle/IdletutoServer.h"
#include "tutorial/idle/IdletutoView.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/unlock/OpenFuncManager.h"

namespace zen {

// The callback is moved out and cleared before it runs, so it runs once, and a new one set during
// the call is kept.
void IdletutoManager::RunCallback() {
    if (!callback) return;
    const Callback<> call = std::move(callback);
    callback = {};
    call();
}

// Replaces any callback still waiting. The simple hints run it before checking again whether there
// is something to open, so it also runs when that check finds nothing. The map and explore hints
// hold it until PointAt has a target, because the search needs IdletutoView to be open.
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
        QuickMotherPortRepairView::create();
        return;
    case 2002:
        RunCallback();
        if (const auto fleet = GetRepairArmyInfo())
            FleetManageInDockView::create()->initView(fleet->show_info->inst_id);
        return;
    case 3001: return StartMapSearch(&IdletutoManager::GotoMining);
    case 3002:
        RunCallback();
        if (OpenFuncManager::getDrawCardCanShow()) DrawCardView::create()->initView(DrawCardView::kRecruitTab);
        return;
    // The fleet is chosen once, before the first request; replies for all systems in this search
    // are measured against its power.
    case 3003: freeArmyInfo = GetMaxPowerFreeShip(); return StartMapSearch(&IdletutoManager::GotoAttackMonster);
    case 3004: return GotoExplore();
    case 4001:
    case 4002:
    case 4003: RunCallback(); return GotoStarCloud();
    case 4004:
        RunCallback();
        RepairView::create();
        return;
    default: return;
    }
}

void IdletutoManager::GotoBuilding(const Ptr<IdletutoVO>& row) {
    RunCallback();
    // Worked out afresh, since resources or queues may have changed after the hint was listed.
    const auto build = IsCanBuilding(row);
    if (!build) return;
    if (Scene::ActiveName() != LevelNameEnum::StationScene) {
        // The upgrade view belongs to the station scene, so the hint is parked here and
        // IdletutoBtn::OnStart replays it after loading.
        GotoIdle = row;
        return ThroughLoading::LoadScene(std::string(LevelNameEnum::StationScene));
    }
    const int ring = build->stationLv;
    const int slot = build->stationPos;
    // Ring and slot are captured by value because the callback can run after this method has
    // returned.
    const Callback<> openList{[ring, slot] {
        const auto session = BuildingSelectSession::GetInstance();
        session->SelectStationLevel = ring;
        session->SelectBuildingPosition = slot;
        BuildingMainView::Create();
    }};
    const auto view = BuildingUpgradeView::Create();
    // IsPos means an empty slot, described by position and type; otherwise an existing building is
    // handed over for its upgrade.
    if (build->IsPos) {
        view->InitView(build->pos, build->_BuildingVO->Type, openList, {});
    } else {
        view->InitView(build->_AdvancedBuildingVO, openList, {});
    }
}

Ptr<ArmyInfo> IdletutoManager::GetMaxPowerFreeShip() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined() || !login->Home()->army_info) return {};
    Ptr<ArmyInfo> strongest;
    for (const auto& fleet : login->Home()->army_info->out_army_list) {
        if (!fleet || !fleet->show_info || fleet->show_info->status != kHomeStatus || IsLoneCivilFleet(*fleet))
            continue;
        // The strict comparison keeps the first of equals: powers 50, 80 and 80 give the second
        // fleet.
        if (!strongest || fleet->show_info->power > strongest->show_info->power) strongest = fleet;
    }
    return strongest;
}

void IdletutoManager::StartMapSearch(MapHandler handler) {
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    if (!home) return;
    // Drops the listeners and the request number of an earlier search, so that a late reply to it
    // is ignored.
    EndMapSearch();
    nearbyStarNode = GalaxyUtil::getNeighbors(home->k, home->s);
    AskMap(handler, home->k, home->s);
}

// Expects m_MapRequest to be 0 on entry, which EndMapSearch sees to. The listeners go in before
// the request, so no answer can arrive unheard.
void IdletutoManager::AskMap(MapHandler handler, int k, int s) {
    const auto server = IdletutoServer::GetInstance();
    m_MapHandler = handler;
    server->AddEventListener(IdletutoServer::CONST_GET_MAPINFO, {this, handler});
    server->AddEventListener(IdletutoServer::CONST_GET_MAPINFO_FAIL, {this, &IdletutoManager::OnMapRefused});
    GetMapInfo(k, s);
    // Still 0 means that nothing was sent, for instance because the view is closed; the listeners
    // just added are then taken out again.
    if (m_MapRequest == 0) EndMapSearch();
}

void IdletutoManager::GetMapInfo(int k, int s) {
    const Ref<IdletutoView> view = IdletutoView::View();
    if (!view) return;
    // Remembered for the reply: GotoAttackMonster uses it to tell which end of a fleet's route
    // lies in this system.
    tempS = s;
    view->SetLoadingPanel(true);
    m_MapRequest = IdletutoServer::GetInstance()->reqMapInfo(k, s);
}

// Zero stands for no open request, so a reply numbered 0 cannot match.
bool IdletutoManager::IsMapAnswer(uint32_t uTransDex) const { return m_MapRequest != 0 && uTransDex == m_MapRequest; }

void IdletutoManager::OnMapRefused(int, uint32_t uTransDex) {
    if (IsMapAnswer(uTransDex)) EndMapSearch();
}

// Removing a listener takes the same handler that was added, hence m_MapHandler. nearbyStarNode
// stays untouched, because the reply handlers call this between two steps of one search.
void IdletutoManager::EndMapSearch() {
    if (const auto server = IdletutoServer::Existing()) {
        if (m_MapHandler) server->RemoveEventListener(IdletutoServer::CONST_GET_MAPINFO, {this, m_MapHandler});
        server->RemoveEventListener(IdletutoServer::CONST_GET_MAPINFO_FAIL, {this, &IdletutoManager::OnMapRefused});
    }
    m_MapHandler = nullptr;
    m_MapRequest = 0;
    if (const Ref<IdletutoView> view = IdletutoView::View()) view->SetLoadingPanel(false);
}

// The callers have checked that the view is open; it is used here without a test. Each step takes
// one neighbour off the front, so two neighbours allow two more requests before the text in
// nothingFound is shown.
void IdletutoManager::SearchOn(MapHandler handler, std::string_view nothingFound) {
    const Ref<IdletutoView> view = IdletutoView::View();
    if (nearbyStarNode.Empty()) {
        GameHint::Show(LM::GetText(nothingFound));
        view->SetLoadingPanel(false);
        return;
    }
    const Ptr<StarNode> next = nearbyStarNode[0];
    nearbyStarNode.RemoveAt(0);
    AskMap(handler, LoginService::GetInstance()->UserPosition()->k, next->index());
}

// The loading panel is switched off before the callback, so nothing after it relies on the view
// still being open. IdleGuide gets its target before GotoGalaxy may change the scene.
void IdletutoManager::PointAt(const Value& target, const Position& place) {
    if (const Ref<IdletutoView> view = IdletutoView::View()) view->SetLoadingPanel(false);
    RunCallback();
    IdleGuide::Create(target, place.k, place.s);
    GotoGalaxy(place.k, place.s);
}

Ptr<MapSouceNode> IdletutoManager::FreeSourceNode(const CmdRspMapInfo& reply) {
    for (const Ptr<MapSouceNode>& node : reply.mapsoucenode_list) {
        // Nodes without a position are passed over, since PointAt needs one.
        if (node && node->id == 0 && node->position) return node;
    }
    return {};
}

// Returns the first fleet below the threshold, not the weakest. For young players the threshold is
// the smaller of their own power and a fixed cap: power 500 under a cap of 300 would give 300.
Ptr<ArmyShowInfo> IdletutoManager::WeakMonster(const CmdRspMapInfo& reply, int64_t power, int playerLevel) {
    const int64_t threshold = playerLevel <= kYoungPlayerLevel ? std::min(power, kYoungPlayerMonsterPower) : power;
    for (const Ptr<ArmyShowInfo>& fleet : reply.mapmonsternode_list) {
        if (fleet && fleet->union_id <= kMaxMonsterUnion && fleet->status != kMonsterFighting &&
            fleet->power < threshold) {
            return fleet;
        }
    }
    return {};
}

void IdletutoManager::GotoMining(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex) {
    if (!IsMapAnswer(uTransDex)) return;
    // Must come before SearchOn, which adds the listeners again through AskMap; left in place,
    // they would be registered twice.
    EndMapSearch();
    if (!IdletutoView::View() || !reply) return;
    if (const Ptr<MapSouceNode> node = FreeSourceNode(*reply)) {
        Guide_MapSouceNode = node;
        return PointAt(node, *node->position);
    }
    SearchOn(&IdletutoManager::GotoMining, "com@IdleTips_03");
}

void IdletutoManager::GotoAttackMonster(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex) {
    if (!IsMapAnswer(uTransDex)) return;
    EndMapSearch();
    if (!IdletutoView::View() || !reply) return;
    const int64_t power = freeArmyInfo && freeArmyInfo->show_info ? freeArmyInfo->show_info->power : 0;
    if (const Ptr<ArmyShowInfo> fleet = WeakMonster(*reply, power, LoginService::GetInstance()->BaseInfo()->level)) {
        Guide_ArmyShowInfo = fleet;
        // A fleet under way has two ends. With tempS 7, a start in system 3 is rejected and the
        // target is used; without a usable place the search goes on.
        const Ptr<Position>& place = fleet->from && fleet->from->s == tempS ? fleet->from : fleet->target;
        if (place) return PointAt(fleet, *place);
    }
    SearchOn(&IdletutoManager::GotoAttackMonster, "com@IdleTips_02");
}

// Needs no map request, as GalaxyUtil answers directly. The home system is tried first, then the
// neighbours in their order, and the first star found ends the loop.
void IdletutoManager::GotoExplore() {
    const Ref<IdletutoView> view = IdletutoView::View();
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    if (!view || !home) return;
    view->SetLoadingPanel(true);
    Ptr<StarVO> star = GalaxyUtil::getCanExploreStar(home->k, home->s);
    Position place{.k = star ? star->k : 0, .s = home->s};
    if (!star) {
        for (const Ptr<StarNode>& neighbour : GalaxyUtil::getNeighbors(home->k, home->s)) {
            star = GalaxyUtil::getCanExploreStar(home->k, neighbour->index());
            if (!star) continue;
            place = Position{.k = star->k, .s = neighbour->index()};
            break;
        }
    }
    if (!star) {
        GameHint::Show(LM::GetText("com@IdleTips_01"));
        view->SetLoadingPanel(false);
        return;
    }
    Guide_StarVo = star;
    PointAt(star, place);
}

void IdletutoManager::GotoGalaxy(int, int s) {
    const Ptr<StarNode>& open = GalaxyCreator::currentStarNode();
    // The right system is already on screen, so reloading the scene is skipped.
    if (Scene::ActiveName() == LevelNameEnum::GalaxyScene() && open && open->index() == s) return;
    const int home = LoginService::GetInstance()->BaseK();
    NodeProxy::SetK(home);
    // Without a NodeProxy for the home galaxy the current star node stays as it was, and the scene
    // is loaded all the same.
    if (const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(home)) {
        GalaxyCreator::SetcurrentStarNode(cloud->getNodeOrPVPNode(s));
    }
    ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
}

// Keeps at most one pointer alive: a different one removes the old, an empty one just removes it,
// and passing the same one again changes nothing.
void IdletutoManager::SetGuideTutoIndicator(const Ref<TutoIndicator>& pointer) {
    if (m_GuideTutoIndicator && m_GuideTutoIndicator != pointer) m_GuideTutoIndicator->Remove();
    m_GuideTutoIndicator = pointer;
}

void IdletutoManager::DropGuidePointer() {
    // Existing is used so that dropping a pointer does not create the manager.
    if (const auto idle = Existing()) idle->SetGuideTutoIndicator({});
}

void IdletutoManager::GotoStarCloud() {
    const auto login = LoginService::GetInstance();
    NodeProxy::SetK(login->BaseK());
    ThroughLoading::LoadScene(std::string(LevelNameEnum::StarCloudScene));
}

} // namespace zen
