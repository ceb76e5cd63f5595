/*
 * Runs the personal side of the server battle: a bar of point tiers with claimable rewards, and a
 * ranking merged from both servers. Enabling the tab clears the old ranking, draws the tiers and
 * asks each server for its list. When both halves are in, they are sorted and numbered together,
 * the players' names are requested, and the list is drawn once the names arrive. The tier markers
 * follow the award events by themselves, and each ranking row resolves its reward, badges and
 * union name when it is given data.
 */
#include "alliance/views/country/CountryBattlePersonalContent.h"

#include "alliance/model/CBPersonalRankInfo.h"
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/tables/CountryBattleAwardProxy.h"
#include "alliance/views/country/CountryBattleView.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TEvent.h"
#include "core/TResources.h"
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
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

#include <algorithm>

namespace zen {
namespace {

using view_parts::Part;

// Null without a current fight or without a table row for its gift_id, so callers check the
// result.
Ptr<CountryBattleAwardVO> FightAwards() {
    const Ptr<FightEventInfo>& fight = PvPService::GetInstance()->FightEventInfo();
    return fight ? CountryBattleAwardProxy::GetInstance()->FindDataVO(fight->gift_id) : nullptr;
}

// Gives 0 while the player has no event record for the fight.
uint64_t OwnPoints() {
    const Ptr<DBGameEventInfo>& events = LoginService::GetInstance()->Home()->game_event_info;
    return events && events->fight_event_info ? events->fight_event_info->point : 0;
}

} // namespace

// A tier marker.

void CountryBattleAwardItem::Describe(Type<CountryBattleAwardItem>& type) {
    type.Field("m_Effect", &CountryBattleAwardItem::m_Effect)
        .Handler("OnBtnClick", &CountryBattleAwardItem::OnBtnClick);
}

// The marker listens from creation to destruction rather than while enabled, so a hidden marker
// also stays up to date. Both parts are looked up by node name and may be null, hence the checks
// in Init.
void CountryBattleAwardItem::OnCreate() {
    m_AwardIcon = Part<Image>(GetNode(), "Image");
    m_LimitNum = Part<Label>(GetNode(), "Text");
    const auto pvp = PvPService::GetInstance();
    pvp->Listen(PvPService::ON_GET_FIGHT_AWARD, {this, &CountryBattleAwardItem::OnGetAward});
    pvp->Listen(PvPService::ON_NOTICE_FIGHT_EVEVT, {this, &CountryBattleAwardItem::UpdateEffectShow});
}

void CountryBattleAwardItem::OnDestroy() {
    if (const auto pvp = PvPService::Existing()) {
        pvp->RemoveEventListener(PvPService::ON_GET_FIGHT_AWARD, {this, &CountryBattleAwardItem::OnGetAward});
        pvp->RemoveEventListener(PvPService::ON_NOTICE_FIGHT_EVEVT, {this, &CountryBattleAwardItem::UpdateEffectShow});
    }
}

void CountryBattleAwardItem::Init(const Ptr<CountryBattleAwardInfo>& tier, float position) {
    info = tier;
    const Ref<Node> node = GetNode();
    // Both horizontal anchors move to the same fraction of the parent's width while the vertical
    // ones stay, so the marker follows the bar when it is resized.
    node->SetAnchors({position, node->AnchorMin().y}, {position, node->AnchorMax().y});
    if (m_LimitNum) m_LimitNum->SetText(LM::GetFormat(Value(static_cast<int64_t>(tier->maxkill))));
    // Only the first of the tier's rewards is pictured.
    if (!tier->PerAwardVO().Empty() && m_AwardIcon)
        m_AwardIcon->SetPicture(TResources::LoadSprite(tier->PerAwardVO().First()->Icon(), "png"));
    // The tier's colour goes to the first child of the effect node, if that child has an image.
    if (m_Effect->ChildCount() > 0)
        if (const auto glow = m_Effect->Child(0)->GetComponent<Image>()) glow->SetColor(tier->GetColor());
    UpdateEffectShow();
}

// Three states result: not reached shows a plain icon, reached and claimable shows the glow, and
// reached but no longer claimable shows a grey icon. An event that comes before Init finds no tier
// and changes nothing.
void CountryBattleAwardItem::UpdateEffectShow() {
    if (!info) return;
    const bool reached = info->IsAchieve();
    const bool claimable = reached && info->IsCanGet();
    if (m_AwardIcon) m_AwardIcon->SetGrey(reached && !claimable);
    m_Effect->SetActive(claimable);
}

// The event reaches every marker, so each one repaints only for its own tier; id 0 matches none.
void CountryBattleAwardItem::OnGetAward(int tier) {
    if (info && tier != 0 && tier == info->Id) UpdateEffectShow();
}

// Checks the claim again at the tap, as the handler can run while the glow is off. The marker is
// not changed here; it repaints when the award event arrives.
void CountryBattleAwardItem::OnBtnClick() {
    if (!info || !info->IsCanGet()) return;
    const auto pvp = PvPService::GetInstance();
    if (const Ptr<FightEventInfo>& fight = pvp->FightEventInfo()) pvp->ReqGetFightAward(fight->inst_id, info->Id, 0);
}

// The tab.

void CountryBattlePersonalContent::Describe(Type<CountryBattlePersonalContent>& type) {
    type.Field("m_SliderTemplate", &CountryBattlePersonalContent::m_SliderTemplate)
        .Field("m_AwardTemplate", &CountryBattlePersonalContent::m_AwardTemplate)
        .Field("m_List", &CountryBattlePersonalContent::m_List)
        .Field("m_Tips", &CountryBattlePersonalContent::m_Tips)
        .Field("m_OwnRow", &CountryBattlePersonalContent::m_OwnRow)
        .Field("m_PointText", &CountryBattlePersonalContent::m_PointText)
        .Field("m_AwardRoot", &CountryBattlePersonalContent::m_AwardRoot)
        .Field("m_SliderRoot", &CountryBattlePersonalContent::m_SliderRoot);
}

// Subscribes before asking, so no reply is missed, and clears first, so a half from an earlier
// opening cannot be merged with a new one. Up to 100 players per server are asked for, hence up to
// 200 before the cut in UpdateList.
void CountryBattlePersonalContent::OnEnable() {
    RankingListService::GetInstance()->Listen(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                              {this, &CountryBattlePersonalContent::OnGetRankList});
    ClearRankList();
    UpdateAwardUI();
    const auto pvp = PvPService::GetInstance();
    const Ptr<FightEventInfo>& fight = pvp->FightEventInfo();
    if (!fight) return;
    const auto ranking = RankingListService::GetInstance();
    ranking->GetRankingList({fight->id}, LoginService::GetInstance()->BaseK(), kRankNum);
    ranking->GetRankingList({fight->id}, pvp->GetEnemyBaseK(), kRankNum);
}

void CountryBattlePersonalContent::OnDisable() {
    if (const auto ranking = RankingListService::Existing())
        ranking->RemoveEventListener(RankingListService::ON_GET_RANKING_LIST_SUCCESS,
                                     {this, &CountryBattlePersonalContent::OnGetRankList});
    // The name listeners are registered apart from the ranking listener, so they have to be
    // removed apart as well.
    StopListeningForNames();
}

// A null half means its server has not answered yet, while an empty list means it answered with
// nobody. OnGetRankList relies on that difference.
void CountryBattlePersonalContent::ClearRankList() {
    MyServerRank = nullptr;
    EnemyServerRank = nullptr;
    m_AllRank = {};
    m_MyRankInfo = nullptr;
}

// Markers and bar segments are kept between calls and bound again to the current tiers, one of
// each per tier.
void CountryBattlePersonalContent::UpdateAwardUI() {
    const uint64_t points = OwnPoints();
    m_PointText->SetText(LM::GetFormat(Value(static_cast<int64_t>(points))));
    const Ptr<CountryBattleAwardVO> row = FightAwards();
    if (!row) return;
    const List<Ptr<CountryBattleAwardInfo>> tiers = row->GetAllKillAward();
    const int count = tiers.Count();
    // Made once; a row with more tiers than before adds what is missing.
    while (m_AwardItems.Count() < count && m_AwardTemplate)
        m_AwardItems.Add(m_AwardTemplate->Instantiate(m_AwardRoot)->GetComponent<CountryBattleAwardItem>());
    while (m_Sliders.Count() < count && m_SliderTemplate)
        m_Sliders.Add(m_SliderTemplate->Instantiate(m_SliderRoot)->GetComponent<Slider>());
    // Markers and segments left over from a row with more tiers are hidden, not destroyed, so they
    // can be used again.
    for (int i = 0; i < m_AwardItems.Count(); ++i)
        if (m_AwardItems[i]) m_AwardItems[i]->GetNode()->SetActive(i < count);
    for (int i = 0; i < m_Sliders.Count(); ++i)
        if (m_Sliders[i]) m_Sliders[i]->GetNode()->SetActive(i < count);
    const auto reached = static_cast<double>(points);
    // Markers are spaced evenly by index, not by points: with 5 tiers the second stands at 2 / 5 =
    // 0.4.
    for (int i = 0; i < count; ++i) {
        const Ptr<CountryBattleAwardInfo>& tier = tiers[i];
        if (const Ref<CountryBattleAwardItem> item = m_AwardItems.GetOr(i))
            item->Init(tier, static_cast<float>(i + 1) / static_cast<float>(count));
        if (const Ref<Slider> bar = m_Sliders.GetOr(i)) {
            // Each segment covers its own tier's range and the points are clamped into it. With
            // 150 points and tiers 0 to 100, 100 to 200 and 200 to 300, the values are 100, 150
            // and 200: full, half and empty.
            const auto low = static_cast<double>(tier->minkill);
            const auto high = static_cast<double>(tier->maxkill);
            // The range is set before the value, so the value is applied to this tier's range and
            // not to an earlier one.
            bar->SetMin(static_cast<float>(low));
            bar->SetMax(static_cast<float>(high));
            bar->SetValue(static_cast<float>(reached >= high ? high : reached < low ? low : reached));
        }
    }
}

// Stands in for a player whom neither list names. The row has no m_CmdAllianceInfo and is not
// added to m_AllRank, so it serves the pinned row alone.
Ptr<CBPersonalRankInfo> CountryBattlePersonalContent::MakeOwnRow() const {
    const auto own = New<CBPersonalRankInfo>();
    own->rank = CBPersonalRankInfo::kUnranked;
    own->IsMe = true;
    own->K = LoginService::GetInstance()->BaseK();
    return own;
}

// Stores one server's half and goes on only when both are there, in whichever order they come. The
// halves 90, 40 and 70 merge to 90, 70, 40 with ranks 1, 2, 3.
void CountryBattlePersonalContent::OnGetRankList(const Ptr<CmdRspRankInfo>& reply) {
    const auto pvp = PvPService::GetInstance();
    const Ptr<FightEventInfo>& fight = pvp->FightEventInfo();
    const auto login = LoginService::GetInstance();
    // The ranking event is shared, so answers for servers outside this fight are ignored.
    if (!reply || !fight || (reply->server_id != login->BaseK() && reply->server_id != pvp->GetEnemyBaseK())) return;
    // An answer for one of the two servers without this fight's list holds nobody of it: the wait ends all the same.
    const Ptr<CmdAllianceRankInfo> ranking =
        reply->alliance_rank_info.Empty() ? nullptr : reply->alliance_rank_info.First();
    // A ranking with another id belongs to something other than this fight and is treated as
    // empty.
    const bool listed = ranking && ranking->rank_id == fight->id;
    // Created even when nobody is listed, because a non-null half is what marks the server as
    // having answered.
    const auto rows = New<List<Ptr<CBPersonalRankInfo>>>();
    for (const Ptr<CmdAllianceInfo>& entry : listed ? ranking->alliance_info : List<Ptr<CmdAllianceInfo>>()) {
        if (!entry) continue;
        const auto row = New<CBPersonalRankInfo>();
        row->K = reply->server_id;
        row->m_CmdAllianceInfo = entry;
        rows->Add(row);
    }
    (reply->server_id == login->BaseK() ? MyServerRank : EnemyServerRank) = rows;
    if (!MyServerRank || !EnemyServerRank) return;
    m_AllRank = *MyServerRank;
    m_AllRank.AddRange(*EnemyServerRank);
    // With nobody ranked there are no names to ask for, so the empty list is shown at once.
    if (m_AllRank.Empty()) {
        if (!m_MyRankInfo) m_MyRankInfo = MakeOwnRow();
        return UpdateList();
    }
    // Reads m_CmdAllianceInfo unchecked, which holds because rows are made above only from
    // non-null entries.
    m_AllRank.Sort([](const Ptr<CBPersonalRankInfo>& a, const Ptr<CBPersonalRankInfo>& b) {
        return a->m_CmdAllianceInfo->alliance_value > b->m_CmdAllianceInfo->alliance_value;
    });
    List<int> ids;
    for (int i = 0; i < m_AllRank.Count(); ++i) {
        const Ptr<CBPersonalRankInfo>& row = m_AllRank[i];
        // Places follow the sorted position, so equal scores still get different ranks: 50, 50, 30
        // become 1, 2, 3. Numbering comes before the cut to 100, so a player in place 150 keeps
        // that rank.
        row->rank = i + 1;
        ids.Add(row->m_CmdAllianceInfo->alliance_id);
        if (row->m_CmdAllianceInfo->alliance_id == login->UID()) {
            m_MyRankInfo = row;
            row->IsMe = true;
            row->K = login->BaseK();
        }
    }
    // An unlisted player still gets a pinned row, and the id is added so that the same request
    // brings the name.
    if (!m_MyRankInfo) {
        m_MyRankInfo = MakeOwnRow();
        ids.Add(login->UID());
    }
    // A further ranking reply may come while names are still awaited; removing the old listeners
    // first keeps them from being registered twice.
    StopListeningForNames();
    const auto alliance = UnionCreateAndJoinService::GetInstance();
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                     {this, &CountryBattlePersonalContent::OnUserSimpleInfo});
    alliance->Listen(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                     {this, &CountryBattlePersonalContent::OnUserSimpleInfoFail});
    m_WaitsForNames = true;
    // The id tells this request's answer from others on the shared event; after a newer request,
    // an older answer no longer matches.
    m_uTransDex = alliance->reqUserSimpleInfo(ids);
}

void CountryBattlePersonalContent::StopListeningForNames() {
    // The flag makes this harmless to call at any time, such as from OnDisable when no names were
    // requested.
    if (!m_WaitsForNames) return;
    m_WaitsForNames = false;
    if (const auto alliance = UnionCreateAndJoinService::Existing()) {
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO,
                                      {this, &CountryBattlePersonalContent::OnUserSimpleInfo});
        alliance->RemoveEventListener(UnionCreateAndJoinService::ON_GET_USER_SIMPLE_INFO_FAIL,
                                      {this, &CountryBattlePersonalContent::OnUserSimpleInfoFail});
    }
}

// Attaches each summary to its row by player id, then draws the list. A row whose summary is
// missing stays in the list without one.
void CountryBattlePersonalContent::OnUserSimpleInfo(const List<Ptr<UserSimpleInfo>>& summaries, uint32_t uTransDex) {
    if (uTransDex != m_uTransDex) return;
    StopListeningForNames();
    const int me = LoginService::GetInstance()->UID();
    for (const Ptr<UserSimpleInfo>& summary : summaries) {
        if (!summary) continue;
        // Handled apart from the search below, because the player's row is not in m_AllRank when
        // neither server listed the player. For a listed player both steps reach the same row
        // object.
        if (summary->uin == me) {
            if (!m_MyRankInfo) m_MyRankInfo = MakeOwnRow();
            m_MyRankInfo->m_UserSimpleInfo = summary;
        }
        if (const Ptr<CBPersonalRankInfo> row = m_AllRank.Find([&](const Ptr<CBPersonalRankInfo>& r) {
                return r->m_CmdAllianceInfo && r->m_CmdAllianceInfo->alliance_id == summary->uin;
            }))
            row->m_UserSimpleInfo = summary;
    }
    UpdateList();
}

// Without names the ranking is not drawn; confirming the alert closes the whole battle view.
void CountryBattlePersonalContent::OnUserSimpleInfoFail(int, uint32_t uTransDex) {
    if (uTransDex != m_uTransDex) return;
    StopListeningForNames();
    Alert::Show({this,
                 [](const Value&) {
                     if (const auto view = CountryBattleView::View()) view->DestroyCanvas();
                 }},
                LM::GetText("com@countryBattle_22"));
}

void CountryBattlePersonalContent::UpdateList() {
    // The two halves can hold up to 200 rows, of which the best 100 remain. The pinned row has its
    // own pointer and survives the cut.
    if (m_AllRank.Count() > kRankNum) m_AllRank.Resize(kRankNum);
    m_List->SetDataProvider(m_AllRank);
    m_Tips->SetActive(m_AllRank.Empty());
    m_OwnRow->SetActive(!m_AllRank.Empty());
    if (const auto row = m_OwnRow->GetComponent<CountryBattlePersonalRankRender>();
        row && !m_AllRank.Empty() && m_MyRankInfo) {
        // Set before the data, since OnSetData reads it to choose the background.
        row->IsMe = true;
        row->SetData(Value(m_MyRankInfo));
    }
    // The loading panel belongs to the enclosing view, which may already be gone.
    if (const auto view = CountryBattleView::View())
        if (view->LoadingPanel()) view->LoadingPanel()->SetActive(false);
}

// A ranking row.

void CountryBattlePersonalRankRender::Describe(Type<CountryBattlePersonalRankRender>& type) {
    using R = CountryBattlePersonalRankRender;
    type.Field("IsMe", &R::IsMe)
        .Field("m_RankText", &R::m_RankText)
        .Field("m_NameText", &R::m_NameText)
        .Field("m_ScoreText", &R::m_ScoreText)
        .Field("m_NoAwardText", &R::m_NoAwardText)
        .Field("m_BG", &R::m_BG)
        .Field("m_MoreBtn", &R::m_MoreBtn)
        .Field("m_RankPanel", &R::m_RankPanel)
        .Handler("OnAwardBtnClick", &R::OnAwardBtnClick);
}

// Rank 100 gives "100" and 101 gives ">100". The text is fixed, so it has to change along with
// kRankNum.
std::string CountryBattlePersonalRankRender::RankText(int nRank) {
    return nRank > CountryBattlePersonalContent::kRankNum ? ">100" : std::to_string(nRank);
}

// With the flag set in OnDisable, it keeps a late union lookup from writing to a row that is
// switched off.
void CountryBattlePersonalRankRender::OnEnable() { m_Disabled = false; }
void CountryBattlePersonalRankRender::OnDisable() { m_Disabled = true; }

void CountryBattlePersonalRankRender::OnSetData() {
    ARender::OnSetData();
    const auto row = data().As<CBPersonalRankInfo>();
    if (!row) return;
    m_RankText->SetText(FontColorExtensionMethods::GetColorRrichText(
        row->IsMyInfo() ? FontColor::GREEN : FontColor::ORANGE, RankText(row->rank)));
    m_ScoreText->SetText(LM::GetFormat(Value(row->Score())));
    const Ptr<CountryBattleAwardVO> awards = FightAwards();
    // Null when the place earns nothing or there is no award table; the label below then says so,
    // and a tap passes the null on.
    awardInfo = awards ? awards->GetRankAward(row->rank) : nullptr;
    InItRankPanel(awards ? awards->GetGrade(row->rank) : -1);
    m_NoAwardText->SetActive(!awardInfo);
    const auto login = LoginService::GetInstance();
    const bool ownServer = row->K == login->BaseK();
    // The enemy server has its own background. On the player's server, the special one needs both
    // the pinned renderer and the player's data, so the same player inside the list looks like any
    // other row of that server.
    const char* sprite = !ownServer                ? "countryBattle_08"
                         : IsMe && row->IsMyInfo() ? "countryBattle_07"
                                                   : "countryBattle_09";
    m_BG->SetPicture(TResources::LoadSprite(std::string("icon/countryBattle/") + sprite, "png"));
    if (const Ptr<UserSimpleInfo>& summary = row->m_UserSimpleInfo) {
        // The plain name shows at once; if the player has a union, its nick is added when the
        // lookup answers.
        m_NameText->SetText(summary->name);
        if (summary->union_id == 0) return;
        const std::string name = summary->name;
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
            summary->union_id, {this, [this, row, name](const Ptr<UnionSimpleInfo>& alliance) {
                                    // The row may have been given another player by then, so the
                                    // answer counts only if the data is still the same object.
                                    if (!alliance || m_Disabled || data().As<CBPersonalRankInfo>() != row) return;
                                    m_NameText->SetText(LM::GetNameFormat(alliance->union_nick, name));
                                }});
    } else if (row->IsMyInfo()) {
        // The player's own name is known from the login, so it needs no summary.
        m_NameText->SetText(login->BaseInfo()->user_name);
    } else {
        // Not known yet: no name rather than the one of the player this row showed before.
        m_NameText->SetText("");
    }
}

// The button for more details shows only if the grade has badges. Without the view there are no
// pictures to pass, so an empty list goes in.
void CountryBattlePersonalRankRender::InItRankPanel(int grade) {
    const List<int> badges = RankBadgeIcons(grade);
    m_MoreBtn->SetActive(!badges.Empty());
    const auto view = CountryBattleView::View();
    ShowRankBadge(m_RankPanel, badges, view ? view->RankIcons() : List<Ptr<Picture>>());
}

void CountryBattlePersonalRankRender::OnAwardBtnClick() {
    // Uses the award found at the last OnSetData, so it matches the place the row shows.
    if (const auto view = CountryBattleView::View()) view->ShowInfoPanel(awardInfo);
}

} // namespace zen
