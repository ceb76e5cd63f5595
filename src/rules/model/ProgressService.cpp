/*
 * Keeps the list of timed jobs in the login state in step with the server and the clock. Server
 * replies come in through OnSeverMsg, and jobs whose time is up come from ProgressUpdateManager's
 * tick. Both end in UpdateProgressInfo, which replaces, adds or removes a job by its instance id
 * and then raises ON_PROGRESS_UPDATE. The requests change nothing in the list themselves; that
 * waits for the reply. OnInitialize has to run first, and it starts the ticker too.
 */
#include "rules/model/ProgressService.h"

#include "items/bag/ItemService.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipyardService.h"
#include "station/model/BuildingService.h"
#include "station/research/model/ResearchService.h"
#include "station/research/tables/ResearchConfProxy.h"

namespace zen {
namespace {

// The end of a job does not bring its result along, so that is requested here. Jobs of other types
// than research and building ask for nothing.
void AskForResult(const ProgressInfo& job) {
    if (job.type == ProgressType::ReseacheProgress) {
        ResearchService::GetInstance()->ReqReseachInfo();
    } else if (job.type == ProgressType::BuildProgress) {
        const std::optional<int> position = ParseInt(job.param);
        // By now the job has left the list, so without a position the building is not asked for
        // again on the next tick.
        if (!position) return Log::Error("Build job {} has no position: \"{}\"", job.progress_inst, job.param);
        BuildingService::GetInstance()->ReqGetBuilding(*position);
    }
}

// The job's param means something different for each type: a building's position, a shipyard's
// instance or a research's id. Repair jobs report only the item.
void ReportSpeedUp(AnalyticsManager& analytics, const Ptr<ProgressInfo>& job, int itemID) {
    const int subject = ParseInt(job->param).value_or(0);
    switch (job->type) {
    case ProgressType::BuildProgress: {
        const Ptr<BuildingVO> building = BuildingService::GetInstance()->GetBuildingVOByPos(subject)->BuildingVO();
        // With an item the event carries the building's level; for the free finish it carries the
        // seconds left and the building's type.
        if (itemID != 0) return analytics.CustomEvent("speed_up_building", itemID, building->ID, building->Level);
        return analytics.CustomEvent("speed_up_free", ProgressUpdateManager::GetLeftTime(job), building->ID,
                                     building->Type);
    }
    case ProgressType::TraningProgrss: {
        // The first ship in the queue stands for the whole training job; an empty queue reports
        // nothing.
        const List<int> queue = ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(subject)->training_list;
        if (queue.Empty()) return;
        const int type = ShipDesignService::GetInstance()->GetDesignVOByInstID(queue.First())->type;
        return analytics.CustomEvent("speed_up_ship", itemID, type);
    }
    case ProgressType::RepairProgrss: return analytics.CustomEvent("speed_up_repair", itemID);
    case ProgressType::ReseacheProgress: {
        const Ptr<ResearchVO> research = ResearchConfProxy::GetInstance()->GetDataVOByID(subject);
        return analytics.CustomEvent("speed_up_research", itemID, research->ID, research->Level);
    }
    default: return;
    }
}

} // namespace

void ProgressService::OnInitialize() {
    TService::OnInitialize();
    ProgressUpdateManager::GetInstance()->Initialize();
    m_IsInit = true;
}

void ProgressService::OnDispose() {
    if (const auto ticker = ProgressUpdateManager::Existing()) ticker->Destroy();
    TService::OnDispose();
}

// IsInit is asked first because GetProgressInfoList insists on it. That lets the ticker call this
// at any time.
bool ProgressService::HasProgress() const { return IsInit() && !GetProgressInfoList().Empty(); }

List<Ptr<ProgressInfo>> ProgressService::GetProgressInfoList() const {
    RequireInit();
    return PlayerRecord(&CUserData::progress_info)->progress_info;
}

Ptr<ProgressInfo> ProgressService::GetProgressInfo(int nInstID) const {
    return GetProgressInfoList().FindBy(&ProgressInfo::progress_inst, nInstID);
}

// The parameter is compared as text, because that is how a job stores it. An empty one drops this
// condition, so the type alone decides.
Ptr<ProgressInfo> ProgressService::GetProgressInfo(ProgressType pProgressType, const Value& pParam) const {
    const std::string subject = pParam.ToString();
    return GetProgressInfoList().Find(
        [&](const Ptr<ProgressInfo>& job) { return job->type == pProgressType && (!pParam || job->param == subject); });
}

// A job is removed if it is marked as deleted or its time is up; otherwise it replaces the entry
// with its id or is added. A due job that was never in the list is not added, yet its result is
// still requested.
void ProgressService::UpdateProgressInfo(const Ptr<ProgressInfo>& pProgressInfo) {
    RequireInit();
    if (!pProgressInfo) return;
    // Deletion takes precedence over being due, so a stopped job never asks for a result, even
    // when its time has run out as well.
    const bool isDeleted = pProgressInfo->type == ProgressType::DeleteProgress;
    const bool isDue = !isDeleted && ProgressUpdateManager::IsDue(*pProgressInfo);

    const Ptr<DBProgress> state = PlayerRecord(&CUserData::progress_info);
    List<Ptr<ProgressInfo>>& jobs = state->progress_info;
    // The server may send a new object for a known job, so the entry is found by instance id and
    // not by comparing the pointer passed in.
    const int index = jobs.IndexOf(GetProgressInfo(pProgressInfo->progress_inst));
    if (isDeleted || isDue) {
        if (index >= 0) jobs.RemoveAt(index);
    } else if (index >= 0) {
        jobs[index] = pProgressInfo;
    } else {
        jobs.Add(pProgressInfo);
    }

    // The list is already up to date here, so listeners to the event that read it no longer find a
    // finished job.
    if (isDue) AskForResult(*pProgressInfo);
    DispatchEvent(ON_PROGRESS_UPDATE, pProgressInfo);
}

// True also covers the cases where help is out of the question: no job, no alliance, or a type
// other than building and research. A build job with helpflag 0 in an alliance gives false, a
// repair job true.
bool ProgressService::HasSendHelp(const Ptr<ProgressInfo>& pProgressInfo) const {
    RequireInit();
    if (!pProgressInfo || !LoginService::GetInstance()->HasUnion()) return true;
    const ProgressType type = pProgressInfo->type;
    return (type != ProgressType::BuildProgress && type != ProgressType::ReseacheProgress) ||
           pProgressInfo->helpflag == 1;
}

uint32_t ProgressService::ReqProgressSpeed(const Ptr<ProgressInfo>& pProgressInfo, int nItemID) {
    RequireInit();
    if (const auto analytics = AnalyticsManager::Existing()) {
        // Reported before the request goes out, while the job still has the remaining time that
        // the free finish records.
        Guard("ReqProgressSpeed", [&] { ReportSpeedUp(*analytics, pProgressInfo, nItemID); });
    }
    return Send(CmdReqProgressSpeed{.progress_inst_id = pProgressInfo->progress_inst, .item_id = nItemID});
}

uint32_t ProgressService::ReqProgressStop(const Ptr<ProgressInfo>& pProgressInfo) {
    return Send(CmdReqProgressStop{.progress_inst_id = pProgressInfo->progress_inst});
}

// Only the stop reply has an event for failure, so a refused speed-up raises none from here.
void ProgressService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspProgressChange: return Apply(pCsInfo, &ProgressService::OnJobsChanged);
    case CmdID::RspProgressSpeed: return Apply(pCsInfo, &ProgressService::OnSpedUp);
    case CmdID::RspProgressStop: return Apply(pCsInfo, &ProgressService::OnStopped, ON_PROGRESS_STOP_FAIL);
    default: return;
    }
}

// Names the same commands as the switch in OnSeverMsg; the two have to be kept in step.
const HeardBy<ProgressService> kProgressServiceHears{CmdID::RspProgressChange, CmdID::RspProgressSpeed,
                                                     CmdID::RspProgressStop};

void ProgressService::OnJobsChanged(const CmdRspProgressChange& notice) {
    for (const Ptr<ProgressInfo>& job : notice.progress_list) UpdateProgressInfo(job);
    HandleSourceChangeInfoCommand::Run(notice.source_change_info);
}

void ProgressService::OnSpedUp(const CmdRspProgressSpeed& reply) {
    // A free finish comes back with item 0 and leaves the bag alone. Otherwise item_num is set as
    // the new count, not subtracted, and the usual item event is raised so that its listeners hear
    // of this use too.
    if (reply.item_id != 0) {
        const auto item = Share(DBItemInfo{.item_id = reply.item_id, .item_num = reply.item_num});
        ItemService::GetInstance()->SetUserItemCount(item);
        ItemService::GetInstance()->DispatchEvent(ItemService::ON_USE_ITEM_SUCCESS,
                                                  Share(CmdRspUseItem{.item_info = item}));
    }
    UpdateProgressInfo(reply.progress_info);
    // A time of 0 means that the reply brought none, and the clock stays as it is.
    if (reply.svr_time != 0) LoginService::GetInstance()->SetServerTimeInt64(reply.svr_time);
}

void ProgressService::OnStopped(const CmdRspProgressStop& reply) {
    if (!reply.del_progress) return LogMissingBody(reply.kCmd);
    // The mark makes UpdateProgressInfo remove the job without asking for a result. Listeners to
    // both events therefore see DeleteProgress and not the type the job had.
    reply.del_progress->type = ProgressType::DeleteProgress;
    UpdateProgressInfo(reply.del_progress);
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    DispatchEvent(ON_PROGRESS_STOP_SUCCESS, reply.del_progress);
}

} // namespace zen
