/*
 * Fills local notifications for a job that will end and for a buff that will run out: an ID, the
 * seconds until it is due and a message. A job uses its instance id, so several can stand side by
 * side, while buffs share one fixed ID.
 */
#include "platform/notifications/NotificationManager.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipyardService.h"
#include "ships/views/QuickBuyShipBuildView.h"
#include "station/model/BuildingService.h"
#include "station/research/tables/ResearchConfProxy.h"
#include "station/tables/BuildingConfProxy.h"

namespace zen {
namespace {

constexpr int kBuff = 994;

/// What a job works on, by name: a building, or a research; the job's parameter when it is not found.
std::string SubjectName(const ProgressInfo& job) {
    const int subject = ParseInt(job.param).value_or(0);
    Ptr<BuildingBaseInfo> building;
    // The parameter is a building's position for a build job but a building's instance for
    // training. Other types, such as repair, have no subject and give an empty name.
    switch (job.type) {
    case ProgressType::BuildProgress:
        building = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(subject);
        break;
    case ProgressType::TraningProgrss:
        building = BuildingService::GetInstance()->GetBuildingBaseInfoByInst(subject);
        break;
    case ProgressType::ReseacheProgress:
        if (const Ptr<ResearchVO> research = ResearchConfProxy::GetInstance()->FindDataVO(subject))
            return research->Name;
        return job.param;
    default: return {};
    }
    if (building) {
        if (const Ptr<BuildingVO> row = BuildingConfProxy::GetInstance()->FindDataVO(building->type)) return row->Name;
    }
    return job.param;
}

} // namespace

LocalNotificationVO::LocalNotificationVO(const Ptr<ProgressInfo>& job) {
    // Indexed by the number of the ProgressType, so the order has to follow that enum; the empty
    // first entry is never used.
    constexpr std::string_view kKindNames[] = {"", "BuildProgress", "TraningProgrss", "RepairProgrss",
                                               "ReseacheProgress"};
    const ProgressInfo& progress = Require(job, "ProgressInfo");
    ID = progress.progress_inst;
    const int kind = static_cast<int>(progress.type);
    int64_t left = ProgressUpdateManager::GetLeftTime(job);
    // A shipyard's job is its first ship; the notice is for the whole queue, which is empty without its record.
    if (progress.type == ProgressType::TraningProgrss) {
        const auto yard = ParseInt(progress.param);
        const auto queue = yard && ShipyardService::HasInstance()
                               ? ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(*yard)
                               : nullptr;
        // The yard's left_time replaces the time of the single job. Without a queue it is 0.
        left = ProgressUpdateManager::GetLeftTime(WholeQueueJob(progress, queue ? queue->left_time : 0));
    }
    Due(std::max<int64_t>(left, 0));
    // The range check keeps the index inside kKindNames. Jobs of other types get an ID and a time
    // but no message.
    if (kind >= 1 && kind <= 4) m_Message = Text(kind, kKindNames[kind], SubjectName(progress));
}

LocalNotificationVO::LocalNotificationVO(const Ptr<BuffAdvancedVO>& buff, int64_t nSecondsLeft) : ID(kBuff) {
    Due(nSecondsLeft);
    m_Message = Text(kBuff, "994", Require(buff, "BuffAdvancedVO").BuffVO->Name);
}

} // namespace zen
