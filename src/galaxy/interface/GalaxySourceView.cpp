/*
 * Decides which orders a player may give at a clicked resource node and sends them off. Create
 * stores the node and click point, then OnRefreshView picks the texts and buttons in layers, where
 * later rules override earlier ones, and moves the camera. The holder's name arrives afterwards
 * through usiCompleteFunc, and the buttons are laid out a moment later by checkButtonActive. The
 * click handlers do their checks first and run most of their work through Later, reading the node
 * from the shared member m_pMapSouceNode.
 */
#include "galaxy/interface/GalaxySourceView.h"

#include "base/Strings.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/model/HandleArmyActionCommand.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "map/route/FindPath.h"
#include "map/route/GetNearBoatUtil.h"
#include "map/tables/GalaxyTables.h"
#include "platform/analytics/AnalyticsManager.h"
#include "platform/milestones/SpecialEventManager.h"
#include "rules/model/BuffService.h"
#include "social/model/SimpleInfoManager.h"
#include "social/profile/RoleView.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/model/TutoSession.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Order codes that travel with a fleet: the gather codes go to reqArmyAction through
// SendGatherers, the attack and hunt codes to the army choosers.
constexpr int kGather = 3;
constexpr int kAttackOrder = 2;
constexpr int kHuntOrder = 12;
constexpr int kRuinGather = 1000;
/// A node held by pirates.
constexpr int kPirateHeld = 4;
/// Node types from here on are landing sites of an instance galaxy.
constexpr int kLandingSite = 10000;
// The tutorial step that a collect order completes, unless the player's step list already holds
// it.
constexpr int kCollectStep = 14;
constexpr float kLayoutDelay = 0.03f;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
// May be null when no proxy is known for the shown k, so callers have to test it.
Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }
// Applies one of NodeProxy's yes-or-no tests to the system on screen. A missing proxy answers
// false, so the node is then treated as neither task, PvP nor instance node.
bool ShownIs(bool (NodeProxy::*test)(int) const) {
    const Ptr<NodeProxy> cloud = ShownCloud();
    return cloud && ((*cloud).*test)(GalaxyCreator::S());
}
void ShipSound() {
    if (const auto sound = SoundManager::GetInstance()) sound->PlayChooseShipSound();
}
/// The resource kind of a node's resource index, 1 to 4.
ResourceEnum KindOf(int resType) {
    // Index 1 maps to kinds[0], Energy, and 4 to Alloy. The range test comes before the lookup, so
    // 0 (also used for a node without a config row) or 5 gives None.
    constexpr ResourceEnum kinds[] = {ResourceEnum::Energy, ResourceEnum::Mineral, ResourceEnum::Crystal,
                                      ResourceEnum::Alloy};
    return resType >= 1 && resType <= 4 ? kinds[resType - 1] : ResourceEnum::None;
}

} // namespace

void GalaxySourceView::Describe(Type<GalaxySourceView>& type) {
    // The buttons, texts and slots are bound here by name; nothing else in this class assigns
    // them.
    type.Field("m_pAttackButton", &GalaxySourceView::m_pAttackButton)
        .Field("m_pGroupAttackButton", &GalaxySourceView::m_pGroupAttackButton)
        .Field("m_pBackButton", &GalaxySourceView::m_pBackButton)
        .Field("m_pCollectButton", &GalaxySourceView::m_pCollectButton)
        .Field("m_pViewButton", &GalaxySourceView::m_pViewButton)
        .Field("m_pPosButton", &GalaxySourceView::m_pPosButton)
        .Field("m_pLandButton", &GalaxySourceView::m_pLandButton)
        .Field("NameText", &GalaxySourceView::NameText)
        .Field("PowerTextTitle", &GalaxySourceView::PowerTextTitle)
        .Field("PowerText", &GalaxySourceView::PowerText)
        .Field("posList", &GalaxySourceView::posList)
        .Handler("OnCollectBtnClick", &GalaxySourceView::OnCollectBtnClick)
        .Handler("OnLandBtnClick", &GalaxySourceView::OnLandBtnClick)
        .Handler("OnBackBtnClick", &GalaxySourceView::OnBackBtnClick)
        .Handler("OnAttackBtnClick", &GalaxySourceView::OnAttackBtnClick)
        .Handler("OnViewBtnClick", &GalaxySourceView::OnViewBtnClick)
        .Handler("OnPosBtnClick", &GalaxySourceView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxySourceView::OnZoomBtnClick);
}

Ref<GalaxySourceView> GalaxySourceView::Create(const Ptr<MapSouceNode>& pMapSouceNode, const Vec3& pClickPosition) {
    // Has to be read before OpenOrRetarget, after which an instance exists either way.
    const bool open = HasInstnace();
    if (!open) Log::Info("resource node {}", PositionUtil::getStr(pMapSouceNode->position));
    const Ref<GalaxySourceView> view = OpenOrRetarget();
    // A menu moved to another node must lay its buttons out again. Clicking the same node leaves
    // the flag set, and checkButtonActive then keeps the present layout.
    if (open && view->m_pMapSouceNode &&
        !PositionUtil::isTheSame(view->m_pMapSouceNode->position, pMapSouceNode->position))
        view->isShowSameStarBtn = false;
    // Node and click point are stored ahead of SetViewData because OnRefreshView reads both from
    // the members.
    view->m_pMapSouceNode = pMapSouceNode;
    view->m_pClickPosition = pClickPosition;
    view->SetClickPosition(pClickPosition);
    view->SetObjectPosition(pMapSouceNode->position);
    view->HideObjectLabel();
    view->SetViewData(pMapSouceNode);
    return view;
}

void GalaxySourceView::OnDestroy() {
    // Tells late callbacks, such as the holder's summary or a deferred gather order, that the menu
    // has gone.
    _destroyed = true;
    GalaxyViewBase::OnDestroy();
}

bool GalaxySourceView::isUnionMember(int nUserID) {
    const auto login = LoginService::GetInstance();
    const auto& alliance = login->LoginInfo()->union_data;
    // Without an alliance, or before its data is there, nobody counts as a member.
    return login->HasUnion() && alliance &&
           alliance->user_list.Any([&](const Ptr<DBUnionUser>& member) { return member->user_id == nUserID; });
}

// Null when the node's type has no config row; callers fall back to a blank name, resource index 0
// and "not a ruin".
Ptr<GalaxySourceVO> GalaxySourceView::Row() const {
    return SourceConfigProxy::GetInstance()->FindDataVO(m_pMapSouceNode->type);
}

bool GalaxySourceView::IsLandingSite() const {
    // Both halves are needed, since a high type means a landing site only inside an instance
    // galaxy. The comparison is strict: type 10001 passes, type 10000 does not.
    return ShownIs(&NodeProxy::isInstanceNode) && m_pMapSouceNode->type > kLandingSite;
}

Ptr<ArmyShowInfo> GalaxySourceView::HoldingFleet() const {
    // Fleets are indexed by owner and fleet number, so owner 42 with armyinst 7 is looked up as
    // "42_7".
    return GalaxyService::GetInstance()->getArmyInfoByIndex(
        fmt::format("{}_{}", m_pMapSouceNode->id, m_pMapSouceNode->armyinst));
}

void GalaxySourceView::OnRefreshView() {
    const MapSouceNode& node = *m_pMapSouceNode;
    const Ptr<GalaxySourceVO> row = Row();
    const bool ruin = row && row->isRuins;
    const auto login = LoginService::GetInstance();
    // A node without a position is reported to analytics with a default Position.
    const Position at = node.position ? *node.position : Position{};
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("system_open_context_menu", "Source", node.leftnum, ruin ? "true" : "false", at.x, at.y);
    checkCloseOtherView();

    // Landing sites carry only their configured name. Other nodes show the resource kind and what
    // is left in them, which the holder's details may replace further down.
    const bool landing = IsLandingSite();
    PowerTextTitle->GetNode()->SetActive(!landing);
    PowerText->GetNode()->SetActive(!landing);
    if (landing) {
        NameText->SetText(row ? row->Name : "");
    } else {
        NameText->SetText(ResourceUtil::GetName(KindOf(row ? row->resType : 0)));
        PowerTextTitle->SetLangID("com@reserves");
        PowerText->SetText(FormatGrouped(node.leftnum));
    }
    const auto show = [](const Ref<Button>& button, bool shown) { button->GetNode()->SetActive(shown); };
    const bool mine = node.id == login->UID();
    show(m_pViewButton, node.id >= 1 && !mine && node.getspeed >= 1);
    show(m_pLandButton, false);
    // A node held by pirates takes this branch even when its id is 0, so it offers an attack
    // instead of collecting.
    if (node.id != 0 || node.status == kPirateHeld) {
        show(m_pBackButton, mine);
        show(m_pCollectButton, false);
        // One's own fleets and those of alliance members are no targets.
        const bool attackable = !mine && !isUnionMember(node.id);
        show(m_pAttackButton, attackable);
        show(m_pGroupAttackButton, attackable);
        // A holder with no gathering speed is shown as a neutral occupation, and no player summary
        // is requested for it.
        if (node.getspeed < 1) {
            PowerTextTitle->SetLangID("com@Neutral");
            PowerText->SetLangID("com@Occupation");
        } else {
            // The reserves stay on display until the summary comes and usiCompleteFunc puts name
            // and status in their place.
            SimpleInfoManager::GetInstance()->LoadUserSimpleInfo(node.id, {this, &GalaxySourceView::usiCompleteFunc});
            // Within a protected zone a gathering holder cannot be attacked. OnAttackBtnClick
            // tests the zone again on the click.
            if (InfluenceService::GetInstance()->isInProtectZone(at.s)) {
                show(m_pAttackButton, false);
                show(m_pGroupAttackButton, false);
            }
        }
    } else {
        show(m_pBackButton, false);
        show(m_pCollectButton, true);
        show(m_pAttackButton, false);
        show(m_pGroupAttackButton, false);
    }
    // While the player takes part in a PvP fight, fleets from the same base_k are not to be
    // attacked, even if they belong to another alliance.
    if (PvPService::GetInstance()->IsSelfInFight()) {
        const Ptr<ArmyShowInfo> holder = HoldingFleet();
        if (holder && holder->base_k == login->BaseK()) {
            show(m_pAttackButton, false);
            show(m_pGroupAttackButton, false);
        }
    }
    if (ShownIs(&NodeProxy::isTaskNode)) show(m_pPosButton, false);
    if (ShownIs(&NodeProxy::isInstanceNode)) {
        // A landing site discards all choices made so far: the player's own fleet can be called
        // back, otherwise ships can be landed, and nothing else is offered.
        if (node.type > kLandingSite) {
            show(m_pBackButton, mine);
            show(m_pLandButton, !mine);
            for (const Ref<Button>& button :
                 {m_pAttackButton, m_pGroupAttackButton, m_pPosButton, m_pCollectButton, m_pViewButton})
                show(button, false);
        } else {
            show(m_pPosButton, false);
            // Someone's fleet stands here without gathering. As this comes after the alliance and
            // PvP tests, it brings the attack buttons back even where those hid them.
            const bool guarded = node.armyinst != 0 && node.id != 0 && node.getspeed == 0;
            if (guarded) {
                show(m_pAttackButton, true);
                show(m_pGroupAttackButton, true);
            }
        }
    }
    // The radar filter has to follow every show above, or they would undo its choice.
    if (const auto filter = GetComponent<GalaxyClickBtnShowWithRadar>()) filter->ShowBtnWithRadar();
    // Positions depend on which buttons are visible, so the layout waits until this pass is over.
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
    if (const Ref<CamControler> camera = CamControler::Main(); camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->moveTo(m_pClickPosition, {}, true, ruin);
        else
            camera->zoomIn(m_pClickPosition);
    }
}

// Replaces the title and the reserves set by OnRefreshView with the holder's name and a status
// text.
void GalaxySourceView::usiCompleteFunc(const Ptr<UserSimpleInfo>& info) {
    // The menu may show another node by the time the summary comes.
    if (_destroyed || !info || !m_pMapSouceNode || info->uin != m_pMapSouceNode->id) return;
    if (IsLandingSite()) {
        PowerTextTitle->GetNode()->SetActive(false);
        PowerText->SetLangID("com@PVELandING");
        return;
    }
    PowerTextTitle->SetText(info->name);
    PowerText->SetLangID("ArmyShowInfo@Status3");
}

void GalaxySourceView::checkButtonActive() {
    // The exchange lets one layout through per node: the first call finds false, sets true and
    // goes on, and later calls return here until Create clears the flag for a different node.
    if (std::exchange(isShowSameStarBtn, true)) return;
    LayOutButtons({m_pAttackButton, m_pGroupAttackButton, m_pBackButton, m_pCollectButton, m_pViewButton, m_pPosButton,
                   m_pLandButton},
                  posList);
    MarkForLessons(*this, m_pCollectButton);
}

bool GalaxySourceView::SendGatherers(int type) {
    if (_destroyed) return false;
    // Looked up at the moment of sending, because the ships that were free when the menu opened
    // may have left since.
    const Ptr<ArmyPosVO> gatherers = GetNearBoatUtil::getNearestArmy(m_pMapSouceNode->position);
    if (!gatherers) {
        Tell("com@NoAvailableEngships");
        return false;
    }
    // The route runs from where the ships are now to the node, not from the home base.
    const List<int> route = FindPath().getIntPath(*gatherers->pos, *m_pMapSouceNode->position);
    GalaxyService::GetInstance()->reqArmyAction(gatherers->armys, LoginService::GetInstance()->UID(), gatherers->pos,
                                                m_pMapSouceNode->position, type, 0, route, "", 0, gatherers->id,
                                                m_pMapSouceNode->position, false);
    ShipSound();
    return true;
}

void GalaxySourceView::OnCollectBtnClick() {
    // Gathering is possible only in the k where the player's own base lies, so this is refused
    // before anything is deferred.
    if (LoginService::GetInstance()->UserPosition()->k != NodeProxy::K()) return Tell("com@NotSameServerCantCollect");
    IdletutoBtn::ValidOperation();
    Later([this] {
        // Leaving here skips both the order and JustZoom.
        if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
            return Tell("com@NoAvailableEngships");
        TutoSession::GetInstance()->CustomAnalytics("GalaxySourceView/Panel/mask/Panel/Button_Collect");
        const Ptr<GalaxySourceVO> row = Row();
        const bool ruin = row && row->isRuins;
        // Tutorial step, analytics and milestone should count only orders that can go out, so the
        // search for ships is made here once and again in SendGatherers, which reports the failure
        // to the player.
        if (!_destroyed && GetNearBoatUtil::getNearestArmy(m_pMapSouceNode->position)) {
            if (!LoginService::GetInstance()->Home()->base_info->step_list.Contains(kCollectStep))
                TutoCheckBtnClick::FinishTutoByTutoID(kCollectStep);
            if (const auto analytics = AnalyticsManager::Existing())
                analytics->CustomEvent("collect_resources", m_pMapSouceNode->leftnum, ruin ? "true" : "false");
            if (const auto milestones = SpecialEventManager::Existing()) milestones->OnCollectResources();
        }
        // The ruin code needs both conditions: a ruin in an instance galaxy sends 1000, a ruin
        // elsewhere or an ordinary node sends 3.
        SendGatherers(ShownIs(&NodeProxy::isInstanceNode) && ruin ? kRuinGather : kGather);
        JustZoom();
    });
}

void GalaxySourceView::OnLandBtnClick() {
    Later([this] {
        if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
            return Tell("com@NoAvailableEngships");
        // Landing uses the plain gather code; the landing site itself is told apart by the node's
        // type.
        SendGatherers(kGather);
        JustZoom();
    });
}

void GalaxySourceView::OnBackBtnClick() {
    Later([this] {
        // The way home is searched between systems of the shown k, from the node's s to that of
        // the player's base, whereas SendGatherers routes between two positions.
        const List<int> route = FindPath().getIntPath(NodeProxy::K(), m_pMapSouceNode->position->s,
                                                      LoginService::GetInstance()->UserPosition()->s);
        SendAnalyticsEvent("fleet_back", true);
        // The fleet is named by the node's armyinst, so this relies on the node being held by the
        // player, the case in which OnRefreshView shows the button.
        GalaxyService::GetInstance()->reqArmyBack(m_pMapSouceNode->armyinst, route);
        ShipSound();
        JustZoom();
    });
}

void GalaxySourceView::OnAttackBtnClick(bool bIsGroupAttack) {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    // Protection covers gathering holders only, and not on PvP nodes; a holder with getspeed 0
    // passes this test.
    if (InfluenceService::GetInstance()->isInProtectZone(GalaxyCreator::S()) && !ShownIs(&NodeProxy::isPvPNode) &&
        m_pMapSouceNode->getspeed >= 1)
        return Tell("com@gongjitishi");
    // Attacking would cost the player the city's shield, so it must be confirmed first. Pirates
    // are exempt and go straight to the chooser.
    if (BuffService::GetInstance()->isCityInInvincible() && m_pMapSouceNode->status != kPirateHeld) {
        // The group flag rides along as the alert's value and comes back as group in the callback,
        // so a confirmed group attack stays one.
        Alert::Show(LM::GetText("com@AttackCancelShield"),
                    {this, [this](const Value& group) { ComfirmToAttack(group.As<bool>()); }}, nullptr, bIsGroupAttack,
                    LM::GetText("com@CertainAttack"), "");
        return;
    }
    ComfirmToAttack(bIsGroupAttack);
}

// Reached directly or from the shield alert. It sends no fleet itself but opens the chooser that
// fits the flag.
void GalaxySourceView::ComfirmToAttack(bool bIsGroupAttack) {
    Later([this, bIsGroupAttack] {
        const Ptr<ArmyShowInfo> holder = HoldingFleet();
        // Pirates, or a holding fleet with ani_param above 0, are attacked with order 12, anything
        // else with 2. A fleet that is not found counts as an ordinary one.
        const bool hunt = m_pMapSouceNode->status == kPirateHeld || (holder && holder->ani_param > 0);
        const int order = hunt ? kHuntOrder : kAttackOrder;
        if (bIsGroupAttack) {
            ChooseArmyGroupView::Create()->InitView(m_pMapSouceNode, order);
            return;
        }
        ChooseArmyView::Create()->InitView(m_pMapSouceNode, order, 0);
    });
    // Closes the menu once the chooser has been handed to Later.
    CloseView();
}

void GalaxySourceView::OnViewBtnClick() {
    Later([this] {
        SendAnalyticsEvent("btn_view", "source");
        // The holder's id and alliance come from the node, so without one no profile is opened.
        if (m_pMapSouceNode)
            RoleView::create()->initView(m_pMapSouceNode->id, m_pMapSouceNode->union_id, true, nullptr);
        JustZoom();
    });
}

void GalaxySourceView::OnPosBtnClick() {
    Later([this] {
        // The bookmark dialog gets the remaining reserves as text along with the position.
        if (m_pMapSouceNode)
            MapMarkAlertView::create()->initView(m_pMapSouceNode->position, std::to_string(m_pMapSouceNode->leftnum));
        JustZoom();
    });
}

void GalaxySourceView::OnZoomBtnClick() { ZoomAt(m_pClickPosition); }

} // namespace zen
