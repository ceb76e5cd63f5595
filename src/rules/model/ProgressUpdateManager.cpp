/*
 * Works out from a record and the server's clock how far a job, a fleet's phase or a buff has
 * come, and runs a tick each second. The getters store nothing and compute afresh on each call;
 * those for jobs rest on Elapsed, which handles pauses and speed-ups. Once the player is logged
 * in, the tick passes due jobs to ProgressService::UpdateProgressInfo and removes alliance help
 * requests that have expired.
 */
#include "rules/model/ProgressUpdateManager.h"

#include "alliance/model/UnionHelpService.h"
#include "core/ParamConfProxy.h"
#include "core/TimeUtil.h"
#include "items/bag/ItemConfProxy.h"
#include "login/LoginService.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/ProgressService.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr float kTickInterval = 1;
// Lies outside the range from 0 to 1, so it cannot be taken for a real share.
constexpr float kNoProgress = -1;

bool IsPaused(const ProgressInfo& job) { return job.stop_flag == 1; }

/// Negative for a job that begins in the future.
int64_t Elapsed(const ProgressInfo& job) {
    // A paused job is measured up to its stop_time. With begin 1000, speedtime 60 and a clock at
    // 1100, 160 seconds have passed; paused at 1050, it stays at 110.
    const int64_t reached = IsPaused(job) ? job.stop_time : ProgressUpdateManager::ServerTime();
    return reached - job.begin + job.speedtime;
}

/// What takes no time is complete.
float Fraction(int64_t passed, int64_t total) {
    // The casts come before the division, since whole numbers would give 0 until the very end: 30
    // of 120 seconds is 0.25.
    return Clamp01(Divide(static_cast<float>(passed), static_cast<float>(total), 1));
}

int FullLength(const ItemBuff& buff) {
    if (buff.item_id == BuffAdvancedVO::kInvasionItem) {
        return ParamConfProxy::GetInstance()->GetParam<int>("invasion_buff_duration");
    }
    const Ptr<ItemVO> item = ItemConfProxy::GetInstance()->FindDataVO(buff.item_id);
    // An unknown item has length 0, which GetProgress turns into kNoProgress.
    return item ? item->Duration : 0;
}

void FinishDueJobs() {
    const auto service = ProgressService::Existing();
    if (!service || !service->HasProgress()) return;
    // The due jobs are picked out first, because UpdateProgressInfo removes them from the list
    // while the loop runs. Paused jobs are left out here, as IsDue does not look at the pause
    // itself.
    const auto due = service->GetProgressInfoList().Where(
        [](const Ptr<ProgressInfo>& job) { return !IsPaused(*job) && ProgressUpdateManager::IsDue(*job); });
    for (const Ptr<ProgressInfo>& job : due) Guard("UpdateProgress", [&] { service->UpdateProgressInfo(job); });
    // One sound for the whole batch, however many jobs ended in this tick.
    if (!due.Empty()) SoundManager::PlaySound(&SoundManager::m_ProgressCompleteSound);
}

void ExpireHelpRequests(LoginService& login) {
    if (!login.HasUnion()) return;
    if (!UnionHelpService::HasInstance()) return;
    for (const Ptr<UnionHelpInfo>& request : login.LoginInfo()->union_data->help_list) {
        // A request whose end_time equals the present second already counts as expired.
        if (request->end_time > login.ServerTimeUInt32()) continue;
        UnionHelpService::GetInstance()->RemoveRecord(request);
    }
}

} // namespace

int64_t ProgressUpdateManager::ServerTime() { return LoginService::GetInstance()->ServerTimeInt64(); }

int64_t ProgressUpdateManager::GetPassTime(const Ptr<ProgressInfo>& job) {
    return job ? std::max<int64_t>(0, Elapsed(*job)) : 0;
}

int64_t ProgressUpdateManager::GetLeftTime(const Ptr<ProgressInfo>& job) {
    return job ? std::max<int64_t>(0, job->totaltime - GetPassTime(job)) : 0;
}

float ProgressUpdateManager::GetProgress(const Ptr<ProgressInfo>& job) {
    return job ? Fraction(GetPassTime(job), job->totaltime) : 0;
}

std::string ProgressUpdateManager::GetTimeString(const Ptr<ProgressInfo>& job) {
    return TimeUtil::GetTimeString(GetLeftTime(job));
}

// Uses Elapsed without the floor of 0 that GetPassTime has. A job of length 0 that begins in 10
// seconds has -10 elapsed and is not due yet.
bool ProgressUpdateManager::IsDue(const ProgressInfo& job) { return Elapsed(job) >= job.totaltime; }

bool ProgressUpdateManager::IsFree(const Ptr<ProgressInfo>& job) {
    // The limit itself counts as free: with a free time of 300, a job with 300 seconds left
    // qualifies and one with 301 does not.
    return job && job->type == ProgressType::BuildProgress && GetLeftTime(job) <= GetFreeTime();
}

int64_t ProgressUpdateManager::GetFreeTime() {
    const auto parameters = ParamConfProxy::GetInstance();
    return CalculateBuffUtil::GetValue(parameters->GetParam<int64_t>("free_build_time"),
                                       parameters->GetListParam("build_time_reduce_func"));
}

int64_t ProgressUpdateManager::GetPassTime(const Ptr<ArmyShowInfo>& fleet) {
    return fleet ? std::max<int64_t>(0, ServerTime() - fleet->end_begin_time) : 0;
}

// For a fleet, end_time is the length of the phase, not a moment, and end_begin_time is its start.
// Started at 5000 with end_time 300, at 5100 it has 200 seconds left.
int64_t ProgressUpdateManager::GetLeftTime(const Ptr<ArmyShowInfo>& fleet) {
    return fleet ? std::max<int64_t>(0, fleet->end_time - GetPassTime(fleet)) : 0;
}

float ProgressUpdateManager::GetProgress(const Ptr<ArmyShowInfo>& fleet) {
    return fleet ? Fraction(GetPassTime(fleet), fleet->end_time) : 0;
}

std::string ProgressUpdateManager::GetTimeString(const Ptr<ArmyShowInfo>& fleet) {
    return TimeUtil::GetTimeString(GetLeftTime(fleet));
}

// For a buff, end_time is a moment on the server's clock, unlike a fleet's.
int ProgressUpdateManager::GetLeftTime(const Ptr<ItemBuff>& buff) {
    return buff ? static_cast<int>(buff->end_time) - LoginService::GetInstance()->ServerTimeInt32() : 0;
}

float ProgressUpdateManager::GetProgress(const Ptr<ItemBuff>& buff) {
    if (!buff) return 0;
    const int left = GetLeftTime(buff);
    if (left < 0) return kNoProgress;
    // With 900 seconds left of 3600 the share is 0.25. With 4000 left it would exceed 1, and a
    // length of 0 has no share, so both give kNoProgress.
    const float share = Divide(static_cast<float>(left), static_cast<float>(FullLength(*buff)), kNoProgress);
    return share > 1 ? kNoProgress : share;
}

void ProgressUpdateManager::OnInitialize() {
    TMonoInstance::OnInitialize();
    CallEvery(kTickInterval, kTickInterval, &ProgressUpdateManager::UpdateProgress);
    m_IsInit = true;
}

void ProgressUpdateManager::UpdateProgress() {
    const auto login = LoginService::Existing();
    if (!login || !login->IsLogined()) return;
    FinishDueJobs();
    ExpireHelpRequests(*login);
}

} // namespace zen
