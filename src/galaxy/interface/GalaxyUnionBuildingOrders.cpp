// What the alliance building menu's buttons do: attack, scout and defend it, build, upgrade, repair or pull it down,
// open its window, mark its place, zoom to it, and send fleets to stand beside it.
#include "alliance/model/UnionCreateAndJoinService.h"
#include "alliance/model/UnionManageService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/views/build/UnionBuildingView.h"
#include "core/DelayCall.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/math/Random.h"
#include "events/model/PvPService.h"
#include "events/tables/EventProxy.h"
#include "events/views/PVPBuildingView.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/interface/GalaxyUnionBuildingShared.h"
#include "galaxy/interface/GalaxyUnionBuildingView.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/model/GalaxyService.h"
#include "map/model/PositionUtil.h"
#include "map/route/FindPath.h"
#include "map/route/GetNearBoatUtil.h"
#include "radar/model/RadarService.h"
#include "rules/model/BuffService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
using namespace union_building_menu;
namespace {

// Order types handed to reqArmyAction and to the fleet choosers as the kind of mission. The
// receiver gets the bare number, so changing a value here changes which order is sent.
constexpr int kAttackOrder = 2;
constexpr int kDefendOrder = 4;
constexpr int kMoveOrder = 5;
constexpr int kHelpBuildOrder = 17;
constexpr int kUpgradeOrder = 18;
constexpr int kRepairOrder = 19;
// Target types for ReqScout, chosen in ComfirmToSpy: an event centre, a building whose row is of
// kEventKind, or an alliance building of another kind.
constexpr int kScoutBuilding = 2;
constexpr int kScoutCentre = 3;
constexpr int kScoutEvent = 4;
/// The alliance's first base, which is never pulled down.
constexpr int kFoundingBase = 101;
// Passed to ChooseArmyView in the place where the ordinary calls give a position. Only
// QuickDispatchEvnt uses it.
constexpr int kQuickJoinId = 10000;
// Values of a fleet's show_info status. A fleet that is fighting takes no new order at a centre,
// and one that is defending is refused only by HelpCentre.
constexpr int kFighting = 4;
constexpr int kDefending = 5;
// Largest offset on each axis between a reinforced building and the spot its fleets are sent to.
constexpr float kReinforceSpread = 28;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }
// Puts a question and runs the callback as the answer to it. The method that asks has returned by
// then, so callbacks must hold what they need by value or as members. An empty cancel key is
// passed on as empty text and not looked up.
void Ask(std::string_view key, std::string_view confirm, std::string_view cancel, const Callback<Value>& then) {
    Alert::Show(LM::GetText(key), then, nullptr, {}, LM::GetText(confirm),
                cancel.empty() ? std::string() : LM::GetText(cancel));
}
void ShipSound() {
    if (const auto sound = SoundManager::GetInstance()) sound->PlayChooseShipSound();
}
// Ring of a node on the event map, or -1 when there is no NodeProxy for the current map. Callers
// compare with 0 and 1, so -1 matches neither.
int Ring(int s) {
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    return cloud ? cloud->getPvPNodeRing(s) : -1;
}
/// The player's fleet on the event map, if any.
Ptr<ArmyInfo> FleetOnEventMap() {
    // A fleet counts when its current target lies on one of the event's nodes. Find passes over
    // fleets without show_info or target, so callers may read both on the result without checking
    // again.
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
    const auto& army = LoginService::GetInstance()->Home()->army_info;
    if (!cloud || !army) return nullptr;
    return army->out_army_list.Find([&](const Ptr<ArmyInfo>& fleet) {
        return fleet->show_info && fleet->show_info->target && cloud->isPvPNode(fleet->show_info->target->s);
    });
}

} // namespace

// Combat orders.

void GalaxyUnionBuildingView::OnAttackBtnClick(bool bIsGroupAttack) {
    // The checks run from the cheapest refusal to the shield question, and the order is given only
    // after the last of them. A centre leaves here at once, since m_pMapUnionBuildNode is not the
    // node it works on.
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (m_isPVPBuilding) return AttackCentre();
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    // The truce holds only while the sector's record names no alliance and its col_time has
    // passed. A missing record counts as 0 for both, so without one avoid_end_time alone decides:
    // at time 1000 with an end of 1500, the attack is refused.
    const Ptr<MapSysInfo> record = InfluenceService::GetInstance()->GetMapSysInfo(node.position->s);
    const int64_t colTime = record ? int64_t(record->col_time) : 0;
    const int colUnion = record ? record->col_union_id : 0;
    if (Now() < int64_t(node.avoid_end_time) && colTime < Now() && colUnion == 0)
        return Tell("com@AvoidanceCantAttack");
    // One of these is enough: the building belongs to no alliance, GetUnionType gives something
    // other than 0, the map is an instance galaxy, or the player's alliance has a building.
    const bool allowed = node.union_id < 1 || GalaxyService::GetUnionType(node.union_id, -1) != 0 ||
                         GalaxyCreator::InInstanceGalaxy() || OwnAllianceHasBuildings();
    if (!allowed) return Tell("com@gongjitishi1");
    const Ptr<SpaceBuildingVO> row = Row();
    // Beyond the first permission the building must also be a lawful target. Instance galaxies,
    // buildings with a city_status entry, enemy servers and event buildings need no declared war;
    // otherwise the owner must be an enemy alliance.
    const bool target = GalaxyCreator::InInstanceGalaxy() || !node.city_status.Empty() ||
                        PvPService::GetInstance()->IsEnemyServer(ObjectPosition()->k) ||
                        (row && row->Type == kEventKind) ||
                        UnionCreateAndJoinService::GetInstance()->IsEnemyUnion(node.union_id);
    if (!target) return Tell("com@NoDeclareWarNoAtt");
    // Holds the attack kind by value, because it runs after this method has returned, and later
    // still when the shield question comes first.
    const auto go = [this, bIsGroupAttack] {
        DelayCall::Call({this, [this, bIsGroupAttack] { ComfirmToAttack(bIsGroupAttack); }}, kActionDelay);
    };
    // Attacking would end the city's shield, so the player has to confirm before the delayed order
    // is started.
    if (BuffService::GetInstance()->isCityInInvincible())
        return Ask("com@AttackCancelShield", "com@CertainAttack", "", {this, [go](const Value&) { go(); }});
    go();
}

void GalaxyUnionBuildingView::ComfirmToAttack(bool bIsGroupAttack) {
    // The menu can be destroyed during kActionDelay, and its node must not be read after that.
    if (_destroyed) return;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    if (bIsGroupAttack)
        ChooseArmyGroupView::Create()->InitView(node.position, kAttackOrder, node.build_id, node.position);
    else
        ChooseArmyView::Create()->InitView(node.position, kAttackOrder, node.build_id, node.position,
                                           int64_t(node.power));
    JustZoom();
}

void GalaxyUnionBuildingView::AttackCentre() {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    if (!login->HasUnion()) return Tell("com@NoUnionCantAtt");
    // A click made while the current node lies in ring 1 is refused as long as isUnionOccupyShuNiu
    // is true.
    if (Ring(GalaxyCreator::S()) == 1 && pvp->isUnionOccupyShuNiu()) return Tell("com@CantOccupyAnotherConnection");
    const Ptr<ArmyInfo> fleet = FleetOnEventMap();
    // Without a fleet on the event map, one can only be sent there by the quick route, and only
    // while IsPvpFight is true. A fleet already there gets a direct order from its present target
    // instead.
    if (!fleet) {
        if (pvp->IsPvpFight()) {
            const auto path = pvp->GetQuickPath(ObjectPosition()->s);
            // Kept in a member because the answer to the question comes later and
            // QuickDispatchEvnt reads it then. A missing path leaves the list empty, so an older
            // route cannot be sent by mistake.
            QuickPath = path.value_or(List<int>{});
            if (path)
                Ask("com@Quicklysend", "com@kuaisupaiqian", "com@Cancel",
                    {this, [this](const Value&) { QuickDispatchEvnt(kAttackOrder); }});
            else
                Toast("com@noPath");
        } else {
            Toast("com@CanJoinEventMapWithoutBeginTime");
        }
    } else if (fleet->show_info->status == kFighting) {
        Tell("com@PVPFleetIsFighting");
    } else {
        const int from = fleet->show_info->target->s;
        // Ring 0 can be entered from outside only while isUnionOccupyShuNiu is true. From ring 1
        // to ring 0 is refused without it; from ring 0 to ring 0, or from ring 1 to ring 1,
        // passes.
        if (Ring(from) != 0 && Ring(ObjectPosition()->s) == 0 && !pvp->isUnionOccupyShuNiu()) return Tell("com@noPath");
        // The route starts at the fleet's current target, which is also sent as the order's
        // starting place, so the two must stay the same.
        const List<int> route = FindPath().getIntPath(*fleet->show_info->target, *ObjectPosition());
        GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, login->UID(), fleet->show_info->target,
                                                    ObjectPosition(), kAttackOrder, fleet->hero_inst_id, route, "",
                                                    m_pMapCenterNode->build_id, fleet->show_info->inst_id,
                                                    ObjectPosition(), false);
        SendAnalyticsEvent("fracture_attack_building", m_pMapCenterNode->build_id, fleet->show_info->power);
    }
    // Reached after an order, a question, a toast or the fighting notice, but not after the early
    // refusals above, which leave the menu as it is.
    if (pvp->isPvPOpen()) return JustZoom();
    CloseView();
}

// Opens the fleet chooser for the route saved in QuickPath, so that member must be filled before
// the question is put. The chooser reports back to QuickDispatch with the fleet, the route and
// this same order type.
void GalaxyUnionBuildingView::QuickDispatchEvnt(int type) {
    ChooseArmyView::Create()->InitView(kQuickJoinId, ObjectPosition()->s, QuickPath, type,
                                       {this, &GalaxyUnionBuildingView::QuickDispatch});
}

// Answers the quick chooser. A missing fleet, or one without show_info, sends nothing. The
// building id goes out as 0, while AttackCentre's direct order names the centre.
void GalaxyUnionBuildingView::QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type) {
    if (!fleet || !fleet->show_info) return;
    GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, LoginService::GetInstance()->UID(),
                                                fleet->show_info->target, ObjectPosition(), type, fleet->hero_inst_id,
                                                route, "", 0, fleet->show_info->inst_id, ObjectPosition(), false);
}

void GalaxyUnionBuildingView::OnSpyBtnClick() {
    // A busy radar is reported with its remaining time before the cost is looked at, so the player
    // sees only one reason at a time.
    const int64_t busy = RadarService::GetInstance()->GetRadarBusyTime();
    if (busy > 0) {
        Alert::Show(nullptr, LM::GetText("com@RadarIsBusy", TimeUtil::GetTimeLangString(busy)));
        return;
    }
    // SpyCost is kept as text because ShowCosts prints it as it stands. If it does not parse as a
    // number, the cost counts as 0 here.
    if (ResourceUtil::GetValue(ResourceEnum::Energy) < ParseInt(SpyCost).value_or(0))
        return Tell("com@EnergyNotEnough");
    const auto go = [this] { DelayCall::Call({this, [this] { ComfirmToSpy(); }}, kActionDelay); };
    if (BuffService::GetInstance()->isCityInInvincible())
        return Ask("com@SypCancelShield", "com@CertainSyp", "", {this, [go](const Value&) { go(); }});
    go();
}

// Sends the scouting request for whichever node the menu shows. A target whose union_id is 0 or
// less gets no request, but the menu still zooms.
void GalaxyUnionBuildingView::ComfirmToSpy() {
    if (_destroyed) return;
    const Ptr<SpaceBuildingVO> row = Row();
    const auto radar = RadarService::GetInstance();
    if (m_isPVPBuilding) {
        if (m_pMapCenterNode->union_id > 0)
            radar->ReqScout(*m_pMapCenterNode->position, kScoutCentre, m_pMapCenterNode->union_id);
    } else if (m_pMapUnionBuildNode->union_id > 0) {
        const int type = row && row->Type == kEventKind ? kScoutEvent : kScoutBuilding;
        radar->ReqScout(*m_pMapUnionBuildNode->position, type, m_pMapUnionBuildNode->union_id);
    }
    JustZoom();
}

void GalaxyUnionBuildingView::OnHelpDefenseBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (m_isPVPBuilding) return HelpCentre();
    const Ptr<DBUnionData>& alliance = LoginService::GetInstance()->LoginInfo()->union_data;
    // The stationed fleets are counted from the player's own alliance data, matched by position.
    // With no alliance or no matching record the count is 0, so the limit does not stop the order.
    // With a limit of 10, nine fleets let one more in and ten do not.
    const Ptr<ExBuildingInfo> record = alliance ? alliance->union_build_list.Find([&](const Ptr<ExBuildingInfo>& b) {
        return PositionUtil::isTheSame(b->pos, m_pMapUnionBuildNode->position);
    })
                                                : nullptr;
    const int there = record ? record->union_protesct_army.Count() : 0;
    if (there >= ParamConfProxy::GetInstance()->GetParam<int>("union_build_defense_army"))
        return Tell("com@HelpArmyFull");
    const auto go = [this] { DelayCall::Call({this, [this] { comfirmToReinforce(); }}, kActionDelay); };
    if (BuffService::GetInstance()->isCityInInvincible())
        return Ask("com@ReinforceCancelShield", "com@CertainReinforce", "", {this, [go](const Value&) { go(); }});
    go();
}

// Runs after kActionDelay, hence the check for a destroyed menu. The analytics event marks the
// chooser being opened; the fleet itself has not been picked yet.
void GalaxyUnionBuildingView::comfirmToReinforce() {
    if (_destroyed) return;
    const MapUnionBuildNode& node = *m_pMapUnionBuildNode;
    SendAnalyticsEvent("fleet_defend", node.build_id);
    ChooseArmyView::Create()->InitView(node.position, kDefendOrder, node.build_id, node.position, int64_t(node.power));
    JustZoom();
}

void GalaxyUnionBuildingView::HelpCentre() {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    // The limit can be checked only once OnGetCenterData has stored the centre's data and the
    // event row is found. Until then the order goes on without it.
    if (m_pCenterData) {
        const Ptr<StarNode>& shown = GalaxyCreator::currentStarNode();
        const auto event = shown ? EventProxy::GetInstance()->GetEventVOByStarNodeSysName(shown->sysName) : nullptr;
        if (event && m_pCenterData->army_list.Count() >= event->Fleets) return Tell("com@HelpArmyFull");
    }
    // A fleet already on the event map is redirected instead of a new one being sent, and this
    // branch returns before the alliance and quick route checks below, which concern only new
    // fleets.
    if (const Ptr<ArmyInfo> fleet = FleetOnEventMap()) {
        if (fleet->show_info->status == kFighting) {
            Tell("com@PVPFleetIsFighting");
            return JustZoom();
        }
        if (fleet->show_info->status == kDefending) {
            Tell("com@HelpPVPHelpFleet");
            return JustZoom();
        }
        // The same ring rule as in AttackCentre: entering ring 0 from another ring needs
        // isUnionOccupyShuNiu.
        if (Ring(fleet->show_info->target->s) != 0 && Ring(ObjectPosition()->s) == 0 && !pvp->isUnionOccupyShuNiu())
            return Tell("com@noPath");
        const List<int> route = FindPath().getIntPath(*fleet->show_info->target, *ObjectPosition());
        GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, login->UID(), fleet->show_info->target,
                                                    ObjectPosition(), kDefendOrder, fleet->hero_inst_id, route, "", 0,
                                                    fleet->show_info->inst_id, ObjectPosition(), false);
        SendAnalyticsEvent("fleet_defend", m_pMapCenterNode->build_id);
        return JustZoom();
    }
    if (!login->HasUnion()) return Toast("com@CanJoinEventMapWithoutUnion");
    if (pvp->IsPvpFight()) {
        const auto path = pvp->GetQuickPath(ObjectPosition()->s);
        // Saved for QuickDispatchEvnt, as in AttackCentre; only the order type given to it
        // differs.
        QuickPath = path.value_or(List<int>{});
        if (path)
            Ask("com@Quicklysend", "com@kuaisupaiqian", "com@Cancel",
                {this, [this](const Value&) { QuickDispatchEvnt(kDefendOrder); }});
        else
            Toast("com@noPath");
    } else {
        Toast("com@CanJoinEventMapWithoutBeginTime");
    }
    JustZoom();
}

// Construction orders.

bool GalaxyUnionBuildingView::SendEngineers(int type, int param) {
    const Ptr<Position>& place = m_pMapUnionBuildNode->position;
    const Ptr<ArmyPosVO> ships = GetNearBoatUtil::getNearestArmy(place);
    if (!ships) return false;
    const List<int> route = FindPath().getIntPath(*ships->pos, *place);
    GalaxyService::GetInstance()->reqArmyAction(ships->armys, LoginService::GetInstance()->UID(), ships->pos, place,
                                                type, 0, route, "", param, ships->id, place, false);
    return true;
}

void GalaxyUnionBuildingView::OnBuildBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    // A quick refusal when no ship is idle. SendEngineers can still find none once the delayed
    // part runs, so its result is checked as well.
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    Later([this] {
        const Ptr<SpaceBuildingVO> row = Row();
        // help_num is compared with the row's limit when the order is about to go out, not at the
        // click. With a limit of 5, a fifth helper is accepted at help_num 4 and a sixth is
        // refused at 5.
        if (m_pMapUnionBuildNode->help_num >= row->EngshipsCount)
            Tell("com@EngshipsCountMax");
        else if (!SendEngineers(kHelpBuildOrder, row->ID))
            Tell("com@NoAvailableEngships");
        JustZoom();
    });
}

void GalaxyUnionBuildingView::OnUpgradBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    // Joining an upgrade that is under way needs no rank. Starting one needs InitiatorRank.
    const bool joining = m_pMapUnionBuildNode->status == kUpgrading;
    if (MyRank() < InitiatorRank && !joining) return Tell("com@Rank3CanBeginUpBuilding");
    if (LoginService::GetInstance()->UserPosition()->k != NodeProxy::K())
        return Tell("com@NotSameServerCantUpBuilding");
    Later([this, joining] {
        const Ptr<SpaceBuildingVO> row = Row();
        // Prerequisites and alliance resources are tested only when an upgrade is started; helpers
        // who join skip both.
        if (!joining) {
            if (!row->FillPreBuilding()) return Tell("com@InsufficientCondition");
            if (!row->FillSource()) return Tell("com@ShortageUnionResource");
        }
        UpGradArmyAction();
        JustZoom();
    });
}

void GalaxyUnionBuildingView::UpGradArmyAction() {
    const Ptr<SpaceBuildingVO> row = Row();
    // The status is read again here, so the ID follows the building's state when the order is
    // sent. With row 205 and next row 206, starting sends 206, while joining sends 205.
    const bool joining = m_pMapUnionBuildNode->status == kUpgrading;
    if (!SendEngineers(kUpgradeOrder, joining ? row->ID : row->NextBuildingID)) return Tell("com@NoAvailableEngships");
    ShipSound();
}

void GalaxyUnionBuildingView::OnRepairBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    // Starting a repair needs InitiatorRank, but anyone may help once the status is kRepairing.
    if (MyRank() < InitiatorRank && m_pMapUnionBuildNode->status != kRepairing) return Tell("com@Rank3CanBeginRepair");
    if (LoginService::GetInstance()->UserPosition()->k != NodeProxy::K()) return Tell("com@NotSameServerCantRepair");
    Later([this] {
        const Ptr<SpaceBuildingVO> row = Row();
        if (m_pMapUnionBuildNode->help_num >= row->EngshipsCount) {
            Tell("com@EngshipsCountMax");
        } else if (!SendEngineers(kRepairOrder, row->ID)) {
            Tell("com@NoAvailableEngships");
        } else {
            ShipSound();
        }
        JustZoom();
    });
}

void GalaxyUnionBuildingView::RemoveBtnClickEvent() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    const Ptr<MapUnionBuildNode>& node = m_pMapUnionBuildNode;
    // A missing node, the founding base and other alliances' buildings are passed over without a
    // message.
    if (!node || node->build_id == kFoundingBase || node->union_id != LoginService::GetInstance()->UnionID()) return;
    // A building under repair only gets a notice, and a finished one gets the question. In other
    // states the click does nothing.
    if (node->status == kRepairing) return Toast("com@unionRemoveTips");
    if (node->status == kComplete)
        Ask("com@RemoveBuildingTips", "com@yes", "com@Cancel", {this, [this](const Value&) { RemoveBuilding(); }});
}

// Runs only after the player has confirmed. The node is read for the request and the analytics
// event before the menu closes.
void GalaxyUnionBuildingView::RemoveBuilding() {
    UnionManageService::GetInstance()->ReqDelUnionBuild(m_pMapUnionBuildNode->position);
    SendAnalyticsEvent("demolish_alliance_building", m_pMapUnionBuildNode->build_id);
    CloseView();
}

// Navigation.

void GalaxyUnionBuildingView::OnViewBtnClick() {
    if (m_isPVPBuilding) {
        const bool own = m_pMapCenterNode->union_id == LoginService::GetInstance()->UnionID();
        SendAnalyticsEvent("btn_view", "alliance", m_pMapCenterNode->build_id, own ? "True" : "False");
        PVPBuildingView::Create()->InitView(m_pMapCenterNode);
        return JustZoom();
    }
    Later([this] {
        const Ptr<MapUnionBuildNode>& node = m_pMapUnionBuildNode;
        // Keeps the window from being opened twice: in an instance galaxy it opens whoever the
        // owner is, even when the id lies below npc_union_min_id and the first branch was skipped.
        bool opened = false;
        if (node->union_id >= ParamConfProxy::GetInstance()->GetParam<int>("npc_union_min_id")) {
            const bool own = node->union_id == LoginService::GetInstance()->UnionID();
            SendAnalyticsEvent("btn_view", "alliance", node->build_id, own ? "True" : "False");
            UnionBuildingView::create()->initView(node);
            opened = true;
        }
        if (GalaxyCreator::InInstanceGalaxy() && !opened) UnionBuildingView::create()->initView(node);
        JustZoom();
    });
}

void GalaxyUnionBuildingView::OnPosBtnClick() {
    Later([this] {
        // The nodes are checked when the delayed part runs, not at the click. A centre's mark is
        // named after its table row, or left empty without one; a building's mark takes the
        // alliance's short name.
        if (m_isPVPBuilding) {
            if (!m_pMapCenterNode) return;
            const Ptr<SpaceBuildingVO> row = Row();
            MapMarkAlertView::create()->initView(m_pMapCenterNode->position, row ? row->Name : "");
        } else {
            if (!m_pMapUnionBuildNode) return;
            MapMarkAlertView::create()->initView(m_pMapUnionBuildNode->position, m_pMapUnionBuildNode->unionnick);
        }
        JustZoom();
    });
}

void GalaxyUnionBuildingView::OnZoomBtnClick() { ZoomAt(ClickPosition()); }

void GalaxyUnionBuildingView::OnReinforceBtnClick() {
    CloseView();
    // The delayed call holds the node itself, so it does not have to read the closed menu's
    // members.
    const Ptr<MapUnionBuildNode> node = m_pMapUnionBuildNode;
    DelayCall::Call({this,
                     [node] {
                         if (!node || !node->position) return;
                         const auto beside = Share(*node->position);
                         // Each axis is shifted on its own by up to 28 either way: for a building
                         // at (100, 200), x falls between 72 and 128 and y between 172 and 228.
                         // The order is a plain move to that spot, so no building id goes with it.
                         beside->x += Random::Range(-kReinforceSpread, kReinforceSpread);
                         beside->y += Random::Range(-kReinforceSpread, kReinforceSpread);
                         ChooseArmyGroupView::Create()->InitView(beside, kMoveOrder);
                     }},
                    kActionDelay);
}

} // namespace zen
