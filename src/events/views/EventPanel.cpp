/*
 * Gathers the event cards that are live or announced into one list and turns through that list,
 * one card a minute. OnEventPanelChange is the centre: it rebuilds the list from the services,
 * starts the trade timer and the closing countdown where their cards show, places the cards, and
 * finally decides whether the carousel runs or the whole entry hides. The carousel, the trade
 * timer and the refresh share m_Cards, m_Index and m_Trade. When a trade runs out, its timer calls
 * the refresh again, so the card list is always rebuilt in one place.
 */
#include "events/views/EventPanel.h"

#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/FontColor.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/model/EventXMLFromServerProxy.h"
#include "events/model/EventXMLManager.h"
#include "events/model/MissionEventService.h"
#include "events/model/PvPService.h"
#include "events/tables/EventWithXMLProxy.h"
#include "events/tables/StoryConfProxies.h"
#include "items/trade/BlackHeartShopService.h"
#include "login/LoginService.h"
#include "missions/model/BackFlowService.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "tutorial/unlock/OpenFuncManager.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr float kTurnEvery = 60;
constexpr Vec3 kShownPlace{0, 54.8f, 0};
constexpr Vec3 kPassedPlace{181, 54.8f, 0};
constexpr std::string_view kRankCardPicture = "rankevent/rankbg4";

// Gives the service only when it exists and is initialised, and null otherwise, so callers need a
// single null check before they ask it anything.
template <class S>
Ptr<S> Running() {
    const auto service = S::Existing();
    return service && service->IsInit() ? service : nullptr;
}

void ParseAwardsOnce() {
    const auto awards = CountryBattleAwardProxy::GetInstance();
    if (!awards->IsDone()) awards->ParseConfig();
}

} // namespace

void EventPanel::Describe(Type<EventPanel>& type) {
    type.Field("RankEvent_2", &EventPanel::RankEvent_2)
        .Field("RankEvent", &EventPanel::RankEvent)
        .Field("BackEvent", &EventPanel::BackEvent)
        .Field("ServerKelaken", &EventPanel::ServerKelaken)
        .Field("MissionEvent", &EventPanel::MissionEvent)
        .Field("ConfEvent_1", &EventPanel::ConfEvent_1)
        .Field("ConfEvent_2", &EventPanel::ConfEvent_2)
        .Field("ServerBoom", &EventPanel::ServerBoom)
        .Field("ServerBoomTimetext", &EventPanel::ServerBoomTimetext)
        .Field("Kelaken", &EventPanel::Kelaken)
        .Field("Story", &EventPanel::Story)
        .Field("EventBuff", &EventPanel::EventBuff)
        .Field("CountryBattle", &EventPanel::CountryBattle)
        .Field("BlackHeartShop", &EventPanel::BlackHeartShop)
        .Field("Statustext", &EventPanel::Statustext)
        .Handler("OnEventPanelChange", &EventPanel::OnEventPanelChange);
}

void EventPanel::OnCreate() {
    if (const Ref<Node> image = GetNode()->Find("Panel/Panel_RankEvent/Image"))
        rankEventBg = image->GetComponent<Image>();
    PvPService::GetInstance()->Listen(PvPService::ON_WORLD_EVENT_STATUS_CHANGE,
                                      {this, &EventPanel::OnWorldEventStatus});
    OnEventPanelChange();
}

// Clearing the handle as well as stopping the task lets the next OnEventPanelChange find no
// running carousel and start a new one.
void EventPanel::OnDisable() {
    m_Carousel.Stop();
    m_Carousel = {};
}

void EventPanel::OnDestroy() {
    m_TradeTimer.Cancel();
    m_ServerBoom.Stop();
}

// A card shows when its event is live, or when the schedule lists its kind as coming or not yet
// open. Shown cards are added to m_Cards in the order of the calls, which is therefore the order
// in which the carousel turns. The result can be true without a card node, so callers must still
// check the nodes they use.
bool EventPanel::ShowCard(const Ref<Node>& card, bool live, int kind) {
    const auto schedule = EventXMLFromServerProxy::Existing();
    const bool shown = live || (schedule && schedule->IsComingOrUnOpenByType(kind));
    if (card) card->SetActive(shown);
    if (shown && card) m_Cards.Add(card);
    return shown;
}

void EventPanel::OnEventPanelChange() {
    m_Cards.Clear();
    const auto login = LoginService::GetInstance();
    if (!login->IsLogined()) return GetNode()->SetActive(false);
    const auto events = Running<PvPService>();
    const bool hasEvents = bool(events);
    // The check of hasEvents comes first, so the service pointer is not followed when it is null;
    // such a card can then show through the schedule only.
    const auto live = [&](bool (PvPService::*test)() const) { return hasEvents && (*events.*test)(); };

    ShowCard(RankEvent_2, live(&PvPService::IsBossRankEventOpen), EventKind::BossRank);
    if (ShowCard(RankEvent, live(&PvPService::IsRankEventOpen), EventKind::Rank)) {
        ParseAwardsOnce();
        if (rankEventBg) TResources::LoadSprite(rankEventBg, kRankCardPicture, "png");
    }
    const auto backFlow = Running<BackFlowService>();
    ShowCard(BackEvent, backFlow && backFlow->IsLargeBackFlowConstance(), EventKind::BackFlow);
    ShowCard(ServerKelaken, live(&PvPService::isServerPvPOpen), EventKind::ServerPvP);
    const auto missions = Running<MissionEventService>();
    ShowCard(MissionEvent, missions && missions->IsMissionEventOpen(), EventKind::MissionEvent);
    ShowCard(ConfEvent_1, live(&PvPService::isConfEventType_1_Open), EventKind::DropType1);
    ShowCard(ConfEvent_2, live(&PvPService::isConfEventType_2_Open), EventKind::DropOther);
    // The countdown writes to the entry's own label, so it starts only while the entry is active.
    // Each refresh that gets here starts it anew.
    if (ShowCard(ServerBoom, ServerConfProxy::GetInstance()->IsGoingToBoom(), EventKind::Terminate) &&
        GetNode()->IsActive())
        StartServerBoom();
    ShowCard(Kelaken, live(&PvPService::isSelfPvPOpen), EventKind::SelfPvP);
    ShowCard(Story, live(&PvPService::IsWorldEventOpen), EventKind::World);
    ShowCard(EventBuff, live(&PvPService::IsEventBuffOpen), EventKind::Union);
    if (ShowCard(CountryBattle, live(&PvPService::IsSelfWillInFight), EventKind::Fight)) ParseAwardsOnce();
    const auto trade = Running<BlackHeartShopService>();
    if (ShowCard(BlackHeartShop, trade && trade->IsOpenTrade(), EventKind::Trade)) {
        // The card may show merely because a trade is announced, with the shop service not
        // running. m_Trade is then null and StartTradeTimer only cancels the old timer.
        m_Trade = trade ? trade->GetGameTradeHistory() : nullptr;
        StartTradeTimer();
    } else {
        // A timer that is still running sees the null at its next tick and cancels itself.
        m_Trade = nullptr;
    }

    // One card shows at a time: the others wait beside it, outside the mask, as the carousel leaves them.
    if (m_Index >= m_Cards.Count()) m_Index = 0;
    // The index is kept across refreshes unless the list has become too short for it. With index 3
    // and three cards left it goes back to 0.
    for (int i = 0; i < m_Cards.Count(); ++i) m_Cards[i]->SetLocalPosition(i == m_Index ? kShownPlace : kPassedPlace);

    if (!(hasEvents && events->QuickHintViewCanShowEventPanel()) || !OpenFuncManager::getEventCanShow()) {
        m_Carousel.Stop();
        m_Carousel = {};
        return GetNode()->SetActive(false);
    }
    // A running carousel is left alone, so a refresh does not start the current card's minute
    // again.
    if (!m_Carousel.IsRunning()) StartCarousel();
}

void EventPanel::StartCarousel() { m_Carousel = StartTask(Carousel()); }

Task EventPanel::Carousel() {
    co_await Wait::EndOfFrame();
    while (true) {
        co_await Wait::Seconds(kTurnEvery);
        // The list can be rebuilt during the wait, so it is read afresh after each minute, and an
        // empty one just waits for the next turn.
        if (m_Cards.Empty()) continue;
        m_Index = m_Index + 1 >= m_Cards.Count() ? 0 : m_Index + 1;
        // With three cards, index 2 wraps to 0 and the card that leaves is number 2; from index 0
        // to 1 it is number 0.
        const Ref<Node> passed = m_Cards[m_Index == 0 ? m_Cards.Count() - 1 : m_Index - 1];
        const Ref<Node> shown = m_Cards[m_Index];
        // The leaving card is moved before the new one is placed. With a single card both are the
        // same node, and this order leaves it in the shown place.
        if (passed) passed->SetLocalPosition(kPassedPlace);
        if (shown) {
            shown->SetAsFirstSibling();
            shown->SetLocalPosition(kShownPlace);
        }
    }
}

void EventPanel::StartTradeTimer() {
    m_TradeTimer.Cancel();
    if (!m_Trade) return;
    m_TradeTimer = CallEvery(1, 1, &EventPanel::OnTradeTick);
}

void EventPanel::OnTradeTick() {
    if (!m_Trade) return m_TradeTimer.Cancel();
    // The trade still counts as running in the very second of end_time.
    if (m_Trade->end_time >= LoginService::GetInstance()->ServerTimeUInt32()) return;
    m_Trade = nullptr;
    // The timer is cancelled before the refresh, because the refresh may start a new one for
    // another trade, which a later cancel would stop.
    m_TradeTimer.Cancel();
    OnEventPanelChange();
}

void EventPanel::StartServerBoom() {
    // Stopping the earlier task first keeps two countdowns from writing the label and loading the
    // scene twice.
    m_ServerBoom.Stop();
    m_ServerBoom = StartTask(ServerBoomCountdown());
}

Task EventPanel::ServerBoomCountdown() {
    co_await Wait::EndOfFrame();
    while (true) {
        // The time left is asked for again every second instead of being counted down here, so a
        // delayed wait does not add up to an error.
        const int64_t left = ServerConfProxy::GetInstance()->SelfServerLeftTime();
        if (left <= 0) {
            ServerBoomTimetext->SetText("");
            ThroughLoading::LoadScene(LevelNameEnum::ServerTerminatedScene);
            co_return;
        }
        ServerBoomTimetext->SetText(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

// Rewards waiting to be taken come before newly active events, and with neither the line is
// emptied. While the home server is about to close, the line is left untouched.
void EventPanel::setStatusText() {
    if (!Statustext || ServerConfProxy::GetInstance()->IsGoingToBoom()) return;
    const Ref<EventXMLManager> list = EventXMLManager::Ready();
    const auto text = Statustext->GetNode()->GetComponent<TText>();
    if (!text) return;
    if (list->HasCanGetEvent()) {
        text->SetLangID("com@NewEventAward");
        text->SetFontColor(FontColor::GREEN);
    } else if (list->HasNewActiveEvent()) {
        text->SetLangID("com@NewEvent");
        text->SetFontColor(FontColor::LIGHTRED);
    } else {
        text->SetText("");
    }
}

// Writes the running world event's chapter name on its card; without a chapter row or a label node
// the old text stays.
void EventPanel::OnWorldEventStatus() {
    const auto events = Running<PvPService>();
    if (!events || !events->IsWorldEventOpen()) return;
    const Ptr<StoryChapterVO> chapter = StoryChapterConfProxy::GetInstance()->FindDataVO(events->WorldEInfo()->id);
    const Ref<Node> name = GetNode()->Find("Panel/Panel_World/Text_2");
    if (chapter && name) name->GetComponent<Label>()->SetText(chapter->Name);
}

} // namespace zen
