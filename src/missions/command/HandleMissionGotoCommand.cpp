/*
 * Carries out the go-to link of a mission as a small component with a life of its own. Excute
 * checks the mission and puts the component on a new node; OnStart picks the scene and, if another
 * one is active, loads it and waits. OnSceneDone then opens the view or building that the
 * mission's type and parameter call for. The building and galaxy paths, like the plain views, end
 * in Finish, which destroys the node.
 */
#include "missions/command/HandleMissionGotoCommand.h"
#include "alliance/views/main/UnionFiveViewBG.h"

#include "alliance/views/find/CreateAndJoinUnionView.h"
#include "alliance/views/find/JoinUnionView.h"
#include "core/Cookie.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/Scene.h"
#include "heroes/views/DrawCardView.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/bag/BuyItemView.h"
#include "login/LoginService.h"
#include "login/views/AccountView.h"
#include "missions/tables/MissionConfProxy.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/ShipBuildView.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/research/tables/ResearchVO.h"
#include "station/research/views/ResearchView.h"
#include "station/scene/BaseBuildingUtil.h"
#include "station/scene/StationManager.h"
#include "station/scene/StationUtil.h"
#include "station/tables/BuildingConfProxy.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/views/BuildingSelectSession.h"
#include "station/views/BuildingUpgradeView.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// The values are matched against the mission's Type; 3 and 9 are left out because CanGoto refuses
// them.
enum GotoType {
    kBuilding = 1,
    kShipTraining = 2,
    kGalaxyA = 4,
    kGalaxyB = 5,
    kRecruit = 6,
    kResearch = 7,
    kHeroes = 8,
    kItemPurchase = 10,
    kAccountMail = 11,
    kAccountBind = 12,
    kAlliance = 13,
};

constexpr int kFirstType = 1;
constexpr int kLastType = 13;
/// Types inside the range that lead nowhere.
constexpr int kNoGotoA = 3;
constexpr int kNoGotoB = 9;
/// A building type followed by these digits is the id of its first level's row.
constexpr int kFirstLevelRow = 1;
constexpr int kRowsPerType = 100;
/// The design centre level that means "go straight to the shipyards".
constexpr int kAnyDesignCentre = 1;

// Callers run this before they create their own view, so that the new view is not among those
// closed.
void ClosePopups() { New<DestroyAllPopupViewsCommand>()->Excute(); }

int BaseLevel() { return LoginService::GetInstance()->BaseInfo()->level; }

} // namespace

void HandleMissionGotoCommand::Describe(Type<HandleMissionGotoCommand>& /*type*/) {}

// Passes types 1 to 13 except 3 and 9, and only with HasGoto set; a null mission is refused, so
// callers need no check of their own.
bool HandleMissionGotoCommand::CanGoto(const Ptr<zen::MissionVO>& pMissionVO) {
    if (!pMissionVO || !pMissionVO->HasGoto) return false;
    const int type = pMissionVO->Type;
    return type >= kFirstType && type <= kLastType && type != kNoGotoA && type != kNoGotoB;
}

void HandleMissionGotoCommand::Excute(const Ptr<zen::MissionVO>& pMissionVO) {
    if (!CanGoto(pMissionVO)) {
        Log::Error("HandleMissionGotoCommand - Can't goto {}.", pMissionVO ? pMissionVO->ID : 0);
        return;
    }
    const Ref<Node> node = Node::Create(kNodeName);
    // The mission is set right after the component is added because OnStart reads it without a
    // null check.
    node->AddComponent<HandleMissionGotoCommand>()->m_MissionVO = pMissionVO;
}

void HandleMissionGotoCommand::OnStart() {
    // The node has to survive the scene load below; otherwise the waiting task would go with the
    // old scene.
    GetNode()->KeepAcrossScenes();
    const int type = m_MissionVO->Type;
    // Only the two galaxy types lead to the galaxy. The others, account and alliance views
    // included, are opened from the station.
    m_TargetLevelName =
        type == kGalaxyA || type == kGalaxyB ? LevelNameEnum::GalaxyScene() : std::string(LevelNameEnum::StationScene);
    if (Scene::ActiveName() == m_TargetLevelName) return OnSceneDone();
    ThroughLoading::LoadScene(m_TargetLevelName);
    StartTask(WaitForScene());
}

Task HandleMissionGotoCommand::WaitForScene() {
    // No time limit: a scene that never finishes loading leaves the go-to waiting.
    for (;;) {
        co_await Wait::EndOfFrame();
        // The active scene's name alone is not enough: the loading screen must be gone too before
        // views are opened or the camera is moved.
        if (Scene::ActiveName() == m_TargetLevelName && !ThroughLoading::HasInstance()) break;
    }
    OnSceneDone();
}

void HandleMissionGotoCommand::OnSceneDone() {
    const auto buildings = BuildingService::GetInstance();
    switch (m_MissionVO->Type) {
    case kBuilding: {
        const auto row = BuildingConfProxy::GetInstance()->FindDataVO(m_MissionVO->Param);
        if (!row) break;
        // Param is the id of the row to reach, so the building wanted is one level below it: for a
        // row of level 5, the first building of that type at level 4. With no such building the
        // row itself goes to GoToBuild.
        for (const Ptr<AdvancedBuildingVO>& building : buildings->GetBuildingListByType(row->Type)) {
            const auto current = building->BuildingVO();
            // GoToBuilding and GoToBuild call Finish themselves, so these cases return instead of
            // breaking.
            if (current && current->Level + 1 == row->Level) return GoToBuilding(building);
        }
        return GoToBuild(row);
    }
    case kShipTraining:
        // Param is the design centre level needed first. With Param 3, a centre at level 2 is
        // offered for upgrade, while one at level 3 leads on to the shipyards; Param 1 skips the
        // check.
        if (m_MissionVO->Param != kAnyDesignCentre) {
            const int centreType = ParamConfProxy::GetInstance()->GetParam<int>("ship_design_center");
            const auto centres = buildings->GetBuildingListByType(centreType);
            if (centres.Empty()) {
                // Row ids are type * 100 + level row, so a centre type of 12 would give 1201, its
                // first level.
                const int firstRow = centreType * kRowsPerType + kFirstLevelRow;
                if (const auto row = BuildingConfProxy::GetInstance()->FindDataVO(firstRow)) return GoToBuild(row);
                break;
            }
            const auto centre = centres[0]->BuildingVO();
            if (centre && centre->Level < m_MissionVO->Param) return GoToBuilding(centres[0]);
        }
        GotoShipTraining();
        break;
    case kRecruit:
        ClosePopups();
        DrawCardView::create()->initView(DrawCardView::kRecruitTab);
        break;
    case kResearch:
        // An unknown research id opens nothing and leaves the open popups alone.
        if (const auto research = ResearchConfProxy::GetInstance()->FindDataVO(m_MissionVO->Param)) {
            ClosePopups();
            ResearchView::Create(research->Type);
        }
        break;
    case kHeroes:
        ClosePopups();
        DrawCardView::create()->initView(DrawCardView::kManageTab);
        break;
    case kItemPurchase:
        ClosePopups();
        BuyItemView::Create();
        break;
    case kAccountMail:
        ClosePopups();
        AccountView::Create()->SetViewName(Cookie::HasPassword() ? AccountView::MAIL_VIEW : AccountView::REG_VIEW);
        break;
    case kAccountBind: {
        ClosePopups();
        std::string_view page = AccountView::REG_VIEW;
        // Stored login type 0 splits by password: with one the manage page, without one the
        // register-and-login page. Other login types keep the registration page.
        if (Cookie::StoredLoginType() == 0)
            page = Cookie::HasPassword() ? AccountView::MANAGE_VIEW : AccountView::REG_AND_LOGIN;
        AccountView::Create()->SetViewName(page);
        break;
    }
    case kAlliance: {
        ClosePopups();
        const auto login = LoginService::GetInstance();
        if (login->HasUnion()) {
            UnionFiveViewBG::Create(UnionFiveViewBG::kLegionTab);
        } else if (login->HasUnionBefore()) {
            CreateAndJoinUnionView::create()->initView();
        } else {
            JoinUnionView::Create();
        }
        break;
    }
    default: break; // the galaxy types are done once the galaxy is there
    }
    // Reached by the cases that break, including those whose row was not found, so that the node
    // does not linger.
    Finish();
}

// Opens the first shipyard with room in its queue: with Queue 2, one running training still passes
// and two do not. A yard without training info counts as idle; one without a level row is passed
// over. If no yard passes, the player gets an alert.
void HandleMissionGotoCommand::GotoShipTraining() {
    const int yardType = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    for (const Ptr<AdvancedBuildingVO>& yard : BuildingService::GetInstance()->GetBuildingListByType(yardType)) {
        const auto row = yard->BuildingVO();
        const auto level = row ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(row->ID) : nullptr;
        const auto training =
            ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(yard->BuildingBaseInfo->inst);
        const int running = training ? static_cast<int>(training->training_list.Count()) : 0;
        if (level && running < level->Queue) {
            ClosePopups();
            ShipBuildView::Create(yard);
            return;
        }
    }
    Alert::Show(nullptr, LM::GetText("Building@BuildingQueueFull"));
}

void HandleMissionGotoCommand::GoToBuilding(const Ptr<AdvancedBuildingVO>& pBuilding) {
    ClosePopups();
    const int pos = pBuilding->BuildingBaseInfo->pos;
    // Only the camera move depends on the station manager; the selection and the upgrade view
    // follow in either case.
    if (StationManager::HasInstance()) StationManager::GetInstance()->MoveToBuilding(pos);
    BuildingSelectSession::GetInstance()->ChooseBuilding(pos);
    BuildingUpgradeView::Create()->InitView(pBuilding, Ref<Node>());
    Finish();
}

void HandleMissionGotoCommand::GoToBuild(const Ptr<BuildingVO>& pBuildingVO) {
    const int baseLevel = BaseLevel();
    // 0 stands for "no position found"; it also remains when there is no station manager to
    // search.
    int target = 0;
    if (StationManager::HasInstance()) {
        const auto slots =
            StationManager::GetInstance()->GetNode()->GetComponentsInChildren<BaseBuildingUtil>(Search::All);
        for (const Ref<BaseBuildingUtil>& slot : slots) {
            // Rings are places for the camera but hold no building.
            if (slot->IsSpecial() || slot->GetComponent<StationUtil>()) continue;
            const int pos = slot->PositionID();
            const int ring = BuildingSelectSession::GetStationLevel(pos);
            // A position must lie in a ring the base has reached and be empty: at base level 3,
            // ring 4 is skipped.
            if (ring > baseLevel || BuildingService::GetInstance()->GetBuildingBaseInfoByPos(pos)) continue;
            // Maxss lists the rings where the row may stand, and Minss, when not empty, the exact
            // positions.
            if (!pBuildingVO->Maxss.Contains(ring)) continue;
            // Rows that name their positions stand nowhere else.
            if (!pBuildingVO->Minss.Empty() && !pBuildingVO->Minss.Contains(pos)) continue;
            target = pos;
            break;
        }
    }
    if (target == 0) {
        // The alert names the next base level, so a base at level 3 is told about level 4.
        Alert::Show(nullptr, LM::GetText("com@BuildingGotoAlert", baseLevel + 1));
        return Finish();
    }
    ClosePopups();
    // Needs no HasInstance check: a non-zero target can only come from the search above, which ran
    // under one.
    StationManager::GetInstance()->MoveToBuilding(target);
    BuildingSelectSession::GetInstance()->ChooseBuilding(target);
    BuildingUpgradeView::Create()->InitView(target, pBuildingVO, Ref<Node>());
    Finish();
}

// Lets the node be destroyed once only, however many paths arrive here.
void HandleMissionGotoCommand::Finish() {
    if (m_Finished) return;
    m_Finished = true;
    GetNode()->Destroy();
}

} // namespace zen
