#pragma once

#include "core/TMonoInstance.h"
#include "protocol/Records.h"

namespace zen {

/// Tells how far a job, a fleet's phase or a buff has got, on server time, and each second ends the jobs that are due.
/// Times are seconds, progress is a fraction from 0 to 1, and an absent record gives 0.
class ProgressUpdateManager : public TMonoInstance<ProgressUpdateManager> {
public:
    static int64_t ServerTime();

    // Jobs. Speed-ups count as time that has passed, and a paused job stands still.

    static int64_t GetPassTime(const Ptr<ProgressInfo>& job);
    static int64_t GetLeftTime(const Ptr<ProgressInfo>& job);
    static float GetProgress(const Ptr<ProgressInfo>& job);
    /// The time that is left, as a countdown.
    static std::string GetTimeString(const Ptr<ProgressInfo>& job);
    static bool IsDue(const ProgressInfo& job);

    /// A build job can be finished for nothing once no more than GetFreeTime is left.
    static bool IsFree(const Ptr<ProgressInfo>& job);
    static int64_t GetFreeTime();

    // The phase that a fleet is in.

    static int64_t GetPassTime(const Ptr<ArmyShowInfo>& fleet);
    static int64_t GetLeftTime(const Ptr<ArmyShowInfo>& fleet);
    static float GetProgress(const Ptr<ArmyShowInfo>& fleet);
    static std::string GetTimeString(const Ptr<ArmyShowInfo>& fleet);

    static int64_t GetPassTime(const Ptr<ArmyInfo>& fleet) { return GetPassTime(ShowInfo(fleet)); }
    static int64_t GetLeftTime(const Ptr<ArmyInfo>& fleet) { return GetLeftTime(ShowInfo(fleet)); }
    static float GetProgress(const Ptr<ArmyInfo>& fleet) { return GetProgress(ShowInfo(fleet)); }
    static std::string GetTimeString(const Ptr<ArmyInfo>& fleet) { return GetTimeString(ShowInfo(fleet)); }

    // Timed buffs.

    /// Negative once it has run out.
    static int GetLeftTime(const Ptr<ItemBuff>& buff);
    /// The share that is left, falling from 1 to 0; -1 if it has run out or lasts longer than its item does.
    static float GetProgress(const Ptr<ItemBuff>& buff);

    /// One tick.
    void UpdateProgress();

protected:
    void OnInitialize() override;

private:
    static Ptr<ArmyShowInfo> ShowInfo(const Ptr<ArmyInfo>& fleet) { return fleet ? fleet->show_info : nullptr; }
};

} // namespace zen
