/*
 * Shows the two story rankings with the player's own line, and draws the rows of the list.
 * Enabling the panel asks RankingListService for both rankings. Enabling, a reply that holds
 * either ranking, and a tab change only set m_Refresh, which OnUpdate turns into a single fill.
 * The fill pairs rows with the reward of their rank bracket and hands the list entries of two
 * values, or three where a title belongs to the row. A row renderer then looks up the player's and
 * the alliance's names itself and drops answers meant for an earlier row.
 */
#include "events/views/story/StoryAwardPanel.h"

#include "core/LM.h"
#include "core/TEvent.h"
#include "engine/ui/Label.h"
#include "events/tables/StoryConfProxies.h"
#include "events/views/StoryView.h"
#include "hud/feedback/GameHint.h"
#include "items/awards/AwardRender.h"
#include "items/awards/AwardVO.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/model/RankingListService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/tables/RoleTables.h"
#include "ui/list/SimpleVList.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr int kSectionTab = 0;
// Larger than both listed limits below, because Fill also searches the rows past the limit for the
// player's own rank.
constexpr int kRowsAsked = 500;
constexpr int kSectionRowsListed = 50;
constexpr int kChapterRowsListed = 100;

std::string OwnName() {
    const auto login = LoginService::GetInstance();
    const std::string& name = login->BaseInfo()->user_name;
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    return alliance && alliance->union_id != 0 ? LM::GetNameFormat(alliance->union_nick, name) : name;
}

void ShowTitleHint(const Ref<Label>& title) { GameHint::Show(LM::GetText("Title@GameHint", title->Text())); }

} // namespace

// The strings are the names under which members are registered, so renaming a member in C++ does
// not change what the template must refer to.
void StoryAwardPanel::Describe(Type<StoryAwardPanel>& type) {
    type.Field("m_Tab", &StoryAwardPanel::m_Tab)
        .Field("m_List", &StoryAwardPanel::m_List)
        .Field("m_NoRanking", &StoryAwardPanel::m_NoRanking)
        .Field("m_OwnRank", &StoryAwardPanel::m_OwnRank)
        .Field("m_OwnName", &StoryAwardPanel::m_OwnName)
        .Field("m_OwnPoints", &StoryAwardPanel::m_OwnPoints)
        .Field("m_OwnAward", &StoryAwardPanel::m_OwnAward)
        .Field("m_OwnTitle", &StoryAwardPanel::m_OwnTitle)
        .Field("m_OwnTitleText", &StoryAwardPanel::m_OwnTitleText)
        .Field("m_NoAward", &StoryAwardPanel::m_NoAward)
        .Handler("OnTitleClick", &StoryAwardPanel::OnTitleClick);
}

// Both ends are inclusive. With brackets {1,1}, {2,10}, {11,100}, rank 10 gives 1 and rank 101
// gives -1. An entry with fewer than two numbers matches nothing, and the count test must come
// first to keep the indexing valid.
int StoryAwardPanel::BracketOf(const List<List<int>>& brackets, int rank) {
    return brackets.FindIndex(
        [rank](const List<int>& bracket) { return bracket.Count() >= 2 && bracket[0] <= rank && rank <= bracket[1]; });
}

void StoryAwardPanel::OnCreate() {
    m_Tab->OnTabChangeEvent.Add({this, &StoryAwardPanel::OnTabChange});
    RankingListService::Started()->Listen(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                          {this, &StoryAwardPanel::OnRankingList});
}

void StoryAwardPanel::OnDestroy() {
    // Existing is used here, not Started as in OnCreate, so that tearing the panel down does not
    // start the service.
    if (const auto ranking = RankingListService::Existing())
        ranking->RemoveEventListener(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                     {this, &StoryAwardPanel::OnRankingList});
}

void StoryAwardPanel::OnEnable() {
    const Ref<StoryView>& view = StoryView::GetInstance();
    const Ptr<WorldEventInfo> record = view ? view->WorldEventInfo() : nullptr;
    // One request covers both tabs: id is the chapter's ranking and main_id the section's, as
    // OnRankingList sorts them.
    if (const auto ranking = RankingListService::Existing(); ranking && record)
        ranking->GetRankingList(List<int>{record->id, record->main_id}, kRowsAsked);
    m_OwnRank->SetText(LM::GetText("com@loading..."));
    m_OwnName->SetText(OwnName());
    m_Refresh = true;
}

void StoryAwardPanel::OnRankingList(const Ptr<CmdRspRankInfo>& reply) {
    const Ref<StoryView>& view = StoryView::GetInstance();
    const Ptr<WorldEventInfo> record = view ? view->WorldEventInfo() : nullptr;
    if (!reply || !record) return;
    // A ranking that is absent from the reply keeps its earlier rows, and rankings with other ids
    // are ignored. The two tests are independent, so a ranking matching both ids would fill both
    // lists.
    for (const Ptr<CmdAllianceRankInfo>& ranking : reply->alliance_rank_info) {
        if (ranking->rank_id == record->id) {
            m_GlobeRankingList = ranking->alliance_info;
            m_Refresh = true;
        }
        if (ranking->rank_id == record->main_id) {
            m_RankingList = ranking->alliance_info;
            m_Refresh = true;
        }
    }
}

void StoryAwardPanel::OnTabChange(int index) {
    m_Refresh = true;
    SendAnalyticsEvent("btn_worldevent_reward_tab", index);
}

void StoryAwardPanel::OnUpdate() {
    // The flag is cleared before the refresh, so a request raised while refreshing survives to the
    // next update. Several requests between two updates cost one fill.
    if (!std::exchange(m_Refresh, false)) return;
    RefreshView();
}

void StoryAwardPanel::RefreshView() {
    if (!StoryView::HasInstance()) return;
    // Every index other than kSectionTab shows the chapter.
    Fill(m_Tab->SelectedIndex() != kSectionTab);
}

void StoryAwardPanel::Fill(bool chapter) {
    const Ref<StoryView>& view = StoryView::GetInstance();
    const Ptr<StoryChapterVO>& chapterRow = view->StoryChapterVO();
    const Ptr<StorySectionVO>& sectionRow = view->StorySectionVO();
    if (!chapterRow || !sectionRow) return;
    const List<List<int>>& brackets = chapter ? chapterRow->SubsectionList : sectionRow->SubsectionList;
    const List<Ptr<AwardVO>>& rewards = chapter ? chapterRow->AwardList : sectionRow->AwardList;
    const List<Ptr<CmdAllianceInfo>>& rows = chapter ? m_GlobeRankingList : m_RankingList;
    const int listed = chapter ? kChapterRowsListed : kSectionRowsListed;
    const int uid = LoginService::GetInstance()->UID();
    // Hidden first, since only the chapter's leading row can turn it on again; otherwise it would
    // linger after a change to the section tab.
    m_OwnTitle->SetActive(false);
    Ptr<AwardVO> ownReward;
    List<Value> entries;
    if (!rows.Empty()) {
        m_NoRanking->SetActive(false);
        const Ptr<GameWorldEventInfo> own = LoginService::GetInstance()->Home()->game_event_info
                                                ? LoginService::GetInstance()->Home()->game_event_info->world_event_info
                                                : nullptr;
        // The points come from the player's own home data, not from the ranking, so they show even
        // when the player has no row. Without event data they read as 0.
        m_OwnPoints->SetText(LM::GetFormat(own ? (chapter ? own->point : own->main_point) : 0));
        const Ptr<TitleVO> title =
            chapter ? TitleConfProxy::GetInstance()->GetDataVOByID(chapterRow->TitleID) : nullptr;
        // The walk goes on past the listed limit. On the chapter tab a player at index 300 gets no
        // list entry, but still gets the rank and reward in the own line.
        for (int i = 0; i < rows.Count(); ++i) {
            const Ptr<CmdAllianceInfo>& row = rows[i];
            const int bracket = BracketOf(brackets, row->rank);
            // The reward list runs parallel to the brackets, so the bracket's position is also the
            // reward's. A row without a bracket or reward is left out of the list and cannot fill
            // the own line either.
            if (bracket < 0 || !rewards.HasIndex(bracket)) {
                Log::Error("StoryAwardPanel - 找不到奖励分段!");
                continue;
            }
            const Ptr<AwardVO>& reward = rewards[bracket];
            // The title goes by position in the reply, not by rank number. If row 0 was skipped
            // above, no other row inherits the title.
            if (i == 0 && chapter) {
                m_OwnTitle->SetActive(row->alliance_id == uid);
                m_OwnTitleText->SetText(title->Title);
                entries.Add(List<Value>{row, reward, title});
            } else if (i < listed) {
                entries.Add(List<Value>{row, reward});
            }
            if (row->alliance_id == uid) {
                m_OwnRank->SetText(LM::GetFormat(row->rank));
                ownReward = reward;
            }
        }
    } else {
        m_NoRanking->SetActive(true);
    }
    m_List->SetDataProvider(entries);
    m_OwnAward->GetNode()->SetActive(bool(ownReward));
    m_NoAward->SetActive(!ownReward);
    if (ownReward) {
        m_OwnAward->SetData(ownReward);
    } else if (!brackets.Empty() && brackets.Last().Count() >= 2) {
        // No reward found means the player is not among the usable rows, so the rank is given as
        // beyond the last bracket: with a last bracket of {11,100} it reads ">100".
        m_OwnRank->SetText(">" + std::to_string(brackets.Last()[1]));
    }
}

void StoryAwardPanel::OnTitleClick() { ShowTitleHint(m_OwnTitleText); }

// A row.

void StoryAwardRender::Describe(Type<StoryAwardRender>& type) {
    type.Field("m_Rank", &StoryAwardRender::m_Rank)
        .Field("m_Name", &StoryAwardRender::m_Name)
        .Field("m_Points", &StoryAwardRender::m_Points)
        .Field("m_Award", &StoryAwardRender::m_Award)
        .Field("m_Title", &StoryAwardRender::m_Title)
        .Field("m_TitleText", &StoryAwardRender::m_TitleText)
        .Handler("OnTitleClick", &StoryAwardRender::OnTitleClick);
}

void StoryAwardRender::OnSetData() {
    ARender::OnSetData();
    // Cleared before anything can return early, so that a renderer given new data never shows or
    // accepts names belonging to its former row.
    m_Row = nullptr;
    m_User = nullptr;
    m_Union = nullptr;
    // Data of another kind becomes an empty entry, which hides the title and ends at the count
    // test below.
    const List<Value> entry = m_pData.Is<List<Value>>() ? m_pData.To<List<Value>>() : List<Value>{};
    m_Title->SetActive(entry.Count() == 3);
    if (entry.Count() < 2) return;
    m_Row = entry[0].As<CmdAllianceInfo>();
    if (!m_Row) return;
    m_Rank->SetText(LM::GetFormat(m_Row->rank));
    m_Points->SetText(LM::GetFormat(m_Row->alliance_value));
    // Written before the lookup starts, so the placeholder cannot replace a name that has already
    // arrived.
    m_Name->SetText(LM::GetText("com@loading..."));
    SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(m_Row->alliance_id, {this, &StoryAwardRender::OnUser});
    m_Award->SetData(entry[1]);
    if (entry.Count() == 3) {
        if (const Ptr<TitleVO> row = entry[2].As<TitleVO>()) m_TitleText->SetText(row->Title);
    }
}

void StoryAwardRender::OnUser(const Ptr<UserSimpleInfo>& user) {
    // Answers may come after the row has changed. If it moved from player 7 to player 9, the
    // answer for 7 fails the id test and is dropped.
    if (!user || !m_Row || user->uin != m_Row->alliance_id) return;
    m_User = user;
    // The alliance takes a second lookup, so the plain name can appear first and gain its tag once
    // OnUnion accepts the answer.
    if (user->union_id != 0)
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(user->union_id, {this, &StoryAwardRender::OnUnion});
    SetInvalidate(true);
}

void StoryAwardRender::OnUnion(const Ptr<UnionSimpleInfo>& alliance) {
    if (!alliance || !m_User || alliance->union_id != m_User->union_id) return;
    m_Union = alliance;
    SetInvalidate(true);
}

void StoryAwardRender::RefreshView() {
    // Until the player is known, the loading text set in OnSetData stays.
    if (!m_User) return;
    const std::string name = m_Union ? LM::GetNameFormat(m_Union->union_nick, m_User->name) : m_User->name;
    m_Name->SetText(name);
}

void StoryAwardRender::OnTitleClick() { ShowTitleHint(m_TitleText); }

} // namespace zen
