#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// Moves the alliance's wars through their phases once a second: preparation, fighting and cooldown, each ending at a
/// fixed time after the declaration. A war whose cooldown is over makes the alliance service ask for a fresh list.
class UnionWarUpdateManager : public TMonoInstance<UnionWarUpdateManager> {
public:
    enum Phase { Preparing = 1, Fighting = 2, CoolingDown = 3 };

    /// Seconds since the declaration; below 0 before it. 0 for no war.
    static int64_t GetPassTime(const Ptr<FightInfo>& war);
    /// Seconds from the declaration to the end of the war's present phase.
    static int64_t GetTotalTime(const Ptr<FightInfo>& war);
    /// Seconds until the present phase ends, never below 0.
    static int64_t GetLeftTime(const Ptr<FightInfo>& war);
    void UpdateProgress();

protected:
    void OnInitialize() override;
};

} // namespace zen
