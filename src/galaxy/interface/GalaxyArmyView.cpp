/*
 * Runs the menu for a fleet picked in the galaxy. Create opens or retargets the view and stores
 * the fleet's record and the clicked place, which the later steps read. OnRefreshView chooses the
 * buttons by the fleet's owner and the kind of galaxy, where later rules override earlier ones. An
 * attack passes from OnAttackBtnClick through OnPassRevengePirates to ComfirmToAttack, with
 * questions and refusals on the way, and ends in a fleet chooser or, on the PvP map, in
 * AttackOnPvPMap. Recall, profile and map mark queue their step with Later and then call JustZoom.
 */
#include "galaxy/interface/GalaxyArmyView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/scene/DirectAddArmyForPvP.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/fleet/RefreshGalaxyArmyManager.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "heroes/model/HeroVO.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/model/MonsterService.h"
#include "mail/views/MapMarkAlertView.h"
#include "mail/views/monster/MonsterInfoView.h"
#include "mail/views/monster/RevengePiratesAlert.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "platform/analytics/AnalyticsManager.h"
#include "protocol/ProtoExtensionMethods.h"
#include "pve/model/InstanceEventService.h"
#include "rules/model/BuffService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/profile/RoleView.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "tutorial/TutoManager.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/model/TutoSession.h"
#include "ui/SourceConfig.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

constexpr int kAttack = 2;
constexpr int kHunt = 12;
constexpr int kMove = 5;
/// The event of the PvP map that a quick dispatch joins.
constexpr int kQuickDispatchEvent = 10000;
constexpr int kFighting = 4;
constexpr int kFrozen = 10;
/// Pirates that cannot be fought, and the boss of the ranking event.
constexpr int kUntouchable = 23;
constexpr int kRankingBoss = 27;
/// Alliance ids from here on are players' alliances, whose summaries can be asked for.
constexpr int kFirstPlayerUnion = 10000;
constexpr float kLayoutDelay = 0.01f;
/// The design that a first automatic fleet is made of.
constexpr int kFirstDesign = 1;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }
Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }
// Puts one NodeProxy test to the galaxy now shown; without a cloud the answer is no.
bool ShownIs(bool (NodeProxy::*test)(int) const) {
    const Ptr<NodeProxy> cloud = ShownCloud();
    return cloud && ((*cloud).*test)(GalaxyCreator::S());
}

Color RingColour(int relation) {
    switch (relation) {
    case GalaxyColor::kSelf: return SourceConfig::GalaxySelfColor;
    case GalaxyColor::kFriend: return SourceConfig::GalaxyFriendlyColor;
    case GalaxyColor::kEnemy: return SourceConfig::GalaxyEnemyColor;
    default: return SourceConfig::GalaxyNeutralColor;
    }
}

} // namespace

void GalaxyArmyView::Describe(Type<GalaxyArmyView>& type) {
    type.Field("m_pAttackButton", &GalaxyArmyView::m_pAttackButton)
        .Field("m_pGroupAttackButton", &GalaxyArmyView::m_pGroupAttackButton)
        .Field("m_pBackButton", &GalaxyArmyView::m_pBackButton)
        .Field("m_pViewButton", &GalaxyArmyView::m_pViewButton)
        .Field("m_pPosButton", &GalaxyArmyView::m_pPosButton)
        .Field("NameText", &GalaxyArmyView::NameText)
        .Field("PowerText", &GalaxyArmyView::PowerText)
        .Field("posList", &GalaxyArmyView::posList)
        .Handler("OnAttackBtnClick", &GalaxyArmyView::OnAttackBtnClick)
        .Handler("OnBackBtnClick", &GalaxyArmyView::OnBackBtnClick)
        .Handler("OnViewBtnClick", &GalaxyArmyView::OnViewBtnClick)
        .Handler("OnPosBtnClick", &GalaxyArmyView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxyArmyView::OnZoomBtnClick)
        .Handler("AutoFormation", &GalaxyArmyView::AutoFormation);
}

Ref<GalaxyArmyView> GalaxyArmyView::Create(const Ptr<zen::ArmyShowInfo>& pArmyShowInfo, const Vec3& pClickPosition,
                                           bool bUseStarOffset) {
    if (ShownIs(&NodeProxy::isInstanceNode)) {
        if (const auto monster =
                InstanceEventService::GetInstance()->GetPveMonsterFleetByShowInfoIndex(pArmyShowInfo->index))
            Log::Info("instance fleet {}", monster->instance_fleet_id);
    }
    // Asked before OpenOrRetarget, after which there is a view in either case.
    const bool open = HasInstnace();
    const Ref<GalaxyArmyView> view = OpenOrRetarget();
    // Another fleet in the open view needs its buttons laid out anew, which checkButtonActive does
    // once while this is false; a click on the same fleet leaves them in place.
    if (open && view->m_pArmyShowInfo && view->m_pArmyShowInfo->index != pArmyShowInfo->index)
        view->isShowSameStarBtn = false;
    // A view that is already open keeps the offset it was first opened with.
    if (!open) view->m_pUseStarOffset = bUseStarOffset;
    view->m_pArmyShowInfo = pArmyShowInfo;
    view->m_pClickPosition = pClickPosition;
    view->SetClickPosition(pClickPosition);
    view->SetObjectPosition(pArmyShowInfo->target);
    const Ref<Node> world = Scene::FindWithTag("World");
    const auto fleets = world ? world->GetComponent<RefreshGalaxyArmyManager>() : Ref<RefreshGalaxyArmyManager>();
    if (const Ref<GalaxyObjectArmy> fleet = fleets ? fleets->getArmyObjectByDex(pArmyShowInfo->index) : nullptr)
        view->HideLabelOf(fleet->GetNode());
    // Comes last, since a refresh reads the record and the clicked place set above.
    view->SetViewData(pArmyShowInfo);
    return view;
}

// Records with ani_param 0 or less are attacked with order 2, those from 1 on with order 12.
int GalaxyArmyView::AttackType() const { return m_pArmyShowInfo->ani_param < 1 ? kAttack : kHunt; }

// The world's z is the map's y. Cloud and galaxy are those shown when this is called, not when the
// view was opened.
Ptr<Position> GalaxyArmyView::ClickedPlace() const {
    return Share(
        Position{.k = NodeProxy::K(), .s = GalaxyCreator::S(), .x = m_pClickPosition.x, .y = m_pClickPosition.z});
}

// Buttons are set in passes, and the last pass to touch a button wins: first the owner, then the
// kind of galaxy and the tutorial, with the radar's turn at the end. A new rule must stand after
// those it should override.
void GalaxyArmyView::OnRefreshView() {
    const zen::ArmyShowInfo& army = *m_pArmyShowInfo;
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const Position at = army.target ? *army.target : Position{};
    ReportOpening(army.ani_param < 1 ? std::to_string(army.id) : "0", at.x, at.y);
    checkCloseOtherView();

    if (const auto ring = GalaxyOnClickEffect::GetInstance()) {
        const bool atCentre = !army.refer_pos || (army.refer_pos->x == 0 && army.refer_pos->y == 0);
        ring->show(atCentre ? Vec3{at.x, 0, at.y} : Vec3{0}, RingColour(GalaxyColor::GetType(army)));
    }
    // A pirate's name is a text key, any other fleet's name is shown as it is.
    NameText->SetText(IsPirate() ? LM::GetText(army.name) : army.name);
    PowerText->SetText(FormatGrouped(army.power));

    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    // With revenge_switch at 0 the view button is for fleets of ani_param 0 that are not the
    // player's own. With any other value this step leaves the button as it was.
    if (ParamConfProxy::GetInstance()->GetParam<int>("revenge_switch") == 0)
        show(m_pViewButton, army.ani_param == 0 && army.id != login->UID());
    if (army.id == login->UID()) {
        show(m_pAttackButton, false);
        show(m_pGroupAttackButton, false);
        // An own fleet of the move type whose reference place is the player's own position counts
        // as home, and gets no recall button.
        const bool home = army.type == kMove && army.refer_pos && IsEquals(*army.refer_pos, *login->UserPosition());
        show(m_pBackButton, !home);
    } else if (login->HasUnion() && army.union_id == login->UnionID()) {
        // HasUnion is tested first, so that a player without an alliance is not taken for an ally
        // because two ids happen to be equal.
        show(m_pAttackButton, false);
        show(m_pGroupAttackButton, false);
        show(m_pBackButton, false);
    } else {
        show(m_pBackButton, false);
        // While IsSelfInFight holds, a fleet with the player's own base_k gets no attack buttons;
        // otherwise a fleet that is neither own nor allied gets both here.
        const bool sameServerFight = pvp->IsSelfInFight() && army.base_k == login->BaseK();
        show(m_pAttackButton, !sameServerFight);
        show(m_pGroupAttackButton, !sameServerFight);
    }
    if (ShownIs(&NodeProxy::isTaskNode)) show(m_pPosButton, false);
    // The plain name stands until the answer comes; getunionsimpleinfoSuccess then puts the
    // alliance in front.
    if (army.union_id > kFirstPlayerUnion)
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(army.union_id,
                                                              {this, &GalaxyArmyView::getunionsimpleinfoSuccess});
    if (ShownIs(&NodeProxy::isPvPNode)) show(m_pGroupAttackButton, false);
    if (const auto label = m_pBackButton->GetNode()->Find("Text")->GetComponent<TText>()) {
        label->SetLangID(army.status == kFighting ? "com@FightingBack" : "com@Back");
        label->SetFontColor(army.status == kFighting ? FontColor::RED : FontColor::WHITE);
    }
    if (!TutoManager::IsTutoFinished()) show(m_pGroupAttackButton, false);
    if (ShownIs(&NodeProxy::isInstanceNode)) {
        show(m_pPosButton, false);
        if (IsPirate()) {
            show(m_pBackButton, false);
            // In an instance the attack buttons of pirates are decided afresh, whatever was chosen
            // above: a negative union_id or type 23 takes both away, other pirates get both.
            const bool attackable = army.union_id >= 0 && army.type != kUntouchable;
            show(m_pAttackButton, attackable);
            show(m_pGroupAttackButton, attackable);
        }
        show(m_pViewButton, false);
    }
    if (const auto radar = GetComponent<GalaxyClickBtnShowWithRadar>()) radar->ShowBtnWithRadar();
    // The layout waits until this method has returned and the choice of buttons is settled.
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    MoveCamera();
}

void GalaxyArmyView::MoveCamera() {
    const Ref<CamControler> camera = CamControler::Main();
    if (!camera || !GalaxySession::HasInstance()) return;
    if (GalaxySession::GetInstance()->isNear())
        camera->moveTo(m_pClickPosition, {}, m_pUseStarOffset, false);
    else
        camera->zoomIn(m_pClickPosition);
}

void GalaxyArmyView::checkButtonActive() {
    // Reads the flag and sets it in one step: false lets the buttons be laid out once, and they
    // then keep their places until Create clears the flag for another fleet.
    if (std::exchange(isShowSameStarBtn, true)) return;
    LayOutButtons({m_pAttackButton, m_pGroupAttackButton, m_pBackButton, m_pViewButton, m_pPosButton}, posList);
}

void GalaxyArmyView::getunionsimpleinfoSuccess(const Ptr<UnionSimpleInfo>& info) {
    // The answer may come after the view has turned to another fleet, so one for a different
    // union_id is dropped. Nick AB and name Wolf give "(AB) Wolf".
    if (!info || !NameText || m_pArmyShowInfo->union_id != info->union_id) return;
    NameText->SetText(fmt::format("({}) {}", info->union_nick, m_pArmyShowInfo->name));
}

void GalaxyArmyView::OnAttackBtnClick(bool bIsGroupAttack) {
    if (IsPirate() && MonsterService::GetInstance()->ShouldShowAlert()) {
        RevengePiratesAlert::Show(m_pArmyShowInfo, {this, &GalaxyArmyView::OnPassRevengePirates}, bIsGroupAttack);
        return;
    }
    OnPassRevengePirates(bIsGroupAttack);
}

void GalaxyArmyView::OnPassRevengePirates(bool bIsGroupAttack) {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    TutoSession::GetInstance()->CustomAnalytics(bIsGroupAttack ? "GalaxyArmyView/Panel/mask/Panel/Button_GroupAttack"
                                                               : "GalaxyArmyView/Panel/mask/Panel/Button_Attack");
    const auto influence = InfluenceService::GetInstance();
    const zen::ArmyShowInfo& army = *m_pArmyShowInfo;
    // In a protected galaxy off the PvP map, fleets with ani_param 0 cannot be attacked at all.
    // Those with ani_param above 0 and a union_id from 1 on are refused only if the player's own
    // galaxy is protected too; with union_id 0 they pass.
    if (influence->isInProtectZone(GalaxyCreator::S()) && !ShownIs(&NodeProxy::isPvPNode)) {
        if (army.ani_param == 0) return Tell("com@gongjitishi");
        if (army.union_id >= 1 && army.ani_param > 0 &&
            influence->isInProtectZone(LoginService::GetInstance()->UserPosition()->s))
            return Tell("com@gongjitishi1");
    }
    IdletutoBtn::ValidOperation();
    // With the shield up, an attack on a fleet with ani_param below 1 needs a confirmation first.
    // The alert carries bIsGroupAttack as its value, and the callback gets it back.
    if (BuffService::GetInstance()->isCityInInvincible() && army.ani_param < 1) {
        Alert::Show(LM::GetText("com@AttackCancelShield"),
                    {this, [this](const Value& group) { ComfirmToAttack(group.As<bool>()); }}, nullptr, bIsGroupAttack,
                    LM::GetText("com@CertainAttack"), "");
        return;
    }
    if (army.type == kRankingBoss && IsPirate() && PvPService::GetInstance()->IsBossRankEventOpen()) {
        const auto& events = LoginService::GetInstance()->Home()->game_event_info;
        const auto ranking = events ? events->rank_event_info : nullptr;
        const auto boss = ranking ? ranking->rank_monster_info : nullptr;
        // The boss is known by its index, show_id and show_inst_id joined by an underscore: 12 and
        // 5 make "12_5". Only the boss in the player's own event record may be attacked, and
        // missing event data counts as no match.
        if (boss && fmt::format("{}_{}", boss->show_id, boss->show_inst_id) == army.index)
            return ComfirmToAttack(bIsGroupAttack);
        Alert::Show({this, [this] { CloseView(); }}, LM::GetText("com@BossEventNotSelfMonsterAttackTips"));
        return;
    }
    ComfirmToAttack(bIsGroupAttack);
}

void GalaxyArmyView::ComfirmToAttack(bool bIsGroupAttack) {
    // The group flag is dropped on the PvP map, where one fleet is sent.
    if (ShownIs(&NodeProxy::isPvPNode)) return AttackOnPvPMap();
    Later([this, bIsGroupAttack] {
        if (bIsGroupAttack) {
            ChooseArmyGroupView::Create()->InitView(ClickedPlace(), AttackType(), m_pArmyShowInfo);
            return;
        }
        ChooseArmyView::Create()->InitView(ClickedPlace(), AttackType(), m_pArmyShowInfo, m_pArmyShowInfo->power);
    });
    JustZoom();
}

// ComfirmToAttack has already found a cloud, so it is not tested here. A player with no fleet on
// the map is offered a quick dispatch; otherwise that fleet gets the order without a chooser.
void GalaxyArmyView::AttackOnPvPMap() {
    const Ptr<NodeProxy> cloud = ShownCloud();
    const Ptr<ArmyInfo> fleet = DirectAddArmyForPvP::FleetOnPvPMap(cloud);
    const auto pvp = PvPService::GetInstance();
    const zen::ArmyShowInfo& target = *m_pArmyShowInfo;
    if (!fleet) {
        if (!LoginService::GetInstance()->HasUnion()) return Toast("com@CanJoinEventMapWithoutUnion");
        if (!pvp->IsPvpFight()) return Toast("com@CanJoinEventMapWithoutBeginTime");
        const auto route = pvp->GetQuickPath(target.target->s);
        if (!route) return Toast("com@noPath");
        // Kept in a member because the alert is answered later, in QuickDispatchEvnt, which gets
        // only the order type as its value.
        QuickPath = *route;
        Alert::Show(LM::GetText("com@Quicklysend"), {this, &GalaxyArmyView::QuickDispatchEvnt}, nullptr, AttackType(),
                    LM::GetText("com@kuaisupaiqian"), LM::GetText("com@Cancel"));
        return;
    }
    const zen::ArmyShowInfo& own = *fleet->show_info;
    if (own.status == kFighting) return Tell("com@PVPFleetIsFighting");
    // Ring 0 can be entered from another ring only while isUnionOccupyShuNiu holds: without it, a
    // fleet in ring 2 is refused a target in ring 0, while one already in ring 0 is not.
    if (cloud->getPvPNodeRing(own.target->s) != 0 && cloud->getPvPNodeRing(target.target->s) == 0 &&
        !pvp->isUnionOccupyShuNiu())
        return Tell("com@noPath");
    const List<int> route = FindPath().getIntPath(*own.target, *target.target);
    GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, LoginService::GetInstance()->UID(), own.target,
                                                target.target, target.ani_param != 0 ? kHunt : kAttack,
                                                fleet->hero_inst_id, route, target.index, 0, own.inst_id, own.refer_pos,
                                                false);
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("fracture_attack_fleet", own.ani_param == 0, own.power, target.power);
    if (pvp->isPvPOpen()) return JustZoom();
    CloseView();
}

void GalaxyArmyView::QuickDispatchEvnt(const Value& param) {
    // The alert's value is the order type that AttackOnPvPMap put in. No order goes out yet: the
    // chooser's callback brings fleet, route and type to QuickDispatch, which sends it.
    ChooseArmyView::Create()->InitView(
        kQuickDispatchEvent, m_pArmyShowInfo->target->s, QuickPath, param.As<int>(),
        {this, [this](Ptr<ArmyInfo> fleet, List<int> route, int type) { QuickDispatch(fleet, route, type); }});
    CloseView();
}

void GalaxyArmyView::QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type) {
    const zen::ArmyShowInfo& own = *fleet->show_info;
    // The reference place is sent only for a fleet whose target is at 0, 0; for others null goes
    // in its place.
    const bool atCentre = own.target && own.target->x == 0 && own.target->y == 0;
    GalaxyService::GetInstance()->reqArmyAction(
        fleet->army_desc, LoginService::GetInstance()->UID(), own.target, m_pArmyShowInfo->target, type,
        fleet->hero_inst_id, route, m_pArmyShowInfo->index, 0, own.inst_id, atCentre ? own.refer_pos : nullptr, false);
}

void GalaxyArmyView::OnBackBtnClick() {
    const zen::ArmyShowInfo& army = *m_pArmyShowInfo;
    const Ptr<NodeProxy> cloud = ShownCloud();
    std::string_view question;
    // The first state that fits picks the question, so a fighting fleet on the PvP map is asked
    // about the fight. With no question the recall goes ahead at once.
    if (army.status == kFighting)
        question = "com@confirmBack";
    else if (army.status == kFrozen)
        question = "com@FreezeStatusBackAlert";
    else if (cloud && army.target && cloud->isPvPNode(army.target->s))
        question = "com@ComfirmBackFromPVPMap";
    if (question.empty()) return comfirmToReqBack();
    Alert::Show(LM::GetText(question), {this, [this] { comfirmToReqBack(); }}, nullptr);
}

void GalaxyArmyView::comfirmToReqBack() {
    // The record itself is captured and not read through the view, so the recall is for this fleet
    // even if the view has turned to another by then.
    Later([army = m_pArmyShowInfo] { RecallFleet(army); });
    JustZoom();
}

void GalaxyArmyView::OnViewBtnClick() {
    Later([army = m_pArmyShowInfo] {
        SendAnalyticsEvent("btn_view", "Army", army->id);
        if (army->ani_param < 1) {
            RoleView::create()->initView(army->id, army->union_id, true, nullptr);
        } else {
            MonsterInfoView::Create();
        }
    });
    JustZoom();
}

void GalaxyArmyView::OnPosBtnClick() {
    Later([this] { MapMarkAlertView::create()->initView(ClickedPlace(), ""); });
    JustZoom();
}

void GalaxyArmyView::OnZoomBtnClick() { ZoomAt(m_pClickPosition); }

void GalaxyArmyView::AutoFormation() {
    // The limit comes from a hero built on an empty record, and the same hero's instID is sent
    // with the request.
    const HeroVO captain(New<HeroInfo>(), false);
    const int64_t limit = captain.fleetLimitTotal();
    const auto& dock = LoginService::GetInstance()->Home()->army_info->army;
    const Ptr<ArmyDesc> stack = dock.Find([](const Ptr<ArmyDesc>& a) { return a->soldier_type == kFirstDesign; });
    if (!stack) return;
    const int lead = FleetManageService::getThisArmyDescCostLeadHowManyByArmyDesc(
        ArmyDesc{.soldier_type = stack->soldier_type, .soldier_num = 1});
    // Takes as many ships as the stock holds and the limit allows, rounded down: a limit of 1000,
    // a cost of 30 each and 50 in stock give 33. A cost of 0 gives 0 instead of a division by
    // zero.
    const int count = lead > 0 ? static_cast<int>(std::min<int64_t>(stack->soldier_num, limit / lead)) : 0;
    FleetManageService::GetInstance()->ReqChangeFleet(
        0, captain.instID, LM::GetText("GalaxyCutlineView@Text1") + " 1",
        {Share(ArmyDesc{.soldier_type = stack->soldier_type, .soldier_num = count})});
}

} // namespace zen
