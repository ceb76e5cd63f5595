/*
 * Decides what a player may do with a tapped empty place and starts it. Opening stores the place
 * as view data; the refresh derives the system's record and its holding alliance, which choose the
 * visible buttons and are consulted again by the handlers. Moves go through a fleet picker, except
 * on a PvP map, where a fleet already there is sent directly along a computed route. A jump passes
 * the alliance and server rules first, then cooldown, power and fleet checks, before the station
 * is placed. Follow-up views mostly open through Later, around the closing of the menu.
 */
#include "galaxy/interface/GalaxyGroundView.h"

#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/views/build/ChooseSpaceBuildingView.h"

#include "alliance/model/UnionCreateAndJoinService.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/model/FleetManageService.h"
#include "fleet/scene/DirectAddArmyForPvP.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "fleet/views/QuickAddJumpPowerView.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/interface/GalaxyMenuHelpers.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "mail/views/MapMarkAlertView.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "map/route/GetNearBoatUtil.h"
#include "platform/analytics/AnalyticsManager.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "station/slots/model/SlotBuildingService.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// The action type given to the fleet pickers and to `reqArmyAction`. `kDefending` has the same
// number but is a fleet status, so the two must not be swapped.
constexpr int kMove = 5;
/// The event of the PvP map that a quick dispatch joins.
constexpr int kQuickDispatchEvent = 10000;
// Statuses of a fleet on the PvP map: the first refuses a move, the second asks before it.
constexpr int kFighting = 4;
constexpr int kDefending = 5;
/// The core whose buff lets fleets jump.
constexpr int kJumpCore = 4;
/// Alliance kinds, as GetUnionType tells them.
constexpr int kPirates = 1;
constexpr int kFightZone = 2;
constexpr int kPlayers = -1;
/// An alliance's fight record: preparing, and at war.
constexpr int kPreparing = 1;
constexpr int kAtWar = 2;
/// The moment after the tap when the buttons are laid out.
constexpr float kLayoutDelay = 0.01f;

int KindOf(int unionID) { return GalaxyService::GetUnionType(unionID, -1); }
// Tell raises an alert and Toast a passing hint. Both return nothing, so a void handler can refuse
// and leave in one statement.
void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }
int64_t Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

Ptr<NodeProxy> CloudOf(int k) { return NodeProxy::getProxyByK(k); }

// Empty when there is no fight record with that alliance, so callers test it before reading its
// type.
Ptr<FightInfo> FightWith(int unionID) {
    return UnionCreateAndJoinService::GetInstance()->GetFightInfoByUnionID(unionID);
}

} // namespace

void GalaxyGroundView::Describe(Type<GalaxyGroundView>& type) {
    type.Field("m_MoveButton", &GalaxyGroundView::m_MoveButton)
        .Field("m_GroupMoveButton", &GalaxyGroundView::m_GroupMoveButton)
        .Field("m_BuildButton", &GalaxyGroundView::m_BuildButton)
        .Field("m_TeleportButton", &GalaxyGroundView::m_TeleportButton)
        .Field("m_PosButton", &GalaxyGroundView::m_PosButton)
        .Field("m_MoveBtnText", &GalaxyGroundView::m_MoveBtnText)
        .Field("rectt", &GalaxyGroundView::rectt)
        .Field("posList", &GalaxyGroundView::posList)
        .Handler("OnMoveBtnClick", &GalaxyGroundView::OnMoveBtnClick)
        .Handler("OnTeleportBtnClick", &GalaxyGroundView::OnTeleportBtnClick)
        .Handler("OnBuildBtnClick", &GalaxyGroundView::OnBuildBtnClick)
        .Handler("OnPosBtnClick", &GalaxyGroundView::OnPosBtnClick)
        .Handler("OnZoomBtnClick", &GalaxyGroundView::OnZoomBtnClick);
}

Ref<GalaxyGroundView> GalaxyGroundView::Create(const Ptr<Position>& pPosition, const Vec3& pClickPosition) {
    if (CloseFirstOpenMenu()) return {};
    const Ref<GalaxyGroundView> view = OpenOrRetarget();
    view->SetClickPosition(pClickPosition);
    view->SetObjectPosition(pPosition);
    // The view data is what Place() returns, so the refresh and the button handlers all work on
    // this place.
    view->SetViewData(pPosition);
    return view;
}

void GalaxyGroundView::OnRefreshView() {
    const Ptr<Position> place = Place();
    if (!place) return;
    ReportOpening("", place->x, place->y);
    checkCloseOtherView();
    PlaceAtClick(rectt);

    m_TargetMapSysInfo = InfluenceService::GetInstance()->GetMapSysInfo(place->s);
    // 0 stands both for a system without a record and for one that no alliance holds.
    m_TargetUnionID = m_TargetMapSysInfo ? InfluenceService::GetMapUnionID(m_TargetMapSysInfo) : 0;

    const auto login = LoginService::GetInstance();
    // Building needs an alliance, a system that is free or its own, the home server, and a record
    // without `col_union_id` whose `col_time` has passed. The comparison is strict: with a
    // `col_time` of 1000, building opens at 1001. The record is tested before its fields are read.
    const bool canBuild = login->HasUnion() && (m_TargetUnionID == 0 || m_TargetUnionID == login->UnionID()) &&
                          IsBaseServer() && m_TargetMapSysInfo && m_TargetMapSysInfo->col_union_id == 0 &&
                          int64_t(m_TargetMapSysInfo->col_time) < int64_t(login->ServerTimeInt32());

    const Ptr<NodeProxy> cloud = CloudOf(place->k);
    const int shown = GalaxyCreator::S();
    // A task node allows group moves but no jump, a PvP node neither, and other places both. A
    // place without a cloud falls in the last case, since the negated test is then true.
    bool groupMove = false;
    bool teleport = false;
    if (cloud && cloud->isTaskNode(shown)) {
        groupMove = true;
    } else {
        groupMove = teleport = !(cloud && cloud->isPvPNode(shown));
    }
    // On an instance node only the two move buttons can remain; building, jumping and bookmarking
    // are hidden.
    const bool instance = cloud && cloud->isInstanceNode(shown);
    m_MoveButton->GetNode()->SetActive(true);
    m_GroupMoveButton->GetNode()->SetActive(groupMove);
    m_BuildButton->GetNode()->SetActive(canBuild && !instance);
    m_TeleportButton->GetNode()->SetActive(teleport && !instance);
    m_PosButton->GetNode()->SetActive(!instance);
    // Uses the same test as OnMoveBtnClick, so the label announces a jump where a click may offer
    // one.
    m_MoveBtnText->SetLangID(teleport && CanTeleportArmy() ? "com@MoveOrTeleport" : "com@Move");

    if (const auto radar = GetComponent<GalaxyClickBtnShowWithRadar>()) radar->ShowBtnWithRadar();
    CallLater(kLayoutDelay, [this] { checkButtonActive(); });
}

void GalaxyGroundView::checkButtonActive() {
    LayOutButtons({m_MoveButton, m_GroupMoveButton, m_BuildButton, m_TeleportButton, m_PosButton}, posList);
}

// Works as a chain in which the first matching rule decides. The core buff is required before all
// else; after it, a system without a record, or one not held by a players' alliance, is open.
bool GalaxyGroundView::CanTeleportArmy() const {
    if (!SlotBuildingService::GetInstance()->HaveCoreBuffByCoreType(kJumpCore)) return false;
    const Ptr<MapSysInfo>& info = m_TargetMapSysInfo;
    if (!info || KindOf(info->union_id) != kPlayers) return true;
    const bool homeServer = IsBaseServer();
    // During the player's own PvP fight, a system with a `col_union_id` is open while its
    // `col_time` lies ahead: at 900 with a `col_time` of 1000 the answer is yes. Afterwards, a
    // system on the home server must have no `build_union`, while one elsewhere stays open.
    if (PvPService::GetInstance()->IsSelfInFight() && info->col_union_id != 0) {
        if (info->col_time != 0 && LoginService::GetInstance()->ServerTimeUInt32() < info->col_time) return true;
        return !homeServer || info->build_union == 0;
    }
    const auto login = LoginService::GetInstance();
    if (info->union_id == login->UnionID()) return true;
    // A fight record overrides the server rule below: the system is open only at war and without a
    // `build_union`, so a fight still being prepared closes it.
    if (const Ptr<FightInfo> fight = FightWith(info->union_id)) return fight->type == kAtWar && info->build_union == 0;
    // With no fight between the alliances, the home server is open, and elsewhere only systems
    // without a `build_union`.
    return homeServer || info->build_union == 0;
}

// Handles both move buttons. The PvP path leaves early because it closes the menu itself, and only
// where it should.
void GalaxyGroundView::OnMoveBtnClick(bool isGroupMove) {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    const Ptr<Position> place = Place();
    const Ptr<NodeProxy> cloud = CloudOf(place->k);
    if (cloud && cloud->isPvPNode(GalaxyCreator::S())) return MoveOnPvPMap();
    // Only a single fleet is offered the jump. Agreeing checks the radar and opens the picker with
    // its last argument true; declining falls back to the ordinary move.
    if (!isGroupMove && CanTeleportArmy()) {
        // The menu closes below while the question is still open, so the answer works on a copy of
        // the place pointer.
        Alert::Show(LM::GetText("com@TeleportAlert"),
                    {this,
                     [this, place] {
                         if (!RadarService::GetInstance()->IsInRadar(m_TargetMapSysInfo))
                             return Tell("com@CantTeleportAlert");
                         ChooseArmyView::Create()->InitView(place, kMove, 0, true);
                     }},
                    {this, [this] { OnMoveArmy(false); }});
    } else {
        OnMoveArmy(isGroupMove);
    }
    CloseView();
}

void GalaxyGroundView::OnMoveArmy(bool bIsGroupMove) {
    Later([this, bIsGroupMove] {
        // The fight is looked up inside the deferred step, so its state is the one at the time the
        // picker would open, not at the click.
        const Ptr<FightInfo> fight = FightWith(m_TargetUnionID);
        if (fight && fight->type == kPreparing) return Tell("com@UnionFightAlert");
        if (bIsGroupMove) {
            ChooseArmyGroupView::Create()->InitView(Place(), kMove);
            return;
        }
        ChooseArmyView::Create()->InitView(Place(), kMove, 0, false);
    });
}

// Without a fleet on the PvP map, the player needs an alliance, a running fight and a quick path,
// in that order, and is then offered a quick dispatch. With one, the fleet's status decides.
void GalaxyGroundView::MoveOnPvPMap() {
    const Ptr<Position> place = Place();
    const Ptr<ArmyInfo> fleet = DirectAddArmyForPvP::FleetOnPvPMap(CloudOf(place->k));
    const auto pvp = PvPService::GetInstance();
    if (!fleet) {
        if (!LoginService::GetInstance()->HasUnion()) return Toast("com@CanJoinEventMapWithoutUnion");
        if (pvp->IsPvpFight()) {
            const auto route = pvp->GetQuickPath(place->s);
            if (route) {
                // Kept in a member because QuickDispatchEvnt needs it only after the player has
                // agreed. `kMove` travels with the alert and arrives there as `param`.
                QuickPath = *route;
                Alert::Show(LM::GetText("com@Quicklysend"), {this, &GalaxyGroundView::QuickDispatchEvnt}, nullptr,
                            kMove, LM::GetText("com@kuaisupaiqian"), LM::GetText("com@Cancel"));
            } else {
                Toast("com@noPath");
            }
        } else {
            Toast("com@CanJoinEventMapWithoutBeginTime");
        }
        return CloseView();
    }
    const int status = fleet->show_info->status;
    if (status == kFighting) {
        Tell("com@PVPFleetIsFighting");
    } else if (status == kDefending) {
        // A defending fleet is needed where it stands, so the order is sent by comfirmToMovePVP
        // only after the player agrees.
        Alert::Show(LM::GetText("com@MovePVPHelpFleet"), {this, [this] { comfirmToMovePVP(); }}, nullptr);
    } else {
        const Ptr<Position>& at = fleet->show_info->target;
        // A fleet at x 0, y 0 is sent with its `refer_pos`; from other points the reference is
        // null.
        const Ptr<Position> refer = at->x == 0 && at->y == 0 ? fleet->show_info->refer_pos : nullptr;
        // When no route exists, the message has already been shown and the menu stays open, so
        // that another action can be chosen.
        if (!SendOnPvPMap(fleet, refer, FindPath().getIntPath(*at, *place), kMove)) return;
    }
    CloseView();
}

// An empty route is still valid in two cases: the fleet's system lies in ring 0 of the PvP node,
// or the fleet is already in the target system. From system 12 to system 12 passes without a
// route; from 12 to 13, starting in ring 2, needs one.
bool GalaxyGroundView::HasRouteOnPvPMap(const Ptr<ArmyInfo>& fleet, const List<int>& route) const {
    const Ptr<Position> place = Place();
    const Ptr<NodeProxy> cloud = CloudOf(place->k);
    const int from = fleet->show_info->target->s;
    const bool gateRing = cloud && cloud->getPvPNodeRing(from) == 0;
    return gateRing || !route.Empty() || place->s == from;
}

bool GalaxyGroundView::SendOnPvPMap(const Ptr<ArmyInfo>& fleet, const Ptr<Position>& refer, const List<int>& route,
                                    int type) {
    // Checked before the request goes out, so a fleet without a route causes no server action.
    if (!HasRouteOnPvPMap(fleet, route)) {
        Tell("com@noPath");
        return false;
    }
    const ArmyShowInfo& show = *fleet->show_info;
    GalaxyService::GetInstance()->reqArmyAction(fleet->army_desc, LoginService::GetInstance()->UID(), show.target,
                                                Place(), type, fleet->hero_inst_id, route, "", 0, show.inst_id, refer,
                                                false);
    return true;
}

// Hands the stored path and the action type to the picker. The menu closes at once, and the chosen
// fleet comes back later through the callback.
void GalaxyGroundView::QuickDispatchEvnt(const Value& param) {
    ChooseArmyView::Create()->InitView(
        kQuickDispatchEvent, Place()->s, QuickPath, param.As<int>(),
        {this, [this](Ptr<ArmyInfo> fleet, List<int> route, int type) { QuickDispatch(fleet, route, type); }});
    CloseView();
}

// The result of SendOnPvPMap is not used: the menu was closed when the picker opened, so there is
// nothing left to keep open.
void GalaxyGroundView::QuickDispatch(const Ptr<ArmyInfo>& fleet, const List<int>& route, int type) {
    const Ptr<Position>& at = fleet->show_info->target;
    SendOnPvPMap(fleet, at && at->x == 0 && at->y == 0 ? fleet->show_info->refer_pos : nullptr, route, type);
}

void GalaxyGroundView::comfirmToMovePVP() {
    const Ptr<Position> place = Place();
    const Ptr<NodeProxy> cloud = CloudOf(place->k);
    // Looked up again, because the fleet may have left the PvP map while the question was open;
    // then nothing is sent.
    const Ptr<ArmyInfo> fleet = DirectAddArmyForPvP::FleetOnPvPMap(cloud);
    if (!fleet) return;
    const Ptr<Position>& at = fleet->show_info->target;
    const bool atCentreOfPvP = cloud && cloud->isPvPNode(at->s) && at->x == 0 && at->y == 0;
    if (!SendOnPvPMap(fleet, atCentreOfPvP ? nullptr : fleet->show_info->refer_pos, FindPath().getIntPath(*at, *place),
                      kMove))
        return;
    CloseView();
}

// True while `col_time` lies ahead: with a `col_time` of 1000 it holds at 999 and ends at 1000. A
// missing record is not contested.
bool GalaxyGroundView::IsContested(const Ptr<MapSysInfo>& info) const {
    return info && Now() < int64_t(info->col_time);
}

// Systems held by pirates do count as held by another alliance; only no holder, the fight zone and
// the player's own alliance are left out.
bool GalaxyGroundView::HeldByOtherAlliance() const {
    return m_TargetUnionID != 0 && KindOf(m_TargetUnionID) != kFightZone &&
           m_TargetUnionID != LoginService::GetInstance()->UnionID();
}

// Tests the rules from the general to the special, and the first that applies ends the handler
// with a refusal or a question. What passes them all goes straight on to OnTeleport.
void GalaxyGroundView::OnTeleportBtnClick() {
    const auto login = LoginService::GetInstance();
    const auto influence = InfluenceService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const Ptr<Position> place = Place();
    const int U = m_TargetUnionID;
    const int kind = KindOf(U);
    // Agreeing only leads to OnTeleport, so cooldown, power and fleets are still checked
    // afterwards.
    const auto askToJump = [this](std::string_view key) {
        Alert::Show(LM::GetText(key), {this, [this] { OnTeleport(); }}, nullptr, {},
                    LM::GetText("com@UnionJumpAlertBtn_1"), LM::GetText("com@UnionJumpAlertBtn_2"));
    };
    if (!RadarService::GetInstance()->IsInRadar(m_TargetMapSysInfo)) {
        Toast("com@CantJumpWithoutInRadar");
        return CloseView();
    }
    // A system that no alliance holds can be jumped to only within the player's home `k`.
    if (U == 0 && place->k != login->BaseK()) {
        Toast("com@NoBaseKCantJump");
        return CloseView();
    }
    // Read afresh, as the record may have changed since the menu was filled; the test for a
    // contested system depends on its current `col_time`.
    m_TargetMapSysInfo = influence->GetMapSysInfo(place->s);
    const Ptr<MapSysInfo>& T = m_TargetMapSysInfo;
    // Stands before the alliance and server rules, so a contested system is open to a jump whoever
    // holds it, once the player agrees.
    if (IsContested(T)) return askToJump("com@JumpToPressZoneTips");

    const Ptr<MapSysInfo> H = influence->GetMapSysInfo(login->UserPosition()->s);
    // Rules for a station that stands in a protect zone. A jump to the fight zone or a free system
    // is confirmed first, as is one to pirates or players during a PvP fight. Without such a
    // fight, only the player's own alliance passes among these two kinds.
    if (H && influence->isInProtectZone(login->UserPosition()->s)) {
        if (kind == kFightZone || U == 0) return askToJump("com@TPTips");
        if ((kind == kPirates || kind == kPlayers) && pvp->IsSelfInFight())
            return askToJump("com@UnionJumpPowerMoreAlear");
        if ((kind == kPirates || kind == kPlayers) && U != login->UnionID()) {
            Toast("com@OtherUnionCantJump");
            return CloseView();
        }
    } else if (IsBaseServer()) {
        // On the home server, only systems held by others are restricted. During a PvP fight, one
        // with a `col_union_id` whose `col_time` has passed is refused; outside a fight, all of
        // them are.
        if (HeldByOtherAlliance()) {
            if (pvp->IsSelfInFight() && T && T->col_union_id != 0 && int64_t(T->col_time) < Now()) {
                Toast("com@countryBattleFallAreaTips");
                return CloseView();
            }
            if (!pvp->IsSelfInFight() || kind == 0) {
                Toast("com@OtherUnionCantJump");
                return CloseView();
            }
        }
    } else if (kind != kFightZone) {
        // On another server, the fight zone is exempt. Elsewhere that server must be an enemy in
        // the PvP fight and the system must already belong to the player's alliance.
        if (!pvp->IsEnemyServer(place->k)) {
            Toast("com@NotInFightCantJump");
            return CloseView();
        }
        if (login->UnionID() != U) {
            Toast("com@OtherServerCantJump");
            return CloseView();
        }
    }
    // Reached by jumps into another alliance's system that the rules above let through during a
    // fight; these cost a different amount, so the player is asked first.
    if (pvp->IsSelfInFight() && HeldByOtherAlliance()) {
        askToJump("com@UnionJumpPowerMoreAlear");
        return CloseView();
    }
    OnTeleport();
}

void GalaxyGroundView::OnTeleport() {
    const auto login = LoginService::GetInstance();
    const auto& base = *login->Home()->base_info;
    // Added in 64 bits so that the sum cannot overflow a narrower type. With a `move_time` of 1000
    // and a cooldown of 600, the jump is refused up to 1599 and allowed from 1600.
    if (Now() < int64_t(base.move_time) + int64_t(base.move_cool_down)) {
        SoundManager::PlaySound(&SoundSlots::m_JumpNotReady_Voice);
        return Toast("com@CoolingUnFinished");
    }
    const auto galaxy = GalaxyService::GetInstance();
    m_TargetMapSysInfo = InfluenceService::GetInstance()->GetMapSysInfo(Place()->s);
    // The price depends on the target: the ordinary one, unless the system is contested, or else
    // held by another alliance during a PvP fight. Contested is tested first and so wins when both
    // hold.
    int64_t need = galaxy->HowManyPowerCanReqMove();
    if (IsContested(m_TargetMapSysInfo))
        need = galaxy->HowManyPowerCanReqMoveToPressZone();
    else if (HeldByOtherAlliance() && PvPService::GetInstance()->IsSelfInFight())
        need = galaxy->HowManyPowerCanReqMoveOtherUnion();
    // Having exactly the needed power is enough. On a shortage the menu stays open behind the
    // offer to buy more.
    if (ResourceUtil::GetValue(ResourceEnum::Power) < need) {
        SoundManager::PlaySound(&SoundSlots::m_JumpNotReady_Voice);
        Alert::Show(LM::GetText("com@TransferEnergyShortage"), {this, [] { QuickAddJumpPowerView::create(); }}, nullptr,
                    {}, LM::GetText("com@Buy"), LM::GetText("com@yes"));
        return;
    }
    // A fight at the station rules out the jump. Otherwise, placing starts at once if all ships
    // are docked, and after a confirmation if some are still out.
    if (login->Home()->army_info->city_army_fight_army != 0) {
        Toast("com@noTelportWhenFight");
    } else if (FleetManageService::GetInstance()->isAllShipInDock()) {
        StartPlacingStation();
    } else {
        Alert::Show(LM::GetText("com@UnionJumpAlert"), {this, [this] { comfirmToJunm(); }}, nullptr, {},
                    LM::GetText("com@UnionJumpAlertBtn_1"), LM::GetText("com@UnionJumpAlertBtn_2"));
    }
    CloseView();
}

void GalaxyGroundView::comfirmToJunm() { StartPlacingStation(); }

// Shared by the direct path and the confirmed one. The jump itself is not made here: the session
// first lets the player choose the exact position.
void GalaxyGroundView::StartPlacingStation() {
    Later([this] { SpaceBuildingSession::GetInstance()->ChooseBuildingPosition(Place()); });
}

void GalaxyGroundView::OnBuildBtnClick() {
    if (!IsSameServer()) return Tell("com@NotSameServerCantDo");
    // These refusals come before the menu closes, so the player can still pick another action.
    if (FleetManageService::GetInstance()->getIdleCivilShipNumInMotherPort() == 0)
        return Tell("com@NoAvailableEngships");
    // The player's own station must be in the `k` that NodeProxy currently reports, or building is
    // refused.
    if (LoginService::GetInstance()->UserPosition()->k != NodeProxy::K()) return Tell("com@NotSameServerCantBuild");
    CloseView();
    Later([this] {
        SendAnalyticsEvent("alliance_build", "Ground");
        const Ptr<ArmyPosVO> ship = GetNearBoatUtil::getNearestArmy(Place());
        // An idle ship was counted at the click, but the search for the nearest one can still come
        // back empty, so it is tested again.
        if (!ship) return Tell("com@NoAvailableEngships");
        ChooseSpaceBuildingView::Create()->InitView(Place(), ship, m_TargetUnionID);
    });
}

void GalaxyGroundView::OnPosBtnClick() {
    CloseView();
    Later([this] {
        // Tested inside the deferred step, because by then the menu has been closed and its view
        // data may be gone.
        if (!Place()) return;
        MapMarkAlertView::create()->initView(Place(), "");
    });
}

// The map's y becomes the scene's z, with height 0: place (120, 80) gives the point (120, 0, 80).
void GalaxyGroundView::OnZoomBtnClick() { ZoomAt({Place()->x, 0, Place()->y}); }

} // namespace zen
