#include "hud/feedback/HandleGoToTypeCommand.h"

#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/find/JoinUnionView.h"
#include "alliance/views/main/UnionFiveViewBG.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/Scene.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "heroes/views/DrawCardView.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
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

namespace zen {
namespace {

/// Below this station level a monster target is never stronger than kNewcomerMonsterPower.
constexpr int kNewcomerLevel = 3;
constexpr int64_t kNewcomerMonsterPower = 3000;
/// The building type of the shipyards.
constexpr int kShipyardType = 4;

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
    return stationLevel <= kNewcomerLevel ? std::min(fleetPower, kNewcomerMonsterPower) : fleetPower;
}

void HandleGoToTypeCommand::Excute(const Value& pParam, const Ref<Node>& pPreView) {
    if (!pParam.Is<int>()) return;
    if (!pPreView) New<DestroyAllPopupViewsCommand>()->Excute();
    const int type = pParam.As<int>();
    switch (type) {
    case kShipyard:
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
    case kMining:
    case kMonster:
    case kCollecting:
        // TODO(events): the map search, which keeps nearbyStarNode, tempS and freeArmyInfo while it runs: the
        //               neighbours of the player's galaxy (GalaxyUtil::getNeighbors), one
        //               MissionEventService::reqMapInfo at a time, the first free mine, ruin or monster below
        //               MonsterThreshold(power of the strongest idle fleet); IdleGuide::Create on the hit and
        //               GotoGalaxy on its galaxy, or on the player's own when nothing is found
        return;
    case kStationLevel: return GotoStationLevel();
    case kResearch: ResearchView::Create(0); return;
    case kExploreAny:
        // TODO(galaxy): GalaxyUtil::getCanExploreStar in the player's galaxy, then its neighbours; IdleGuide on the
        //               star found and GotoGalaxy on its galaxy, else on the player's own
        return;
    case kStoreProduct21:
    case kStoreProduct31: return OpenStore(type == kStoreProduct21 ? 21 : 31);
    default:
        if (type >= kExploreKind1 && type <= kExploreKind4) {
            // TODO(galaxy): as kExploreAny, with getCanExploreStarByType for the star kind type - 11
        }
        return;
    }
}

void HandleGoToTypeCommand::OpenAlliance(int tab, const Ref<Node>& pPreView) {
    const auto login = LoginService::GetInstance();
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
    const auto hasRoom = [](const Ptr<AdvancedBuildingVO>& yard) {
        const auto row = yard->BuildingVO();
        const auto level = row ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(row->ID) : nullptr;
        const auto training =
            ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(yard->BuildingBaseInfo->inst);
        const int running = training ? static_cast<int>(training->training_list.Count()) : 0;
        return level && level->Queue > running;
    };
    const auto free = std::ranges::find_if(yards, hasRoom);
    ShipBuildView::Create(free != yards.end() ? *free : yards[0]);
}

void HandleGoToTypeCommand::GotoStationLevel() {
    StationManager::SetMoveToLevel(LoginService::GetInstance()->BaseInfo()->level);
    if (Scene::ActiveName() != LevelNameEnum::StationScene) ThroughLoading::LoadScene(LevelNameEnum::StationScene);
}

void HandleGoToTypeCommand::OpenStore(int productRow) {
    const auto store = PurchasingManager::Existing();
    const auto pack = ProductConfProxy::GetInstance()->FindDataVO(productRow);
    if (store && store->IsInit() && pack) {
        BuyProductView::Create(pack);
        return;
    }
    GameHint::Show(LM::GetText("com@DailyGoToShopFail"));
}

} // namespace zen
