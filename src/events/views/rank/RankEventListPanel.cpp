/*
 * Draws the rows of a rank event's ranking and fills the page that holds them. The panel waits
 * until the view has loaded, then gives the player's row to the pinned render and the ranking to
 * the list. A row looks up its award tier and grade by rank in the live award table, and keeps the
 * tier for a later press. rankType decides whether icons and award details go through the open
 * view or stand on their own.
 */
#include "events/views/rank/RankEventListPanel.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/views/rank/RankEventData.h"
#include "events/views/rank/RankEventView.h"
#include "events/views/rank/ShowRankAwardView.h"
#include "login/LoginService.h"
#include "social/model/SimpleInfoManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

// An exclusive bound: rank < 4 holds for places 1 to 3.
constexpr int kTopThree = 4;

} // namespace

void RankItemRender::Describe(Type<RankItemRender>& type) {
    type.Field("yellowBg", &RankItemRender::yellowBg)
        .Field("grayBg", &RankItemRender::grayBg)
        .Field("selfBg", &RankItemRender::selfBg)
        .Field("isMe", &RankItemRender::isMe)
        .Field("rankType", &RankItemRender::rankType)
        .Field("RankIcons", &RankItemRender::RankIcons)
        .Field("m_Server", &RankItemRender::m_Server)
        .Field("m_Rank", &RankItemRender::m_Rank)
        .Field("m_Points", &RankItemRender::m_Points)
        .Field("m_NoAward", &RankItemRender::m_NoAward)
        .Field("m_Back", &RankItemRender::m_Back)
        .Field("m_Name", &RankItemRender::m_Name)
        .Field("m_More", &RankItemRender::m_More)
        .Field("m_Badges", &RankItemRender::m_Badges)
        .Handler("OnAwardClick", &RankItemRender::OnAwardClick);
}

void RankItemRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<CBPersonalRankInfo> row = m_pData.As<CBPersonalRankInfo>();
    if (!row) return;
    const Ptr<UserSimpleInfo>& summary = row->m_UserSimpleInfo;
    // Until the summary arrives, the row's own K stands in for the server.
    m_Server->SetText(summary ? std::to_string(summary->server) : std::to_string(row->K));

    const Ptr<CmdAllianceInfo>& entry = row->m_CmdAllianceInfo;
    const int rank = row->Rank();
    const Ref<TText>& rankLb = m_Rank;
    // A row without an entry, or with a rank at or past kUnranked, shows >100 instead of a number.
    const bool listed = entry && entry->rank < CBPersonalRankInfo::kUnranked;
    rankLb->SetText(listed ? std::to_string(entry->rank) : ">100");
    if (row->IsMyInfo()) {
        rankLb->SetFontColor(FontColor::GREEN);
    } else {
        rankLb->SetFontColor(entry && entry->rank < kTopThree ? FontColor::ORANGE : FontColor::WHITE);
    }
    m_Points->SetText(LM::GetFormat(row->Score()));

    const Ptr<CountryBattleAwardVO> awards = RankEventAwards();
    // Set again for each new row, so a reused render doesn't keep an earlier tier. Null means that
    // the place earns nothing, and OnAwardClick then ignores the press.
    awardInfo = awards ? awards->GetRankAward(rank) : nullptr;
    ShowBadge(awards ? awards->GetGrade(rank) : -1);
    m_NoAward->SetActive(!awardInfo);

    // The player's ground needs both the flag on this render and a row that is his. With the flag
    // off, his row is coloured by place like the others.
    const Ptr<Picture>& ground =
        isMe && row->IsMyInfo() ? selfBg : (entry && entry->rank < kTopThree ? yellowBg : grayBg);
    m_Back->SetPicture(ground);

    const Ref<Label> name = m_Name;
    if (summary) {
        name->SetText(summary->name);
        if (summary->union_id != 0) {
            const std::string player = summary->name;
            // The plain name shows at once, and the alliance tag joins it when the answer comes.
            // The lambda holds copies of the label reference and the name rather than this render,
            // and tests the label, which may be gone by then.
            SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
                summary->union_id, [name, player](const Ptr<UnionSimpleInfo>& alliance) {
                    if (alliance && name) name->SetText(LM::GetNameFormat(alliance->union_nick, player));
                });
        }
    } else if (row->IsMyInfo()) {
        name->SetText(LoginService::GetInstance()->BaseInfo()->user_name);
    }
}

void RankItemRender::ShowBadge(int grade) {
    const List<int> icons = RankBadgeIcons(grade);
    m_More->SetActive(!icons.Empty());
    const Ref<RankEventView> view = RankEventView::View();
    // Rows with rankType 0 borrow the pictures of the open view; the others bring their own.
    // Without a view the list is empty.
    const List<Ptr<Picture>> pictures = rankType != 0 ? RankIcons : view ? view->rankIcons() : List<Ptr<Picture>>{};
    ShowRankBadge(m_Badges, icons, pictures);
}

void RankItemRender::OnAwardClick() {
    if (!awardInfo) return;
    if (rankType == 0) {
        if (const Ref<RankEventView> view = RankEventView::View()) view->ShowInfoPanel(awardInfo);
        return;
    }
    // Passes the tier's Id less one, so Id 3 gives 2.
    ShowRankAwardView::Creat()->InitView(RankEventAwards(), "com@RankEventInfoTittle", {}, awardInfo->Id - 1);
}

void RankEventListPanel::Describe(Type<RankEventListPanel>& type) {
    type.Field("rankList", &RankEventListPanel::rankList).Field("myItemRender", &RankEventListPanel::myItemRender);
}

void RankEventListPanel::OnEnable() { StartTask(FillWhenLoaded()); }

Task RankEventListPanel::FillWhenLoaded() {
    const Ref<RankEventView> view = RankEventView::View();
    while (view && !view->isLoad()) co_await Wait::EndOfFrame();
    // The loop also ends when the view is destroyed during the wait, so it is tested again before
    // use.
    if (!view) co_return;
    // The player's row is set on each enabling, but the list only while it holds no data, so
    // coming back to the page doesn't rebuild it.
    if (view->MyRankInfo()) myItemRender->SetData(view->MyRankInfo());
    if (!rankList->hasData()) rankList->SetDataProvider(view->RankList());
}

} // namespace zen
