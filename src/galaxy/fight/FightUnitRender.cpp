/*
 * Draws one row of the fight lists, for a fleet or a building, and carries its attack button
 * through to the army request. setPanel picks the filled or empty look, then RefreshView passes
 * the record to the drawing method of its kind, which sets names, bars and colours. The row learns
 * its column from the nodes above it, and must do so before drawing, since left and right rows use
 * different widgets. An attack runs from OnAttackBtn to ComfirmToAttack, which opens a chooser or,
 * in a PvP galaxy, sends a fleet already there or goes on through QuickDispatchEvnt and
 * QuickDispatch.
 */
#include "galaxy/fight/FightUnitRender.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/LMForConf.h"
#include "core/TResources.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Image.h"
#include "events/model/PvPService.h"
#include "fleet/scene/DirectAddArmyForPvP.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/fight/FightUIUtil.h"
#include "galaxy/fight/SimpleVListForFightUnit.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "heroes/tables/DrawCardProxy.h"
#include "heroes/tables/HeroRows.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "platform/analytics/AnalyticsManager.h"
#include "pve/model/InstanceEventService.h"
#include "pve/tables/InstanceEventObjectProxies.h"
#include "rules/model/BuffService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

#include <algorithm>

namespace zen {
namespace {

// The first two are the action types sent with an attack: kHunt for targets whose ani_param is 1
// or more, kAttack for the rest. kFighting is compared with a fleet's status.
constexpr int kAttack = 2;
constexpr int kHunt = 12;
constexpr int kFighting = 4;
constexpr int kQuickDispatchEvent = 10000;
constexpr float kChooserDelay = 0.15f;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }

Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }
bool ShownIsPvP() {
    const Ptr<NodeProxy> cloud = ShownCloud();
    return cloud && cloud->isPvPNode(GalaxyCreator::S());
}

bool ServerFight() { return PvPService::GetInstance()->IsSelfInFight(); }

bool IsMe(int id) { return id == LoginService::GetInstance()->UID(); }
bool MyAlliance(int unionId) { return unionId != 0 && unionId == LoginService::GetInstance()->UnionID(); }

// Null when no panel is open; the drawing methods then treat the row as not on the player's side.
Ptr<MapFightAreaNode> ShownArea() {
    const Ref<FightUI>& panel = FightUI::instance();
    return panel ? panel->currentFightArea() : nullptr;
}

float Fraction(double part, double whole) { return static_cast<float>(part) / static_cast<float>(whole); }

} // namespace

void FightUnitRender::Describe(Type<FightUnitRender>& type) {
    type.Field("isMyList", &FightUnitRender::isMyList)
        .Field("NormalObj", &FightUnitRender::NormalObj)
        .Field("PressObj", &FightUnitRender::PressObj)
        .Field("EnemyObj", &FightUnitRender::EnemyObj)
        .Field("EnemyPressObj", &FightUnitRender::EnemyPressObj)
        .Field("NormalDataObj", &FightUnitRender::NormalDataObj)
        .Field("NormalNoDataObj", &FightUnitRender::NormalNoDataObj)
        .Field("EnemyDataObj", &FightUnitRender::EnemyDataObj)
        .Field("EnemyNoDataObj", &FightUnitRender::EnemyNoDataObj)
        .Field("squardTxt", &FightUnitRender::squardTxt)
        .Field("squardTxt_2", &FightUnitRender::squardTxt_2)
        .Field("squardTxt_e", &FightUnitRender::squardTxt_e)
        .Field("squardTxt_pe", &FightUnitRender::squardTxt_pe)
        .Field("heroIcon", &FightUnitRender::heroIcon)
        .Field("heroIcon_2", &FightUnitRender::heroIcon_2)
        .Field("heroIcon_e", &FightUnitRender::heroIcon_e)
        .Field("heroIcon_pe", &FightUnitRender::heroIcon_pe)
        .Field("lifeBar", &FightUnitRender::lifeBar)
        .Field("lifeBar_2", &FightUnitRender::lifeBar_2)
        .Field("lifeBar_e", &FightUnitRender::lifeBar_e)
        .Field("lifeBar_pe", &FightUnitRender::lifeBar_pe)
        .Field("sheildBar", &FightUnitRender::sheildBar)
        .Field("sheildBar_2", &FightUnitRender::sheildBar_2)
        .Field("sheildBar_e", &FightUnitRender::sheildBar_e)
        .Field("sheildBar_pe", &FightUnitRender::sheildBar_pe)
        .Field("myBar1Color", &FightUnitRender::myBar1Color)
        .Field("myBar2Color", &FightUnitRender::myBar2Color)
        .Field("enemeyBar1Color", &FightUnitRender::enemeyBar1Color)
        .Field("enemeyBar2Color", &FightUnitRender::enemeyBar2Color)
        .Field("attackBtns", &FightUnitRender::attackBtns)
        .Handler("OnAttackBtn", &FightUnitRender::OnAttackBtn);
}

void FightUnitRender::OnSetData() {
    // Null when the data is a map cell. The other methods rely on this to tell a fleet row from a
    // building row.
    m_pArmyShowInfo = m_pData.As<ArmyShowInfo>();
    // In a column the row keeps its look until the column asks it to draw again; elsewhere it draws at once.
    m_bInvalidate = false;
    const Ref<Node> parent = GetNode()->Parent();
    if (!parent || !parent->GetComponent<SimpleVListForFightUnit>()) setPanel();
}

void FightUnitRender::OnStart() { learnColumn(); }

// Settles the column once. If no known list is found above the row, the flag stays clear and the
// next call tries again, so a row may be given data before it is placed. setPanel calls it as
// well, so drawing need not wait for OnStart.
void FightUnitRender::learnColumn() {
    if (isSetMyList) return;
    const Ref<Node> parent = GetNode()->Parent();
    // A column must be the direct parent, while the incoming view may be any number of levels up.
    if (const auto list = parent ? parent->GetComponent<SimpleVListForFightUnit>() : nullptr) {
        isMyList = list->isMyList;
        isSetMyList = true;
    } else if (const auto incoming = GetComponentInParent<FightInComingView>()) {
        isMyList = incoming->isSelf;
        isSetMyList = true;
    }
}

// Shows one of the four looks and hides the others; a null look hides them all.
void FightUnitRender::showLook(const Ref<Node>& look) {
    for (const Ref<Node>& each : {NormalObj, PressObj, EnemyObj, EnemyPressObj}) {
        if (each) each->SetActive(each == look);
    }
}

void FightUnitRender::setPanel() {
    // Comes first because both the look chosen below and the bars filled by RefreshView depend on
    // isMyList.
    learnColumn();
    const bool filled = bool(m_pData);
    for (const Ref<Node>& shown : {NormalDataObj, EnemyDataObj}) {
        if (shown) shown->SetActive(filled);
    }
    for (const Ref<Node>& empty : {NormalNoDataObj, EnemyNoDataObj}) {
        if (empty) empty->SetActive(!filled);
    }
    // Each redraw goes back to the unpressed look, so a selected row needs OnSelect again to look
    // pressed.
    showLook(isMyList ? NormalObj : EnemyObj);
    // Only a fleet can be attacked from its row.
    for (const Ref<Node>& button : attackBtns) {
        if (button) button->SetActive(bool(m_pArmyShowInfo));
    }
    RefreshView();
}

// On the left only the player's own fleets with ani_param 0 take the pressed look; on the right
// every filled row does.
void FightUnitRender::OnSelect() {
    if (isMyList) {
        if (m_pArmyShowInfo && IsMe(m_pArmyShowInfo->id) && m_pArmyShowInfo->ani_param == 0) showLook(PressObj);
    } else if (m_pData) {
        showLook(EnemyPressObj);
    }
}

void FightUnitRender::RefreshView() {
    // Cleared before any early return, so empty and building rows leave it false; only
    // refreshArmyShowInfo sets it.
    m_UpdateSelectRender = false;
    // The ownership tests further down read the login service, so nothing is drawn before it
    // exists.
    if (!LoginService::HasInstance() || !m_pData) return;
    if (m_pArmyShowInfo) return refreshArmyShowInfo(*m_pArmyShowInfo);
    const auto cell = m_pData.As<GalaxyMapInfoVO>();
    if (!cell) return;
    // A cell is drawn as the first kind of node it holds: city, then alliance building, then
    // centre.
    if (cell->cityInfo()) return refreshCityNode(cell);
    if (cell->unionBuildNode()) return refreshUnionBuildNode(cell);
    if (cell->miracleNode()) return refreshMiracleNode(cell);
}

// Writes to the texts of all four looks, so that showLook can switch between them without a
// redraw.
void FightUnitRender::setNames(const std::string& name) {
    for (const Ref<TText>& text : {squardTxt, squardTxt_2, squardTxt_e, squardTxt_pe}) {
        if (text) text->SetText(name);
    }
}

void FightUnitRender::setPortraits(const Ptr<Picture>& picture) {
    for (const Ref<Image>& image : {heroIcon, heroIcon_2, heroIcon_e, heroIcon_pe}) {
        if (image) image->SetPicture(picture);
    }
}

// Takes fractions of the full value and fills only the normal and pressed bars of the row's own
// column, so isMyList must be settled by then.
void FightUnitRender::setBars(float life1, float life2, float shield) {
    for (const Ref<MultipleLineLifeBar>& bar :
         isMyList ? std::initializer_list<Ref<MultipleLineLifeBar>>{lifeBar, lifeBar_2}
                  : std::initializer_list<Ref<MultipleLineLifeBar>>{lifeBar_e, lifeBar_pe}) {
        if (!bar) continue;
        bar->setProgress1(life1, 0);
        bar->setProgress2(life2, 0);
    }
    for (const Ref<MultipleLineLifeBar>& bar :
         isMyList ? std::initializer_list<Ref<MultipleLineLifeBar>>{sheildBar, sheildBar_2}
                  : std::initializer_list<Ref<MultipleLineLifeBar>>{sheildBar_e, sheildBar_pe}) {
        if (bar) bar->setProgress1(shield, 0);
    }
}

void FightUnitRender::refreshArmyShowInfo(const ArmyShowInfo& army) {
    // For fleets with a non-zero ani_param the name is a text key, resolved through LM and then
    // through LMForConf. Other names are shown as they are.
    setNames(army.ani_param != 0 ? LMForConf::GetText(LM::GetText(army.fleet_name)) : army.fleet_name);
    const double begin = static_cast<double>(army.begin_hp);
    // Both life values are measured against begin_hp: with begin_hp 1000, total_hp 800 and hp 600
    // the bar gets 0.8 and 0.6. A shield of 50 out of 200 gives 0.25.
    setBars(Fraction(static_cast<double>(army.total_hp), begin), Fraction(static_cast<double>(army.hp), begin),
            Fraction(static_cast<double>(army.shiled), static_cast<double>(army.total_shiled)));
    // Stays empty when no portrait is found for the hero, and the row then keeps the picture it
    // has.
    std::string path;
    if (army.ani_param < 1) {
        const Ptr<HeroIconVO> portrait = DrawCardProxy::GetInstance()->findHeroIconVO(army.hero_pic_id);
        if (portrait) path = portrait->iconStr();
    } else {
        // The general monster icon, replaced only in an instance galaxy outside the mini scene,
        // and only when both the monster fleet and its table row are found.
        path = "icon/monster/class/1";
        const Ptr<NodeProxy> cloud = ShownCloud();
        if (!GalaxySession::isMiniGalaxyScene() && cloud && cloud->isInstanceNode(GalaxyCreator::S())) {
            const auto monster = InstanceEventService::GetInstance()->GetPveMonsterFleetByShowInfoIndex(army.index);
            const auto row =
                monster ? InstanceEventFleetProxy::GetInstance()->FindDataVO(monster->instance_fleet_id) : nullptr;
            if (row) path = row->FightUIIcon();
        }
    }
    if (!path.empty()) {
        // Pictures are kept in the open panel by path, so rows with the same hero share one load.
        // Without a panel each redraw loads again, and a failed load is not stored, so it is
        // retried.
        const Ref<FightUI>& panel = FightUI::instance();
        Ptr<Picture> picture = panel ? panel->HeroIconDic.GetOr(path) : nullptr;
        if (!picture) {
            picture = TResources::LoadSprite(path, "png");
            if (panel && picture) panel->HeroIconDic.Set(path, picture);
        }
        setPortraits(picture);
    }
    // The same test that lets a left row look pressed in OnSelect.
    m_UpdateSelectRender = IsMe(army.id) && army.ani_param == 0;
    const Ptr<MapFightAreaNode> area = ShownArea();
    // The side affects the colours only in a server fight; otherwise owner and alliance decide
    // them.
    const bool sameSide = area && FightUIUtil::isMyOrAllyArmy(m_pArmyShowInfo, *area);
    refreshLifeBarColor(army.id, army.union_id, sameSide);
    refreshUnionTxt(army.id, army.union_id, sameSide);
}

void FightUnitRender::refreshCityNode(const Ptr<GalaxyMapInfoVO>& cell) {
    const MapCityNode& city = *cell->cityInfo();
    const Ref<FightUI>& panel = FightUI::instance();
    if (panel && !panel->staionSpriteArr.Empty()) {
        // Levels count from 1 and pictures from 0, and the clamp covers levels outside the list:
        // with 5 pictures, level 1 takes index 0, level 0 also takes 0 and level 9 takes 4.
        setPortraits(panel->staionSpriteArr[std::clamp(city.level - 1, 0, panel->staionSpriteArr.Count() - 1)]);
    }
    setNames(city.name);
    // Buildings have a single life value, so the first progress stays at 0 and the second shows
    // it.
    setBars(0, Fraction(static_cast<double>(city.hp), static_cast<double>(city.hp_max)),
            Fraction(city.shield, city.shiled_max));
    const Ptr<MapFightAreaNode> area = ShownArea();
    const bool sameSide = area && FightUIUtil::isMyBuilding(cell, *area);
    refreshLifeBarColor(city.id, city.union_id, sameSide);
    refreshUnionTxt(city.id, city.union_id, sameSide);
}

void FightUnitRender::refreshUnionBuildNode(const Ptr<GalaxyMapInfoVO>& cell) {
    const MapUnionBuildNode& building = *cell->unionBuildNode();
    if (const Ref<FightUI>& panel = FightUI::instance()) setPortraits(panel->unionBuildingSprite);
    setNames("");
    // The alliance used for the colours. A single status entry of another alliance takes over:
    // union_id 5 with one entry of type 8 is coloured as 8. With several entries the building's
    // own alliance stays.
    int shownUnion = building.union_id;
    if (building.city_status.Count() == 1 && building.city_status[0]->type != shownUnion)
        shownUnion = building.city_status[0]->type;
    setBars(0, Fraction(building.hp, building.max_hp), Fraction(building.shiled, building.max_shiled));
    const Ptr<MapFightAreaNode> area = ShownArea();
    const bool sameSide = area && FightUIUtil::isMyBuilding(cell, *area);
    // No player is given as owner, so outside a server fight the alliance decides the colour.
    refreshLifeBarColor(0, shownUnion, sameSide);
    refreshUnionTxt(0, shownUnion, sameSide);
}

void FightUnitRender::refreshMiracleNode(const Ptr<GalaxyMapInfoVO>& cell) {
    const MapCenterNode& centre = *cell->miracleNode();
    const Ref<FightUI>& panel = FightUI::instance();
    const Ptr<NodeProxy> cloud = ShownCloud();
    if (panel) {
        // Without a galaxy proxy or a position the centre counts as no gate and gets the pivot
        // picture.
        const bool gate = cloud && centre.position && cloud->isPvPGate(centre.position->s);
        setPortraits(gate ? panel->miracleSprite : panel->pivotSprite);
    }
    setNames("");
    // The full life and shield come from the table row of the build id, unlike those of cities and
    // alliance buildings, which come with the record.
    const auto row = SpaceBuildingConfProxy::GetInstance()->FindDataVO(centre.build_id);
    const double hp = row ? row->HP : 0;
    const double shield = row ? row->ShieldPoint : 0;
    setBars(0, Fraction(static_cast<double>(centre.hp), hp), Fraction(static_cast<double>(centre.shiled), shield));
    // The side is fixed to false, so in a server fight the centre has the enemy colours whoever
    // holds it; elsewhere its alliance decides.
    refreshLifeBarColor(0, centre.union_id, false);
    refreshUnionTxt(0, centre.union_id, false);
}

void FightUnitRender::refreshUnionTxt(int id, int unionId, bool sameSide) {
    FontColor colour = FontColor::RED;
    // In a server fight the side replaces the alliance: own fleets are green, others on the
    // player's side blue, the rest red. Elsewhere an ally is blue by alliance, whatever side the
    // row is on.
    if (ServerFight()) {
        if (sameSide) colour = IsMe(id) ? FontColor::GREEN : FontColor::BLUE;
    } else if (IsMe(id)) {
        colour = FontColor::GREEN;
    } else if (MyAlliance(unionId)) {
        colour = FontColor::BLUE;
    }
    for (const Ref<TText>& text : {squardTxt, squardTxt_2, squardTxt_e, squardTxt_pe}) {
        if (text) text->SetFontColor(colour);
    }
}

void FightUnitRender::refreshLifeBarColor(int id, int unionId, bool sameSide) {
    const auto paint = [](const Ref<MultipleLineLifeBar>& bar, const Color& first, const Color& second) {
        if (bar) bar->setColor(first, second);
    };
    // Here the column picks the bars to paint and the side picks their colours, since a fleet of
    // the same server may belong to a foreign alliance.
    if (ServerFight()) {
        const Color& first = sameSide ? myBar1Color : enemeyBar1Color;
        const Color& second = sameSide ? myBar2Color : enemeyBar2Color;
        paint(isMyList ? lifeBar : lifeBar_e, first, second);
        paint(isMyList ? lifeBar_2 : lifeBar_pe, first, second);
        return;
    }
    if (IsMe(id) || MyAlliance(unionId)) {
        paint(lifeBar, myBar1Color, myBar2Color);
        paint(lifeBar_2, myBar1Color, myBar2Color);
    } else {
        paint(lifeBar_e, enemeyBar1Color, enemeyBar2Color);
        paint(lifeBar_pe, enemeyBar1Color, enemeyBar2Color);
    }
}

void FightUnitRender::OnAttackBtn() {
    if (!m_pArmyShowInfo) return;
    const ArmyShowInfo& target = *m_pArmyShowInfo;
    const auto influence = InfluenceService::GetInstance();
    // In a protected zone targets with ani_param 0 are refused outright. Others are refused only
    // if they have an alliance id of 1 or more and the player's own position is protected too. PvP
    // galaxies skip these tests.
    if (influence->isInProtectZone(GalaxyCreator::S()) && !ShownIsPvP()) {
        if (target.ani_param == 0) return Tell("com@gongjitishi");
        if (target.union_id >= 1 && influence->isInProtectZone(LoginService::GetInstance()->UserPosition()->s))
            return Tell("com@gongjitishi1");
    }
    IdletutoBtn::ValidOperation();
    // While the player's city is invincible, an attack on a fleet with ani_param 0 waits for the
    // player to confirm; other targets go ahead at once.
    if (BuffService::GetInstance()->isCityInInvincible() && target.ani_param == 0) {
        Alert::Show(LM::GetText("com@AttackCancelShield"), {this, [this] { ComfirmToAttack(true); }}, nullptr, {},
                    LM::GetText("com@CertainAttack"), "");
        return;
    }
    ComfirmToAttack(true);
}

void FightUnitRender::ComfirmToAttack(bool isGroupAttack) {
    // A pointer of its own, captured by the delayed call below, so the chooser opens for the fleet
    // that was pressed even if the row is given other data meanwhile.
    const Ptr<ArmyShowInfo> target = m_pArmyShowInfo;
    const int type = target->ani_param >= 1 ? kHunt : kAttack;
    // Outside PvP nothing is sent from here; the chooser takes over with the target and the action
    // type.
    if (!ShownIsPvP()) {
        DelayCall::Call({this,
                         [target, type, isGroupAttack] {
                             if (isGroupAttack)
                                 return ChooseArmyGroupView::Create()->InitView(target->target, type, target);
                             ChooseArmyView::Create()->InitView(target->target, type, target, target->power);
                         }},
                        kChooserDelay);
        return;
    }
    const Ptr<NodeProxy> cloud = ShownCloud();
    const auto pvp = PvPService::GetInstance();
    // A fleet already on the PvP map attacks directly; without one the player is offered a quick
    // dispatch.
    const Ptr<ArmyInfo> fleet = DirectAddArmyForPvP::FleetOnPvPMap(cloud);
    if (!fleet) {
        // The tests run in this order and the first failure ends the attack with its own message:
        // an alliance, a fight that has begun, then a path to the target.
        if (!LoginService::GetInstance()->HasUnion()) return Toast("com@CanJoinEventMapWithoutUnion");
        if (!pvp->IsPvpFight()) return Toast("com@CanJoinEventMapWithoutBeginTime");
        const auto route = pvp->GetQuickPath(target->target->s);
        if (!route) return Toast("com@noPath");
        // Stored before the alert opens, because QuickDispatchEvnt reads it once the player
        // confirms.
        QuickPath = *route;
        Alert::Show(LM::GetText("com@Quicklysend"), {this, [this, type] { QuickDispatchEvnt(type); }}, nullptr, {},
                    LM::GetText("com@kuaisupaiqian"), LM::GetText("com@Cancel"));
        return;
    }
    const ArmyShowInfo& own = *fleet->show_info;
    if (own.status == kFighting) return Tell("com@PVPFleetIsFighting");
    // Moving from an outer ring to ring 0 needs isUnionOccupyShuNiu to hold. Ring 2 to ring 0 is
    // refused without it, while ring 2 to 1 and moves within ring 0 pass.
    if (cloud->getPvPNodeRing(own.target->s) != 0 && cloud->getPvPNodeRing(target->target->s) == 0 &&
        !pvp->isUnionOccupyShuNiu())
        return Tell("com@noPath");
    // The route starts at the fleet's own target position, which is also sent as its place of
    // departure.
    const List<int> route = FindPath().getIntPath(*own.target, *target->target);
    GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, LoginService::GetInstance()->UID(), own.target,
                                                target->target, type, fleet->hero_inst_id, route, target->index, 0,
                                                own.inst_id, own.refer_pos, false);
    // Reported only if analytics is already running, and after the request has been handed over.
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("fracture_attack_fleet", own.ani_param == 0, own.power, target->power);
}

void FightUnitRender::QuickDispatchEvnt(int type) {
    // Time has passed since the press, so the row may now be empty or hold a building, and then
    // nothing opens.
    if (!m_pArmyShowInfo) return;
    // The chooser answers with a fleet, a route and an action type, which QuickDispatch sends on
    // as they are.
    ChooseArmyView::Create()->InitView(
        kQuickDispatchEvent, m_pArmyShowInfo->target->s, QuickPath, type,
        {this, [this](Ptr<ArmyInfo> fleet, List<int> route, int chosen) { QuickDispatch(fleet, route, chosen); }});
}

void FightUnitRender::QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type) {
    // The row is tested once more because the chooser answers later still; no fleet from it means
    // no request.
    if (!fleet || !m_pArmyShowInfo) return;
    const ArmyShowInfo& own = *fleet->show_info;
    // The reference position is sent only for a fleet whose own target is at 0, 0; one at 3, 0, or
    // without a target, sends null.
    const bool atCentre = own.target && own.target->x == 0 && own.target->y == 0;
    GalaxyService::GetInstance()->reqArmyAction(
        fleet->army_desc, LoginService::GetInstance()->UID(), own.target, m_pArmyShowInfo->target, type,
        fleet->hero_inst_id, route, m_pArmyShowInfo->index, 0, own.inst_id, atCentre ? own.refer_pos : nullptr, false);
}

} // namespace zen
