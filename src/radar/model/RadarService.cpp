/*
 * Keeps the login record's db_radar current from server messages and answers questions about
 * fleets, charges and visible galaxies. OnSeverMsg changes the record in place, warns of newly
 * listed fleets and sends the events. The getters keep no results: they work from the record, the
 * radar buildings and the server time at each call, so an entry drops out of the lists once its
 * fleet arrives, without any message. PlayersRadar is null without home data, and its readers test
 * for that.
 */
#include "radar/model/RadarService.h"

#include "base/Log.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "login/LoginService.h"
#include "net/HeardCommands.h"
#include "protocol/ProtoExtensionMethods.h"
#include "pve/model/InstanceMissionService.h"
#include "pve/tables/InstanceGalaxyProxy.h"
#include "radar/tables/RadarProxy.h"
#include "radar/views/RadarWarningAlert.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "starcloud/model/InfluenceService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/GameConfig.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "tutorial/TutoManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// A building is at work in these states; 2 is an upgrade under way.
bool IsWorking(const AdvancedBuildingVO& building) { return building.BuildingBaseInfo->status <= 1; }

List<Ptr<AdvancedBuildingVO>> RadarBuildings() {
    if (!BuildingService::HasInstance()) return {};
    return BuildingService::GetInstance()->GetBuildingListByType(
        ParamConfProxy::GetInstance()->GetParam<int>("detector"));
}

Ptr<DBRadar> PlayersRadar() {
    const auto login = LoginService::GetInstance();
    if (!login->LoginInfo() || !login->LoginInfo()->home_user_data) return nullptr;
    return login->Home()->db_radar;
}

bool IsComing(const DBRadarInfo& entry) {
    // A fleet due this very second has arrived. An entry without progress_info has arrival 0 and
    // so is not coming either.
    return RadarService::ArrivalOf(entry) > LoginService::GetInstance()->ServerTimeInt64();
}

} // namespace

int64_t RadarService::ArrivalOf(const DBRadarInfo& entry) {
    if (!entry.progress_info) return 0;
    // With begin 1000, totaltime 600 and speedtime 200 the fleet arrives at 1400: time gained by
    // speeding up is taken off the march.
    return int64_t{entry.progress_info->begin} + int64_t{entry.progress_info->totaltime} -
           entry.progress_info->speedtime;
}

void RadarService::OnInitialize() {
    TService::OnInitialize();
    BuildingService::GetInstance()->AddEventListener(BuildingService::ON_BUILDING_CHANGE,
                                                     {this, &RadarService::checkHaveRadar});
    m_IsInit = true;
}

void RadarService::OnDispose() {
    // Removes the listener set in OnInitialize, which points at this object. The building service
    // may already be gone by now.
    if (BuildingService::HasInstance()) BuildingService::GetInstance()->ClearEvents(this);
    TService::OnDispose();
}

bool RadarService::IsInRadar(const Ptr<MapSysInfo>& msinfo) const {
    if (forceHaveRadar) return true;
    if (!msinfo) return false;
    // Instance galaxies are decided here alone: an opener of 0 means visible from the start, any
    // other mission has to be complete. The home, PvP and radar_info tests below do not apply to
    // them.
    if (msinfo->union_id == InfluenceService::kInstanceHolder) {
        const int opener = InstanceGalaxyProxy::GetInstance()->GetDataVOByID(msinfo->inst)->OpenRadarMissionID;
        return opener == 0 || InstanceMissionService::GetInstance()->IsMissionCompelte(opener);
    }
    const auto login = LoginService::GetInstance();
    if (msinfo->inst == login->UserPosition()->s) return true;
    // Without a loaded cloud for the base's k, the PvP test is passed over and radar_info decides.
    if (const Ptr<NodeProxy> home = NodeProxy::getProxyByK(login->BaseK()); home && home->isPvPNode(msinfo->inst))
        return true;
    return bool(msinfo->radar_info);
}

bool RadarService::IsSelfScout(int nS) const {
    if (!LoginService::HasInstance()) return false;
    const Ptr<DBRadar> radar = PlayersRadar();
    return radar && radar->s_list.Any([&](const Ptr<ScoutInfo>& scout) { return scout->s == nS; });
}

bool RadarService::haveRadar() const {
    const List<Ptr<AdvancedBuildingVO>> radars = RadarBuildings();
    // A single radar has to be working, but two or more count whatever their states.
    return radars.Count() > 1 || (radars.Count() == 1 && IsWorking(*radars[0]));
}

bool RadarService::StarCloudButtonCanShow() const {
    if (GameConfig::enableTuto && !TutoManager::IsTutoFinished()) return false;
    return haveRadar();
}

int RadarService::AvailableCharges() const {
    const Ptr<DBRadar> radar = PlayersRadar();
    if (!radar) return 0;
    const int64_t since = LoginService::GetInstance()->ServerTimeInt64() - int64_t(radar->charge_time);
    // A recovery time below 1 regains nothing, which also keeps the division from meeting zero,
    // and neither does a charge time still ahead. With r_count 1, charge_time 1000, r_cd 300 and
    // server time 1700, 700 seconds regain 2 charges, making 3.
    const int64_t regained = radar->r_cd >= 1 && since > 0 ? since / radar->r_cd : 0;
    // The limit is 0 without a working radar, so charges still in the record cannot be used then.
    return static_cast<int>(std::clamp<int64_t>(radar->r_count + regained, 0, RadarMaxCount()));
}

int RadarService::RadarMaxCount() const {
    if (!haveRadar()) return 0;
    const List<Ptr<AdvancedBuildingVO>> working =
        RadarBuildings().Where([](const Ptr<AdvancedBuildingVO>& b) { return IsWorking(*b); });
    // Reached when haveRadar accepted two radars that are both being upgraded.
    if (working.Empty()) return 0;
    // The last working radar in list order sets the limit; the counts of several are not added up.
    return DetectorBuildingConfProxy::GetInstance()->GetDataVOByID(working.Last()->BuildingVO()->ID)->Count;
}

bool RadarService::IsLevelTwoRadarBuilding() const {
    return RadarBuildings().Any([](const Ptr<AdvancedBuildingVO>& b) {
        // Status 2 passes here, unlike in IsWorking, so a radar above level 1 still counts while
        // it is being upgraded.
        return b->BuildingBaseInfo->status <= 2 && b->BuildingBaseInfo->level > 1;
    });
}

int64_t RadarService::GetRadarBusyTime() const {
    const Ptr<ProgressInfo> job = ProgressService::GetInstance()->GetProgressInfo(ProgressType::RadarProgress);
    // A job past its end gives 0 rather than a negative time.
    return job ? std::max<int64_t>(0, ProgressUpdateManager::GetLeftTime(job)) : 0;
}

List<Ptr<DBRadarInfo>> RadarService::getEffectiveDBRadarInfoList() const {
    const Ptr<DBRadar> radar = PlayersRadar();
    if (!radar) return {};
    return radar->rader_list.Where([](const Ptr<DBRadarInfo>& entry) { return entry->type >= 1 && IsComing(*entry); });
}

List<Ptr<AdvancedRadarVO>> RadarService::GetAdvancedRadarVOList() const {
    const Ptr<DBRadar> radar = PlayersRadar();
    if (!radar) return {};
    List<Ptr<AdvancedRadarVO>> entries;
    for (const Ptr<DBRadarInfo>& entry : radar->rader_list) {
        // An entry of no kind has no table row: it is not shown.
        if (entry->type >= 1 && IsComing(*entry))
            entries.Add(New<AdvancedRadarVO>(RadarProxy::GetInstance()->GetDataVOByID(entry->type), entry));
    }
    return entries;
}

uint32_t RadarService::ReqScout(const Position& scoutPos, int scType, int uid) {
    // Only scans of a galaxy are remembered, and at the time of asking, so a scan that is then
    // refused replaces the last position as well.
    if (scType == 0) lastScoutPos = Share(Position(scoutPos));
    Log::Info("ReqScout type {}", scType);
    return Send(CmdReqScout{.pos = Share(Position(scoutPos)), .type = scType, .id = uid});
}

void RadarService::checkHaveRadar() {
    const List<Ptr<AdvancedBuildingVO>> radars = RadarBuildings();
    // Holds at every building change while a radar qualifies, not just when one is completed, so
    // listeners must bear repeated events.
    if (radars.Count() > 1 || (radars.Count() == 1 && radars[0]->BuildingBaseInfo->status <= 1)) {
        DispatchEvent(RADAR_BUILDING_COMPLETE);
    }
}

void RadarService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspRadarInfoChange:
        if (pCsInfo->result == 0) {
            if (const auto notice = BodyOf<CmdRspRadarInfoChange>(*pCsInfo);
                notice && !notice->radar_info_list.Empty()) {
                OnRadarInfoChange(notice);
            }
        }
        return;
    case CmdID::RspScout:
        // A refused scout ends with this alert; RSP_SCOUT_SUCCESS is not sent.
        if (pCsInfo->result != 0) return void(Alert::Show(nullptr, LM::GetText("com@RspScoutResult")));
        return Apply(pCsInfo, &RadarService::OnScouted);
    case CmdID::NoticeRadarInfo:
        if (pCsInfo->result != 0) return;
        if (const auto notice = BodyOf<CmdNoticeRadarInfo>(*pCsInfo); notice && PlayersRadar()) {
            // The three values belong together: AvailableCharges counts recovery from charge_time
            // on top of r_count, so updating one alone would give a wrong number.
            PlayersRadar()->charge_time = notice->charge_time;
            PlayersRadar()->r_count = notice->r_count;
            PlayersRadar()->r_cd = notice->r_cd;
        }
        return;
    case CmdID::NoticeRadarChange: {
        if (pCsInfo->result != 0) return;
        const auto notice = BodyOf<CmdNoticeRadarChange>(*pCsInfo);
        if (!notice) return Log::Error("NoticeRadarChange 回包数据错误!");
        const Ptr<DBRadar> radar = PlayersRadar();
        if (!radar) return;
        const int at = radar->s_list.FindIndex([&](const Ptr<ScoutInfo>& scout) { return scout->s == notice->s; });
        // Type 0 starts the scouting of a galaxy and any other type ends it. Repeats do no harm: a
        // galaxy already listed is not added twice, and ending an unlisted one changes nothing.
        if (notice->type == 0 && at < 0) radar->s_list.Add(Share(ScoutInfo{.s = notice->s}));
        if (notice->type != 0 && at >= 0) radar->s_list.RemoveAt(at);
        return;
    }
    default: return;
    }
}

// These are the commands that OnSeverMsg has cases for; keep the two in step.
const HeardBy<RadarService> kRadarServiceHears{CmdID::RspRadarInfoChange, CmdID::RspScout, CmdID::NoticeRadarInfo,
                                               CmdID::NoticeRadarChange};

void RadarService::OnRadarInfoChange(const Ptr<CmdRspRadarInfoChange>& notice) {
    const Ptr<DBRadar> radar = PlayersRadar();
    if (!radar) return;
    for (const Ptr<DBRadarInfo>& entry : notice->radar_info_list) {
        const Ptr<ArmyShowInfo>& fleet = entry->army_show_info;
        Log::Warning("radar entry {} type {} through {} galaxies, {} to {}, {} s, {} hp", entry->inst_id, entry->type,
                     entry->sys_id_list.Count(), fleet ? GetString(fleet->from) : "-",
                     fleet ? GetString(fleet->target) : "-", fleet ? fleet->total_time : 0, fleet ? fleet->hp : 0);
        // Looked up afresh for each entry, since earlier ones in the same notice may have added or
        // removed items. A new inst_id with type 2 is added and warned of; the same id with type 2
        // again replaces the entry without a warning; with type 0 it is removed.
        const int at = radar->rader_list.FindIndex(
            [&](const Ptr<DBRadarInfo>& known) { return known->inst_id == entry->inst_id; });
        if (at < 0) {
            // A removal of an entry that is not known has nothing to do.
            if (entry->type == 0) continue;
            radar->rader_list.Add(entry);
            RadarWarningAlert::Show(entry);
        } else if (entry->type != 0) {
            radar->rader_list[at] = entry;
        } else {
            radar->rader_list.RemoveAt(at);
        }
    }
    // Sent once per notice, after all its entries are in the record, so listeners can read the
    // finished list.
    DispatchEvent(RSP_RADAR_INFO_CHANGE, notice);
}

void RadarService::OnScouted(const Ptr<CmdRspScout>& reply) {
    HandleSourceChangeInfoCommand::Run(reply->source_change_info);
    // Passed on before the event, because GetRadarBusyTime reads the radar's job from
    // ProgressService.
    if (reply->progress_info) ProgressService::GetInstance()->UpdateProgressInfo(reply->progress_info);
    if (reply->type == 0) SoundManager::PlaySound(&SoundManager::m_GalaxyProbe_Voice);
    DispatchEvent(RSP_SCOUT_SUCCESS, reply);
}

} // namespace zen
