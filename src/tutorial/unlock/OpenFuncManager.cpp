/*
 * Combines static rules, which read the player's state, with unlock actions, which announce a
 * function and remember in Preferences that its effect was shown. A scene load or a building
 * change only sets m_ActiveView. The loop started in OnEnable sees that request, waits until no
 * window, alert or cutline view is in the way, clears it and runs CheckOpenFuncInOffLine, which
 * asks the rules and calls the matching actions. The rules and actions need no manager instance,
 * but most of them need a logged-in player.
 */
#include "tutorial/unlock/OpenFuncManager.h"

#include "core/ParamConfProxy.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "missions/model/AchieveService.h"
#include "missions/model/DailyService.h"
#include "startup/LevelNameEnum.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "tutorial/TutoManager.h"
#include "tutorial/unlock/OpenFuncEffControl.h"
#include "tutorial/unlock/OpenFuncSession.h"
#include "ui/view/ViewManager.h"

namespace zen {
namespace {

/// Achievements that a new account can claim at once; they do not open the achievements.
constexpr int kStarterAchievements[] = {89, 90, 95, 96};
// CheckOpenFuncSession counts the unset flags in this list. The flag of a new function belongs
// here too, or it will not cause the session to be created.
constexpr const char* kAllFlags[] = {
    OpenFuncManager::kMailFlag,     OpenFuncManager::kUnionFlag,    OpenFuncManager::kDailyTaskFlag,
    OpenFuncManager::kSignFlag,     OpenFuncManager::kDrawCardFlag, OpenFuncManager::kShipDesignFlag,
    OpenFuncManager::kResearchFlag, OpenFuncManager::kPrisonFlag,   OpenFuncManager::kAchieveFlag};

bool Flagged(const char* key) { return Preferences::GetInt(key) == 1; }
void Flag(const char* key) { Preferences::SetInt(key, 1); }

// Reads BaseInfo without a check, so the player must be logged in; onCheck and checkToShowEff make
// sure of that before they ask the rules.
int Level() { return LoginService::GetInstance()->BaseInfo()->level; }

bool TutoFinished() { return TutoManager::IsTutoFinished(); }

/// The new-player tutorial is over, or the player is elsewhere than in its galaxy.
bool PastTutorial() { return TutoFinished() || !LoginService::GetInstance()->IsInTutoGalaxy(); }

/// The first of the player's buildings of the type that the parameter names stands or is being built.
bool BuildingStands(std::string_view param) {
    const auto service = BuildingService::Existing();
    if (!service) return false;
    // The parameter table holds the building type's number, so the callers pass a parameter name
    // and not the type itself.
    const auto list = service->GetBuildingListByType(ParamConfProxy::GetInstance()->GetParam<int>(param));
    if (list.Empty()) return false;
    const auto& info = list[0]->BuildingBaseInfo;
    // A standing building is not enough by itself: the function stays closed while the player is
    // still in the tutorial galaxy with the tutorial unfinished.
    return info && (info->status == 0 || info->status == 1) && PastTutorial();
}

/// Announces the function in any case, so that its button shows, then plays the effect on that button the first time.
void Unlock(const char* flag, const char* view, const char* button, void (OpenFuncSession::*announce)()) {
    (*OpenFuncSession::Started().*announce)();
    if (!Flagged(flag)) {
        // The flag is set only once the view is found. Without the view the effect stays owed and
        // a later call can still play it; with the view but no such button or effect component,
        // the flag is set all the same and nothing plays.
        if (const Ref<Node> root = Scene::Find(view)) {
            const Ref<Node> target = root->Find(button);
            if (const auto effect = target ? target->GetComponent<OpenFuncEffControl>() : nullptr) effect->ShowEff();
            Flag(flag);
        }
    }
}

bool InStation() { return Scene::ActiveName() == LevelNameEnum::StationScene; }

} // namespace

// Opens above level 3, or below that as soon as one message exists: at level 2 with box totals 0,
// 0 and 1 and one box missing, the total is 1 and mail shows. WithFlag also accepts an earlier
// opening; the manager passes false, so that its own flag does not answer the question.
bool OpenFuncManager::getMailCanShow(bool WithFlag) {
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return false;
    if (Level() > 3) return true;
    if (WithFlag && Flagged(kMailFlag)) return true;
    const auto& mail = login->Home()->db_mail;
    if (!mail) return false;
    int64_t total = 0;
    for (const auto& box : {mail->c2c_info, mail->report_info, mail->save_info, mail->self_info}) {
        if (box) total += box->total_num;
    }
    return total > 0;
}

bool OpenFuncManager::getUnionCanShow() { return PastTutorial(); }

bool OpenFuncManager::getDailyTaskCanShow() {
    if (Level() > 3) return true;
    // Comes before the flag test, so even a flagged function stays closed up to level 3 while the
    // tutorial runs. The level test above goes first and skips this.
    if (!TutoFinished() && LoginService::GetInstance()->IsInTutoGalaxy()) return false;
    if (Flagged(kDailyTaskFlag)) return true;
    const auto daily = DailyService::Existing();
    return daily && daily->HaveHowManyDailtTaskCanGet() > 0;
}

bool OpenFuncManager::getDrawCardCanShow() { return BuildingStands("navy_school"); }
bool OpenFuncManager::getShipDesignCanShow() { return BuildingStands("ship_design_center"); }
bool OpenFuncManager::getPrisonCanShow() { return BuildingStands("prison"); }
bool OpenFuncManager::getResearchCanShow() { return BuildingStands("research_center"); }

bool OpenFuncManager::getAchieveCanShow() {
    if (Level() > 3 || Flagged(kAchieveFlag)) return true;
    const auto achieve = AchieveService::Existing();
    if (!achieve) return false;
    for (const int id : achieve->CanRAchieveIDList()) {
        // One claimable achievement outside the starter list is enough: 89 and 97 open the
        // function, 89 and 95 do not.
        if (std::ranges::find(kStarterAchievements, id) == std::end(kStarterAchievements)) return true;
    }
    return false;
}

bool OpenFuncManager::getSignCanShow() { return PastTutorial(); }
// The first level that passes is 3.
bool OpenFuncManager::getEventCanShow() { return PastTutorial() && Level() > 2; }

bool OpenFuncManager::IsTutoFinished() { return TutoFinished(); }

void OpenFuncManager::OpenMail() {
    Unlock(kMailFlag, kMenuView, "TopPanel/TopBtnPanel/Button_4", &OpenFuncSession::OpenMail);
}
void OpenFuncManager::OpenUnion() {
    Unlock(kUnionFlag, kMenuView, "TopPanel/TopBtnPanel/Button_1", &OpenFuncSession::OpenUnion);
}
void OpenFuncManager::OpenDailyTask() {
    // The button sits in the station's panel. Elsewhere nothing is announced or flagged, so the
    // effect is kept for a later call in the station.
    if (!InStation()) return;
    Unlock(kDailyTaskFlag, kHintView, "SpecificPanel/StationPanel/Buttons/Button_Task",
           &OpenFuncSession::OpenDailyTask);
}
void OpenFuncManager::OpenSignBox() {
    if (!InStation()) return;
    Unlock(kSignFlag, kHintView, "SpecificPanel/StationPanel/Buttons/Button_Daily", &OpenFuncSession::OpenSign);
}
// Draw card, ship design, prison and achievements share Button_5, so one pass can start several
// effects on the same button; OpenFuncEffControl keeps an instance for each call.
void OpenFuncManager::OpenDrawCard() {
    Unlock(kDrawCardFlag, kMenuView, "TopPanel/TopBtnPanel/Button_5", &OpenFuncSession::OpenDrawCard);
}
void OpenFuncManager::OpenShipDesign() {
    Unlock(kShipDesignFlag, kMenuView, "TopPanel/TopBtnPanel/Button_5", &OpenFuncSession::OpenShipDesign);
}
void OpenFuncManager::OpenPrison() {
    Unlock(kPrisonFlag, kMenuView, "TopPanel/TopBtnPanel/Button_5", &OpenFuncSession::OpenPrison);
}
void OpenFuncManager::OpenAchieve() {
    Unlock(kAchieveFlag, kMenuView, "TopPanel/TopBtnPanel/Button_5", &OpenFuncSession::OpenAchieve);
}
void OpenFuncManager::OpenResearch() {
    // Research has no button to mark here: the flag is set on every call, with no effect and no
    // search for a view.
    Flag(kResearchFlag);
    OpenFuncSession::GetInstance()->OpenResearch();
}

void OpenFuncManager::init() {
    if (!Existing()) ClaimInstance();
}

void OpenFuncManager::OnCreate() {
    // A second copy removes itself before the base class sees it. When init has already registered
    // this same object, the test lets it through and claiming continues as usual.
    if (Existing() && Existing() != this) return GetNode()->Destroy();
    ClaimInstance();
    TMonoInstanceLite::OnCreate();
}

void OpenFuncManager::OnStart() {
    Scene::OnLoaded().Add({this, &OpenFuncManager::OnLevelLoaded});
    // The scene event is static and outlives this object, so the handler has to go with it.
    AtDestroy([this] { Scene::OnLoaded().RemoveTarget(this); });
    alertStr = "Alert(Clone)";
    CutlineViewStr = "GalaxyCutlineView(Clone)";
    // The view manager only reports changes; one made before this manager came would otherwise hold it back.
    if (const auto views = ViewManager::Existing(); views && views->FullScreenCount() >= 0) {
        // A negative count does not get here and leaves the default, true, which holds checks
        // back; 0 clears it and 2 sets it.
        m_HasOtherView = views->FullScreenCount() > 0;
    }
}

void OpenFuncManager::OnEnable() { StartTask(check()); }

void OpenFuncManager::OnDestroy() {
    if (hasBuildingServiceAddEventListener) {
        // Existing does not create the service just to unsubscribe from it during teardown.
        if (const auto service = BuildingService::Existing()) {
            service->RemoveEventListener(BuildingService::ON_BUILDING_CHANGE, {this, &OpenFuncManager::buildingChange});
        }
    }
}

// Checks first and waits afterwards, so the first pass comes without a delay.
Task OpenFuncManager::check() {
    while (true) {
        onCheck();
        co_await Wait::Seconds(kCheckInterval);
    }
}

void OpenFuncManager::onCheck() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    // Returning here leaves m_ActiveView set, so a request made behind a window is served once the
    // window is gone.
    if (m_HasOtherView || Scene::Find(CutlineViewStr) || Scene::Find(alertStr)) return;
    if (!m_ActiveView) return;
    // Cleared before the pass, so that a request raised during it survives for the next one.
    m_ActiveView = false;
    CheckOpenFuncInOffLine();
}

void OpenFuncManager::CheckOpenFuncInOffLine() {
    const auto login = LoginService::GetInstance();
    // The registration time is widened to 64 bits before the subtraction. An account 345600
    // seconds old still gets effects; one second later it no longer does.
    const int64_t age = login->ServerTimeInt64() - static_cast<int64_t>(login->BaseInfo()->regist_time);
    if (age >= kOldAccountAge) {
        const std::pair<const char*, bool (*)()> rules[] = {{kDailyTaskFlag, &getDailyTaskCanShow},
                                                            {kDrawCardFlag, &getDrawCardCanShow},
                                                            {kMailFlag, [] { return getMailCanShow(false); }},
                                                            {kPrisonFlag, &getPrisonCanShow},
                                                            {kAchieveFlag, &getAchieveCanShow},
                                                            {kSignFlag, &getSignCanShow},
                                                            {kResearchFlag, &getResearchCanShow},
                                                            {kShipDesignFlag, &getShipDesignCanShow},
                                                            {kUnionFlag, &getUnionCanShow}};
        // Flags go up before the actions below run, so Unlock finds them set and announces without
        // an effect. This repeats on every pass, so a function that an old account opens later is
        // treated the same way.
        for (const auto& [flag, rule] : rules) {
            if (rule()) Flag(flag);
        }
    }
    // Functions flagged long ago are announced again on each pass; Unlock limits only the effect
    // to the first time.
    if (getMailCanShow(false)) OpenMail();
    if (getUnionCanShow()) OpenUnion();
    if (getDailyTaskCanShow()) OpenDailyTask();
    if (getDrawCardCanShow()) OpenDrawCard();
    if (getShipDesignCanShow()) OpenShipDesign();
    if (getResearchCanShow()) OpenResearch();
    if (getPrisonCanShow()) OpenPrison();
    if (getAchieveCanShow()) OpenAchieve();
}

void OpenFuncManager::OnLevelLoaded(const std::string& scene) {
    // The service may not exist yet when the first scenes load, so each load tries again until the
    // subscription succeeds. The member prevents a second subscription and tells OnDestroy whether
    // there is one to remove.
    if (!hasBuildingServiceAddEventListener) {
        if (const auto service = BuildingService::Existing()) {
            service->AddEventListener(BuildingService::ON_BUILDING_CHANGE, {this, &OpenFuncManager::buildingChange});
            hasBuildingServiceAddEventListener = true;
        }
    }
    if (scene == LevelNameEnum::StationScene) CheckOpenFuncSession();
    // The request is served by the loop, at its next turn with nothing in the way, and not during
    // the load itself.
    if (scene != LevelNameEnum::InitConfigScene) {
        checkToShowEff();
        m_ActiveView = true;
    }
}

void OpenFuncManager::CheckOpenFuncSession() {
    const auto open = std::ranges::count_if(kAllFlags, [](const char* flag) { return !Flagged(flag); });
    // Once every flag is set, no session is created here; Unlock gets its own through Started.
    if (open >= 1 && !OpenFuncSession::Existing()) OpenFuncSession::GetInstance()->Initialize();
}

// Plays and announces nothing itself: it only asks for a pass when one of these functions is open
// but not yet flagged. Daily tasks and ship design count only in the station.
void OpenFuncManager::checkToShowEff() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    const bool station = InStation();
    if ((getMailCanShow(false) && !Flagged(kMailFlag)) || (getUnionCanShow() && !Flagged(kUnionFlag)) ||
        (station && getDailyTaskCanShow() && !Flagged(kDailyTaskFlag)) ||
        (getDrawCardCanShow() && !Flagged(kDrawCardFlag)) ||
        (station && getShipDesignCanShow() && !Flagged(kShipDesignFlag)) ||
        (getPrisonCanShow() && !Flagged(kPrisonFlag)) || (getAchieveCanShow() && !Flagged(kAchieveFlag))) {
        m_ActiveView = true;
    }
}

// Several changes between two turns of the loop merge into one pass.
void OpenFuncManager::buildingChange() { m_ActiveView = true; }

} // namespace zen
