/*
 * Sends the claim for the special mission and writes the mission that the server sends back into
 * the player's record. The award reply and the progress push both overwrite id and value, where id
 * 0 means no mission, and then dispatch SPECIAL_MISSION_CHANGE. Starts and ends are found by
 * comparing the old id with the new one, so the old id must be read before the write. A start or a
 * finished goal can bring up the view, and an end resets the station light. The debuff queries go
 * by the player's buffs instead.
 */
#include "missions/model/SpecialMissionService.h"

#include "base/Log.h"
#include "core/LM.h"
#include "engine/render/Light.h"
#include "engine/scene/Scene.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "items/awards/HandleAwardListCommand.h"
#include "items/awards/ShowAwardListView.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "missions/tables/SpecialMissionProxy.h"
#include "missions/views/special/SpecialMissionView.h"
#include "net/HeardCommands.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "startup/LevelNameEnum.h"

namespace zen {
namespace {

constexpr Color kStationLight = Color::FromBytes(255, 231, 206, 255);

// Null only while there is no player data. Otherwise missing parts are created and stored, so a
// caller that gets a record can use base_mission without a test and its writes are kept.
Ptr<DBSpecialMission> MissionRecord() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return nullptr;
    DBSpecialMission& record = login->Home()->db_special_mission.Ensure();
    if (!record.base_mission) record.base_mission = New<DBBaseMission>();
    return login->Home()->db_special_mission;
}

// 0 means either that no mission runs or that there is no player data yet.
int CurrentId() {
    const Ptr<DBSpecialMission> record = MissionRecord();
    return record ? record->base_mission->mission_id : 0;
}

} // namespace

// Reads the record directly rather than through MissionRecord, so that asking creates nothing.
bool SpecialMissionService::isInSpecialMission() const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home()) return false;
    const Ptr<DBSpecialMission>& record = login->Home()->db_special_mission;
    if (!record || !record->base_mission) return false;
    // A return welcome takes precedence and hides a running mission. This is more than a read:
    // IsAnyBackFlow can reach IsLargeBackFlow, which may note a pop-up time. Standing after the
    // record tests, it is not reached for a player without a mission record.
    if (BackFlowService::HasInstance() && BackFlowService::GetInstance()->IsAnyBackFlow()) return false;
    return record->base_mission->mission_id > 0;
}

// Gives a new object at each call, never null. Without player data it is built from a null
// mission, so test its pSpecialMissionVO before relying on it.
Ptr<CurrentSpecialMissionVO> SpecialMissionService::GetCurrentSpecialMissionVO() const {
    const Ptr<DBSpecialMission> record = MissionRecord();
    return New<CurrentSpecialMissionVO>(record ? record->base_mission : nullptr);
}

// Being in the player's buff list is not enough; BuffService must also report the buff as active.
// While that service does not exist, the answer is false.
bool SpecialMissionService::IsLockActive(int buffId) const {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->Home() || !login->Home()->buff_info) return false;
    if (!login->Home()->buff_info->item_buff.Any([&](const Ptr<ItemBuff>& buff) { return buff->buff_id == buffId; }))
        return false;
    if (!BuffService::HasInstance()) return false;
    const Ptr<BuffAdvancedVO> buff = BuffService::GetInstance()->GetBuffAdvancedVOByID(buffId);
    return buff && buff->IsActive();
}

bool SpecialMissionService::IsInResourceDebuff() const {
    return IsInResourceDebuff_E() || IsInResourceDebuff_M() || IsInResourceDebuff_C() || IsInResourceDebuff_A();
}

uint32_t SpecialMissionService::ReqGetSpecialMissionAward(bool isBuyout) {
    RequireInit();
    // Mission 0 is what the server takes for the paid buy-out: a claim without a mission is no request at all.
    const int mission = isBuyout ? 0 : CurrentId();
    // Having no mission and having no player data both give 0 and end here with nothing sent. The
    // buy-out also carries 0, hence the test of isBuyout.
    if (!isBuyout && mission == 0) {
        Log::Warning("SpecialMissionService - no mission to claim");
        return 0;
    }
    return Send(CmdReqSpecialMissionAward{.mission_id = mission});
}

void SpecialMissionService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    // A failed message leaves the mission record as it was and sends no change event.
    if (pCsInfo->result != 0) return;
    switch (pCsInfo->cmd) {
    case CmdID::RspSpecialMissionAward: return Apply(pCsInfo, &SpecialMissionService::OnAward);
    case CmdID::RspSpecialMissionProgress: return Apply(pCsInfo, &SpecialMissionService::OnProgress);
    default: return;
    }
}

const HeardBy<SpecialMissionService> kSpecialMissionServiceHears{CmdID::RspSpecialMissionAward,
                                                                 CmdID::RspSpecialMissionProgress};

void SpecialMissionService::OnAward(const CmdRspSpecialMissionAward& reply) {
    // A reply without a mission is replaced by a default one, so the steps below need no null
    // test.
    const DBBaseMission next = reply.special_mission ? *reply.special_mission : DBBaseMission{};
    // Must come before the record is overwritten. From 3 to 0 is an end; from 3 to 4 is just the
    // next mission, and 0 to 0 is nothing.
    const bool ended = CurrentId() >= 1 && next.mission_id == 0;
    HandleAwardListCommand::Run(reply.award_info);
    HandleSourceChangeInfoCommand::Run(reply.source_change_Info);
    ShowAwardListView::Create(LM::GetText("com@ShowAwardListViewGetItem"), reply.award_info);
    Log::Info("%%%%%%%%%%%%%RspSpecialMissionAward - id : {} ; value : {}", next.mission_id, next.value);
    // Only id and value are taken over; beginTime keeps its value, as it is set from the progress
    // push alone.
    if (const Ptr<DBSpecialMission> record = MissionRecord()) {
        record->base_mission->mission_id = next.mission_id;
        record->base_mission->value = next.value;
    }
    if (ended) RestoreStationLight();
    DispatchEvent(SPECIAL_MISSION_CHANGE);
}

void SpecialMissionService::OnProgress(const CmdRspMissionProgress& push) {
    const DBBaseMission pushed = push.base_mission ? *push.base_mission : DBBaseMission{};
    Log::Info("%%%%%%%%%%%%%RspSpecialMissionProgress - id : {} ; value : {}", pushed.mission_id, pushed.value);
    const int before = CurrentId();
    // From 0 to 5 is a start and from 5 to 0 an end. From 5 to 5 or 5 to 6 is neither, and only
    // the record changes.
    const bool started = before == 0 && pushed.mission_id > 0;
    const bool ended = before >= 1 && pushed.mission_id == 0;
    if (const Ptr<DBSpecialMission> record = MissionRecord()) {
        record->base_mission->mission_id = pushed.mission_id;
        record->base_mission->value = pushed.value;
        record->beginTime = push.mission_begin_time;
    }
    // Built after the write, so that IsFinished judges the pushed value and not the previous one.
    const Ptr<CurrentSpecialMissionVO> current = GetCurrentSpecialMissionVO();
    // A start is shown only if no return welcome hides it. A finished mission is shown without
    // that condition, and again with each push that finds it finished.
    if ((started && isInSpecialMission()) || (current->pSpecialMissionVO && current->IsFinished())) BringUpView();
    if (ended) RestoreStationLight();
    DispatchEvent(SPECIAL_MISSION_CHANGE);
}

void SpecialMissionService::BringUpView() {
    // An open view is given the new data, so repeated pushes do not create a second one.
    if (SpecialMissionView::HasInstnace())
        return SpecialMissionView::GetInstance()->Setdata(GetCurrentSpecialMissionVO());
    // A fight hides the menus; the window needs them back behind it.
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxyScene) && Scene::Find("FightUI(Clone)")) {
        MainMenuView::Show();
        QuickHintView::Show();
    }
    SpecialMissionView::create();
}

// Does nothing outside the station scene or when the light is not found. The node is looked up by
// name, so renaming it in the scene would silently disable the reset.
void SpecialMissionService::RestoreStationLight() {
    if (Scene::ActiveName() != LevelNameEnum::StationScene) return;
    const Ref<Node> light = Scene::Find("Station_Directional light");
    if (!light) return;
    if (const Ref<Light> component = light->GetComponent<Light>()) component->SetColor(kStationLight);
}

} // namespace zen
