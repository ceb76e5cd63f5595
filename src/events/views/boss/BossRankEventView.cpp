/*
 * Loads the boss ranking in two steps and shares the result with the ranking page. LoadRanking
 * asks for the ranking; the reply fills the rows and yields the user IDs, for which OnRankingList
 * then requests summaries. FinishLoad writes the player's rank, raises the loaded flag and lifts
 * the loading panel. BossRankRankPanel gets no call from the view: it finds it through View() and
 * waits frame by frame for that flag. The summary listeners are attached just while an answer is
 * awaited, unlike the other listeners, which last from OnCreate to OnDestroy.
 */
#include "events/views/boss/BossRankEventView.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TExtensionMethods.h"
#include "engine/ui/Label.h"
#include "events/model/PvPService.h"
#include "events/views/rank/RankEventData.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/RankingListService.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/bossRankEvent/BossRankEventView";
constexpr int kMainTab = 0;
constexpr int kRankTab = 1;

} // namespace

void BossRankEventView::Describe(Type<BossRankEventView>& type) {
    type.Field("mainPanel", &BossRankEventView::mainPanel)
        .Field("rankPanel", &BossRankEventView::rankPanel)
        .Field("rankLb", &BossRankEventView::rankLb)
        .Field("loadingPanel", &BossRankEventView::loadingPanel)
        .Field("tab", &BossRankEventView::tab)
        .Handler("CloseView", &BossRankEventView::CloseView);
}

Ref<BossRankEventView> BossRankEventView::Creat() {
    // s_View is set in OnCreate, so a second call while the view is open returns the same one.
    if (s_View) return s_View;
    return Instantiate<BossRankEventView>(kTemplate);
}

void BossRankEventView::OnCreate() {
    BaseCanvas::OnCreate();
    s_View = this;
    tab->OnTabChangeEvent.Add({this, &BossRankEventView::OnTabChange});
    // A notice about the event loads the ranking again while the view is open.
    PvPService::GetInstance()->Listen(PvPService::ON_NOTICE_RANK_EVENT, {this, &BossRankEventView::LoadRanking});
    RankingListService::Started()->Listen(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                          {this, &BossRankEventView::OnRankingList});
}

void BossRankEventView::OnEnable() {
    BaseCanvas::OnEnable();
    if (!BossRankEventOpen()) Destroy();
}

void BossRankEventView::OnStart() {
    BaseCanvas::OnStart();
    // The listeners were attached in OnCreate, so the reply cannot arrive unheard.
    LoadRanking();
    SendAnalyticsEvent("ranking2_open_ui");
}

void BossRankEventView::OnDestroy() {
    if (const auto events = PvPService::Existing())
        events->RemoveEventListener(PvPService::ON_NOTICE_RANK_EVENT, {this, &BossRankEventView::LoadRanking});
    if (const auto ranking = RankingListService::Existing())
        ranking->RemoveEventListener(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                     {this, &BossRankEventView::OnRankingList});
    // Does nothing if no summaries are awaited.
    ListenForSummaries(false);
    if (s_View == this) s_View = nullptr;
    BaseCanvas::OnDestroy();
}

void BossRankEventView::LoadRanking() {
    // If no request went out, the flag and the loading panel stay as they are; otherwise the panel
    // would wait for a reply that never comes.
    if (!AskLiveRanking()) return;
    m_isLoad = false;
    loadingPanel->SetActive(true);
}

void BossRankEventView::OnRankingList(const Ptr<CmdRspRankInfo>& reply) {
    const std::optional<List<int>> uids = ReadLiveRanking(reply, rankList, myRankInfo);
    // No user IDs means that this reply gives nothing to go on with, so no summaries are
    // requested.
    if (!uids) return;
    // Attached before the request, so that its answer finds a listener. A later ranking reply
    // replaces the stored transaction number, and the earlier number no longer matches.
    ListenForSummaries(true);
    m_uTransDex = UnionCreateAndJoinService::GetInstance()->reqUserSimpleInfo(*uids);
}

void BossRankEventView::ListenForSummaries(bool listen) {
    // Calls may repeat, as when a second ranking reply comes before the summaries; without this
    // test the handlers would be added twice.
    if (listen == m_Waiting) return;
    m_Waiting = listen;
    const auto summaries = UnionCreateAndJoinService::Existing();
    if (!summaries) return;
    if (listen) {
        summaries->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                          {this, &BossRankEventView::OnUserSimpleInfo});
        summaries->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                          {this, &BossRankEventView::OnUserSimpleInfoFail});
    } else {
        summaries->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                       {this, &BossRankEventView::OnUserSimpleInfo});
        summaries->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                       {this, &BossRankEventView::OnUserSimpleInfoFail});
    }
}

void BossRankEventView::OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    if (uTransDex == m_uTransDex) {
        ListenForSummaries(false);
        // The rows exist since OnRankingList; this adds the users' summaries to them.
        AttachRankSummaries(summaries, rankList, myRankInfo);
    }
    FinishLoad();
}

void BossRankEventView::OnUserSimpleInfoFail(int, uint32_t uTransDex) {
    if (uTransDex != m_uTransDex) return;
    ListenForSummaries(false);
    // Dismissing the alert closes the view. Until then FinishLoad lifts the loading panel and lets
    // the ranking page stop waiting, with rows that have no new summaries.
    Alert::Show({this, [this](const Value&) { Destroy(); }}, LM::GetText("com@countryBattle_22"));
    FinishLoad();
}

void BossRankEventView::FinishLoad() {
    // The player may have no row, or a row without ranking data; both show the text for unranked.
    const bool ranked = myRankInfo && myRankInfo->m_CmdAllianceInfo;
    rankLb->SetText(ranked ? std::to_string(myRankInfo->m_CmdAllianceInfo->rank) : LM::GetText("com@NotEnterRanking"));
    m_isLoad = true;
    loadingPanel->SetActive(false);
}

void BossRankEventView::OnTabChange(int index) {
    // Other indices leave both panels as they are, so the view never ends up with neither shown
    // through an unknown tab.
    if (index != kMainTab && index != kRankTab) return;
    mainPanel->SetActive(index == kMainTab);
    rankPanel->SetActive(index == kRankTab);
}

// The ranking page.

void BossRankRankPanel::OnCreate() {
    rankList = TExtensionMethods::GetTUI<SimpleVList>(this, "Scroll View/Viewport/Content");
    myItemRender = TExtensionMethods::GetTUI<ARender>(this, "Scroll View/RankItemRender");
}

void BossRankRankPanel::OnEnable() {
    if (!BossRankEventOpen()) return;
    // The page can be enabled again while an earlier wait is still running; stopping it keeps to
    // one fill task.
    m_Fill.Stop();
    m_Fill = StartTask(FillWhenLoaded());
}

Task BossRankRankPanel::FillWhenLoaded() {
    // Keeps its own reference across the waits instead of asking View() again, so it stays with
    // the view it started with. The loop also ends when that reference no longer holds a view.
    const Ref<BossRankEventView> view = BossRankEventView::View();
    while (view && !view->isLoad()) co_await Wait::NextFrame();
    // Waits one more frame even if the data was ready at once. The view can go away in that time,
    // hence the test that follows.
    co_await Wait::NextFrame();
    if (!view) co_return;
    if (view->MyRankInfo() && myItemRender) myItemRender->SetData(view->MyRankInfo());
    // The player's own row is set again on each fill, the list just while it has no data.
    if (!rankList->hasData()) rankList->SetDataProvider(view->RankList());
}

} // namespace zen
