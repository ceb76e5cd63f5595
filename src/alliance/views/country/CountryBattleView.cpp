/*
 * Runs the screen for a battle between two servers. CountryBattleView requests the capture records
 * of both, and once both answers are in it merges them into one ranking, from which the main tab
 * takes the scores and the alliance tab its rows. The tabs reach this data through the static
 * View() pointer and treat a missing view as no data. The main tab also follows service events for
 * the battle stage, the truce and alliance changes, and its two countdown tasks are stopped when
 * it is disabled. Ranking rows load alliance names asynchronously and check on arrival that the
 * answer still fits.
 */
#include "alliance/views/country/CountryBattleView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionMemberService.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "social/model/RankingListService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/NodeProxy.h"
#include "starcloud/tables/ServerConfProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::SetText;

constexpr int kBattle = 3;
constexpr int kClosing = 4;
/// The truce needs an alliance rank above this.
constexpr int kTruceRank = 2;

int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

std::string ServerName(int k) {
    const Ptr<ServerVO> row = ServerConfProxy::GetInstance()->GetDataVOByID(k);
    return row->Name;
}

std::string LightYellow(const std::string& text) {
    return FontColorExtensionMethods::GetColorRrichText(FontColor::LIGHTYELLOW, text);
}

// Gives null when the player has no alliance or there is no login data. union_data can itself be
// null, so callers test the result before using it.
Ptr<DBUnionData> OwnAlliance() {
    const auto login = LoginService::GetInstance();
    return login->HasUnion() && login->LoginInfo() ? login->LoginInfo()->union_data : nullptr;
}

} // namespace

// HasUnion() is tested before the ids are compared, so a player without an alliance matches no
// record, whatever UnionID() returns then.
bool CaptureSysRankInfo::IsMyUnion() const {
    const auto login = LoginService::GetInstance();
    return m_CaptureSysInfo && login->HasUnion() && login->UnionID() == m_CaptureSysInfo->union_id;
}

// The view.

void CountryBattleView::Describe(Type<CountryBattleView>& type) {
    using V = CountryBattleView;
    type.Field("rankIcons", &V::rankIcons)
        .Field("rankColors", &V::rankColors)
        .Field("m_Contents", &V::m_Contents)
        .Field("m_LoadingPanel", &V::m_LoadingPanel)
        .Field("m_CountryBattleMainContent", &V::m_CountryBattleMainContent)
        .Field("clickAlerView", &V::clickAlerView)
        .Field("m_Tabs", &V::m_Tabs)
        .Handler("OnClickEventForHelp", &V::OnClickEventForHelp)
        .Handler("HideAlert", &V::HideAlert)
        .Handler("OnTabClick", &V::OnTabClick);
}

// OnCreate sets g_View, so a call while the view is open returns that one instead of stacking a
// second canvas.
Ref<CountryBattleView> CountryBattleView::Create() {
    if (g_View) return g_View;
    return Instantiate<CountryBattleView>(kTemplate);
}

void CountryBattleView::OnCreate() {
    BaseCanvas::OnCreate();
    g_View = this;
    // The handler is registered here and the requests go out in OnStart, so it is in place before
    // the view's own requests are sent.
    PvPService::GetInstance()->Listen(PvPService::ON_GET_CAPTURE_SYS, {this, &CountryBattleView::UpdateUnionRank});
    if (!RankingListService::Existing()) RankingListService::GetInstance()->Initialize();
}

void CountryBattleView::OnStart() {
    BaseCanvas::OnStart();
    OnTabClick(0);
    GetCaputreSys();
}

void CountryBattleView::OnDestroy() {
    // Only the registered view clears the pointer; destroying another instance leaves View() on
    // the open one.
    if (g_View == this) g_View = nullptr;
    // Existing() can return nothing, and then there is no service left to unsubscribe from.
    if (const auto pvp = PvPService::Existing())
        pvp->RemoveEventListener(PvPService::ON_GET_CAPTURE_SYS, {this, &CountryBattleView::UpdateUnionRank});
    BaseCanvas::OnDestroy();
}

// Shows the content at index nTab and hides the others. The button of the chosen tab becomes
// non-interactable and the rest clickable, so the open tab can't be clicked again. The two lists
// are walked separately and empty slots are skipped, so they may differ in length.
void CountryBattleView::OnTabClick(int nTab) {
    for (int i = 0; i < m_Contents.Count(); ++i)
        if (m_Contents[i]) m_Contents[i]->SetActive(i == nTab);
    for (int i = 0; i < m_Tabs.Count(); ++i)
        if (m_Tabs[i])
            if (const auto button = m_Tabs[i]->GetComponent<Button>()) button->SetInteractable(i != nTab);
}

void CountryBattleView::GetCaputreSys() {
    // Both flags are cleared before asking, so a new ranking is built only after both servers have
    // answered again. Until then the previous m_AllCaptureSysInfo stays in place for the tabs.
    IsInitSelf = false;
    IsInitEnemy = false;
    const auto pvp = PvPService::GetInstance();
    pvp->ReqGetCaputreSys(LoginService::GetInstance()->BaseK());
    pvp->ReqGetCaputreSys(pvp->GetEnemyBaseK());
}

// Handles one server's answer. It replaces that server's records and sum, and the second answer to
// arrive, whichever server it is from, also builds the joint ranking and refreshes the tabs.
void CountryBattleView::UpdateUnionRank(const Ptr<CmdRspGetCaputreSys>& reply) {
    if (!reply) return;
    // An answer for any server other than the player's own is filed as the enemy's.
    const bool own = reply->k == LoginService::GetInstance()->BaseK();
    List<Ptr<CaptureSysRankInfo>>& records = own ? m_MyCaptureSysInfo : m_EnemyCaptureSysInfo;
    // Starting from an empty list drops the server's earlier answer, so asking again does not
    // double its alliances.
    records = {};
    int sum = 0;
    for (const Ptr<CaptureSysInfo>& entry : reply->capture_sys_info) {
        if (!entry) continue;
        const auto record = New<CaptureSysRankInfo>();
        record->K = reply->k;
        record->m_CaptureSysInfo = entry;
        records.Add(record);
        sum += entry->col_num;
    }
    (own ? m_MyServerCaptureNum : m_EnemyServerCaptureNum) = sum;
    (own ? IsInitSelf : IsInitEnemy) = true;
    // Ranks run over both servers, so one answer alone is not enough. Its records and sum are kept
    // until the other comes.
    if (!IsInitSelf || !IsInitEnemy) return;
    // A new list is made rather than changing the old one, so a tab still holding the previous
    // pointer keeps a consistent ranking. The records themselves are shared with the per-server
    // lists.
    auto all = New<List<Ptr<CaptureSysRankInfo>>>(m_MyCaptureSysInfo);
    all->AddRange(m_EnemyCaptureSysInfo);
    all->Sort([](const Ptr<CaptureSysRankInfo>& a, const Ptr<CaptureSysRankInfo>& b) {
        return a->m_CaptureSysInfo->col_num > b->m_CaptureSysInfo->col_num;
    });
    // Ranks follow the sorted position, so equal captures still get different ranks: 5, 3 and 3
    // captures become ranks 1, 2 and 3.
    for (int i = 0; i < all->Count(); ++i) (*all)[i]->Rank = i + 1;
    m_AllCaptureSysInfo = all;
    // This has to follow the new list and precede the refresh below, because both tabs read the
    // player's record through the view.
    ResetUnionInfo();
    // A tab opened before both answers came shows them now.
    for (const Ref<CountryBattleUnionRankContent>& tab :
         GetNode()->GetComponentsInChildren<CountryBattleUnionRankContent>())
        tab->Fill();
    // A hidden main tab needs no update here, since its OnEnable goes through UpdateUI, which ends
    // in UpdateScore.
    if (m_CountryBattleMainContent->IsActiveAndEnabled()) m_CountryBattleMainContent->UpdateScore();
}

// Looks up the player's alliance in the ranking again. It also runs when the alliance changes, as
// a different record may then be the player's. Before the first ranking exists it does nothing.
void CountryBattleView::ResetUnionInfo() {
    if (!m_AllCaptureSysInfo) return;
    m_MyUnionInfo = m_AllCaptureSysInfo->Find([](const Ptr<CaptureSysRankInfo>& r) { return r->IsMyUnion(); });
}

int CountryBattleView::UnionScore() const {
    return m_MyUnionInfo && m_MyUnionInfo->m_CaptureSysInfo ? m_MyUnionInfo->m_CaptureSysInfo->col_num : 0;
}

// Opens the rewards of the running event, taken from the award table by the event's gift_id. Tier
// ids are passed on less one, so the tier with Id 3 is sent as 2.
void CountryBattleView::ShowInfoPanel(const Ptr<CountryBattleAwardInfo>& tier) {
    const Ptr<FightEventInfo>& fight = PvPService::GetInstance()->FightEventInfo();
    if (!tier || !fight) return;
    ShowRankAwardView::Creat()->InitView(Value(CountryBattleAwardProxy::GetInstance()->GetDataVOByID(fight->gift_id)),
                                         "com@RankEventInfoTittle", {}, tier->Id - 1);
}

void CountryBattleView::ShowAlert(const Ptr<AwardVO>& award) {
    if (award) clickAlerView->SetData(Value(award));
}

void CountryBattleView::HideAlert() {
    if (const Ref<Node> panel = clickAlerView->GetNode()->Find("Panel")) panel->SetActive(false);
}

void CountryBattleView::OnClickEventForHelp() { Instantiate(kHelpTemplate); }

// The main tab.

void CountryBattleMainContent::Describe(Type<CountryBattleMainContent>& type) {
    type.Field("m_StateText", &CountryBattleMainContent::m_StateText)
        .Field("m_LeftNum", &CountryBattleMainContent::m_LeftNum)
        .Field("m_LeftName", &CountryBattleMainContent::m_LeftName)
        .Field("m_RightNum", &CountryBattleMainContent::m_RightNum)
        .Field("m_RightName", &CountryBattleMainContent::m_RightName)
        .Field("m_LeftScore", &CountryBattleMainContent::m_LeftScore)
        .Field("m_RightScore", &CountryBattleMainContent::m_RightScore)
        .Field("m_UnionScore", &CountryBattleMainContent::m_UnionScore)
        .Field("m_PersonalScore", &CountryBattleMainContent::m_PersonalScore)
        .Field("m_UnionTag", &CountryBattleMainContent::m_UnionTag)
        .Field("m_AvoidTime", &CountryBattleMainContent::m_AvoidTime)
        .Field("m_ScoreBar", &CountryBattleMainContent::m_ScoreBar)
        .Field("m_DownPanel", &CountryBattleMainContent::m_DownPanel)
        .Field("m_UnionIcon", &CountryBattleMainContent::m_UnionIcon)
        .Field("m_AvoidBtn", &CountryBattleMainContent::m_AvoidBtn)
        .Handler("OnAvoidWarBtnClick", &CountryBattleMainContent::OnAvoidWarBtnClick)
        .Handler("OnServerPanelClick", &CountryBattleMainContent::OnServerPanelClick);
}

// Each stage ends a sum of intervals after begin_time. With begin_time 1000, pre_interval 100,
// total_interval 600 and end_interval 60, preparation ends at 1100, the battle at 1700 and closing
// at 1760. Any status other than battle or closing counts down to the end of preparation. The cast
// makes the additions 64-bit.
std::pair<std::string, int64_t> CountryBattleMainContent::Stage(const FightEventInfo& fight) {
    const int64_t prepared = static_cast<int64_t>(fight.begin_time) + fight.pre_interval;
    switch (fight.status) {
    case kBattle: return {LM::GetText("com@countryBattle_18") + " ", prepared + fight.total_interval};
    case kClosing:
        return {LM::GetText("com@countryBattle_19") + " ", prepared + fight.total_interval + fight.end_interval};
    default: return {LM::GetText("com@countryBattle_16") + " ", prepared};
    }
}

void CountryBattleMainContent::OnCreate() {
    const auto pvp = PvPService::GetInstance();
    pvp->Listen(PvPService::ON_FIGHT_EVENT_INFO_STATUS_CHANGE, {this, &CountryBattleMainContent::OnStatusChange});
    pvp->Listen(PvPService::ON_AVOIDWAR_SUCCESS, {this, &CountryBattleMainContent::UpdateAvoidWarInfo});
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_CREATE_UNION, {this, &CountryBattleMainContent::UpdateUnionInfo});
    alliance->Listen(UnionCreateAndJoinService::ON_LEAVE_UNION, {this, &CountryBattleMainContent::UpdateUnionInfo});
}

void CountryBattleMainContent::OnDestroy() {
    if (const auto pvp = PvPService::Existing()) {
        pvp->RemoveEventListener(PvPService::ON_FIGHT_EVENT_INFO_STATUS_CHANGE,
                                 {this, &CountryBattleMainContent::OnStatusChange});
        pvp->RemoveEventListener(PvPService::ON_AVOIDWAR_SUCCESS,
                                 {this, &CountryBattleMainContent::UpdateAvoidWarInfo});
    }
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_CREATE_UNION,
                                      {this, &CountryBattleMainContent::UpdateUnionInfo});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_LEAVE_UNION,
                                      {this, &CountryBattleMainContent::UpdateUnionInfo});
    }
}

// UpdateUI comes first because it fills info, which UpdateAvoidWarInfo needs to decide about the
// truce. If the player's server has no part in a fight, the whole view is closed instead.
void CountryBattleMainContent::OnEnable() {
    if (PvPService::GetInstance()->IsSelfWillInFight()) {
        UpdateUI();
        UpdateAvoidWarInfo();
    } else if (const auto view = CountryBattleView::View()) {
        view->DestroyCanvas();
    }
}

// Nothing is lost by stopping the countdowns: both tasks compute the time left from a fixed end,
// and OnEnable starts them again.
void CountryBattleMainContent::OnDisable() {
    m_StageTimer.Stop();
    m_AvoidTimer.Stop();
}

void CountryBattleMainContent::OnStatusChange() {
    if (PvPService::GetInstance()->FightEventInfo()) UpdateUI();
}

// Redraws the tab from the service's current event. Without an event it returns early and leaves
// the labels as they were, with info null, which the truce methods test for.
void CountryBattleMainContent::UpdateUI() {
    const auto pvp = PvPService::GetInstance();
    info = pvp->FightEventInfo();
    if (!info) return;
    // The old countdown must end before another starts, or two tasks would write different times
    // into m_StateText.
    m_StageTimer.Stop();
    // A status change can arrive while the tab is hidden. No countdown is started then; OnEnable
    // calls this method again and starts it.
    if (IsActiveAndEnabled()) {
        auto [text, end] = Stage(*info);
        m_StageTimer = StartTask(StageTimer(std::move(text), end));
    }
    const int own = LoginService::GetInstance()->BaseK();
    const int enemy = pvp->GetEnemyBaseK();
    SetText(m_LeftNum, std::to_string(own));
    SetText(m_LeftName, ServerName(own));
    SetText(m_RightNum, std::to_string(enemy));
    // An enemy of 0 means there is no server to look up, so the name stays blank.
    SetText(m_RightName, enemy != 0 ? ServerName(enemy) : "");
    const Ptr<DBGameEventInfo>& events = LoginService::GetInstance()->Home()->game_event_info;
    const uint64_t points = events && events->fight_event_info ? events->fight_event_info->point : 0;
    SetText(m_PersonalScore, LM::GetText("com@countryBattle_13") + " " + LightYellow(std::to_string(points)));
    m_DownPanel->SetActive(info->status == kBattle || info->status == kClosing);
    UpdateUnionInfo();
    UpdateScore();
}

// strText is taken by value because the task goes on after its caller has returned. Time left is
// recomputed from the server clock on each pass, so delays between ticks do not add up. The last
// text shown can be for 0 seconds; below that the task ends and leaves the label as it is.
Task CountryBattleMainContent::StageTimer(std::string strText, int64_t lEnd) {
    for (;;) {
        const int64_t left = lEnd - Now();
        if (left < 0) co_return;
        SetText(m_StateText, strText + TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

// The alliance is checked as well as the view, so a player who has left one reads 0 even if the
// view still holds the record found earlier.
std::string CountryBattleMainContent::UnionScoreText() const {
    const auto view = CountryBattleView::View();
    const int score = OwnAlliance() && view ? view->UnionScore() : 0;
    return LM::GetText("com@countryBattle_12") + " " + LightYellow(std::to_string(score));
}

void CountryBattleMainContent::UpdateUnionInfo() {
    if (const Ptr<DBUnionData> alliance = OwnAlliance()) {
        // The view has to find the player's record again before UnionScoreText reads it, or a
        // newly joined alliance would show the score of the old record.
        if (const auto view = CountryBattleView::View()) view->ResetUnionInfo();
        m_UnionIcon->SetUnionIconInfo(alliance->union_icon_info);
    }
    SetText(m_UnionScore, UnionScoreText());
}

void CountryBattleMainContent::UpdateScore() {
    const auto view = CountryBattleView::View();
    const int own = view ? view->MyServerCaptureNum() : 0;
    const int enemy = view ? view->EnemyServerCaptureNum() : 0;
    SetText(m_LeftScore, std::to_string(own));
    SetText(m_RightScore, std::to_string(enemy));
    // The bar shows the own server's share of all captures: 30 against 10 gives 0.75. With no
    // captures on either side it sits in the middle, which also avoids dividing by zero.
    m_ScoreBar->SetValue(own + enemy == 0 ? 0.5f : static_cast<float>(own) / (own + enemy));
    SetText(m_UnionScore, UnionScoreText());
}

// Chooses between the truce countdown and the button that asks for a truce. The alliance tag is
// set at any stage, but the rest needs a running battle and a truce record.
void CountryBattleMainContent::UpdateAvoidWarInfo() {
    const Ptr<DBUnionData> alliance = OwnAlliance();
    if (!alliance) return;
    SetText(m_UnionTag, alliance->union_nick);
    const Ptr<AvoidWarInfo>& truce = alliance->avoid_war_info;
    if (!truce || !info || info->status != kBattle) return;
    // A truce that ends this very second still counts as running, matching AvoidWarTimer, which
    // stops only once the time left is negative.
    if (static_cast<int64_t>(truce->avoid_war_end_time) >= Now()) {
        m_AvoidBtn->SetActive(false);
        m_AvoidTime->GetNode()->SetActive(true);
        // This can run again while a countdown is going, for example after ON_AVOIDWAR_SUCCESS, so
        // the old task is stopped before its handle is replaced.
        m_AvoidTimer.Stop();
        m_AvoidTimer = StartTask(AvoidWarTimer(truce->avoid_war_end_time));
        return;
    }
    m_AvoidTime->GetNode()->SetActive(false);
    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    // A truce recorded for this same event withholds the button, so it is offered only if the last
    // one belonged to another event. The member's level must also exceed kTruceRank: 3 is enough,
    // 2 is not.
    if (info->id != truce->event_id && me && me->user_level > kTruceRank) m_AvoidBtn->SetActive(true);
}

Task CountryBattleMainContent::AvoidWarTimer(int64_t lEnd) {
    const std::string text = LM::GetText("com@CountryBattleAvoidWar1");
    for (;;) {
        const int64_t left = lEnd - Now();
        if (left < 0) co_return;
        SetText(m_AvoidTime, text + TimeUtil::GetTimeString(left));
        co_await Wait::Seconds(1);
    }
}

// Repeats the alliance and rank tests at the moment of the click, since either may have changed
// after the button was shown.
void CountryBattleMainContent::OnAvoidWarBtnClick() {
    const Ptr<DBUnionUser> me = UnionMemberService::GetInstance()->MyUnionUser();
    if (!OwnAlliance() || !me || me->user_level <= kTruceRank || !info) return;
    // The id is copied so that the confirmed request is for the event the player was asked about,
    // even if info is replaced while the alert is open.
    const int event = info->id;
    Alert::Show(LM::GetText("com@CountryBattleAvoidWarWarning"),
                {this,
                 [event](const Value&) {
                     PvPService::GetInstance()->ReqAvoidWAR(LoginService::GetInstance()->UnionID(), event);
                 }},
                {}, {}, LM::GetText("com@yes"), LM::GetText("com@Cancel"));
}

void CountryBattleMainContent::OnServerPanelClick(const std::string& strPanel) {
    // Only "RPanel" selects the enemy server; any other panel name leads to the player's own. The
    // server is set before the scene load is requested.
    const int k =
        strPanel == "RPanel" ? PvPService::GetInstance()->GetEnemyBaseK() : LoginService::GetInstance()->BaseK();
    if (const auto view = CountryBattleView::View()) view->DestroyCanvas();
    NodeProxy::SetK(k);
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
}

// The alliance tab.

void CountryBattleUnionRankContent::Describe(Type<CountryBattleUnionRankContent>& type) {
    type.Field("m_List", &CountryBattleUnionRankContent::m_List)
        .Field("m_OwnRow", &CountryBattleUnionRankContent::m_OwnRow)
        .Field("m_Tips", &CountryBattleUnionRankContent::m_Tips);
}

void CountryBattleUnionRankContent::OnStart() { Fill(); }

// Runs on start and again whenever the view has rebuilt the ranking. Without a view or a ranking
// it shows an empty list with the tips, and hides the pinned row.
void CountryBattleUnionRankContent::Fill() {
    const auto view = CountryBattleView::View();
    const Ptr<List<Ptr<CaptureSysRankInfo>>> all = view ? view->AllCaptureSysInfo() : nullptr;
    m_List->SetDataProvider(all ? *all : List<Ptr<CaptureSysRankInfo>>());
    m_Tips->SetActive(!all || all->Empty());
    const Ptr<CaptureSysRankInfo> mine = view ? view->MyUnionInfo() : nullptr;
    m_OwnRow->SetActive(bool(mine));
    if (!mine) return;
    if (const auto row = m_OwnRow->GetComponent<UnionRankRender>()) {
        // IsMe is set before the data because OnSetData reads it when it picks the background.
        row->IsMe = true;
        row->SetData(Value(mine));
    }
}

void UnionRankRender::Describe(Type<UnionRankRender>& type) {
    type.Field("IsMe", &UnionRankRender::IsMe)
        .Field("m_RankText", &UnionRankRender::m_RankText)
        .Field("m_NameText", &UnionRankRender::m_NameText)
        .Field("m_ScoreText", &UnionRankRender::m_ScoreText)
        .Field("m_FailText", &UnionRankRender::m_FailText)
        .Field("m_BG", &UnionRankRender::m_BG);
}

void UnionRankRender::OnEnable() { m_Disabled = false; }
void UnionRankRender::OnDisable() { m_Disabled = true; }

// Fills the row at once except for the alliance name, which arrives later through a callback.
void UnionRankRender::OnSetData() {
    ARender::OnSetData();
    const auto record = data().As<CaptureSysRankInfo>();
    if (!record || !record->m_CaptureSysInfo) return;
    const CaptureSysInfo& captures = *record->m_CaptureSysInfo;
    SetText(m_RankText, FontColorExtensionMethods::GetColorRrichText(
                            record->IsMyUnion() ? FontColor::GREEN : FontColor::ORANGE, std::to_string(record->Rank)));
    // The name is blanked first, so a reused row does not show the previous alliance while the new
    // name loads.
    SetText(m_NameText, "");
    const int id = captures.union_id;
    SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
        id, {this, [this, id](const Ptr<UnionSimpleInfo>& summary) {
                 const auto shown = data().As<CaptureSysRankInfo>();
                 // By the time the summary arrives the row may be disabled or hold another record.
                 // Comparing the current union_id with the requested one drops such late answers.
                 if (m_Disabled || !summary || !shown || shown->m_CaptureSysInfo->union_id != id) return;
                 SetText(m_NameText, "[" + summary->union_nick + "] " + summary->union_name);
             }});
    SetText(m_ScoreText, std::to_string(captures.col_num));
    SetText(m_FailText, std::to_string(captures.fail_num));
    const bool ownServer = record->K == LoginService::GetInstance()->BaseK();
    // Enemy alliances get 08. On the player's server, 07 marks the own alliance in a row with IsMe
    // set, and 09 is for the others, including the own alliance where IsMe is not set.
    const char* sprite = !ownServer                    ? "countryBattle_08"
                         : IsMe && record->IsMyUnion() ? "countryBattle_07"
                                                       : "countryBattle_09";
    m_BG->SetPicture(TResources::LoadSprite(std::string("icon/countryBattle/") + sprite, "png"));
}

} // namespace zen
