/*
 * Parses the rows of the main mission table and, when the table has finished loading, has
 * MissionService generate its mission list again.
 */
#include "missions/tables/MissionConfProxy.h"

#include "items/awards/AwardVO.h"
#include "missions/model/MissionService.h"

namespace zen {

Ptr<MissionVO> MissionConfProxy::OnParserNode(const ConfRow& row) {
    const auto mission = New<MissionVO>();
    mission->ID = row.Int("mission_id");
    mission->ResID = row.Int("mission_resid");
    mission->TutoIndex = row.Int("mission_sid");
    mission->Param = row.Int("mission_param1");
    mission->Index = row.Int("mission_tid");
    mission->Type = row.Int("mission_type");
    mission->Name = row.Lang("mission_name");
    mission->FuncDesc = row.Lang("mission_shortcontent");
    mission->Desc = row.Lang("mission_content");
    mission->AwardList = AwardVO::Parse(row, "mission_droptype", "mission_dropid", "mission_dropcount");
    mission->TutoID = row.Int("mission_tuto");
    mission->HasGoto = row.Int("mission_isgoto") == 1;
    for (const char* column : {"mission_prem0", "mission_prem1"}) {
        // A 0 in either column means no mission there and is left out, so the list holds real ids:
        // 12 and 0 give just 12.
        if (const int before = row.Int(column); before != 0) mission->PreMissionList.Add(before);
    }
    return mission;
}

void MissionConfProxy::SetSourceFinished() {
    TConfProxy::SetSourceFinished();
    // A service that does not exist or is not initialised yet is left alone; one already running
    // would otherwise keep a list made from the earlier rows.
    if (const Ptr<MissionService> service = MissionService::Existing(); service && service->IsInit()) {
        service->GenerateMissionList();
    }
}

} // namespace zen
