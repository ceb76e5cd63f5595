/*
 * Shows a player's profile: portrait, name, alliance, title, cards, hull and shield, and four
 * lists of statistics. For the player's own profile initView fills everything at once from the
 * login data. For another player it sends up to three requests, whose answers arrive in no fixed
 * order, so each is stored in its own field and drawn by its own method. DrawCounts rebuilds all
 * lists from the table on every call; the score of another player is the one row that comes from a
 * different answer and is put in separately.
 */
#include "social/profile/RoleView.h"

#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/CP.h"
#include "core/LM.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "fleet/model/FleetManageService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "login/LoginService.h"
#include "mail/views/MailWriteView.h"
#include "platform/analytics/AnalyticsManager.h"
#include "social/PlayerIconConfProxy.h"
#include "social/model/RoleService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/profile/ChangeUserIconView.h"
#include "social/tables/RoleTables.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "store/model/MonthCardService.h"
#include "store/tables/ProductConfProxy.h"
#include "store/views/BuyProductView.h"
#include "ui/list/SimpleVList.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {
namespace {

constexpr std::string_view kTemplate = "ui/role/RoleView";
/// The fewest rows that each list's table must hold.
/// Marks the row of another player's score, which is not the table's.
constexpr int kScoreRow = -1;
// Each number is the highest position DrawCounts writes in that list, plus one: the first list is
// filled up to position 9, so it needs 10 rows. Raise it when a new position is filled.
constexpr int kRowsNeeded[RoleView::kListCount] = {10, 12, 13, 9};

std::string N0(int64_t value) { return LM::GetFormat(value); }
// With two 64-bit overloads a plain int argument would be ambiguous, which is why callers cast to
// int64_t first.
std::string N0(uint64_t value) { return LM::GetFormat(static_cast<int64_t>(value)); }

// Gives a bar's fill from 0 to 1: 30 of 120 is 0.25, 150 of 100 is cut to 1, and a whole of 0
// gives 0 instead of a division by zero.
float Ratio(double part, double whole) {
    return whole > 0 ? static_cast<float>(std::clamp(part / whole, 0.0, 1.0)) : 0;
}

// Sets the alpha outright and keeps the colour, so a graphic that was half transparent ends fully
// opaque after fading to 1. An empty target is ignored.
void FadeGraphics(const Ref<Node>& target, float alpha, float seconds) {
    if (!target) return;
    for (const Ref<Widget>& graphic : target->GetComponentsInChildren<Widget>(Search::All)) {
        Color to = graphic->GetColor();
        to.a = alpha;
        Tween::Recolor(graphic, to, seconds).SetRealTime();
    }
}

} // namespace

void RoleView::Describe(Type<RoleView>& type) {
    type.Field("m_HeadImage", &RoleView::m_HeadImage)
        .Field("m_NameText", &RoleView::m_NameText)
        .Field("m_UnionIcon", &RoleView::m_UnionIcon)
        .Field("m_NoUnionImg", &RoleView::m_NoUnionImg)
        .Field("m_ChangeHeadBtn", &RoleView::m_ChangeHeadBtn)
        .Field("m_Lists", &RoleView::m_Lists)
        .Field("m_Badges", &RoleView::m_Badges)
        .Field("m_TitlePanel", &RoleView::m_TitlePanel)
        .Field("m_TitleText", &RoleView::m_TitleText)
        .Field("m_MailBtn", &RoleView::m_MailBtn)
        .Field("m_Tab", &RoleView::m_Tab)
        .Field("m_EconomyTab", &RoleView::m_EconomyTab)
        .Field("m_HullBar", &RoleView::m_HullBar)
        .Field("m_ShieldBar", &RoleView::m_ShieldBar)
        .Field("m_HullText", &RoleView::m_HullText)
        .Field("m_ShieldText", &RoleView::m_ShieldText)
        .Handler("OnSendMailBtnClick", &RoleView::OnSendMailBtnClick)
        .Handler("OnUnionIconBtnClick", &RoleView::OnUnionIconBtnClick)
        .Handler("OnChangPlayerIconBtnClick", &RoleView::OnChangPlayerIconBtnClick)
        .Handler("GotoMonthLifeCard", &RoleView::GotoMonthLifeCard);
}

Ref<RoleView> RoleView::create() { return Instantiate<RoleView>(kTemplate); }

void RoleView::OnCreate() {
    BaseCanvas::OnCreate();
    m_Tab->OnTabChangeEvent.Add({this, &RoleView::TabChangeEvent});
    RoleService::GetInstance()->Listen(RoleService::RSP_GET_BASECOUNT, {this, &RoleView::OnBaseCount});
    // A portrait changed in the window opened from here shows up at once, because ApplyPlayer
    // reads it again from the login data.
    LoginService::GetInstance()->Listen(LoginService::ON_USER_ICON_CHANGE, {this, &RoleView::ApplyPlayer});
}

// Call once after create(), which only builds the window. Returns the window itself so that calls
// can be chained.
Ref<RoleView> RoleView::initView(int nUserID, int nUnionID, bool isOther, const Ptr<MapCityNode>& pCityNode) {
    m_UserID = nUserID;
    m_UnionID = nUnionID;
    m_IsOther = isOther;
    m_CityNode = pCityNode;
    if (m_IsOther) {
        const auto roles = RoleService::GetInstance();
        if (!roles->IsInit()) roles->Initialize();
        // Kept to recognise the reply in OnBaseCount, since the event is heard by every open
        // profile.
        m_RoleRequest = roles->ReqRole(m_UserID);
        const Ref<RoleView> self = this;
        SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(m_UserID,
                                                             {this, [self](const Ptr<zen::UserSimpleInfo>& player) {
                                                                  // The profile may be closed before the answer comes;
                                                                  // the handle is then empty and the answer is
                                                                  // dropped.
                                                                  if (self) self->SetUserSimpleInfo(player);
                                                              }});
        // A player without an alliance has an id of 0 or less, and no alliance is asked for.
        if (m_UnionID > 0) {
            SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(
                m_UnionID, {this, [self](const Ptr<zen::UnionSimpleInfo>& alliance) {
                                if (self) self->SetUnionSimpleInfo(alliance);
                            }});
        }
        m_ChangeHeadBtn->SetActive(false);
        // Draws the lists before any reply: m_Data is still empty, so titles appear with blank
        // values and the tabs and buttons take the form for another player.
        DrawCounts();
    } else {
        const auto home = LoginService::GetInstance()->Home();
        // Creates the counts if the login data has none, so the player's own lists show zeros
        // instead of blanks.
        home->base_count.Ensure();
        SetData(home->base_count);
        ApplyUnion();
        ApplyPlayer();
        m_ChangeHeadBtn->SetActive(true);
    }
    return this;
}

void RoleView::SetData(const Ptr<DBBaseCount>& counts) {
    m_Data = counts;
    DrawCounts();
}

void RoleView::SetUserSimpleInfo(const Ptr<zen::UserSimpleInfo>& player) {
    m_UserSimpleInfo = player;
    // ApplyPlayer runs only after a delay, so the counts may be drawn between this call and that
    // one. m_PlayerApplied tells DrawCounts which side of the delay it is on.
    Reschedule(SHOW_VIEW_DELAY, &RoleView::ApplyPlayer);
}

void RoleView::SetUnionSimpleInfo(const Ptr<zen::UnionSimpleInfo>& alliance) {
    m_UnionSimpleInfo = alliance;
    ApplyUnion();
}

void RoleView::OnBaseCount(const Ptr<CmdRspGetBaseCount>& reply, uint32_t uTransDex) {
    // Another profile's counts, asked by another view, are not this player's.
    if (m_RoleRequest == 0 || uTransDex != m_RoleRequest) return;
    // A reply without counts is drawn as zeros; no reply at all leaves the lists as they were.
    if (reply) SetData(reply->base_count ? reply->base_count : New<DBBaseCount>());
}

// An index out of range gives an empty list.
List<Ptr<RoleTitleVO>> RoleView::Rows(int list) const {
    return list >= 0 && list < kListCount ? m_Rows[list] : List<Ptr<RoleTitleVO>>();
}

// Rebuilds all four lists from the table's titles, fills in what is known and leaves the rest
// blank. It can run several times for one profile and starts afresh each time, so nothing from an
// earlier call survives in the rows.
void RoleView::DrawCounts() {
    const auto login = LoginService::GetInstance();
    const Ptr<DBBaseCount> counts = m_Data;
    List<Ptr<RoleTitleVO>> lists[kListCount];
    for (int i = 0; i < kListCount; ++i) {
        // The table numbers its lists from 1. Rows are copied, because writing values into the
        // table's own rows would carry one player's figures into the next profile.
        for (const Ptr<RoleTitleVO>& row : RoleProxy::GetInstance()->getRoleTitleVOListByType(i + 1))
            lists[i].Add(New<RoleTitleVO>(row->titleStr, std::string()));
        // Checked before any value is set and before m_Rows is replaced, so a short table stops
        // here instead of being indexed past its end.
        if (lists[i].Count() < kRowsNeeded[i])
            throw std::runtime_error(fmt::format("rolestat: list {} needs {} rows", i + 1, kRowsNeeded[i]));
    }
    // Positions are those of the full table, which is why rows are removed only after all values
    // are set.
    const auto set = [&](int list, int position, std::string value) {
        lists[list][position]->valueStr = std::move(value);
    };
    if (counts) {
        const DBBaseCount& c = *counts;
        set(0, 2, N0(int64_t(c.fight_count)));
        set(0, 3, N0(int64_t(c.fight_win_count)));
        set(0, 5, N0(int64_t(c.beattacked_num)));
        set(0, 6, N0(int64_t(c.bedefeated_num)));
        set(0, 7, N0(int64_t(c.kill_corsair_num)));
        set(0, 8, N0(int64_t(c.kill_void_creature_num)));
        set(0, 9, TimeUtil::GetTimeString(c.play_total_time));
        const uint64_t output[] = {c.res_output_mineral, c.res_output_energy, c.res_output_crystal, c.res_output_alloy};
        for (int i = 0; i < 4; ++i) set(1, i, N0(output[i]));
        set(1, 4, N0(c.gather_source_num));
        const int built[] = {c.build_ship_num_1, c.build_ship_num_2, c.build_ship_num_3,
                             c.build_ship_num_4, c.build_ship_num_5, c.build_ship_num_6};
        // Fills positions 5 to 10, following the four resources and the gathered amount. Position
        // 11 is left for the civil ships, which are known only for the player's own profile.
        for (int i = 0; i < 6; ++i) set(1, 5 + i, N0(int64_t(built[i])));
        const uint64_t robbed[] = {c.res_rob_num_mineral, c.res_rob_num_energy, c.res_rob_num_crystal,
                                   c.res_rob_num_alloy};
        for (int i = 0; i < 4; ++i) set(2, i, N0(robbed[i]));
        set(2, 4, N0(c.destory_power));
        const int destroyed[] = {c.destory_ship_1, c.destory_ship_2, c.destory_ship_3, c.destory_ship_4,
                                 c.destory_ship_5, c.destory_ship_6, c.destory_ship_7};
        // Seven values take positions 5 to 11, so the stations come next at 12.
        for (int i = 0; i < 7; ++i) set(2, 5 + i, N0(int64_t(destroyed[i])));
        set(2, 12, N0(int64_t(c.destory_space_station)));
        const int lost[] = {c.be_destory_ship_1, c.be_destory_ship_2, c.be_destory_ship_3, c.be_destory_ship_4,
                            c.be_destory_ship_5, c.be_destory_ship_6, c.be_destory_ship_7};
        for (int i = 0; i < 7; ++i) set(3, i, N0(int64_t(lost[i])));
        set(3, 7, N0(int64_t(c.be_destory_Station)));
        set(3, 8, N0(c.be_destory_power1));
    }
    // These rows come from the logged-in player's own data and would be wrong on another player's
    // profile, where they are removed below.
    if (!m_IsOther && login->IsLogined()) {
        set(0, 0, N0(login->BaseInfo()->score));
        set(0, 1, std::to_string(login->Home()->building_info.Ensure().building_list.Count()));
        const auto fleets = FleetManageService::Existing();
        // Until the fleet data is ready, both of its rows stay blank.
        if (fleets && fleets->IsInit()) {
            set(0, 4, N0(fleets->GetSelfZhanLi()));
            set(1, 11, fmt::format("{} / {}", fleets->GetCivilShipNum(), fleets->TotalEngships()));
        }
    }
    DrawBars();
    if (m_IsOther) {
        // Removed from the back, because each removal shifts the rows behind it: taking out 0
        // first would turn position 4 into 3. Of 10 rows 7 remain.
        for (const int position : {4, 1, 0}) lists[0].RemoveAt(position);
        lists[1].RemoveAt(11);
        lists[3].RemoveAt(8);
        // Puts the score back when the counts arrive after the player's data. If they arrive
        // first, ApplyPlayer adds it through PutScoreFirst.
        if (m_PlayerApplied && m_UserSimpleInfo) lists[0].Insert(0, ScoreRow());
    }
    for (int i = 0; i < kListCount; ++i) m_Rows[i] = lists[i];
    for (int i = 0; i < kListCount; ++i) {
        // The tab of this list is hidden for another player, so its list is given no rows; m_Rows
        // still holds them.
        if (i == 1 && m_IsOther) continue;
        m_Lists[i]->SetDataProvider(m_Rows[i]);
    }
    m_EconomyTab->SetActive(!m_IsOther);
    // Another player's title comes with the player's data and is shown by ApplyPlayer.
    if (!m_IsOther && login->IsLogined()) ShowTitle(login->BaseInfo()->title_id);
    m_MailBtn->SetActive(m_IsOther);
}

// Takes the first source that applies: the city node if one was passed, even for the player's own
// profile; "unknown" with empty bars for another player; otherwise the player's own station.
void RoleView::DrawBars() {
    float hull = 0;
    float shield = 0;
    std::string hullText;
    std::string shieldText;
    if (m_CityNode) {
        hull = Ratio(double(m_CityNode->hp), double(m_CityNode->hp_max));
        shield = Ratio(m_CityNode->shield, m_CityNode->shiled_max);
        hullText = std::to_string(m_CityNode->hp);
        shieldText = std::to_string(m_CityNode->shield);
    } else if (m_IsOther) {
        hullText = shieldText = LM::GetText("com@Unknown");
    } else if (LoginService::GetInstance()->IsLogined()) {
        const auto station = StationBuildingConfProxy::GetInstance();
        const int64_t maxHull = station->StationMaxHP();
        const int64_t maxShield = station->StationMaxSP();
        // Capped so that text and bar agree: 5200 with a maximum of 5000 reads as 5000 with a full
        // bar.
        const int64_t hp = std::min<int64_t>(int64_t(station->StationHP()), maxHull);
        const int64_t sp = std::min<int64_t>(int64_t(station->StationSP()), maxShield);
        hull = Ratio(double(hp), double(maxHull));
        shield = Ratio(double(sp), double(maxShield));
        hullText = N0(hp);
        shieldText = N0(sp);
    }
    m_HullBar->SetFillAmount(hull);
    m_ShieldBar->SetFillAmount(shield);
    m_HullText->SetText(hullText);
    m_ShieldText->SetText(shieldText);
}

Ptr<RoleTitleVO> RoleView::ScoreRow() const {
    const auto row = New<RoleTitleVO>(LM::GetText("com@Score"), N0(m_UserSimpleInfo->score));
    // The mark by which PutScoreFirst finds this row again.
    row->type = kScoreRow;
    return row;
}

void RoleView::PutScoreFirst() {
    List<Ptr<RoleTitleVO>>& first = m_Rows[0];
    // Takes out a score put in earlier, by this method or by DrawCounts, so that applying the
    // player's data twice does not show it twice.
    first.RemoveAll([](const Ptr<RoleTitleVO>& row) { return row->type == kScoreRow; });
    first.Insert(0, ScoreRow());
    m_Lists[0]->SetDataProvider(first);
}

// Also runs when the logged-in player's portrait changes, so it has to bear being repeated and
// being called before another player's data is there.
void RoleView::ApplyPlayer() {
    const auto login = LoginService::GetInstance();
    const auto icons = PlayerIconConfProxy::GetInstance();
    if (!m_IsOther) {
        if (!login->IsLogined()) return;
        const DBBaseInfo& base = *login->BaseInfo();
        TResources::LoadSprite(m_HeadImage, icons->GetPlayerIcon(base.user_pic), "png");
        m_NameText->SetText(base.user_name);
        const auto cards = MonthCardService::Existing();
        // While the card data is not ready, the badges are left as they are instead of being
        // greyed.
        if (cards && cards->IsInit())
            SetBadges(cards->isInMonthCard(), cards->isInLifeCard(), cards->isInPlatinumCard());
        return;
    }
    if (!m_UserSimpleInfo) return;
    // Set before the score goes in, so from here on every DrawCounts call adds the score row
    // itself.
    m_PlayerApplied = true;
    PutScoreFirst();
    TResources::LoadSprite(m_HeadImage, icons->GetPlayerIcon(m_UserSimpleInfo->user_pic), "png");
    m_NameText->SetText(m_UserSimpleInfo->name);
    // Two cards share month_flag: bit 1 is the monthly card and bit 2 the platinum one, so 3
    // lights both and 2 only platinum. The lifetime card is lit by any year_flag other than 0.
    SetBadges((m_UserSimpleInfo->month_flag & 1) != 0, m_UserSimpleInfo->year_flag != 0,
              (m_UserSimpleInfo->month_flag & 2) != 0);
    ShowTitle(m_UserSimpleInfo->title_id);
}

void RoleView::SetBadges(bool month, bool life, bool platinum) {
    const bool lit[] = {month, life, platinum};
    // Badges follow the order month, life, platinum. A layout with fewer badges is accepted, and
    // any beyond the third are left alone.
    for (int i = 0; i < m_Badges.Count() && i < 3; ++i) {
        for (const Ref<Widget>& graphic : m_Badges[i]->GetComponentsInChildren<Widget>(Search::All))
            graphic->SetGrey(!lit[i]);
    }
}

void RoleView::ApplyUnion() {
    // Emblem and placeholder are always switched together, so that exactly one of them is active.
    const auto show = [this](bool emblem) {
        m_UnionIcon->SetActive(emblem);
        m_NoUnionImg->SetActive(!emblem);
    };
    if (m_IsOther) {
        // The answer has not come, so neither node is touched.
        if (!m_UnionSimpleInfo) return;
        if (const auto emblem = m_UnionIcon->GetComponentInChildren<UnionIcon>(Search::All))
            emblem->SetUnionIconInfo(m_UnionSimpleInfo->union_icon_info);
        return show(true);
    }
    const auto login = LoginService::GetInstance();
    if (login->IsLogined() && login->HasUnion()) {
        if (const auto emblem = m_UnionIcon->GetComponentInChildren<UnionIcon>(Search::All))
            emblem->SetUnionIconInfo(login->LoginInfo()->union_data->union_icon_info);
        return show(true);
    }
    show(false);
}

void RoleView::ShowTitle(int titleID) {
    // A title id of 0 means no title, and the panel is hidden without a look into the table.
    m_TitlePanel->SetActive(titleID != 0);
    if (titleID != 0) m_TitleText->SetText(TitleConfProxy::GetInstance()->GetDataVOByID(titleID)->Title);
}

void RoleView::OnSendMailBtnClick() {
    if (m_UserID <= 0) return;
    // Popups are closed before the mail window is created, so that the command cannot close the
    // new one as well.
    DestroyAllPopupViewsCommand().Excute();
    MailWriteView::create()->InitViewWithUserID(m_UserID);
}

void RoleView::OnUnionIconBtnClick() {
    // Opens only another player's alliance; a click on the player's own emblem does nothing.
    if (!m_IsOther || m_UnionID <= 0) return;
    PlayerUnionInfoView::Create()->InitView(m_UnionID, GetNode());
}

void RoleView::OnChangPlayerIconBtnClick() {
    const auto login = LoginService::GetInstance();
    // The portrait window is opened only once the portrait data has been loaded with the login;
    // otherwise the player gets a message.
    if (login->IsLogined() && login->Home()->user_pic_info) {
        ChangeUserIconView::Create();
        return;
    }
    Alert::Show(nullptr, LM::GetText("com@FunctionUnavailable"));
}

void RoleView::GotoMonthLifeCard(int index) {
    CP::Record("RoleView/Panel/leftPanel/Panel_2", "", "");
    SendAnalyticsEvent("btn_avatar_cards");
    constexpr int kMonthCardPack = 21;
    constexpr int kLifetimeCardPack = 31;
    constexpr int kPlatinumCardPack = 41;
    // Index 2 opens pack 31 and index 3 pack 41; any other index, including 1, falls back to pack
    // 21.
    const int pack = index == 2 ? kLifetimeCardPack : index == 3 ? kPlatinumCardPack : kMonthCardPack;
    BuyProductView::Create(ProductConfProxy::GetInstance()->FindDataVO(pack));
    DestroyCanvas();
}

// Only reports the change; no list is redrawn here, as DrawCounts has already filled them.
void RoleView::TabChangeEvent(int index) { SendAnalyticsEvent("btn_avatar_tab", index); }

void RoleView::FadeOpenMenu(const Ref<Node>& target, float seconds) { FadeGraphics(target, 1, seconds); }

void RoleView::FadeCloseMenu(const Ref<Node>& target, float seconds) { FadeGraphics(target, 0, seconds); }

void RoleViewRender::Describe(Type<RoleViewRender>& type) {
    type.Field("m_Title", &RoleViewRender::m_Title).Field("m_Value", &RoleViewRender::m_Value);
}

void RoleViewRender::OnSetData() {
    ARender::OnSetData();
    const Ptr<RoleTitleVO> row = m_pData.As<RoleTitleVO>();
    // With data of another type the row keeps the text it had.
    if (!row) return;
    m_Title->SetText(row->titleStr);
    m_Value->SetText(row->valueStr);
}

} // namespace zen
