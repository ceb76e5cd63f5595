/*
 * Decides when the station may leave the tutorial galaxy and keeps the prompt for it on screen.
 * OnCreate has to read the mission list before the first status change, because an empty list
 * counts as fulfilled. When a status change allows the start, it also checks at once whether the
 * lesson is already over.
 */
#include "tutorial/scripts/LeaveTutoGalaxy.h"

#include "core/ParamConfProxy.h"
#include "login/LoginService.h"
#include "missions/model/MissionService.h"
#include "tutorial/scripts/TutoSteps.h"
#include "tutorial/views/TutoTransAlert.h"

namespace zen {
namespace {

constexpr int kFirstLevel = 1;

int PlayerLevel() { return LoginService::GetInstance()->BaseInfo()->level; }

} // namespace

void Tuto13::Describe(Type<Tuto13>& type) { type.Handler("closeThisTuto", &Tuto13::closeThisTuto); }

Tuto13::Tuto13() { tutoID = kLeaveTutoGalaxy; }

void Tuto13::OnCreate() { PreMissionIDList = ParamConfProxy::GetInstance()->GetListParam<int>("end_noob_mission"); }

bool Tuto13::haveFinishiPreMission() const {
    if (!MissionService::Existing()) return false;
    const auto& missions = LoginService::GetInstance()->Home()->mission_info;
    return PreMissionIDList.All([&](int id) { return missions && missions->base_got_mission.Contains(id); });
}

void Tuto13::onStatusChange() {
    const auto login = LoginService::Existing();
    // The login test stands before PlayerLevel, which reads the player's data.
    SetcanStart(login && login->IsLogined() && PlayerLevel() > kFirstLevel && !isAleadyFinished() &&
                haveFinishiPreMission());
    if (canStart()) checkTutoFinish();
}

void Tuto13::checkStepStart() {
    // The prompt is created only while none is found, so repeated passes do not stack copies.
    if (PlayerLevel() > kFirstLevel && !TutoSteps::Found(step1Path)) {
        SetcurrentStep(1);
        TutoTransAlert::create();
        return;
    }
    SetcurrentStep(0);
}

void Tuto13::checkTutoFinish() {
    if (isAleadyFinished() || !LoginService::GetInstance()->IsInTutoGalaxy()) onTutoFinish();
}

} // namespace zen
