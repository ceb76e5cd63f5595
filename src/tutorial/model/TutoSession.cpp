/*
 * Answers whether the first lessons are over, keeps the two galaxy map flags and reports taps made
 * during a lesson. Both flag getters go through IsFinishTuto, which works from the login record
 * and the fleet list on each call. The analytics calls report only when the lesson's script is
 * found in the scene.
 */
#include "tutorial/model/TutoSession.h"

#include "engine/scene/Scene.h"
#include "fleet/model/FleetManageService.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "missions/tables/MissionConfProxy.h"
#include "platform/analytics/AnalyticsManager.h"
#include "startup/GameConfig.h"
#include "tutorial/scene/ATuto.h"

namespace zen {
namespace {

/// Either record means that the player is past the first lessons.
constexpr int kFirstLesson = 1;
constexpr int kFirstLessonDone = 101;

/// The side lessons that report their taps under their own event names.
constexpr std::pair<int, std::string_view> kOwnEvents[] = {
    {13, "left_newbie_area"},
    {15, "collected_mission_reward"},
    {16, "free_build_speed_up"},
    {19, "collect_first_scan_reward"},
};

void Report(std::string_view event, int tutoID, const ATuto& script, const std::string& click) {
    const auto analytics = AnalyticsManager::Existing();
    if (!analytics) return;
    analytics->CustomEvent(event,
                           {{"Step", tutoID}, {"SubStep", std::to_string(script.currentStep())}, {"Click", click}});
}

} // namespace

bool TutoSession::IsFinishTuto() {
    if (!GameConfig::enableTuto) return true;
    const auto login = LoginService::Existing();
    if (login && login->IsLogined()) {
        const auto& steps = login->BaseInfo()->step_list;
        // The first lesson's step comes early in a player's list, its end later if at all.
        if (steps.Contains(kFirstLesson) || steps.Contains(kFirstLessonDone)) return true;
    }
    // Also reached by a logged-in player with neither step recorded. Until the fleet service is
    // initialised the answer is false, so it can turn true later in the same session.
    const auto fleets = FleetManageService::Existing();
    return fleets && fleets->IsInit() && !fleets->getFleetList().Empty();
}

void TutoSession::SetsetGalaxyArmyFlag(bool value) {
    // Compares with the stored flag, not with the getter. Once the first lessons are done, a write
    // of false can still raise the event while the getter goes on reading true.
    if (_setGalaxyArmyFlag == value) return;
    _setGalaxyArmyFlag = value;
    DispatchEvent(GALAXY_ARMY_FLAG_CHANGE, value);
}

void TutoSession::SetsetGalaxyCityFlag(bool value) {
    if (_setGalaxyCityFlag == value) return;
    _setGalaxyCityFlag = value;
    DispatchEvent(GALAXY_CITY_FLAG_CHANGE, value);
}

Ref<ATuto> TutoSession::RunningScript(int tutoID) {
    // The object's name carries the lesson number: lesson 13 is looked up as "Tuto13".
    const Ref<Node> node = Scene::Find(fmt::format("Tuto{}", tutoID));
    return node ? node->GetComponent<ATuto>() : Ref<ATuto>();
}

void TutoSession::CustomAnalytics(const std::string& ClickWhat, int tutoid) {
    const auto own = std::ranges::find(kOwnEvents, tutoid, &std::pair<int, std::string_view>::first);
    // Tested before the scene is searched: lesson 15 goes on as "collected_mission_reward", while
    // lesson 14 ends here.
    if (own == std::end(kOwnEvents)) return;
    if (const Ref<ATuto> script = RunningScript(tutoid)) Report(own->second, tutoid, *script, ClickWhat);
}

void TutoSession::CustomAnalytics(const std::string& ClickWhat) {
    const auto missions = MissionService::Existing();
    if (!missions || !missions->CurrentMission()) return;
    const int tutoID = missions->CurrentMission()->TutoID;
    // A mission with no positive lesson number has no script to look for.
    if (tutoID <= 0) return;
    if (const Ref<ATuto> script = RunningScript(tutoID)) Report("tuto", tutoID, *script, ClickWhat);
}

void TutoSession::OnInitialize() {
    TEventDispatcher::OnInitialize();
    m_IsInit = true;
}

} // namespace zen
