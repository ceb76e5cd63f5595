#pragma once

#include "core/TMonoInstance.h"

namespace zen {

/// Once in the life of the process, before the first station: brings every listed bundle into memory, reads the most
/// used views ahead and fills the galaxy's pools, behind the loading view.
class LoadFirstABs : public TMonoInstanceLite<LoadFirstABs> {
public:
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
