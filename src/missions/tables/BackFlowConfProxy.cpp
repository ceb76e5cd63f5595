/*
 * Reads the day, mission and award tables of the return programme and joins the missions with the
 * player's state. A day lists its missions by id, a mission names its award group in AwardID, and
 * GetBackFlowAward picks that group's row for the player's level. Progress and claims are asked of
 * BackFlowService at each call, not stored in the rows.
 */
#include "missions/tables/BackFlowConfProxy.h"

#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"

namespace zen {

bool BackFlowMissionVO::IsGetAward() const {
    const Ptr<BackFlowService> service = BackFlowService::Existing();
    return service && service->IsGetLargeBackFlowMissionAward(ID);
}

bool BackFlowMissionVO::IsFinish() const {
    // Without the service a mission counts as unfinished, just as it does without a record.
    const Ptr<BackFlowService> service = BackFlowService::Existing();
    if (!service) return false;
    const Ptr<DBMissionValueReward> record =
        service->LargeBackFlow()->player_return_mission_info.FindBy(&DBMissionValueReward::mission_id, ID);
    // With a MissionCount of 3, a mission_value of 3 finishes the mission and 2 does not.
    return record && record->mission_value >= MissionCount;
}

const List<Ptr<BackFlowMissionVO>>& BackFlowVO::BackFlowMissionList() {
    // An unset optional means not looked up yet, so a day whose list turns out empty is not
    // searched again. Ids without a mission row are skipped, which can leave the list shorter than
    // MissionIDList.
    if (!m_Missions) {
        m_Missions.emplace();
        for (const int id : MissionIDList) {
            if (const Ptr<BackFlowMissionVO> mission = BackFlowMissionConfProxy::GetInstance()->FindDataVO(id)) {
                m_Missions->Add(mission);
            }
        }
    }
    return *m_Missions;
}

Ptr<BackFlowVO> BackFlowConfProxy::OnParserNode(const ConfRow& row) {
    const auto day = New<BackFlowVO>();
    day->ID = row.Int("pr_day");
    day->NextID = row.Int("pr_next");
    day->Name = row.Lang("pr_daytext");
    day->MissionIDList = row.Ints("pr_mission");
    return day;
}

Ptr<BackFlowMissionVO> BackFlowMissionConfProxy::OnParserNode(const ConfRow& row) {
    const auto mission = New<BackFlowMissionVO>();
    mission->ID = row.Int("prm_id");
    mission->Index = row.Int("prm_index");
    mission->Days = row.Int("prm_day");
    mission->Title = row.Lang("prm_title");
    mission->Desc = row.Lang("prm_begincontent");
    mission->MissionID = row.Int("prm_func");
    mission->MissionCount = row.Int("prm_param0");
    mission->AwardID = row.Int("prm_drop");
    mission->GotoType = row.Int("prm_goto");
    return mission;
}

Ptr<BackFlowAwardVO> BackFlowAwardConfProxy::OnParserNode(const ConfRow& row) {
    const auto award = New<BackFlowAwardVO>();
    award->ID = row.Int("prd_id");
    award->AwardID = row.Int("prd_type");
    award->Level = row.Int("prd_level");
    award->AwardList = AwardVO::Parse(row, "prd_droptype", "prd_dropid", "prd_dropcount");
    return award;
}

List<Ptr<AwardVO>> BackFlowAwardConfProxy::GetBackFlowAward(int nAwardID) {
    const auto login = LoginService::GetInstance();
    // Before login the level is 0, which matches just the rows written for level 0.
    const int level = login->LoginInfo() && login->BaseInfo() ? login->BaseInfo()->level : 0;
    for (const Ptr<BackFlowAwardVO>& row : GetDataVOList()) {
        // The level must match exactly: with rows for levels 5 and 10, a player of level 7 gets no
        // rewards. Of several matching rows the first wins.
        if (row->AwardID == nAwardID && row->Level == level) return row->AwardList;
    }
    return {};
}

} // namespace zen
