/*
 * Turns a task's go-to number into a view, a scene change or a guided trip to a target on the
 * galaxy map. Excute picks the branch, and the mining, collecting and monster branches go on to
 * wait for map answers. Their search starts in GetNeiborByGotoType, which registers one handler
 * and asks for the home map; the handler then ends the search in PointAt or has SearchOn ask for
 * the next neighbour, until none is left and the player's own galaxy opens. The neighbour list,
 * the s last asked for and the number of the open request live in members, as they must last from
 * one answer to the next.
 */
#include "hud/feedback/HandleGoToTypeCommand.h"

#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/find/JoinUnionView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/Scene.h"
#include "events/model/MissionEventService.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "heroes/views/DrawCardView.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/galaxy/GalaxyUtil.h"
#include "map/hex/StarNode.h"
#include "map/tables/GalaxyTables.h"
#include "rules/model/BuffService.h"
#include "rules/views/BuffQuickBuyView.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/ShipBuildView.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/research/views/ResearchView.h"
#include "station/scene/StationManager.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "store/model/PurchasingManager.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "tutorial/idle/IdleGuide.h"
#include "tutorial/idle/IdletutoManager.h"

namespace zen {
namespace {

/// Below this station level a monster target is never stronger than kNewcomerMonsterPower.
constexpr int kNewcomerLevel = 3;
constexpr int64_t kNewcomerMonsterPower = 3000;
/// The building type of the shipyards.
constexpr int kShipyardType = 4;

// The number reaches Excute as a plain int, so these values are fixed by the task rows and can't
// be renumbered here alone. 13 and 14 have no name but are valid: the default branch takes 12 to
// 15 as a range.
enum GoTo {
    kShipyard = 1,
    kRecruit = 2,
    kGalaxy = 3,
    kAlliance = 4,
    kAllianceTab4 = 5,
    kStarCloud = 6,
    kAllianceAgain = 7,
    kBuff = 8,
    kShipyardWithRoom = 9,
    kMining = 10,
    kMonster = 11,
    kExploreKind1 = 12,
    kExploreKind4 = 15,
    kCollecting = 16,
    kStationLevel = 17,
    kResearch = 18,
    kAllianceTab1 = 19,
    kExploreAny = 20,
    kStoreProduct21 = 98,
    kStoreProduct31 = 99,
};

} // namespace

int64_t HandleGoToTypeCommand::MonsterThreshold(int64_t fleetPower, int stationLevel) {
    // The cap applies up to and including level 3. A fleet of 5000 gives 3000 at level 3 but 5000
    // at level 4, and a fleet of 1200 gives 1200 at either level.
    return stationLevel <= kNewcomerLevel ? std::min(fleetPower, kNewcomerMonsterPower) : fleetPower;
}

void HandleGoToTypeCommand::Excute(const Value& pParam, const Ref<Node>& pPreView) {
    if (!pParam.Is<int>()) return;
    // This runs before the switch so that the view opened below isn't closed along with the old
    // ones. It also runs for a number that no branch handles.
    if (!pPreView) New<DestroyAllPopupViewsCommand>()->Excute();
    const int type = pParam.As<int>();
    switch (type) {
    case kShipyard:
        // Opens the first building whose row has the shipyard type, whether or not its queue has
        // room; kShipyardWithRoom is the branch that checks this. Buildings without a row are
        // passed over, and with no shipyard at all nothing opens.
        for (const auto& building : BuildingService::GetInstance()->GetAdvancedBuildingVOList()) {
            const auto row = building->BuildingVO();
            if (!row || row->Type != kShipyardType) continue;
            ShipBuildView::Create(building)->SetPreView(pPreView, true);
            break;
        }
        return;
    case kRecruit: return OpenRecruitment(pPreView);
    case kGalaxy:
        NodeProxy::SetK(LoginService::GetInstance()->BaseK());
        GalaxyCreator::showPlayersGalaxyIfNone();
        ThroughLoading::LoadScene(LevelNameEnum::GalaxyScene());
        return;
    case kAlliance:
    case kAllianceAgain: return OpenAlliance(0, pPreView);
    case kAllianceTab4: return OpenAlliance(4, pPreView);
    case kAllianceTab1: return OpenAlliance(1, pPreView);
    case kStarCloud:
        NodeProxy::SetK(LoginService::GetInstance()->BaseK());
        ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
        return;
    case kBuff:
        if (const auto shield = BuffService::GetInstance()->GetBuffAdvancedVOByID(BuffService::kShieldBuff))
            BuffQuickBuyView::Create()->InitView(shield, pPreView);
        return;
    case kShipyardWithRoom: return OpenShipyardWithRoom();
    case kMining: return GetNeiborByGotoType(&HandleGoToTypeCommand::GotoMining);
    case kMonster:
        // Kept in a member because GotoAttackMonster needs the fleet's power later, once for each
        // map answer. With no idle fleet there is nothing to compare monsters with, so the search
        // is skipped.
        freeArmyInfo = IdletutoManager::GetMaxPowerFreeShip();
        if (!freeArmyInfo) return GotoOwnGalaxy();
        return GetNeiborByGotoType(&HandleGoToTypeCommand::GotoAttackMonster);
    case kCollecting: return GetNeiborByGotoType(&HandleGoToTypeCommand::GotoCollect);
    case kStationLevel: return GotoStationLevel();
    case kResearch: ResearchView::Create(0); return;
    case kExploreAny: return GotoExplore(0);
    case kStoreProduct21:
    case kStoreProduct31: return OpenStore(type == kStoreProduct21 ? 21 : 31);
    default:
        // The kind counts from 1: number 12 gives kind 1 and 15 gives kind 4. Kind 0 is left for
        // kExploreAny. Other numbers do nothing.
        if (type >= kExploreKind1 && type <= kExploreKind4) GotoExplore(type - kExploreKind1 + 1);
        return;
    }
}

void HandleGoToTypeCommand::GetNeiborByGotoType(MapHandler handler) {
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    if (!home) return;
    // The list is filled once per search and SearchOn uses it up from the front. Starting another
    // search replaces what was left of the old one.
    nearbyStarNode = GalaxyUtil::getNeighbors(home->k, home->s);
    MissionEventService::GetInstance()->AddEventListener(MissionEventService::CONST_GET_MAPINFO, {this, handler});
    GetMapInfo(home->k, home->s);
}

void HandleGoToTypeCommand::GetMapInfo(int k, int s) {
    // Remembers which s was asked for, because GotoAttackMonster has to tell which end of a
    // fleet's route lies on that map. The new request number makes answers to earlier requests
    // fail the check at the top of each handler.
    tempS = s;
    m_MapRequest = MissionEventService::GetInstance()->reqMapInfo(k, s);
}

void HandleGoToTypeCommand::GotoMining(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex) {
    // An answer to another request leaves the listener in place, so the search keeps waiting for
    // its own.
    if (uTransDex != m_MapRequest) return;
    // Removed before the outcome is known: PointAt then ends the search with no listener left, and
    // SearchOn can register the same handler again without doubling it.
    MissionEventService::GetInstance()->RemoveEventListener(MissionEventService::CONST_GET_MAPINFO,
                                                            {this, &HandleGoToTypeCommand::GotoMining});
    // An empty answer counts as a map without a target, so the search moves on rather than
    // stopping.
    if (const Ptr<MapSouceNode> node = reply ? IdletutoManager::FreeSourceNode(*reply) : nullptr)
        return PointAt(node, *node->position);
    SearchOn(&HandleGoToTypeCommand::GotoMining);
}

void HandleGoToTypeCommand::GotoCollect(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex) {
    if (uTransDex != m_MapRequest) return;
    MissionEventService::GetInstance()->RemoveEventListener(MissionEventService::CONST_GET_MAPINFO,
                                                            {this, &HandleGoToTypeCommand::GotoCollect});
    if (const Ptr<MapSouceNode> node = reply ? FreeRuin(*reply) : nullptr) return PointAt(node, *node->position);
    SearchOn(&HandleGoToTypeCommand::GotoCollect);
}

void HandleGoToTypeCommand::GotoAttackMonster(const Ptr<CmdRspMapInfo>& reply, uint32_t uTransDex) {
    if (uTransDex != m_MapRequest) return;
    MissionEventService::GetInstance()->RemoveEventListener(MissionEventService::CONST_GET_MAPINFO,
                                                            {this, &HandleGoToTypeCommand::GotoAttackMonster});
    const int64_t power = freeArmyInfo && freeArmyInfo->show_info ? freeArmyInfo->show_info->power : 0;
    const int level = LoginService::GetInstance()->BaseInfo()->level;
    if (const Ptr<ArmyShowInfo> fleet = reply ? IdletutoManager::WeakMonster(*reply, power, level) : nullptr) {
        // A fleet has two ends, and the guide should point at the one on the map just asked for.
        // If s 12 was asked and the fleet goes from 12 to 15, its start is used; if it comes from
        // 9, or has no start, its target is. When the chosen end is null the search goes on.
        const Ptr<Position>& place = fleet->from && fleet->from->s == tempS ? fleet->from : fleet->target;
        if (place) return PointAt(fleet, *place);
    }
    SearchOn(&HandleGoToTypeCommand::GotoAttackMonster);
}

Ptr<MapSouceNode> HandleGoToTypeCommand::FreeRuin(const CmdRspMapInfo& reply) {
    for (const Ptr<MapSouceNode>& node : reply.mapsoucenode_list) {
        // The position is checked here because GotoCollect dereferences it without a further test.
        if (!node || node->id != 0 || !node->position) continue;
        const auto row = SourceConfigProxy::GetInstance()->FindDataVO(node->type);
        if (row && row->isRuins) return node;
    }
    return {};
}

void HandleGoToTypeCommand::PointAt(const Value& target, const Position& place) {
    IdleGuide::Create(target, place.k, place.s);
    IdletutoManager::GotoGalaxy(place.k, place.s);
}

// With neighbours 5 and 8 left, this asks for 5, the next miss asks for 8, and the one after that
// opens the player's own galaxy. Only s changes between requests; k stays that of the home
// position.
void HandleGoToTypeCommand::SearchOn(MapHandler handler) {
    if (nearbyStarNode.Empty()) return GotoOwnGalaxy();
    const Ptr<StarNode> next = nearbyStarNode[0];
    nearbyStarNode.RemoveAt(0);
    MissionEventService::GetInstance()->AddEventListener(MissionEventService::CONST_GET_MAPINFO, {this, handler});
    GetMapInfo(LoginService::GetInstance()->UserPosition()->k, next->index());
}

void HandleGoToTypeCommand::GotoExplore(int kind) {
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    if (!home) return;
    // Both lookups return their star at once, so this search is a simple loop and needs no
    // listener or request number.
    const auto find = [kind](int k, int s) {
        return kind == 0 ? GalaxyUtil::getCanExploreStar(k, s) : GalaxyUtil::getCanExploreStarByType(k, s, kind);
    };
    if (const Ptr<StarVO> star = find(home->k, home->s)) return PointAt(star, {.k = star->k, .s = home->s});
    for (const Ptr<StarNode>& neighbour : GalaxyUtil::getNeighbors(home->k, home->s)) {
        if (const Ptr<StarVO> star = find(home->k, neighbour->index()))
            return PointAt(star, {.k = star->k, .s = neighbour->index()});
    }
    GotoOwnGalaxy();
}

void HandleGoToTypeCommand::GotoOwnGalaxy() {
    if (const Ptr<Position> home = LoginService::GetInstance()->UserPosition())
        IdletutoManager::GotoGalaxy(home->k, home->s);
}

void HandleGoToTypeCommand::OpenAlliance(int tab, const Ref<Node>& pPreView) {
    const auto login = LoginService::GetInstance();
    // A member gets the alliance view at the given tab, a former member the view for creating and
    // joining, and anyone else the join view. The tab matters only to the first, and the join view
    // gets no view to return to.
    if (login->HasUnion()) {
        UnionFiveViewBG::Create(tab)->initPreView(pPreView);
    } else if (login->HasUnionBefore()) {
        CreateAndJoinUnionView::create()->initView(pPreView);
    } else {
        JoinUnionView::Create();
    }
}

void HandleGoToTypeCommand::OpenRecruitment(const Ref<Node>& pPreView) {
    const int type = ParamConfProxy::GetInstance()->GetParam<int>("navy_school");
    const auto academies = BuildingService::GetInstance()->GetBuildingListByType(type);
    // -1 stands for having no such building, so that case falls through to the hint like any
    // status other than 0 or 1. Only the first building of the list is looked at.
    const int status = academies.Empty() ? -1 : academies[0]->BuildingBaseInfo->status;
    if (status == 0 || status == 1) {
        DrawCardView::create()->initView(DrawCardView::kRecruitTab, pPreView);
        return;
    }
    GameHint::Show(LM::GetText("com@DailyTaskGoToDrawCard"));
}

void HandleGoToTypeCommand::OpenShipyardWithRoom() {
    const int yardType = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    List<Ptr<AdvancedBuildingVO>> yards = BuildingService::GetInstance()->GetBuildingListByType(yardType);
    if (yards.Empty()) return;
    std::ranges::sort(yards, [](const auto& a, const auto& b) { return ShipyardService::SortShipyard(a, b) < 0; });
    // A yard whose level row allows 3 has room with 2 ships in training but not with 3. No
    // training entry counts as 0 ships, and a yard without a building row or level row counts as
    // full.
    const auto hasRoom = [](const Ptr<AdvancedBuildingVO>& yard) {
        const auto row = yard->BuildingVO();
        const auto level = row ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(row->ID) : nullptr;
        const auto training =
            ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(yard->BuildingBaseInfo->inst);
        const int running = training ? static_cast<int>(training->training_list.Count()) : 0;
        return level && level->Queue > running;
    };
    const auto free = std::ranges::find_if(yards, hasRoom);
    // When every yard is full, the first in sort order opens anyway.
    ShipBuildView::Create(free != yards.end() ? *free : yards[0]);
}

void HandleGoToTypeCommand::GotoStationLevel() {
    // The level is handed over before any load, and when the station is already the active scene
    // it isn't loaded again.
    StationManager::SetMoveToLevel(LoginService::GetInstance()->BaseInfo()->level);
    if (Scene::ActiveName() != LevelNameEnum::StationScene) ThroughLoading::LoadScene(LevelNameEnum::StationScene);
}

void HandleGoToTypeCommand::OpenStore(int productRow) {
    const auto store = PurchasingManager::Existing();
    const auto pack = ProductConfProxy::GetInstance()->FindDataVO(productRow);
    // The pack opens only if the store exists, has finished its setup and the table has the row;
    // otherwise the player gets a hint.
    if (store && store->IsInit() && pack) {
        BuyProductView::Create(pack);
        return;
    }
    GameHint::Show(LM::GetText("com@DailyGoToShopFail"));
}

} // namespace zen
