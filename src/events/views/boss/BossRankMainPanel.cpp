/*
 * Drives the boss page of the ranking event and the reward milestones along the boss's hit point
 * bar. Service events lead to refresh methods that read the event record and the player's own
 * state anew, so the page keeps no copy of either. Two tasks tick once a second, one towards the
 * end of the event and one towards the boss's deadline, and a refresh that starts one first stops
 * its predecessor. Taps send requests through the services, and the listeners redraw the page or a
 * milestone when a change is announced.
 */
#include "events/views/boss/BossRankMainPanel.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "events/model/RankEventService.h"
#include "events/views/boss/BossRankEventView.h"
#include "events/views/rank/RankEventData.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "items/awards/AwardVO.h"
#include "items/awards/ShowItemDetailView.h"
#include "items/quickbuy/CashButton.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/view/Alert.h"

#include <cmath>

namespace zen {
namespace {

constexpr std::string_view kHelpTemplate = "ui/bossRankEvent/BossRankHelpView";
constexpr int kFighting = 3;
constexpr int kClosing = 4;
constexpr int kBossEvent = 2;
constexpr int kPartOver = 4;
constexpr int kRankEventClaim = 1;
constexpr int kClaimedLook = 1;
constexpr int kOpenLook = 0;

// Server time, widened to 64 bits so that it compares directly with deadlines that are summed in
// 64 bits.
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

Ptr<CountryBattleAwardVO> AwardRow(int giftId) { return CountryBattleAwardProxy::GetInstance()->FindDataVO(giftId); }

List<int64_t> Prices(std::string_view key) { return ParamConfProxy::GetInstance()->GetListParam<int64_t>(key); }

/// The kill awards of the player's own boss, each marked as such.
List<Ptr<CountryBattleAwardInfo>> KillAwards(const CountryBattleAwardVO& row) {
    // The mark is set through the pointers, so whoever else holds the same award objects sees it
    // too.
    List<Ptr<CountryBattleAwardInfo>> awards = row.GetAllKillAward();
    for (const Ptr<CountryBattleAwardInfo>& award : awards) award->eventType = CountryBattleAwardInfo::BossRankEvent;
    return awards;
}

} // namespace

// A kill milestone.

void PersonAwardItem::Describe(Type<PersonAwardItem>& type) {
    type.Field("statuIcons", &PersonAwardItem::statuIcons)
        .Field("m_CanGet", &PersonAwardItem::m_CanGet)
        .Field("m_CantGet", &PersonAwardItem::m_CantGet)
        .Field("m_CanIcon", &PersonAwardItem::m_CanIcon)
        .Field("m_CantIcon", &PersonAwardItem::m_CantIcon)
        .Field("m_Status", &PersonAwardItem::m_Status)
        .Handler("OnBtnClick", &PersonAwardItem::OnBtnClick);
}

// Listens while enabled and redraws at once, because changes announced while it was disabled were
// not heard. If Init has not run yet, info is null and RefreshState returns; Init then does the
// first drawing.
void PersonAwardItem::OnEnable() {
    PvPService::GetInstance()->Listen(PvPService::ON_GET_RANK_AWARD, {this, &PersonAwardItem::OnAward});
    const auto boss = RankEventService::GetInstance();
    boss->Listen(RankEventService::ON_GET_RANKMISSION_SUCCESS, {this, &PersonAwardItem::RefreshState});
    boss->Listen(RankEventService::ON_MONSTER_INFO_CHANGE, {this, &PersonAwardItem::RefreshState});
    RefreshState();
}

void PersonAwardItem::OnDisable() {
    // Existing() may give null, and then there is nothing to leave. Each removal names the same
    // object and method as its Listen in OnEnable, so a listener added there needs its counterpart
    // here.
    if (const auto events = PvPService::Existing())
        events->RemoveEventListener(PvPService::ON_GET_RANK_AWARD, {this, &PersonAwardItem::OnAward});
    if (const auto boss = RankEventService::Existing()) {
        boss->RemoveEventListener(RankEventService::ON_GET_RANKMISSION_SUCCESS, {this, &PersonAwardItem::RefreshState});
        boss->RemoveEventListener(RankEventService::ON_MONSTER_INFO_CHANGE, {this, &PersonAwardItem::RefreshState});
    }
}

// Puts both anchors at the same share of the parent's width with no sideways offset, so the
// milestone keeps its place on the bar whatever the bar's width. The height offset from the
// template is kept.
void PersonAwardItem::Init(const Ptr<CountryBattleAwardInfo>& award, float position, int) {
    info = award;
    info->eventType = CountryBattleAwardInfo::BossRankEvent;
    const Ref<Node> node = GetNode();
    node->SetAnchors({position, 0}, {position, 0});
    node->SetAnchoredPosition({0, node->AnchoredPosition().y});
    // The first reward is the face of the milestone. Both icons load it, since RefreshState merely
    // switches between the two nodes that show them.
    if (const Ptr<AwardVO> face = info->PerAwardVO().GetOr(0)) {
        TResources::LoadSprite(m_CanIcon, face->Icon(), "png");
        TResources::LoadSprite(m_CantIcon, face->Icon(), "png");
    }
    RefreshState();
}

// Picks one of three looks. The claimable test comes first, so an achieved award that gets as far
// as the second branch can no longer be claimed and is shown as taken. Before Init there is no
// award and nothing is drawn.
void PersonAwardItem::RefreshState() {
    if (!info) return;
    const bool claimable = info->IsCanGet();
    m_CanGet->SetActive(claimable);
    m_CantGet->GetNode()->SetActive(!claimable);
    if (claimable) {
        m_Status->SetText(
            FontColorExtensionMethods::GetColorRrichText(FontColor::GREEN, LM::GetText("com@BossEventAwardCanGet")));
    } else if (info->IsAchieve()) {
        // The claimed look and the out-of-reach look share m_CantGet and its icon. Each branch
        // therefore sets both the picture and the greying, or an item passing from one look to the
        // other would keep part of the old one.
        m_CantIcon->SetGrey(true);
        m_CantGet->SetPicture(statuIcons.GetOr(kClaimedLook));
        m_Status->SetText(
            FontColorExtensionMethods::GetColorRrichText(FontColor::GRAY, LM::GetText("com@BossEventAwardGetOver")));
    } else {
        const Ptr<CountryBattleAwardVO> row = RankEventAwards();
        const float blood = row ? static_cast<float>(row->BossBlood) : 0;
        // The share of the boss's hit points this milestone asks for, rounded up: a maxkill of 333
        // against a BossBlood of 1000 is 33.3 and shows 34%. A missing row or a BossBlood of 0
        // gives 0 instead of a division by zero.
        const int share = blood > 0 ? static_cast<int>(std::ceil(static_cast<float>(info->maxkill) / blood * 100)) : 0;
        m_Status->SetText(FontColorExtensionMethods::GetColorRrichText(FontColor::WHITE, std::to_string(share) + "%"));
        m_CantGet->SetPicture(statuIcons.GetOr(kOpenLook));
        m_CantIcon->SetGrey(false);
    }
}

void PersonAwardItem::OnAward(int tier) {
    // The event reaches each listening milestone, so the tier is compared with the award's own id
    // and the others stay as they are.
    if (info && tier == info->Id) RefreshState();
}

void PersonAwardItem::OnBtnClick() {
    if (!info) return;
    // A milestone that cannot be claimed opens the details of its first reward and sends nothing.
    // A claim changes no look here; that happens in OnAward once the service announces the tier.
    if (!info->IsCanGet()) {
        if (const Ptr<AwardVO> face = info->PerAwardVO().GetOr(0)) ShowItemDetailView::Creat(face);
        return;
    }
    if (const Ptr<RankEventInfo> record = LiveRankEvent())
        PvPService::GetInstance()->ReqGetFightAward(record->inst_id, info->Id, kRankEventClaim);
    SendAnalyticsEvent("ranking2_reward", 0);
}

// The boss page.

void BossRankMainPanel::Describe(Type<BossRankMainPanel>& type) {
    type.Field("item", &BossRankMainPanel::item)
        .Field("eventTimeLb", &BossRankMainPanel::eventTimeLb)
        .Field("EventStatuLb", &BossRankMainPanel::EventStatuLb)
        .Field("bossTimeLb", &BossRankMainPanel::bossTimeLb)
        .Field("bossHPLb", &BossRankMainPanel::bossHPLb)
        .Field("killPointLb", &BossRankMainPanel::killPointLb)
        .Field("hpSlider", &BossRankMainPanel::hpSlider)
        .Field("awardRoot", &BossRankMainPanel::awardRoot)
        .Field("m_ButtonPanel", &BossRankMainPanel::m_ButtonPanel)
        .Field("locateBtn", &BossRankMainPanel::locateBtn)
        .Field("getMissionBtn", &BossRankMainPanel::getMissionBtn)
        .Field("m_MissionFree", &BossRankMainPanel::m_MissionFree)
        .Field("m_MissionCash", &BossRankMainPanel::m_MissionCash)
        .Handler("ShowRankAward", &BossRankMainPanel::ShowRankAward)
        .Handler("OnHelpBtnClick", &BossRankMainPanel::OnHelpBtnClick);
}

int64_t BossRankMainPanel::MissionPrice(int getTimes, int freeTimes, const List<int64_t>& prices) {
    // The first test also keeps the index below from going negative. With 2 free times and prices
    // 10 and 20, counts 0 and 1 cost 0, count 2 costs 10, and counts 3 and 7 both cost 20.
    if (getTimes < freeTimes || prices.Empty()) return 0;
    return prices[std::min(getTimes - freeTimes, prices.Count() - 1)];
}

int64_t BossRankMainPanel::LocatePrice(int checkTimes, const List<int64_t>& prices) {
    // The empty list must leave before the clamp, whose upper bound would be -1 and so below its
    // lower one. With prices 5 and 8, a count of 0 costs 5, while 1 and 4 both cost 8.
    if (prices.Empty()) return 0;
    return prices[std::clamp(checkTimes, 0, prices.Count() - 1)];
}

void BossRankMainPanel::OnCreate() {
    // This node is not bound in Describe. It is the deadline label's own node, so hiding the panel
    // hides the label, and it must be set before a listener can run RefreshBoss or RefreshButtons.
    statuPanel = bossTimeLb->GetNode();
    const auto events = PvPService::GetInstance();
    // These subscriptions last from creation to destruction, so the page also hears events while
    // it is inactive. That is why RefreshState and RefreshBoss check that the node is active
    // before they start a countdown.
    events->Listen(PvPService::ON_NOTICE_RANK_EVENT, {this, &BossRankMainPanel::RefreshButtons});
    events->Listen(PvPService::ON_RANK_EVENT_INFO_STATUS_CHANGE, {this, &BossRankMainPanel::RefreshState});
    RankEventService::GetInstance()->Listen(RankEventService::ON_MONSTER_INFO_CHANGE,
                                            {this, &BossRankMainPanel::RefreshBoss});
    getMissionBtn->onClick().Add({this, &BossRankMainPanel::OnMissionClick});
    locateBtn->onClick().Add({this, &BossRankMainPanel::OnLocateClick});
}

void BossRankMainPanel::OnDestroy() {
    if (const auto events = PvPService::Existing()) {
        events->RemoveEventListener(PvPService::ON_NOTICE_RANK_EVENT, {this, &BossRankMainPanel::RefreshButtons});
        events->RemoveEventListener(PvPService::ON_RANK_EVENT_INFO_STATUS_CHANGE,
                                    {this, &BossRankMainPanel::RefreshState});
    }
    if (const auto boss = RankEventService::Existing())
        boss->RemoveEventListener(RankEventService::ON_MONSTER_INFO_CHANGE, {this, &BossRankMainPanel::RefreshBoss});
}

// Draws the whole page again, since refreshes that ran while it was inactive started no countdown.
// With no boss event open, the page is left as it is.
void BossRankMainPanel::OnEnable() {
    if (!BossRankEventOpen()) return;
    RefreshState();
    RefreshBoss();
    RefreshButtons();
    RefreshAwards();
}

void BossRankMainPanel::RefreshState() {
    const Ptr<RankEventInfo> record = LiveRankEvent();
    if (!record) return;
    // Stopping comes before the test for a running phase, so an event that has left those phases
    // loses its countdown too. Without a record the method has already returned and a running
    // countdown goes on.
    StopEventTiemr();
    const bool running = record->type == kBossEvent && (record->status == kFighting || record->status == kClosing);
    if (GetNode()->IsActive() && running) {
        // Widening the first term makes the whole sum 64-bit. With begin_time 1000, total_interval
        // 600 and end_interval 120, the countdown aims at 1600 while fighting and at 1720 while
        // closing.
        int64_t end = int64_t{record->begin_time} + record->total_interval;
        if (record->status == kClosing) end += record->end_interval;
        eventTimer = StartTask(EventCountdown(end));
    }
    EventStatuLb->SetText(LM::GetText(record->status == kFighting ? "com@RankEventState1" : "com@RankEventState0"));
}

Task BossRankMainPanel::EventCountdown(int64_t end) {
    while (true) {
        // The rest is worked out from the server time on each pass, not counted down, so late
        // wake-ups do not add up to an error.
        const int64_t remaining = end - Now();
        // Zero is still shown for a tick; the view closes once the end has passed. The label is
        // set before CloseView, and the task ends right after it.
        if (remaining < 0) {
            eventTimeLb->SetText(TimeUtil::GetTimeString(0));
            if (const Ref<BossRankEventView>& view = BossRankEventView::View()) view->CloseView();
            co_return;
        }
        eventTimeLb->SetText(TimeUtil::GetTimeString(remaining));
        co_await Wait::Seconds(1);
    }
}

void BossRankMainPanel::RefreshBoss() {
    const Ptr<GameRankEventInfo> own = OwnRankEventState();
    // An own state whose id is 0 counts as no state, here and in the button methods. The row found
    // by gift_id supplies the boss's full hit points.
    const Ptr<CountryBattleAwardVO> row = own && own->id != 0 ? AwardRow(own->gift_id) : nullptr;
    if (row && own->rank_monster_info) {
        const Ptr<RankMonsterInfo>& boss = own->rank_monster_info;
        // des_hp counts the hit points already taken, so the bar fills with damage while the label
        // shows what is left. With 250 of 1000 taken, the slider stands at 0.25 and the label says
        // 75%. The label is cut down to a whole number, so a boss with 1 of 1000 left already
        // reads 0%.
        const float share = static_cast<float>(boss->des_hp) / static_cast<float>(row->BossBlood);
        bossHPLb->SetText(std::to_string(static_cast<int>((1 - share) * 100)) + "%");
        hpSlider->SetValue(share);
        const bool alive = static_cast<int32_t>(boss->des_hp) < row->BossBlood;
        statuPanel->SetActive(alive);
        if (alive) {
            // The deadline may have changed with the new boss data, so the countdown is started
            // afresh with the current end_time; without the stop, two tasks would write to the
            // same label.
            StopBossTimer();
            if (BossRankEventOpen() && GetNode()->IsActive()) bossTimer = StartTask(BossCountdown(boss->end_time));
        }
    } else {
        statuPanel->SetActive(false);
        bossHPLb->SetText("0%");
        hpSlider->SetValue(0);
    }
    // Comes last because a finished event overrides the above: RefreshButtons then hides the
    // deadline panel and stops the countdown just started.
    RefreshButtons();
}

Task BossRankMainPanel::BossCountdown(int64_t end) {
    while (true) {
        const int64_t remaining = end - Now();
        // Ends at the deadline itself, in step with the test in RefreshButtons, which from that
        // second no longer sees a hunt and offers the next mission.
        if (remaining < 1) {
            statuPanel->SetActive(false);
            RefreshButtons();
            bossTimeLb->SetText(TimeUtil::GetTimeString(0));
            co_return;
        }
        bossTimeLb->SetText(TimeUtil::GetTimeString(remaining));
        co_await Wait::Seconds(1);
    }
}

void BossRankMainPanel::RefreshButtons() {
    const Ptr<GameRankEventInfo> own = OwnRankEventState();
    const Ptr<CountryBattleAwardVO> row = own && own->id != 0 ? AwardRow(own->gift_id) : nullptr;
    if (row && own->rank_monster_info) {
        const Ptr<RankMonsterInfo>& boss = own->rank_monster_info;
        // A hunt is on while hit points remain and the deadline lies ahead. BossBlood is widened
        // and made unsigned to match des_hp. With 1000 of 1000 taken the hunt is over, even with
        // time left.
        const bool hunting = boss->des_hp < static_cast<uint64_t>(static_cast<int64_t>(row->BossBlood)) &&
                             Now() < int64_t{boss->end_time};
        hunting ? ShowLocateButton() : ShowMissionButton();
        killPointLb->SetText(LM::GetFormat(own->point));
    } else {
        ShowMissionButton();
        killPointLb->SetText("0");
    }
    const Ptr<RankEventInfo> record = LiveRankEvent();
    // The closing interval is left out here, unlike in RefreshState. With begin_time 1000 and
    // total_interval 600, the buttons go at 1600 although a closing event still counts down. This
    // overrides whichever button was picked above.
    const bool over =
        (own && own->status == kPartOver) || (record && Now() >= int64_t{record->begin_time} + record->total_interval);
    if (!over) return;
    m_ButtonPanel->SetActive(false);
    StopBossTimer();
    statuPanel->SetActive(false);
}

void BossRankMainPanel::ShowMissionButton() {
    locateBtn->GetNode()->SetActive(false);
    getMissionBtn->GetNode()->SetActive(true);
    const Ptr<GameRankEventInfo> own = OwnRankEventState();
    const int freeTimes = ParamConfProxy::GetInstance()->GetParam<int>("ranking_2_free_begin");
    const int taken = own ? own->get_times : 0;
    // A player without a state has taken no mission yet and starts free. With one free time, a
    // count of 0 is free and a count of 1 pays the first price of the list.
    const bool free = taken < freeTimes || !own || own->id == 0;
    m_MissionFree->SetActive(free);
    m_MissionCash->SetActive(!free);
    // A free mission costs nothing, so no price from an earlier paid one may stay on the button.
    getMissionBtn->SetValue(free ? 0 : MissionPrice(taken, freeTimes, Prices("ranking_2_gec_begin")));
}

void BossRankMainPanel::ShowLocateButton() {
    const Ptr<GameRankEventInfo> own = OwnRankEventState();
    // Returns before touching either button, so a player without a state keeps the one that is
    // showing.
    if (!own || own->id == 0) return;
    getMissionBtn->GetNode()->SetActive(false);
    locateBtn->GetNode()->SetActive(true);
    const int located = own->rank_monster_info ? own->rank_monster_info->check_times : 0;
    locateBtn->SetValue(LocatePrice(located, Prices("ranking_2_gec_find_boss")));
}

void BossRankMainPanel::OnMissionClick() {
    const Ptr<GameRankEventInfo> own = OwnRankEventState();
    const Ptr<CountryBattleAwardVO> row = own && own->id != 0 ? AwardRow(own->gift_id) : nullptr;
    // Rewards of the current boss that are ready but unclaimed hold up the next mission. In that
    // case no mission is requested: the alert offers to claim them, and the player has to tap the
    // button again afterwards.
    const List<Ptr<CountryBattleAwardInfo>> unclaimed =
        row ? KillAwards(*row).Where([](const Ptr<CountryBattleAwardInfo>& award) { return award->IsCanGet(); })
            : List<Ptr<CountryBattleAwardInfo>>{};
    if (unclaimed.Empty()) {
        SendAnalyticsEvent("btn_startkill_boss", getMissionBtn->value());
        RankEventService::GetInstance()->OnReqGetRankMission();
        return;
    }
    // Runs from the alert after OnMissionClick has returned, so it holds its own copy of the list.
    // The event record is fetched again at that point, since the event may have ended while the
    // alert was open.
    const auto claimAll = [unclaimed](const Value&) {
        SendAnalyticsEvent("ranking2_reward", 1);
        const Ptr<RankEventInfo> record = LiveRankEvent();
        if (!record) return;
        for (const Ptr<CountryBattleAwardInfo>& award : unclaimed)
            PvPService::GetInstance()->ReqGetFightAward(record->inst_id, award->Id, kRankEventClaim);
    };
    Alert::Show(LM::GetText("com@BossEventHaveAwardNoGetTips"), {this, claimAll}, nullptr);
}

void BossRankMainPanel::OnLocateClick() {
    SendAnalyticsEvent("btn_find_boss", locateBtn->value());
    RankEventService::GetInstance()->OnReqGetMonsterPos();
}

void BossRankMainPanel::RefreshAwards() {
    const Ptr<CountryBattleAwardVO> row = RankEventAwards();
    if (!row || !item) return;
    const List<Ptr<CountryBattleAwardInfo>> awards = KillAwards(*row);
    // The items are made once and afterwards only given new awards, so repeated calls do not pile
    // up copies under awardRoot.
    if (items.Empty()) {
        for (int i = 0; i < awards.Count(); ++i)
            items.Add(item->Instantiate(awardRoot)->GetComponent<PersonAwardItem>());
    }
    // Spaces the milestones evenly by their order, not by the kills they need: four awards stand
    // at 0.25, 0.5, 0.75 and 1. The loop stops at the shorter of the two lists.
    for (int i = 0; i < awards.Count() && i < items.Count(); ++i) {
        if (items[i]) items[i]->Init(awards[i], static_cast<float>(i + 1) / static_cast<float>(awards.Count()), i + 1);
    }
}

void BossRankMainPanel::ShowRankAward() {
    const Ptr<CountryBattleAwardVO> row = RankEventAwards();
    if (!row) return;
    const Ref<BossRankEventView>& view = BossRankEventView::View();
    const Ptr<CBPersonalRankInfo> mine = view ? view->MyRankInfo() : nullptr;
    // Without a known rank the list opens as for rank 1. The tier's id less one is handed over as
    // the starting place, so id 3 gives 2, and no matching tier gives 0.
    const int rank = mine && mine->m_CmdAllianceInfo ? mine->m_CmdAllianceInfo->rank : 1;
    const Ptr<CountryBattleAwardInfo> tier = row->GetRankAward(rank);
    ShowRankAwardView::Creat()->InitView(row, "com@RankEventInfoTittle", {}, tier ? tier->Id - 1 : 0);
}

void BossRankMainPanel::OnHelpBtnClick() { Instantiate<BaseCanvas>(kHelpTemplate); }

} // namespace zen
