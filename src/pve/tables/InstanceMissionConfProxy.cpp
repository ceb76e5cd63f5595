/*
 * Turns each mission row into an InstanceMissionVO, copying columns without checking them against
 * each other or against other tables. Several fields differ in name from their columns, such as
 * Content2 from im_purpose and Tips from im_dialog, so search by column when tracing a value.
 */
#include "pve/tables/InstanceMissionConfProxy.h"

#include "items/awards/AwardVO.h"

namespace zen {

Ptr<InstanceMissionVO> InstanceMissionConfProxy::OnParserNode(const ConfRow& row) {
    const auto mission = New<InstanceMissionVO>();
    mission->ID = row.Int("im_id");
    mission->Instance = row.Int("im_instance");
    mission->Type = row.Int("im_type");
    mission->GalaxyInst = row.Int("im_system");
    mission->Title = row.Lang("im_title");
    mission->Content = row.Lang("im_content");
    mission->Content2 = row.Lang("im_purpose");
    mission->NextID = row.Int("im_next");
    mission->Chapter = row.Int("im_chapter");
    mission->OnMission = row.Ints("im_onmission");
    mission->PreMission = row.Ints("im_premission");
    mission->Event = row.Ints("im_sceneevent");
    mission->Func = row.Int("im_func");
    mission->Param0 = row.Int("im_param0");
    mission->Param1 = row.Int("im_param1");
    mission->Tips = row.Int("im_dialog");
    mission->TipsBG = row.Int("im_bgres");
    // Three columns together describe the awards, so they are parsed in one call rather than field
    // by field.
    mission->AwardList = AwardVO::Parse(row, "im_droptype", "im_dropid", "im_dropcount");
    mission->AwardType = row.Int("im_awarding");
    // Split as strings because the entries are galaxy names, not numeric ids.
    mission->GalaxyList = row.Split<std::string>("im_missiongalaxy");
    mission->ChapterTittle = row.Lang("im_chaptertitle");
    mission->ChapterContent = row.Lang("im_chaptercontent");
    mission->SubMission = row.Ints("im_submission");
    return mission;
}

} // namespace zen
