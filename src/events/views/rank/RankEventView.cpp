/*
 * Runs the rank event window: it loads the ranking, switches between the main and rank pages, and
 * feeds the award carousel. Loading takes two steps, first the ranking itself and then the
 * summaries of the players on it, and FinishLoad ends both the good and the failed path. Page
 * changes wait on that load flag, so a page chosen early appears once loading is over. The static
 * view pointer, set on creation and cleared on destruction, lets the carousel's pages reach the
 * ranking and the colours.
 */
#include "events/views/rank/RankEventView.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TExtensionMethods.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "events/views/rank/RankEventData.h"
#include "events/views/rank/RankEventMoveView.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/RankingListService.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/rankEvent/RankEventView";

} // namespace

void RankEventView::Describe(Type<RankEventView>& type) {
    type.Field("clickAlerView", &RankEventView::clickAlerView)
        .Field("mainPanel", &RankEventView::mainPanel)
        .Field("rankPanel", &RankEventView::rankPanel)
        .Field("loadingPanel", &RankEventView::loadingPanel)
        .Field("tabPanel", &RankEventView::tabPanel)
        .Field("rankColors", &RankEventView::m_rankColors)
        .Field("rankIcons", &RankEventView::m_rankIcons)
        .Handler("OnBtnClick", &RankEventView::OnBtnClick)
        .Handler("HideAlert", &RankEventView::HideAlert)
        .Handler("CloseView", &RankEventView::CloseView);
}

// Hands back the open window if there is one, so a second call does not build another.
Ref<RankEventView> RankEventView::Create() {
    if (m_View) return m_View;
    return Instantiate<RankEventView>(kTemplate);
}

// Rarities count from 1 and the colours from 0: rarity 3 takes index 2. Zero and below share the
// first colour, and a rarity past the end of the list gives white.
Color RankEventView::RarityColor(int rarity) const {
    return m_rankColors.GetOr(std::max(rarity, 1) - 1, Color::White());
}

void RankEventView::OnCreate() {
    BaseCanvas::OnCreate();
    m_View = this;
    rankBtn = TExtensionMethods::GetTButton(this, "rankBtn");
    mainBtn = TExtensionMethods::GetTButton(this, "mainBtn");
    awardList =
        TExtensionMethods::GetTUI<SimpleVList>(this, "panelRoot/panelMain/panelRight/awardList/Viewport/Content");
    moveView = mainPanel->GetComponent<RankEventMoveView>();
    PvPService::GetInstance()->Listen(PvPService::ON_NOTICE_RANK_EVENT, {this, &RankEventView::RefreshRanking});
    RankingListService::Started()->Listen(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                          {this, &RankEventView::OnRankingList});
    RankingListService::Started()->Listen(RankingListService::ON_GET_RANKING_LIST_FAIL,
                                          {this, &RankEventView::OnRankingRefused});
}

// The window closes itself at once when the event data is not ready or the event is not open.
void RankEventView::OnEnable() {
    BaseCanvas::OnEnable();
    const auto events = PvPService::Existing();
    if (!events || !events->IsInit() || !events->IsRankEventOpen()) Destroy();
}

void RankEventView::OnStart() {
    BaseCanvas::OnStart();
    RefreshRanking();
    OnStartInit(true);
}

void RankEventView::OnDestroy() {
    // Clears the pointer only if it still refers to this window, so a newer one is not lost.
    if (m_View == this) m_View = nullptr;
    BaseCanvas::OnDestroy();
}

void RankEventView::RefreshRanking() {
    // The cover goes up only when a request was really made, as it is the reply that takes it
    // down.
    if (AskLiveRanking()) loadingPanel->SetActive(true);
}

void RankEventView::OnRankingRefused() {
    // The page shows, with nobody on the list, rather than the loading cover for ever.
    if (m_isLoad) return;
    rankList.Clear();
    FinishLoad();
}

// Fills the list and the player's own rank, then asks for the summaries of the returned ids. A
// reply that yields no ids is dropped, unless it is an empty ranking, which is handled like a
// refusal.
void RankEventView::OnRankingList(const Ptr<CmdRspRankInfo>& reply) {
    const std::optional<List<int>> uids = ReadLiveRanking(reply, rankList, myRankInfo);
    if (!uids) {
        if (IsEmptyLiveRanking(reply)) OnRankingRefused();
        return;
    }
    const auto summaries = UnionCreateAndJoinService::GetInstance();
    // The flag keeps the listeners from being added twice when another ranking arrives before the
    // summaries do.
    if (!m_WaitingForSummaries) {
        summaries->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO, {this, &RankEventView::OnUserSimpleInfo});
        summaries->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                          {this, &RankEventView::OnUserSimpleInfoFail});
        m_WaitingForSummaries = true;
    }
    // Remembers the number of the latest request, by which the handlers tell its answer from
    // others.
    m_uTransDex = summaries->reqUserSimpleInfo(*uids);
}

void RankEventView::StopWaitingForSummaries() {
    const auto summaries = UnionCreateAndJoinService::GetInstance();
    summaries->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                   {this, &RankEventView::OnUserSimpleInfo});
    summaries->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                   {this, &RankEventView::OnUserSimpleInfoFail});
    m_WaitingForSummaries = false;
}

void RankEventView::OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    if (uTransDex == m_uTransDex) {
        StopWaitingForSummaries();
        AttachRankSummaries(summaries, rankList, myRankInfo);
    }
    FinishLoad();
}

// Failures of other requests are ignored. For its own, the page is still uncovered beneath the
// alert, and answering the alert closes the window.
void RankEventView::OnUserSimpleInfoFail(int, uint32_t uTransDex) {
    if (uTransDex != m_uTransDex) return;
    StopWaitingForSummaries();
    Alert::Show({this, [this](const Value&) { Destroy(); }}, LM::GetText("com@countryBattle_22"));
    FinishLoad();
}

void RankEventView::FinishLoad() {
    m_isLoad = true;
    loadingPanel->SetActive(false);
}

// The button of the page being shown is disabled. Any earlier waiting task is stopped, so quick
// switching leaves one task, which shows the last choice.
void RankEventView::OnStartInit(bool isMain) {
    m_isShowMain = isMain;
    mainBtn->SetInteractable(!isMain);
    rankBtn->SetInteractable(isMain);
    m_PageTask.Stop();
    m_PageTask = StartTask(ShowPageWhenLoaded());
}

Task RankEventView::ShowPageWhenLoaded() {
    while (!m_isLoad) co_await Wait::EndOfFrame();
    rankPanel->SetActive(!m_isShowMain);
    mainPanel->SetActive(m_isShowMain);
}

void RankEventView::OnBtnClick(bool isMain) {
    OnStartInit(isMain);
    SendAnalyticsEvent("btn_leaderboard_tab", {{"tab", isMain ? 0 : 1}});
}

// Tier ids count from 1, while the award view and analytics get them from 0: id 4 is passed as 3.
// Without a live event there is no gift id to find the award row by, so nothing opens.
void RankEventView::ShowInfoPanel(const Ptr<CountryBattleAwardInfo>& info) {
    const Ptr<RankEventInfo> record = LiveRankEvent();
    if (!info || !record) return;
    SendAnalyticsEvent("btn_leaderboard_r_reward", {{"tier", info->Id - 1}});
    const Ptr<CountryBattleAwardVO> row = CountryBattleAwardProxy::GetInstance()->GetDataVOByID(record->gift_id);
    ShowRankAwardView::Creat()->InitView(row, "com@RankEventInfoTittle", {}, info->Id - 1);
}

void RankEventView::ShowAlert(const Ptr<AwardVO>& vo) {
    if (vo) clickAlerView->SetData(vo);
}

void RankEventView::HideAlert() { clickAlerView->Hide(); }

// Adds the whole tier once per award, because each page finds its award by its own place: 3 awards
// make 3 identical entries. A null tier gives an empty list and hides the dots.
void RankEventView::OnAwardItemClick(const Ptr<CountryBattleAwardInfo>& award, bool) {
    List<Value> pages;
    if (award) {
        for (int i = 0; i < award->AwardVO().Count(); ++i) pages.Add(award);
    }
    awardList->SetDataProvider(pages);
    // Must follow the new data, since the carousel waits for that drawing before it measures the
    // pages.
    if (moveView) moveView->ShowAward();
    tabPanel->OnSetCount(pages.Count());
}

void RankEventView::CloseView() { Destroy(); }

} // namespace zen
