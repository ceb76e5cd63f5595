/*
 * Turns rows of four tables into value objects, one OnParserNode per table, and collects the rows
 * of one group on request. In the task and drop tables Type is a group key beside the row's own
 * ID, so the lookups by type filter the whole list instead of fetching one row. Drops go one step
 * further: the DropVo rows of a group can be handed out as newly made awards.
 */
#include "events/tables/MissionEventConfProxy.h"

namespace zen {

Ptr<MissionEventV0> MissionEventConfProxy::OnParserNode(const ConfRow& row) {
    const auto event = New<MissionEventV0>();
    event->ID = row.Int("gec_id");
    event->ContinueTime = row.Get<uint32_t>("gec_continue");
    event->EndTime = row.Get<uint32_t>("gec_endtime");
    event->Tittle = row.Lang("gec_title");
    // Copied from the field above, so the title has to be read first or the subtitle stays empty.
    event->SubTittle = event->Tittle;
    event->Content = row.Lang("gec_content");
    event->UsePoint = row.Int("gec_expend");
    event->Drop = row.Int("gec_drop");
    event->ResID = row.Int("gec_resid");
    event->ResetTime = row.Int("gec_resettime");
    event->Explore = row.Ints("gec_explore");
    event->ExploreDrop = row.Ints("gec_exploredrop");
    return event;
}

Ptr<MissionEventTaskVO> MissionEventTaskConfProxy::OnParserNode(const ConfRow& row) {
    const auto task = New<MissionEventTaskVO>();
    task->ID = row.Int("gm_id");
    task->Type = row.Int("gm_type");
    task->StartLevel = row.Int("gm_startlevel");
    task->Tittle = row.Lang("gm_title");
    task->Content = row.Lang("gm_content");
    task->ResID = row.Int("gm_resid");
    task->Score = row.Int("gm_score");
    task->GoTo = row.Int("gm_goto");
    task->Point = row.Int("gm_param0");
    return task;
}

List<Ptr<MissionEventTaskVO>> MissionEventTaskConfProxy::GetMissionVOListByType(int nType) {
    return GetDataVOList().Where([&](const Ptr<MissionEventTaskVO>& task) { return task->Type == nType; });
}

Ptr<DropVo> MissionEventDropConfProxy::OnParserNode(const ConfRow& row) {
    const auto drop = New<DropVo>();
    drop->ID = row.Int("gd_id");
    drop->Type = row.Int("gd_type");
    drop->DropType = row.Int("gd_droptype");
    drop->DropID = row.Int("gd_dropid");
    drop->DropCount = row.Int("gd_dropcount");
    drop->ShowType = row.Int("gd_rarity");
    return drop;
}

List<Ptr<DropVo>> MissionEventDropConfProxy::GetDropVoListByType(int nType) {
    return GetDataVOList().Where([&](const Ptr<DropVo>& drop) { return drop->Type == nType; });
}

List<Ptr<AwardVO>> MissionEventDropConfProxy::GetAwardVOListByType(int nType) {
    List<Ptr<AwardVO>> awards;
    for (const Ptr<DropVo>& drop : GetDropVoListByType(nType)) {
        // The count travels in param: a row with DropType 3, DropID 40 and DropCount 5 becomes an
        // award of type 3, id 40 and param 5.
        awards.Add(New<AwardVO>(New<AwardInfo>(
            AwardInfo{.type = static_cast<AwardType>(drop->DropType), .id = drop->DropID, .param = drop->DropCount})));
    }
    return awards;
}

Ptr<MissionEventGetAwardVO> MissionEventGetAwardConfProxy::OnParserNode(const ConfRow& row) {
    const auto award = New<MissionEventGetAwardVO>();
    // The id is read ready-made and not computed here, so the table has to store type 2 with id 15
    // as 200000015. Types up to 20 with ids below kTypeFactor fit a 32-bit int.
    award->ID = row.Int("ui_id");
    award->DropType = row.Int("ui_droptype");
    award->DropID = row.Int("ui_dropid");
    award->DropGrade1 = row.Int("ui_upgrade1");
    award->DropGrade2 = row.Int("ui_upgrade2");
    award->DropGrade3 = row.Int("ui_upgrade3");
    award->Quality = row.Int("ui_quality");
    return award;
}

} // namespace zen
