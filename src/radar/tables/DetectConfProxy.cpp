/*
 * Builds the event table's objects from its rows and pairs an exploration of the player with the
 * event it names.
 */
#include "radar/tables/DetectConfProxy.h"

#include "core/LMForConf.h"
#include "protocol/Records.h"

namespace zen {

Ptr<DetectVO> DetectConfProxy::OnParserNode(const ConfRow& row) {
    const auto event = New<DetectVO>();
    event->ID = row.Int("evt_id");
    event->ResID = row.Int("evt_resid");
    event->Class = row.Int("evt_class");
    event->Type = row.Int("evt_type");
    event->IconType = row.Int("evt_smallicon");
    event->Rank = row.Int("evt_rank");
    event->NextID = row.Int("evt_ne");
    event->Title = row.Lang("evt_title");
    event->Desc = row.Lang("evt_desc");
    event->Result = row.Lang("evt_rdesc");
    event->FailResult = row.String("evt_rfdesc");
    event->BeginTips = row.Lang("evt_starttext");
    event->FinishTips = row.Lang("evt_endtext");
    event->IsStory = row.Int("evt_stype") == 1;
    event->StarTypeList = row.Ints("evt_startype", ',');
    // Pictures and labels are matched by position, so entry 0 here belongs to entry 0 of the
    // labels below, and both columns must keep the same order.
    event->ChooseIndexList = row.Ints("evt_choice");
    for (const std::string& key : row.Split<std::string>("evt_choicetext"))
        event->ChooseTextList.Add(LMForConf::CombinLang(key, row));
    event->HeroAddExp = row.Int("evt_hexp");
    return event;
}

AdvancedDetectVO::AdvancedDetectVO(Ptr<zen::ExploreInfo> pExploreInfo) : ExploreInfo(std::move(pExploreInfo)) {
    // The parameter has been moved from by now, so the id has to be read through the member.
    DetectVO = DetectConfProxy::GetInstance()->GetDataVOByID(ExploreInfo->id);
}

} // namespace zen
