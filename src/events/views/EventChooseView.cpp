/*
 * Lists the events that are open now and leads from a tapped entry to that event's own view.
 * OnCreate makes one entry per open event, plus one for each open mission event, and then moves
 * them all into one of two lists depending on their number. A tap climbs from the entry to the
 * chooser, which logs it, opens the target and closes itself shortly after. The services may be
 * absent or not yet initialised, so state is read through small helpers that treat both cases as
 * closed.
 */
#include "events/views/EventChooseView.h"

#include "alliance/views/country/CountryBattleView.h"
#include "alliance/views/fight/UnionFightEventView.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/tables/MissionEventConfProxy.h"
#include "events/tables/StoryConfProxies.h"
#include "events/views/EventDetailView.h"
#include "events/views/StoryView.h"
#include "events/views/TerminateServerView.h"
#include "events/views/mission/MissionEventView.h"
#include "events/views/rank/RankEventView.h"
#include "items/trade/BlackHeartShopService.h"
#include "items/trade/BlackHeartShopView.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/community/PlugManager.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/ABLoader.h"
#include "ui/effects/UIDisappear.h"
#include "ui/view/BaseCanvas.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/event/EventChooseView";
constexpr float kCloseDelay = 0.02f;
constexpr std::string_view kRankBundle = "rankevent";
constexpr std::string_view kRankBackground = "rankbg3";

// Gives null both for a missing service and for one that is not initialised, so callers test a
// single pointer.
Ptr<PvPService> Events() {
    const auto events = PvPService::Existing();
    return events && events->IsInit() ? events : nullptr;
}

bool TradeOpen() {
    const auto trade = BlackHeartShopService::Existing();
    return trade && trade->IsInit() && trade->IsOpenTrade();
}

bool MissionEventsOpen() {
    const auto missions = MissionEventService::Existing();
    return missions && missions->IsInit() && missions->IsMissionEventOpen();
}

// Checks the event's state again at the tap, because it may have ended since the entries were
// made. A failed check opens nothing, and CloseViewFromIndex still closes the chooser. An index
// without a case does the same.
void OpenEntry(int index) {
    const Ptr<PvPService> events = Events();
    switch (index) {
    // This view opens in any case; the flag is true only when the service is ready and the
    // player's own PvP is not open. Without a service it is false.
    case EventChooseView::kPvP: EventDetailView::create()->InitView(events && !events->isSelfPvPOpen()); return;
    case EventChooseView::kWorld:
        if (events && events->WorldEInfo()) StoryView::Create(events->WorldEInfo());
        return;
    case EventChooseView::kAlliance:
        if (events && events->UnionEventInfo()) UnionFightEventView::create();
        return;
    case EventChooseView::kCountry:
        if (events && events->IsSelfWillInFight()) CountryBattleView::Create();
        return;
    case EventChooseView::kTrade:
        if (TradeOpen()) BlackHeartShopView::Create();
        return;
    case EventChooseView::kRank:
        if (events && events->IsRankEventOpen()) RankEventView::Create();
        return;
    // Both drop kinds share one notice, and ShowEvent is not told which of them was tapped.
    case EventChooseView::kDrop1:
    case EventChooseView::kDrop2:
        if (const Ref<NoticeManager> notices = NoticeManager::GetInstance()) notices->ShowEvent();
        return;
    case EventChooseView::kServerClosing: TerminateServerView::Create(); return;
    default: return;
    }
}

// Starts at the entry's own node and climbs to the root, so it works at whatever depth the entry
// hangs after it was moved into a list. Without a chooser above it the result is empty and the
// callers do nothing.
Ref<EventChooseView> Chooser(const Component& entry) {
    for (Ref<Node> node = entry.GetNode(); node; node = node->Parent()) {
        if (const auto chooser = node->GetComponent<EventChooseView>()) return chooser;
    }
    return {};
}

} // namespace

void EventChooseView::Describe(Type<EventChooseView>& type) {
    type.Field("KeLaKenPVPusu", &EventChooseView::KeLaKenPVPusu)
        .Field("Worldusu", &EventChooseView::Worldusu)
        .Field("Buffusu", &EventChooseView::Buffusu)
        .Field("Countryusu", &EventChooseView::Countryusu)
        .Field("BlackHeartusu", &EventChooseView::BlackHeartusu)
        .Field("RankEventusu", &EventChooseView::RankEventusu)
        .Field("ConfEvent_1_usu", &EventChooseView::ConfEvent_1_usu)
        .Field("ConfEvent_2_usu", &EventChooseView::ConfEvent_2_usu)
        .Field("MissionEventusu", &EventChooseView::MissionEventusu)
        .Field("ServerBoom", &EventChooseView::ServerBoom)
        .Field("BGUIDisappear", &EventChooseView::BGUIDisappear)
        .Handler("CloseViewFromIndex", &EventChooseView::CloseViewFromIndex)
        .Handler("closeself", &EventChooseView::closeself);
}

Ref<EventChooseView> EventChooseView::create() { return Instantiate<EventChooseView>(kTemplate); }

void EventChooseView::Add(const Ptr<Template>& entry, bool open) {
    if (!entry || !open) return;
    // Made under the chooser's own node for now, since the right list is known only once all
    // entries are counted.
    const Ref<Node> made = entry->Instantiate(GetNode());
    ObjList.Add(made);
    // The rank entry is remembered because OnStart gives it a picture that is loaded later.
    if (entry == RankEventusu) m_RankEntry = made;
}

void EventChooseView::OnCreate() {
    Parent_1 = TExtensionMethods::GetTransform(this, "Panel/mask/list");
    Parent_2 = TExtensionMethods::GetTransform(this, "Panel/mask_2/list");
    ObjList = {};
    const Ptr<PvPService> events = Events();
    // The order of these calls is the order in ObjList, and so the order in which the entries are
    // moved into the list.
    Add(KeLaKenPVPusu, events && events->isPvPOpen());
    Add(Worldusu, events && events->IsWorldEventOpen());
    Add(Buffusu, events && events->IsEventBuffOpen());
    Add(Countryusu, events && events->IsSelfWillInFight());
    Add(BlackHeartusu, TradeOpen());
    Add(RankEventusu, events && events->IsRankEventOpen());
    Add(ConfEvent_1_usu, events && events->isConfEventType_1_Open());
    Add(ConfEvent_2_usu, events && events->isConfEventType_2_Open());
    // The login test comes first, so the server table is not asked before a login.
    Add(ServerBoom, LoginService::GetInstance()->IsLogined() && ServerConfProxy::GetInstance()->IsGoingToBoom());
    // Several mission events can be open at once, so this template is used once per record, and
    // each copy is bound to its own record.
    if (MissionEventsOpen() && MissionEventusu) {
        for (const Ptr<CmdReachMarkRecord>& record : MissionEventService::GetInstance()->GetOpenMissionEventList()) {
            const Ref<Node> made = MissionEventusu->Instantiate(GetNode());
            ObjList.Add(made);
            if (const auto render = made->GetComponent<EventChooseMissionEventRender>()) render->SetData(record);
        }
    }
    // The choice has to wait until every entry is made. Exactly kShortLayout entries still go to
    // Parent_1; one more sends all of them to Parent_2.
    const Ref<Node>& parent = ObjList.Count() <= kShortLayout ? Parent_1 : Parent_2;
    for (const Ref<Node>& entry : ObjList) {
        if (entry) entry->SetParent(parent, Keep::Local);
    }
}

void EventChooseView::OnStart() {
    const Ptr<PvPService> events = Events();
    // Empty when no rank entry was made. Either child may also be missing, and its image then
    // stays null.
    if (m_RankEntry) {
        rankEventBg = m_RankEntry->Find("Image") ? m_RankEntry->Find("Image")->GetComponent<Image>() : nullptr;
        rankEventTarget = m_RankEntry->Find("target") ? m_RankEntry->Find("target")->GetComponent<Image>() : nullptr;
    }
    if (events && events->IsRankEventOpen() && (rankEventBg || rankEventTarget)) {
        // The picture arrives later and serves both images. If loading fails, they keep what the
        // template shows.
        ABLoader::loadAssetAsync<Picture>(std::string(kRankBackground), std::string(kRankBundle),
                                          {this, [this](const Ptr<Picture>& picture) {
                                               if (!picture) return;
                                               if (rankEventBg) rankEventBg->SetPicture(picture);
                                               if (rankEventTarget) rankEventTarget->SetPicture(picture);
                                           }});
    }
    // Sent after OnCreate has built the entries, so they reflect the state held before this
    // request.
    if (events) events->reqGetEventInfoList(LoginService::GetInstance()->BaseK(), 0, 0);
}

void EventChooseView::CloseViewFromIndex(int index) {
    SendAnalyticsEvent("btn_event_detail", index);
    // The target opens before the chooser starts to hide.
    OpenEntry(index);
    BGUIDisappear->Hide();
    // Once a close is under way, a further tap must not schedule a second closeself.
    if (isInDestroyIng) return;
    isInDestroyIng = true;
    CallLater(kCloseDelay, &EventChooseView::closeself);
}

void EventChooseView::closeself() {
    // With a canvas on the node, the canvas does the destroying; the return keeps the node from
    // being destroyed a second time.
    if (const auto canvas = GetComponent<BaseCanvas>()) return canvas->Destroy();
    GetNode()->Destroy();
}

void EventChooseWorldPanel::Describe(Type<EventChooseWorldPanel>& type) {
    type.Handler("OnClick", &EventChooseWorldPanel::OnClick);
}

void EventChooseWorldPanel::OnStart() {
    const Ptr<PvPService> events = Events();
    // The order matters: the event info is read only after the event is known to be open. An id of
    // 0 or less names no chapter.
    if (!events || !events->IsWorldEventOpen() || events->WorldEInfo()->id <= 0) return;
    // The world event's id is also the id of its story chapter.
    const Ptr<StoryChapterVO> chapter = StoryChapterConfProxy::GetInstance()->FindDataVO(events->WorldEInfo()->id);
    const Ref<Node> text = GetNode()->Find("Text_1");
    if (chapter && text) text->GetComponent<Label>()->SetText(chapter->Name);
}

void EventChooseWorldPanel::OnClick() {
    if (const Ref<EventChooseView> chooser = Chooser(*this)) chooser->CloseViewFromIndex(EventChooseView::kWorld);
}

void EventChooseMissionEventRender::Describe(Type<EventChooseMissionEventRender>& type) {
    type.Field("m_Icon", &EventChooseMissionEventRender::m_Icon)
        .Field("m_Subtitle", &EventChooseMissionEventRender::m_Subtitle)
        .Field("m_Title", &EventChooseMissionEventRender::m_Title)
        .Field("m_Hot", &EventChooseMissionEventRender::m_Hot)
        .Handler("OnClick", &EventChooseMissionEventRender::OnClick);
}

void EventChooseMissionEventRender::SetData(const Ptr<CmdReachMarkRecord>& record) {
    // A cell without a record has nothing to show and removes itself.
    if (!record) return GetNode()->Destroy();
    // Stored before the row lookup, so a tap still works when the table has no row for this event
    // type.
    missionInfo = record;
    const Ptr<MissionEventV0> row = MissionEventConfProxy::GetInstance()->FindDataVO(record->event_type);
    if (!row) return;
    TResources::LoadSprite(m_Icon, row->EventViewIcon(), "png");
    m_Subtitle->SetText(row->SubTittle);
    m_Title->SetText(row->Tittle);
    // Lit once the points pay for one draw: at a cost of 50, 50 points light it and 49 do not.
    m_Hot->SetActive(record->accumulate >= row->UsePoint);
}

void EventChooseMissionEventRender::OnClick(int index) {
    // The mission view needs this cell's record, which an index cannot carry, so it is opened here
    // before the chooser is told to close.
    if (MissionEventsOpen() && missionInfo) MissionEventView::Creat(missionInfo);
    if (const Ref<EventChooseView> chooser = Chooser(*this)) chooser->CloseViewFromIndex(index);
}

void EventChoosePVPPanel::Describe(Type<EventChoosePVPPanel>& type) {
    type.Handler("OnClick", &EventChoosePVPPanel::OnClick);
}

void EventChoosePVPPanel::OnClick(int index) {
    // The index comes from the click handler's argument, so this panel has no event of its own and
    // can serve different entries.
    if (const Ref<EventChooseView> chooser = Chooser(*this)) chooser->CloseViewFromIndex(index);
}

} // namespace zen
