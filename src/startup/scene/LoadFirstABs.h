#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// Once in the life of the process, before the first station: brings every listed bundle into memory, reads the most
/// used views ahead and fills the pools, behind the loading view.
class LoadFirstABs : public TMonoInstanceLite<LoadFirstABs> {
public:
    /// Fills the pools behind the last part of the bar: reports progress from 0 to 1, then calls `onDone` once.
    using PoolFilling = void (*)(Delegate<void()> onDone, Delegate<void(float)> onUpdate);

    /// The feature whose pools they are sets how they are filled; without it the last part of the bar ends at once.
    static void SetPoolFilling(PoolFilling fill);

    bool IsDone() const { return m_IsDone; }

    void OnStart() override;

private:
    Task LoadAll();
    Task LoadBundles();
    Task PreloadViews();
    Task FillPools();

    bool m_IsDone = false;
};

} // namespace zen
