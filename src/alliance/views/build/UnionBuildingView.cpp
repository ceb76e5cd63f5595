/*
 * Fills the window of one alliance building on the map and the rows of its guard fleets. initView
 * stores the node and runs refreshView, which joins it with the table row of its build_id, the
 * influence record of the galaxy shown and, from the player's alliance data, the guard lists of
 * the building at the same position. An occupier's name arrives later through onOccupier. The
 * level text is shared by the level, the occupation word and two countdown tasks that rewrite it
 * every second, so the order of the writes decides what is seen.
 */
#include "alliance/views/build/UnionBuildingView.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/build/SpaceBuildingFigures.h"
#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TExtensionMethods.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "events/tables/EventBuffProxy.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/tables/HeroRows.h"
#include "login/LoginService.h"
#include "map/hex/StarNode.h"
#include "map/model/PositionUtil.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

#include <algorithm>

namespace zen {
namespace {

// Compared with the table row's Type; this kind gets the buff tab, the suppression countdown and
// its own guard limit.
constexpr int kEventKind = 9;

// The node statuses in which HitPointShare lets the hit points grow with time; in the others the
// stored value is shown as it stands.
bool Projected(int status) { return status == 0 || status == 2 || status == 3 || status == 5; }

// The countdowns and the hit point growth measure against the server's clock, the one used for the
// node's times, not against the device's.
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt32(); }

// Takes a share, not a percentage: 0.5 is formatted as 50.
std::string Percent(float share) { return LM::GetText("com@Percent", LM::GetFormat(share * 100, 2)); }

} // namespace

void UnionBuildingView::Describe(Type<UnionBuildingView>& type) {
    type.Field("m_UnionIcon", &UnionBuildingView::m_UnionIcon)
        .Field("m_Head", &UnionBuildingView::m_Head)
        .Field("m_NameText", &UnionBuildingView::m_NameText)
        .Field("m_DescText", &UnionBuildingView::m_DescText)
        .Field("m_OwnerText", &UnionBuildingView::m_OwnerText)
        .Field("m_LevelText", &UnionBuildingView::m_LevelText)
        .Field("m_StatList", &UnionBuildingView::m_StatList)
        .Field("m_HPFill", &UnionBuildingView::m_HPFill)
        .Field("m_ShieldFill", &UnionBuildingView::m_ShieldFill)
        .Field("m_HPText", &UnionBuildingView::m_HPText)
        .Field("m_ShieldText", &UnionBuildingView::m_ShieldText)
        .Field("m_InfluenceTitle", &UnionBuildingView::m_InfluenceTitle)
        .Field("m_InfluencePanel", &UnionBuildingView::m_InfluencePanel)
        .Field("m_InfluenceHere", &UnionBuildingView::m_InfluenceHere)
        .Field("m_InfluenceDaily", &UnionBuildingView::m_InfluenceDaily)
        .Field("m_GuardCount", &UnionBuildingView::m_GuardCount)
        .Field("m_ReinforceVList", &UnionBuildingView::m_ReinforceVList)
        .Field("m_GuardsNote", &UnionBuildingView::m_GuardsNote)
        .Field("m_NoGuards", &UnionBuildingView::m_NoGuards)
        .Field("m_MercenaryVList", &UnionBuildingView::m_MercenaryVList)
        .Field("m_BuffList", &UnionBuildingView::m_BuffList)
        .Field("m_MercenaryTab", &UnionBuildingView::m_MercenaryTab)
        .Field("m_BuffTab", &UnionBuildingView::m_BuffTab)
        .Handler("OnUnionIconClick", &UnionBuildingView::OnUnionIconClick);
}

Ref<UnionBuildingView> UnionBuildingView::create() { return Instantiate<UnionBuildingView>(kTemplate); }

// The journeys tap the guards' tab by this path, so it stays written here; the template binds the rest.
void UnionBuildingView::OnCreate() {
    BaseCanvas::OnCreate();
    // Not bound in Describe, yet refreshView uses it directly, so OnCreate has to run before
    // initView.
    m_GuardsTab = TExtensionMethods::GetTransform(this, "Panel/FuncTab/Button_2");
}

void UnionBuildingView::OnDestroy() {
    // Read by onOccupier, whose answer can arrive after the window has closed.
    m_Destroyed = true;
    BaseCanvas::OnDestroy();
}

void UnionBuildingView::initView(const Ptr<MapUnionBuildNode>& node) {
    m_pMapUnionBuildNode = node;
    refreshView();
}

bool UnionBuildingView::isSelfUnion() const {
    if (GalaxyCreator::InInstanceGalaxy()) return false;
    return m_pMapUnionBuildNode && LoginService::GetInstance()->UnionID() == m_pMapUnionBuildNode->union_id;
}

float UnionBuildingView::HitPointShare(const MapUnionBuildNode& node, int64_t now) {
    // Also guards the divisions below against a maximum of 0.
    if (node.max_hp <= 0) return 0;
    if (!Projected(node.status)) return std::min(1.0f, float(node.hp) / float(node.max_hp));
    // Speed counts in tenths of a hit point. With speed 20, 100 elapsed, hp 3000 and hurt 100, the
    // growth is 200 and the result 3100; of a max_hp of 10000 that is a share of 0.31. The clamp
    // catches growth past the maximum and damage greater than what is left.
    const double grown = node.speed * 0.1 * double(now - int64_t(node.begin_time)) + node.hp - node.hurt;
    return float(std::clamp(grown / node.max_hp, 0.0, 1.0));
}

void UnionBuildingView::refreshView() {
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    const auto login = LoginService::GetInstance();
    const bool own = isSelfUnion();
    if (!own) {
        m_GuardsTab->SetActive(false);
        m_MercenaryTab->SetActive(false);
    }
    m_pSpaceBuildingVO = SpaceBuildingConfProxy::GetInstance()->GetDataVOByID(node.build_id);
    const SpaceBuildingVO& row = *m_pSpaceBuildingVO;
    const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
    // Null when no galaxy is shown; the influence figures and the fight countdown are then
    // skipped.
    m_pMapSysInfo = shown ? InfluenceService::GetInstance()->GetMapSysInfo(shown->name()) : nullptr;

    m_InfluenceTitle->SetActive(row.Influenc >= 1);
    m_InfluencePanel->SetActive(row.Influenc >= 1);
    if (row.Influenc >= 1 && m_pMapSysInfo && m_pMapSysInfo->build_union > 0) {
        // Only the first entry supplies the figure; an empty list leaves the label untouched.
        if (const auto first = m_pMapSysInfo->ifu_info.GetOr(0))
            m_InfluenceHere->SetText(LM::GetFormat(first->value, 0));
        // The yield is shown as a hundred times the table value: an Influenc of 3 reads 300.
        m_InfluenceDaily->SetText(LM::GetText("com@meitiancanshu", LM::GetFormat(row.Influenc * 100, 0)));
    }
    IsEventBuilding = row.Type == kEventKind;
    const Ptr<DBUnionData>& alliance = login->LoginInfo()->union_data;
    if (login->HasUnion() && alliance) {
        // The guard fleets come from the player's own alliance record, matched by position. In a
        // fresh view without a match both lists stay empty, which the tab code below allows for.
        if (const auto record = alliance->union_build_list.Find(
                [&](const Ptr<ExBuildingInfo>& b) { return PositionUtil::isTheSame(b->pos, node.position); })) {
            m_MercenaryList = record->union_monster_army;
            m_ReinforceList = record->union_protesct_army;
        }
    }

    m_StatList->SetDataProvider(SpaceBuildingFigures(row, false));

    m_UnionIcon->SetData(node.union_id);
    m_Head->SetPicture(TResources::LoadSprite(row.Icon(), "png"));
    m_NameText->SetText(row.Name);
    m_DescText->SetText(row.Desc);
    const Ref<TText>& level = m_LevelText;
    const Ref<TText>& name = m_OwnerText;
    // No city_status means nobody occupies the building, so the owner's names from the node are
    // shown at once. Otherwise the first entry's type serves as the id of the occupying alliance,
    // and its name has to be requested.
    if (node.city_status.Empty()) {
        level->SetFontColor(FontColor::WHITE);
        level->SetText(LM::GetText("com@Lv", row.Level));
        name->SetFontColor(FontColor::BLUE);
        name->SetText(LM::GetNameFormat(node.unionnick, node.unionname));
    } else {
        level->SetFontColor(FontColor::LIGHTRED);
        level->SetLangID("com@Occupation");
        if (node.city_status[0])
            SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(node.city_status[0]->type,
                                                                  {this, &UnionBuildingView::onOccupier});
    }
    if (m_pMapSysInfo && InfluenceService::IsInPressTime(*m_pMapSysInfo)) {
        level->SetText("");
        // refreshView can run again through initView, so the old countdown is stopped first;
        // otherwise two tasks would write the same text.
        m_FightTimer.Stop();
        m_FightTimer = StartTask(ServerFightCountdown());
    }

    // Projected once, for the moment of the refresh: the bar does not move on until refreshView
    // runs again.
    const float hp = HitPointShare(node, Now());
    // The shield is never projected. 300 of 1200 gives 0.25, and a maximum of 0 gives an empty bar
    // instead of a division by zero.
    const float shield = node.max_shiled > 0 ? std::min(1.0f, float(node.shiled) / float(node.max_shiled)) : 0;
    m_HPFill->SetFillAmount(hp);
    m_ShieldFill->SetFillAmount(shield);
    m_HPText->SetText(Percent(hp));
    m_ShieldText->SetText(Percent(shield));

    if (own) {
        // The limit is only displayed, as in 3 / 5; the list is not cut to it. It depends on
        // IsEventBuilding, which is therefore set further up.
        const int limit = ParamConfProxy::GetInstance()->GetParam<int>(IsEventBuilding ? "monster_build_defense_fleet"
                                                                                       : "union_build_defense_army");
        m_GuardCount->SetText(fmt::format("{} / {}", m_ReinforceList.Count(), limit));
        m_ReinforceVList->SetDataProvider(m_ReinforceList);
        m_NoGuards->SetActive(m_ReinforceList.Empty());
        // The tab is hidden when no mercenaries guard the building, even for the player's own
        // alliance.
        if (m_MercenaryList.Empty())
            m_MercenaryTab->SetActive(false);
        else
            m_MercenaryVList->SetDataProvider(m_MercenaryList);
    }
    if (row.ProtectRange == 0) m_GuardsNote->SetActive(false);
    if (IsEventBuilding) checkEventBuilding();
    m_BuffTab->SetActive(IsEventBuilding);
}

void UnionBuildingView::onOccupier(const Ptr<UnionSimpleInfo>& info) {
    // A late or empty answer leaves the owner text as it is.
    if (m_Destroyed || !info) return;
    m_OwnerText->SetText(LM::GetNameFormat(info->union_nick, info->union_name));
}

void UnionBuildingView::checkEventBuilding() {
    m_BuffList->SetDataProvider(
        EventBuffProxy::GetInstance()->GetEventBuffBaseVOListBySpaceBuildID(m_pMapUnionBuildNode->build_id));
    const auto& status = m_pMapUnionBuildNode->city_status;
    // One entry with a type above 0 is enough; null entries and those of type 0 do not count.
    const bool suppressed = status.Any([](const Ptr<MapCityStatus>& s) { return s && s->type > 0; });
    if (!suppressed) {
        // Clears the level or occupation word that refreshView wrote earlier, so an event building
        // that is not suppressed shows no text here.
        m_LevelText->SetText("");
        return;
    }
    // Stopped first for the same reason as the fight countdown: one task per label.
    m_EventTimer.Stop();
    m_EventTimer = StartTask(SuppressionCountdown());
}

Task UnionBuildingView::SuppressionCountdown() {
    const Ref<TText> level = m_LevelText;
    for (;;) {
        // Fetched anew each round instead of being held across the wait, so a node replaced or
        // updated meanwhile is picked up.
        const auto& status = m_pMapUnionBuildNode->city_status;
        // Only the first entry's end counts. With an end_time of 1000 and a server time of 940, 60
        // is shown; at 1000 the text is cleared and the task ends.
        const int64_t left = status.Empty() ? 0 : int64_t(status[0]->end_time) - Now();
        if (left < 1) {
            level->SetText("");
            co_return;
        }
        level->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(left)));
        co_await Wait::Seconds(1);
    }
}

Task UnionBuildingView::ServerFightCountdown() {
    const Ref<TText> level = m_LevelText;
    for (;;) {
        // refreshView starts this task only after it has found the influence record and its press
        // time. Unlike the suppression countdown, it leaves dashes behind when the time is up.
        const int64_t left = int64_t(m_pMapSysInfo->col_time) - Now();
        if (left < 1) {
            level->SetText("--:--");
            co_return;
        }
        level->SetText(LM::GetText("com@EventDetailRepressTime", TimeUtil::GetTimeString(left)));
        co_await Wait::Seconds(1);
    }
}

void UnionBuildingView::OnUnionIconClick() {
    // In an instance galaxy the icon does not open the alliance window, in line with isSelfUnion,
    // which ignores alliance ids there.
    if (GalaxyCreator::InInstanceGalaxy() || !m_pMapUnionBuildNode) return;
    PlayerUnionInfoView::Create()->InitView(m_pMapUnionBuildNode->union_id);
}

void UnionProtectArmyRender::Describe(Type<UnionProtectArmyRender>& type) {
    type.Field("m_Name", &UnionProtectArmyRender::m_Name)
        .Field("m_Power", &UnionProtectArmyRender::m_Power)
        .Field("m_Icon", &UnionProtectArmyRender::m_Icon);
}

void UnionProtectArmyRender::RefreshView() {
    const Ptr<UnionProtectArmy> fleet = data().As<UnionProtectArmy>();
    // A row without a fleet gives itself back instead of drawing.
    if (!fleet) return Recycle();
    // A mercenary's name is a text key.
    const std::string name =
        fleet->fleet_name.find('@') != std::string::npos ? LM::GetText(fleet->fleet_name) : fleet->fleet_name;
    // A single @ anywhere decides it: com@Guard would be looked up, while Guard is shown as
    // written.
    m_Name->SetText(name);
    m_Power->SetText(LM::GetFormat(int64_t(fleet->power)));
    const auto icon = DrawCardProxy::GetInstance()->findHeroIconVO(fleet->hero_icon);
    // An unknown icon id sets a null picture, so a row given new data does not keep the previous
    // captain's portrait.
    m_Icon->SetPicture(icon ? TResources::LoadSprite(icon->iconStr(), "png") : nullptr);
}

} // namespace zen
