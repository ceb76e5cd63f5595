/*
 * Reads the drop event table into ConfEventVO rows and turns their parallel columns into lists of
 * reward kinds and droppable items. Titles and explanations stay as text keys in the row; they are
 * looked up when a list is built, so each call uses the texts of that moment.
 */
#include "events/tables/ConfEventProxy.h"

#include "core/LM.h"
#include "core/LMForConf.h"

namespace zen {

Ptr<ConfEventVO> ConfEventProxy::OnParserNode(const ConfRow& row) {
    const auto event = New<ConfEventVO>();
    event->ID = row.Int("ca_id");
    event->EventType = row.Int("ca_activetype");
    event->EventAwardTypeList = row.Ints("ca_rewardtype");
    event->EventAwardIconList = row.Ints("ca_rewardicon");
    event->EventAwardCanClickList = row.Ints("ca_isclick");
    event->DetailTitle = row.Split<std::string>("ca_detailtitle");
    event->DetailDesc = row.Split<std::string>("ca_detaildesc");
    event->SubAwardTypeList = row.Ints("ca_itemtype");
    event->SubAwardIDList = row.Ints("ca_ritemid");
    return event;
}

List<Ptr<ConfEventAwardVO>> ConfEventVO::confEventAwardVOList() const {
    List<Ptr<ConfEventAwardVO>> kinds;
    for (int i = 0; i < EventAwardTypeList.Count(); ++i) {
        const auto kind = New<ConfEventAwardVO>();
        kind->IDType = EventAwardTypeList[i];
        kind->ResID = EventAwardIconList[i];
        kind->CanClick = EventAwardCanClickList[i] == 1;
        // Title, explanation, icon and click flag are all read at the index of the type, so three
        // types need three entries in each of the other columns.
        kind->TitleStr = LM::Replace(LMForConf::GetText(DetailTitle[i]));
        kind->DescStr = LM::Replace(LMForConf::GetText(DetailDesc[i]));
        kinds.Add(kind);
    }
    return kinds;
}

List<Ptr<AwardInfo>> ConfEventVO::SubAwardInfoList() const {
    List<Ptr<AwardInfo>> items;
    // The type column sets the length, and the id column must have at least as many entries.
    for (int i = 0; i < SubAwardTypeList.Count(); ++i)
        items.Add(Share(AwardInfo{.type = static_cast<AwardType>(SubAwardTypeList[i]), .id = SubAwardIDList[i]}));
    return items;
}

} // namespace zen
