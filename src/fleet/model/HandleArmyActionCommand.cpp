/*
 * Turns one map order into a call of GalaxyService's reqArmyAction. Excute sends attacks and hunts
 * through RiskAssessment, which either continues at once or waits for the player's answer in
 * alertComfirm; other orders go straight on. All paths meet in ComFirmToArmyAction, which finishes
 * tutorial steps, works out start, route and target key, and sends. The command holds no state:
 * the order's data travels along as a parameter, also through the alert. Its fleet and that
 * fleet's show_info must be set.
 */
#include "fleet/model/HandleArmyActionCommand.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "core/LM.h"
#include "engine/scene/Scene.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/view/IconAlert.h"

namespace zen {
namespace {

/// The fleet's home status: docked at the station.
constexpr int kAtHome = 6;
constexpr int kAttack = 2;
constexpr int kHunt = 12;
constexpr int kExplore = 13;

/// The tutorial monsters, by their monster id, and the steps that beating them ends.
constexpr int kFirstMonster = 99999;
constexpr int kSecondMonster = 99998;
constexpr int kFirstMonsterStep = 1;
constexpr int kSecondMonsterStep = 17;
/// The exploration step follows the step that teaches it.
constexpr int kExploreStep = 18;
constexpr int kExploreTaughtStep = 12;

// A reference into the login data, so each call sees the steps as they stand at that moment.
List<int>& Steps() { return LoginService::GetInstance()->Home()->base_info->step_list; }

/// The fleet's object on the galaxy map, where it is drawn; empty outside the galaxy or while it is not shown.
Ref<Node> DrawnFleet(const std::string& index) {
    // Each link can be missing, and an empty one is passed down the chain, so callers only test
    // the final result.
    const Ref<Node> world = Scene::FindWithTag("World");
    const auto fleets = world ? world->GetComponent<RefreshGalaxyArmyManager>() : Ref<RefreshGalaxyArmyManager>();
    const auto fleet = fleets ? fleets->getArmyObjectByDex(index) : Ref<GalaxyObjectArmy>();
    return fleet ? fleet->GetNode() : Ref<Node>();
}

// The power passes through a float, which is exact only up to about 16.7 million; beyond that the
// thresholds are approximate.
int64_t Threshold(int64_t power, float ratio) { return ToLong(static_cast<float>(power) * ratio); }

} // namespace

void HandleArmyActionCommand::Excute(const Value& pParam) {
    const Ptr<ArmyActionCommandData> data = pParam.As<ArmyActionCommandData>();
    // A parameter of another type ends the order here with a log entry and no message to the
    // player.
    if (!data) {
        Log::Error("HandleArmyActionCommand: the parameter is no map order but '{}'", pParam.ToString());
        return;
    }
    if (data->ArmyType() == kAttack || data->ArmyType() == kHunt) return RiskAssessment(data);
    ComFirmToArmyAction(data);
}

std::string HandleArmyActionCommand::RiskText(int64_t P, int64_t T) {
    // Splits the target's strength into bands around the fleet's own. For P 1000 the borders lie
    // near 700, 900, 1100 and 1400, so T 500 gives no warning, 800 the first, 1000 the second,
    // 1200 the third and 1500 the fourth.
    const int64_t t1 = Threshold(P, 0.7f), t2 = Threshold(P, 0.9f), t3 = Threshold(P, 1.1f), t4 = Threshold(P, 1.4f);
    if (t1 <= T && T < t2) return "com@RiskAssessment_1";
    if (t2 <= T && T < t3) return "com@RiskAssessment_2";
    if (t3 <= T && T < t4) return "com@RiskAssessment_3";
    // The bands from t1 to t4 are already ruled out, so this can only be a target below t1. With P
    // 0 the borders are all 0, and a T of 0 or more gets the strongest warning.
    if (T < t4) return "";
    return "com@RiskAssessment_4";
}

void HandleArmyActionCommand::RiskAssessment(const Ptr<ArmyActionCommandData>& pData) {
    const int64_t power = pData->ArmyInfo()->show_info->power;
    const std::string text = RiskText(power, pData->TargetFightPower());
    if (text.empty()) return ComFirmToArmyAction(pData);
    // The order's data goes in as the alert's parameter and comes back to alertComfirm. The cancel
    // side has no handler, so nothing is sent then.
    IconAlert::Show(LM::GetText(text), {this, &HandleArmyActionCommand::alertComfirm}, {}, pData,
                    LM::GetText("com@CertainAttack"), LM::GetText("com@Cancel"));
}

void HandleArmyActionCommand::alertComfirm(const Value& pParam) {
    if (const auto data = pParam.As<ArmyActionCommandData>()) ComFirmToArmyAction(data);
}

Ptr<Position> HandleArmyActionCommand::StartOf(const ArmyShowInfo& show) {
    if (show.status == kAtHome) return LoginService::GetInstance()->UserPosition();
    Ptr<Position> from = show.target ? Share(*show.target) : New<Position>();
    // A fleet that is not drawn keeps the coordinates of its target, or those of a new Position if
    // it has none.
    if (const auto drawn = DrawnFleet(show.index)) {
        from->x = drawn->Position().x;
        // The map's ground plane is x and z, so the scene's z becomes the position's y.
        from->y = drawn->Position().z;
    }
    return from;
}

void HandleArmyActionCommand::ComFirmToArmyAction(const Ptr<ArmyActionCommandData>& pData) {
    const Ptr<zen::ArmyInfo>& fleet = pData->ArmyInfo();
    const Ptr<ArmyShowInfo>& show = fleet->show_info;
    // The monster is recognised by the ani_param of the target's show info, so a hunt that has
    // only a map key finishes no step.
    if (pData->ArmyType() == kHunt && pData->ArmyShowInfo()) {
        const int monster = pData->ArmyShowInfo()->ani_param;
        // Testing the step list first keeps a completed step from being finished again when the
        // same monster is hunted later.
        if (!Steps().Contains(kFirstMonsterStep) && monster == kFirstMonster)
            TutoCheckBtnClick::FinishTutoByTutoID(kFirstMonsterStep);
        if (!Steps().Contains(kSecondMonsterStep) && monster == kSecondMonster)
            TutoCheckBtnClick::FinishTutoByTutoID(kSecondMonsterStep);
    }
    // Exploring counts only once step 12 is in the list; an earlier exploration leaves step 18
    // open.
    if (pData->ArmyType() == kExplore && !Steps().Contains(kExploreStep) && Steps().Contains(kExploreTaughtStep))
        TutoCheckBtnClick::FinishTutoByTutoID(kExploreStep);

    const auto login = LoginService::GetInstance();
    const Ptr<Position> from = StartOf(*show);

    // A teleport needs no route, and a missing start or destination cannot be dereferenced for the
    // path search; in these cases the request gets an empty route.
    const List<int> route = pData->IsTeleport() || !from || !pData->Position()
                                ? List<int>{}
                                : FindPath().getIntPath(*from, *pData->Position());
    // The index of a known target fleet wins over the plain key; with neither, the key stays
    // empty.
    std::string target;
    if (pData->ArmyShowInfo())
        target = pData->ArmyShowInfo()->index;
    else
        target = pData->TargetArmy();

    GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, login->UID(), from, pData->Position(),
                                                pData->ArmyType(), 0, route, target, pData->Param(), show->inst_id,
                                                pData->ReferPosition(), pData->IsTeleport());
}

} // namespace zen
