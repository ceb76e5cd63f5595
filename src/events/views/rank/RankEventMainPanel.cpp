/*
 * Shows the rank event's main page: the player's points and phase countdown, a column of point
 * tiers with claimable awards, and a short preview of the rank awards. The column needs only the
 * player's own points and the award table, so it is built at once, while the preview waits for the
 * view to load the ranking. A claim goes from an award button to PvPService, and the button
 * changes its look only when the service reports back. The preview ends with a row for the player,
 * which is marked as his after the list has been drawn.
 */
#include "events/views/rank/RankEventMainPanel.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "events/views/rank/RankEventData.h"
#include "events/views/rank/RankEventView.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ui/list/SimpleVList.h"

namespace zen {
namespace {

// The two statuses that move the end of the countdown past begin_time.
constexpr int kCollecting = 3;
constexpr int kClosing = 4;
// The tiers previewed ahead of the player's own row.
constexpr int kPreviewedTiers = 3;
constexpr float kColumnGrowth = 45;
constexpr int kRankEventTier = CountryBattleAwardInfo::RankEvent;

// Gives 0 while the player has no numbers in the event, so the column can still be built, with
// empty bars.
uint64_t OwnPoints() {
    const Ptr<GameRankEventInfo> own = OwnRankEventState();
    return own ? own->point : 0;
}

/// A rank of two digits at least.
std::string TwoDigits(int rank) { return rank < 10 ? fmt::format("0{}", rank) : std::to_string(rank); }

// The id is the tier's place in the column, counted from 1; is_preview tells a look at the award
// from a claim.
void Track(bool preview, int grade) {
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_leaderboard_p_reward", {{"id", grade}, {"is_preview", preview}});
}

} // namespace

void RankEventAwardItem::Describe(Type<RankEventAwardItem>& type) {
    type.Field("achieved", &RankEventAwardItem::achieved)
        .Field("notAchieve", &RankEventAwardItem::notAchieve)
        .Field("m_Glow", &RankEventAwardItem::m_Glow)
        .Field("m_Frame", &RankEventAwardItem::m_Frame)
        .Field("m_AwardIcon", &RankEventAwardItem::m_AwardIcon)
        .Field("m_AwardCount", &RankEventAwardItem::m_AwardCount)
        .Field("m_Threshold", &RankEventAwardItem::m_Threshold)
        .Field("m_Mark", &RankEventAwardItem::m_Mark)
        .Handler("OnBtnClick", &RankEventAwardItem::OnBtnClick);
}

void RankEventAwardItem::OnEnable() {
    const auto events = PvPService::GetInstance();
    events->Listen(PvPService::ON_GET_RANK_AWARD, {this, &RankEventAwardItem::OnAward});
    events->Listen(PvPService::ON_NOTICE_RANK_EVENT, {this, &RankEventAwardItem::RefreshLook});
}

void RankEventAwardItem::OnDisable() {
    if (const auto events = PvPService::Existing()) {
        events->RemoveEventListener(PvPService::ON_GET_RANK_AWARD, {this, &RankEventAwardItem::OnAward});
        events->RemoveEventListener(PvPService::ON_NOTICE_RANK_EVENT, {this, &RankEventAwardItem::RefreshLook});
    }
}

// Binds the button to a tier and puts it at its share of the column. With four tiers, the first
// has a total of 0.25 and its anchor at 0.75, and the last has a total of 1 and its anchor at 0.
// The label shows maxkill, the points at which the tier's bar is full.
void RankEventAwardItem::Init(const Ptr<CountryBattleAwardInfo>& tier, float total, int place) {
    info = tier;
    grade = place;
    info->eventType = kRankEventTier;
    const Ref<Node> node = GetNode();
    node->SetAnchors({node->AnchorMin().x, 1 - total}, {node->AnchorMax().x, 1 - total});
    // The offset is zeroed so that the button sits exactly on its anchor, whatever height the
    // template gave it.
    node->SetAnchoredPosition({node->AnchoredPosition().x, 0});
    m_Threshold->SetText(LM::GetFormat(info->maxkill));
    const Ptr<AwardVO> face = info->PerAwardVO().GetOr(0);
    if (face) {
        TResources::LoadSprite(m_AwardIcon, face->Icon(), "png");
        const Ref<RankEventView> view = RankEventView::View();
        const Color color = view ? view->RarityColor(RankAwardRarity(*face)) : Color::White();
        m_Frame->SetColor(color);
        m_Glow->SetColor(color);
        m_AwardCount->SetText("x " + std::to_string(face->AwardInfo->param));
    }
    RefreshLook();
}

// Reached and claimable are separate: the mark follows the first, the grey icon and the glow
// follow the second. A tier that is reached but can't be claimed keeps its achieved mark with a
// grey icon and no glow.
void RankEventAwardItem::RefreshLook() {
    if (!info) return;
    const bool reached = info->IsAchieve();
    const bool claimable = info->IsCanGet();
    m_Mark->SetPicture(reached ? achieved : notAchieve);
    m_AwardIcon->SetGrey(!claimable);
    m_Glow->GetNode()->SetActive(claimable);
}

// Only the button of the reported tier changes; a tier of 0 matches none.
void RankEventAwardItem::OnAward(int tier) {
    if (tier != 0 && info && tier == info->Id) RefreshLook();
}

// Claims the award when that is possible and otherwise shows what it would be. The look isn't
// touched after the request; that waits for ON_GET_RANK_AWARD, so a refused claim doesn't appear
// as taken.
void RankEventAwardItem::OnBtnClick() {
    if (!info) return;
    const Ptr<RankEventInfo> record = LiveRankEvent();
    if (info->IsCanGet() && record) {
        Track(false, grade);
        PvPService::GetInstance()->ReqGetFightAward(record->inst_id, info->Id, kRankEventTier);
        return;
    }
    Track(true, grade);
    if (const Ref<RankEventView> view = RankEventView::View()) view->ShowAlert(info->PerAwardVO().GetOr(0));
}

void RankRender::Describe(Type<RankRender>& type) {
    type.Field("m_Back", &RankRender::m_Back)
        .Field("m_MineBack", &RankRender::m_MineBack)
        .Field("m_Rank", &RankRender::m_Rank)
        .Field("m_MineTips", &RankRender::m_MineTips);
}

// Fills again at once, because the list has already set the data and drawn the row when this is
// called.
void RankRender::SetIsMe(bool value) {
    isMe = value;
    Fill();
}

void RankRender::OnSetData() {
    ARender::OnSetData();
    Fill();
}

// Draws either the player's row or a tier. The player's place comes from the view's ranking and
// not from the row's data, which is empty when his rank earns no award. Both branches set all
// three nodes, so a reused row carries nothing over.
void RankRender::Fill() {
    if (isMe) {
        const Ref<RankEventView> view = RankEventView::View();
        const Ptr<CBPersonalRankInfo> mine = view ? view->MyRankInfo() : nullptr;
        const bool ranked =
            mine && mine->m_CmdAllianceInfo && mine->m_CmdAllianceInfo->rank < CBPersonalRankInfo::kUnranked;
        m_Rank->SetText(ranked ? TwoDigits(mine->m_CmdAllianceInfo->rank) : LM::GetText("com@NotEnterRanking"));
        m_MineTips->SetActive(true);
        m_MineBack->SetActive(true);
        m_Back->SetActive(false);
        return;
    }
    const Ptr<CountryBattleAwardInfo> tier = m_pData.As<CountryBattleAwardInfo>();
    if (!tier) return;
    m_Rank->SetText(TwoDigits(tier->Id));
    m_MineTips->SetActive(false);
    m_MineBack->SetActive(false);
    m_Back->SetActive(true);
}

void RankRender::OnSelect() {
    // The chosen row can't be pressed again until OnDisSelect enables its button.
    if (const auto button = GetComponent<Button>()) button->SetInteractable(false);
    if (const Ref<RankEventView> view = RankEventView::View())
        view->OnAwardItemClick(m_pData.As<CountryBattleAwardInfo>(), false);
}

void RankRender::OnDisSelect() {
    if (const auto button = GetComponent<Button>()) button->SetInteractable(true);
}

void RankEventMainPanel::Describe(Type<RankEventMainPanel>& type) {
    type.Field("awardObj", &RankEventMainPanel::awardObj)
        .Field("slideObj", &RankEventMainPanel::slideObj)
        .Field("personAwardRoot", &RankEventMainPanel::personAwardRoot)
        .Field("pointLb", &RankEventMainPanel::pointLb)
        .Field("timerLb", &RankEventMainPanel::timerLb)
        .Field("tittleLb", &RankEventMainPanel::tittleLb)
        .Field("rankAwardList", &RankEventMainPanel::rankAwardList)
        .Handler("OnAwardIconClick", &RankEventMainPanel::OnAwardIconClick);
}

void RankEventMainPanel::OnCreate() {
    PvPService::GetInstance()->Listen(PvPService::ON_NOTICE_RANK_EVENT, {this, &RankEventMainPanel::RefreshPoints});
}

void RankEventMainPanel::OnEnable() {
    // The phase listener lives only while the page is active, so a change missed in the meantime
    // is made up for by the refresh that follows.
    PvPService::GetInstance()->Listen(PvPService::ON_RANK_EVENT_INFO_STATUS_CHANGE,
                                      {this, &RankEventMainPanel::RefreshPhase});
    RefreshPhase();
    RefreshPoints();
    RefreshRank();
}

void RankEventMainPanel::OnDisable() {
    if (const auto events = PvPService::Existing())
        events->RemoveEventListener(PvPService::ON_RANK_EVENT_INFO_STATUS_CHANGE,
                                    {this, &RankEventMainPanel::RefreshPhase});
}

void RankEventMainPanel::RefreshPoints() {
    const auto events = PvPService::Existing();
    pointLb->SetText(events && events->IsInit() && events->IsRankEventOpen() ? LM::GetFormat(OwnPoints()) : "");
}

// Takes the record anew and restarts the countdown, as a new status means a new end time.
// StartTimer reads the stored record, so it has to be set first.
void RankEventMainPanel::RefreshPhase() {
    info = LiveRankEvent();
    if (!info) return;
    StartTimer();
    tittleLb->SetText(LM::GetText(info->status == kCollecting ? "com@RankEventState1" : "com@RankEventState0"));
}

void RankEventMainPanel::StartTimer() {
    if (!GetNode()->ActiveSelf() || !info) return;
    StopTimer();
    // The status picks the end. With begin_time 1000, total_interval 600 and end_interval 300,
    // kCollecting counts to 1600, kClosing to 1900 and other statuses to 1000. The sums are 64
    // bits wide, so the intervals can't overflow on the way.
    int64_t end = info->begin_time;
    if (info->status == kCollecting) end += info->total_interval;
    if (info->status == kClosing) end += int64_t{info->total_interval} + info->end_interval;
    Timer = StartTask(Countdown(end));
}

void RankEventMainPanel::StopTimer() { Timer.Stop(); }

// Shows 0 for the last second and then stops. It doesn't move to the next phase by itself; a
// status change restarts it through RefreshPhase.
Task RankEventMainPanel::Countdown(int64_t end) {
    while (true) {
        const auto left = static_cast<int32_t>(end - LoginService::GetInstance()->ServerTimeInt32());
        if (left < 0) co_return;
        timerLb->SetText(TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

void RankEventMainPanel::RefreshRank() {
    scoreCort.Stop();
    scoreCort = StartTask(WaitForRanking());
    BuildPointColumn();
}

Task RankEventMainPanel::WaitForRanking() {
    const Ref<RankEventView> view = RankEventView::View();
    while (view && !view->isLoad()) co_await Wait::EndOfFrame();
}

// Lays out one bar and one button for each point tier. The nodes are created on the first fill and
// reused later, matched to the tiers by index.
void RankEventMainPanel::BuildPointColumn() {
    const uint64_t points = OwnPoints();
    const Ptr<CountryBattleAwardVO> row = RankEventAwards();
    if (!row) return;
    const List<Ptr<CountryBattleAwardInfo>> tiers = row->GetAllKillAward();
    m_Preview.Stop();
    m_Preview = StartTask(PreviewWhenLoaded());
    if (personalSlider.Empty() && rankEventAwardItem.Empty()) {
        for (int i = 0; i < tiers.Count(); ++i) {
            if (slideObj) personalSlider.Add(slideObj->Instantiate(personAwardRoot)->GetComponent<Slider>());
            if (awardObj)
                rankEventAwardItem.Add(awardObj->Instantiate(personAwardRoot)->GetComponent<RankEventAwardItem>());
        }
    }
    for (int i = 0; i < tiers.Count(); ++i) {
        const Ptr<CountryBattleAwardInfo>& tier = tiers[i];
        if (const Ref<Slider> bar = personalSlider.GetOr(i)) {
            const auto low = static_cast<uint64_t>(tier->minkill);
            const auto high = static_cast<uint64_t>(tier->maxkill);
            bar->SetMin(static_cast<float>(low));
            bar->SetMax(static_cast<float>(high));
            // A bar covers only its own tier. With tiers 0 to 100 and 100 to 300, 150 points fill
            // the first bar and put the second at 150, while 50 points leave the second at its
            // minimum. The inner max keeps the upper bound from falling below the lower one, which
            // std::clamp requires.
            bar->SetValue(static_cast<float>(std::clamp(points, low, std::max(low, high))));
        }
        if (const Ref<RankEventAwardItem> button = rankEventAwardItem.GetOr(i))
            button->Init(tier, static_cast<float>(i + 1) / static_cast<float>(tiers.Count()), i + 1);
    }
    // The column grows once over its laid-out size, however often it is filled.
    if (!m_PersonAwardRootSize) m_PersonAwardRootSize = personAwardRoot->SizeDelta();
    personAwardRoot->SetSizeDelta(*m_PersonAwardRootSize + Vec2(0, kColumnGrowth));
}

// Builds the preview from the first tiers and one more row for the player: three or more tiers
// give four rows, two give three. The wait is needed because his rank comes from the loaded
// ranking.
Task RankEventMainPanel::PreviewWhenLoaded() {
    const Ref<RankEventView> view = RankEventView::View();
    while (view && !view->isLoad()) co_await Wait::EndOfFrame();
    const Ptr<CountryBattleAwardVO> row = RankEventAwards();
    if (!row || !view) co_return;
    List<Value> preview;
    const List<Ptr<CountryBattleAwardInfo>> tiers = row->GetAllRankAward();
    for (int i = 0; i < tiers.Count() && i < kPreviewedTiers; ++i) preview.Add(tiers[i]);
    const Ptr<CBPersonalRankInfo>& mine = view->MyRankInfo();
    const int rank = mine ? mine->Rank() : CBPersonalRankInfo::kUnranked;
    if (const Ptr<CountryBattleAwardInfo> own = row->GetRankAward(rank)) {
        own->Id = rank;
        preview.Add(own);
    } else {
        // An empty value still makes a row, so the last one remains the player's when his rank
        // earns nothing. Without it, ChooseFirstWhenDrawn would mark an ordinary tier as his.
        preview.Add(Value());
    }
    rankAwardList->SetDataProvider(preview);
    // The list has now forgotten its last drawing, so the first choice waits for this one.
    m_FirstChoice.Stop();
    m_FirstChoice = StartTask(ChooseFirstWhenDrawn());
}

// Rows can be reached only after the list has drawn them. The first is then chosen, and the last
// is marked as the player's, which relies on the order that PreviewWhenLoaded gave them.
Task RankEventMainPanel::ChooseFirstWhenDrawn() {
    while (!rankAwardList->hasDoneRefresh()) co_await Wait::EndOfFrame();
    const List<Ref<ARender>> rows = rankAwardList->Rows();
    if (!rankAwardList->hasData() || rows.Empty()) co_return;
    rankAwardList->refreshSelectedRender(rows[0]->GetNode());
    if (const auto last = dynamic_cast<RankRender*>(rows.Last().Get())) last->SetIsMe(true);
}

} // namespace zen
