/*
 * Drives the galaxy's heads-up panel from service events and two once-a-second countdowns.
 * OnCreate reads the power limits, then OnStart subscribes to the services, fills the panel once
 * by calling the same handlers the events use, and schedules the power bars. OnStarCloudChange
 * decides on the scan button and stores the owner in m_nUnionID, which the emblem, the late reply
 * with the alliance's name and the owner click all rely on. Each countdown lives in a task handle
 * that is stopped before a new one starts. The button handlers check their conditions locally
 * before they send a request or open a view.
 */
#include "galaxy/interface/GalaxyPanel.h"

#include "alliance/views/emblem/UnionIcon.h"
#include "alliance/views/info/PlayerUnionInfoView.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TimeUtil.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/Button.h"
#include "events/model/PvPService.h"
#include "fleet/model/ArmyService.h"
#include "fleet/model/HandleArmyActionCommand.h"
#include "fleet/scene/DirectAddArmyForPvP.h"
#include "fleet/views/ChooseArmyView.h"
#include "galaxy/interface/GalaxyViewBase.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "hud/feedback/GameHint.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "radar/model/RadarService.h"
#include "social/model/SimpleInfoManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/views/TutoCheckBtnClick.h"
#include "ui/block/ButtonLoading.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/widgets/TProgressBar.h"

#include <cmath>

namespace zen {
namespace {

/// Owner ids: the fight-event zone, the pirates, and the first of the players' alliances.
constexpr int kFightZone = 8999;
constexpr int kFirstPirate = 9000;
constexpr int kLastPirate = 9999;
constexpr int kFirstPlayerUnion = 10000;
/// The tutorial step that the first scan of a galaxy ends.
constexpr int kScanStep = 10;
/// Scouting a whole galaxy.
constexpr int kScoutGalaxy = 0;
/// How far in front of the station the camera stops when going home in the near view.
constexpr float kHomeLead = 120;
constexpr float kDegreesToRadians = 0.017453292f;
/// The ring of the PvP map from which fleets may join it.
constexpr int kJoinRing = 2;
/// The id under which a fleet joins an event map.
constexpr int kEventMapJoinID = 10000;

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }
void Toast(std::string_view key) { GameHint::Show(LM::GetText(key)); }
bool InGalaxyScene() { return LevelNameEnum::GetActiveSceneIs(LevelNameEnum::_GalaxyScene); }
// Empty when no star cloud is found for the current K, so callers test it before asking about PvP
// nodes.
Ptr<NodeProxy> ShownCloud() { return NodeProxy::getProxyByK(NodeProxy::K()); }
bool ShownIsPvP() {
    const Ptr<NodeProxy> cloud = ShownCloud();
    return cloud && cloud->isPvPNode(GalaxyCreator::S());
}
// Reads through the player's home record, which must be loaded; the radar itself may be empty, and
// callers test for that.
const Ptr<DBRadar>& Radar() { return LoginService::GetInstance()->Home()->db_radar; }
Ptr<MapSysInfo> ShownRecord() { return InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S()); }

} // namespace

void GalaxyPanel::Describe(Type<GalaxyPanel>& type) {
    type.Field("m_pMaskImage", &GalaxyPanel::m_pMaskImage)
        .Field("m_pUnionIcon", &GalaxyPanel::m_pUnionIcon)
        .Field("m_pTotalTProgressBar", &GalaxyPanel::m_pTotalTProgressBar)
        .Field("m_pTProgressBar", &GalaxyPanel::m_pTProgressBar)
        .Field("m_pProgressMarker", &GalaxyPanel::m_pProgressMarker)
        .Field("m_pProgressText", &GalaxyPanel::m_pProgressText)
        .Field("belongText_1", &GalaxyPanel::belongText_1)
        .Field("m_pSpyButton", &GalaxyPanel::m_pSpyButton)
        .Field("radarCDText", &GalaxyPanel::radarCDText)
        .Field("radarCDObj", &GalaxyPanel::radarCDObj)
        .Field("UnradarCDObj", &GalaxyPanel::UnradarCDObj)
        .Field("m_pPvPButton", &GalaxyPanel::m_pPvPButton)
        .Field("CanJumpColor", &GalaxyPanel::CanJumpColor)
        .Field("UnCanJumpColor", &GalaxyPanel::UnCanJumpColor)
        .Handler("OnUnionClick", &GalaxyPanel::OnUnionClick)
        .Handler("OnInvestigateCurrentGalaxy", &GalaxyPanel::OnInvestigateCurrentGalaxy)
        .Handler("SendArmyToPVPMap", &GalaxyPanel::SendArmyToPVPMap)
        .Handler("OnGoHomeClick", &GalaxyPanel::OnGoHomeClick);
}

void GalaxyPanel::OnCreate() {
    MAX_POWER = ParamConfProxy::GetInstance()->GetParam<float>("base_max_power");
    // Without the service CAN_MOVE_POWER keeps its 0, and SetProgressMax then puts the marker at
    // the start of the dial.
    if (GalaxyService::HasInstance())
        CAN_MOVE_POWER = static_cast<float>(GalaxyService::GetInstance()->HowManyPowerCanReqMove());
}

void GalaxyPanel::OnStart() {
    // Before login there is no player data to show, so the panel hides itself and subscribes to
    // nothing.
    if (!LoginService::HasInstance() || !LoginService::GetInstance()->IsLogined()) return GetNode()->SetActive(false);
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &GalaxyPanel::OnResourceChange});
    const auto galaxy = GalaxyService::GetInstance();
    galaxy->Listen(GalaxyService::ON_TELPORT_SUCESS, {this, &GalaxyPanel::OnRspTELPORT});
    InfluenceService::GetInstance()->Listen(InfluenceService::ON_STAR_CLOUD_CHANGE,
                                            {this, &GalaxyPanel::OnStarCloudChange});
    // The event only reports later changes, so the handler is called once by hand to fill in the
    // current state.
    OnStarCloudChange();
    if (InGalaxyScene()) {
        const auto login = LoginService::GetInstance();
        const int k = NodeProxy::K();
        // Fleet events matter only on a PvP node of the player's own cloud or of one that
        // PvPService accepts as a target. Elsewhere in the galaxy scene the button is still set
        // once below, without listening.
        if (ShownIsPvP() && (k == login->BaseK() || PvPService::GetInstance()->IsInTargetServerPVPK(k))) {
            const auto armies = ArmyService::GetInstance();
            armies->Listen(ArmyService::ON_ARMY_JOIN_PVP_MAP, {this, &GalaxyPanel::OnArmyChange});
            armies->Listen(ArmyService::ON_ARMY_LEVEL_PVP_MAP, {this, &GalaxyPanel::OnArmyChange});
        }
        // An empty fleet makes the handler look up whether one is already on the map.
        OnArmyChange(nullptr);
    }
    CallLater(0.5f, &GalaxyPanel::SetProgressMax);
    CallLater(1.5f, &GalaxyPanel::SetProgress);
}

// Marks the power needed for a jump as a share of the maximum. With 250 needed out of 1000 the bar
// stands at 0.25 and the marker turns to -90 degrees. A maximum of 0 or less is skipped, which
// also avoids dividing by zero.
void GalaxyPanel::SetProgressMax() {
    if (MAX_POWER <= 0) return;
    const float share = CAN_MOVE_POWER / MAX_POWER;
    m_pTProgressBar->SetNormalizedValue(share);
    m_pProgressMarker->SetLocalEuler({0, 0, -360 * share});
}

// Refreshes the total power bar and restarts the jump countdown. It runs from the delayed call in
// OnStart and again on each power change, so it does nothing while the panel is disabled.
void GalaxyPanel::SetProgress() {
    if (_disabled) return;
    if (MAX_POWER > 0)
        m_pTotalTProgressBar->SetNormalizedValue(static_cast<float>(ResourceUtil::GetValue(ResourceEnum::Power)) /
                                                 MAX_POWER);
    if (!GetNode()->IsActive()) return;
    // Stopping the old task first keeps one countdown running however often the power changes.
    _JumpCDcor.Stop();
    _JumpCDcor = StartTask(updateProgress());
}

void GalaxyPanel::OnResourceChange(ResourceEnum changed) {
    if (ResourceExtension::ContentValue(changed, ResourceEnum::Power)) SetProgress();
}

// The loop has no exit of its own: it is ended through _JumpCDcor, which setFixedCountdown stops
// once the cool-down has run out.
Task GalaxyPanel::updateProgress() {
    while (true) {
        setFixedCountdown();
        co_await Wait::Seconds(1);
    }
}

// Time left is the last move plus the fixed cool-down, minus server time. A move at 1000 with a
// cool-down of 600 leaves 150 at 1450, shown as a time in UnCanJumpColor; from 1600 on, the ready
// text appears in CanJumpColor. A successful teleport also calls this directly, without starting
// the task.
void GalaxyPanel::setFixedCountdown() {
    const auto login = LoginService::GetInstance();
    const int64_t left = int64_t(login->Home()->base_info->move_time) +
                         GalaxyService::GetInstance()->CityTransmissionFixedCD() - login->ServerTimeInt64();
    if (left <= 0) {
        _JumpCDcor.Stop();
        m_pProgressText->SetLangID("com@JumpCoolDown");
        m_pProgressText->SetColor(CanJumpColor);
        return;
    }
    m_pProgressText->SetText(TimeUtil::GetTimeString(left));
    m_pProgressText->SetColor(UnCanJumpColor);
}

void GalaxyPanel::OnStarCloudChange() {
    const auto login = LoginService::GetInstance();
    const auto pvp = PvPService::GetInstance();
    const Ptr<MapSysInfo> record = ShownRecord();
    const int k = NodeProxy::K();
    // A cloud is foreign when it is neither the player's own, nor an enemy server's, nor one of
    // the PvP targets. The scan button is hidden there, in the tutorial galaxy, and where the
    // radar already covers the galaxy.
    const bool foreign = k != login->BaseK() && !pvp->IsEnemyServer(k) && !pvp->IsInTargetServerPVPK(k);
    const bool shown = !login->IsInTutoGalaxy() && !foreign && !RadarService::GetInstance()->IsInRadar(record);
    m_pSpyButton->GetNode()->SetActive(shown);
    if (shown) {
        // One stored charge is enough to scan, so the button becomes ready at once. Otherwise the
        // countdown starts and the button stays locked until CDOver releases it. The old task is
        // stopped first, as this handler can run many times.
        if (_disabled || (Radar() && Radar()->r_count >= 1)) {
            CDOver();
        } else {
            _RadarCDcor.Stop();
            _RadarCDcor = StartTask(updateRadarCDProgress());
            m_pSpyButton->SetInteractable(false);
            radarCDObj->SetActive(true);
            UnradarCDObj->SetActive(false);
        }
    }
    // The owner is stored before any request goes out, because OnGetUnionSimpleInfo compares the
    // reply with it. No record counts as no owner.
    m_nUnionID = record ? InfluenceService::GetMapUnionID(record) : 0;
    if (m_nUnionID == 0) {
        belongText_1->SetText("");
        m_pMaskImage->SetActive(true);
        m_pUnionIcon->SetActive(false);
    } else if (m_nUnionID == login->UnionID()) {
        // The name of the player's own alliance is already in the login data, so only other owners
        // need a request.
        ShowOwner(login->LoginInfo()->union_data->union_nick);
    } else {
        Log::Info("galaxy owner {}", m_nUnionID);
        SimpleInfoManager::GetInstance()->LoadUnionSimpleInfo(m_nUnionID, {this, &GalaxyPanel::OnGetUnionSimpleInfo});
    }
}

// Shows the emblem in place of the mask. The emblem is drawn from m_nUnionID, so that field must
// already hold the owner whose name is passed in.
void GalaxyPanel::ShowOwner(const std::string& nick) {
    belongText_1->SetText(nick);
    m_pMaskImage->SetActive(false);
    m_pUnionIcon->SetActive(true);
    if (const auto emblem = m_pUnionIcon->GetComponent<UnionIcon>()) emblem->SetData(m_nUnionID);
}

void GalaxyPanel::OnGetUnionSimpleInfo(const Ptr<UnionSimpleInfo>& info) {
    // Drops a reply that is empty or out of date: if 10005 was asked for and the owner has since
    // become 10007, the answer for 10005 must not overwrite the panel.
    if (info && info->union_id == m_nUnionID) ShowOwner(info->union_nick);
}

Task GalaxyPanel::updateRadarCDProgress() {
    while (true) {
        setRadarCountdown();
        co_await Wait::Seconds(1);
    }
}

void GalaxyPanel::setRadarCountdown() {
    const Ptr<DBRadar>& radar = Radar();
    // Besides ending the countdown when there is no radar, this protects the division by r_cd
    // below.
    if (!radar || radar->r_cd <= 0) return CDOver();
    const int64_t now = LoginService::GetInstance()->ServerTimeInt64();
    scoutPassedTime = now - int64_t(radar->charge_time);
    // Whole charges regained since charge_time, by integer division; the remainder is the time
    // already spent on the next one. With r_cd 600 and 250 seconds passed, 0 charges are back,
    // CDPassedTime is 250 and 350 seconds are left. After 1500 seconds it would be 2 charges, 300
    // and 300. The remainder stays below r_cd, so in practice it is the regained charge that ends
    // the wait.
    scoutRecoveredNum = scoutPassedTime / radar->r_cd;
    recoveredNumTime = scoutRecoveredNum * radar->r_cd;
    CDPassedTime = now - recoveredNumTime - int64_t(radar->charge_time);
    const int64_t left = radar->r_cd - CDPassedTime;
    // One charge back is enough to scan again.
    if (left <= 0 || radar->r_count + scoutRecoveredNum >= 1) return CDOver();
    radarCDText->SetText(TimeUtil::GetTimeString(left));
}

// Puts the scan button into its ready state. OnStarCloudChange calls it when a charge is available
// and the countdown when one has come back; calling it again changes nothing more.
void GalaxyPanel::CDOver() {
    _RadarCDcor.Stop();
    m_pSpyButton->SetInteractable(true);
    radarCDText->SetText("");
    radarCDObj->SetActive(false);
    UnradarCDObj->SetActive(true);
}

void GalaxyPanel::OnArmyChange(const Ptr<ArmyInfo>& changed) {
    const Ptr<NodeProxy> cloud = ShownCloud();
    const Ptr<ArmyInfo> fleet = changed ? changed : DirectAddArmyForPvP::FleetOnPvPMap(cloud);
    // Every link is tested because a fleet may lack display data or a target. A fleet counts as on
    // the map when its target galaxy is a PvP node of the cloud on show.
    const bool fleetOnMap =
        fleet && fleet->show_info && fleet->show_info->target && cloud && cloud->isPvPNode(fleet->show_info->target->s);
    // The way in is offered only on a PvP node, while PvP is open and with no fleet there yet.
    const bool shown = InGalaxyScene() && ShownIsPvP() && PvPService::GetInstance()->isPvPOpen() && !fleetOnMap;
    m_pPvPButton->SetActive(shown);
}

// Picks the answer by the owner's id range: 9500 is a pirate, 8999 the fight zone, 120 gets one of
// two texts depending on whether the galaxy is a PvP node, and 10000 or more opens the alliance's
// page. The test for 0 must come first, since 0 would also pass the test for ids below the fight
// zone.
void GalaxyPanel::OnUnionClick() {
    const int owner = m_nUnionID;
    if (owner == 0) return Tell("com@GalaxyPanelUnionAlert1");
    if (owner >= kFirstPirate && owner <= kLastPirate) return Tell("com@PirateUnionIconClikc");
    if (owner == kFightZone) return Tell("com@GalaxyPanelUnionAlert6");
    if (owner < kFightZone) return Tell(ShownIsPvP() ? "com@GalaxyPanelUnionAlert2" : "com@GalaxyPanelUnionAlert3");
    if (owner >= kFirstPlayerUnion) {
        PlayerUnionInfoView::Create()->InitView(owner);
    }
}

void GalaxyPanel::OnInvestigateCurrentGalaxy() {
    const auto costs = ParamConfProxy::GetInstance()->GetListParam<int>("radar_detect_cost_galaxy");
    // An empty cost list makes the scan free.
    const int64_t cost = costs.Empty() ? 0 : costs[0];
    const auto radar = RadarService::GetInstance();
    const int64_t busy = radar->GetRadarBusyTime();
    if (busy > 0) {
        Alert::Show(nullptr, LM::GetText("com@RadarIsBusy", TimeUtil::GetTimeLangString(busy)));
        return;
    }
    if (ResourceUtil::GetValue(ResourceEnum::Energy) < cost) return Tell("com@EnergyNotEnough");
    // Comes after the busy and energy checks, so a refused scan doesn't end the tutorial step.
    TutoCheckBtnClick::FinishTutoByTutoID(kScanStep);
    const int s = GalaxyCreator::S();
    const uint32_t sent = radar->ReqScout(Position{.k = NodeProxy::K(), .s = s}, kScoutGalaxy, s);
    // The request's id ties the loading state to this scan's button.
    ButtonLoading::Show(sent, m_pSpyButton);
}

// Refuses with a toast at the first condition that fails: an alliance, a fight that has begun,
// then a galaxy on the joining ring. Only then does the player choose a fleet.
void GalaxyPanel::SendArmyToPVPMap() {
    if (!LoginService::GetInstance()->HasUnion()) return Toast("com@CanJoinEventMapWithoutUnion");
    if (!PvPService::GetInstance()->isPVPEventBeginFight()) return Toast("com@CanJoinEventMapWithoutBeginTime");
    const Ptr<NodeProxy> cloud = ShownCloud();
    if (!cloud || cloud->getPvPNodeRing(GalaxyCreator::S()) != kJoinRing)
        return Toast("com@CanJoinEventMapWithoutPVPRing");
    ChooseArmyView::Create()->InitView(kEventMapJoinID, GalaxyCreator::S());
}

void GalaxyPanel::OnGoHomeClick() {
    for (const Ref<GalaxyViewCommon>& menu : GalaxyViewCommon::OpenMenus()) menu->CloseView();
    const Ptr<Position> home = LoginService::GetInstance()->UserPosition();
    // A fresh position, so that the camera offset below doesn't shift the player's own
    // coordinates.
    const auto target = Share(Position{.k = home->k, .s = home->s, .x = home->x, .y = home->y});
    const bool near = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    // The offset applies only when the home galaxy is already on show in the near view; otherwise
    // the move goes to the station itself.
    if (GalaxyCreator::S() == home->s && near) {
        if (const Ref<Camera> camera = Camera::Main()) {
            // The lead follows the camera's heading: at 0 degrees it adds 120 to y, at 90 degrees
            // 120 to x. The sine and cosine need radians, hence the conversion.
            const float heading = camera->GetNode()->Euler().y * kDegreesToRadians;
            target->x += std::sin(heading) * kHomeLead;
            target->y += std::cos(heading) * kHomeLead;
        }
    }
    New<HandleMoveToPosCommand>()->Excute(target);
}

} // namespace zen
