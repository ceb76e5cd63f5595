#include "startup/scene/GameSplash.h"

namespace zen {

void GameSplash::OnCreate() {
    TMonoInstanceLite::OnCreate();
    if (GetInstance().Get() != this) Log::Warning("A second title screen stands beside the first");
}

} // namespace zen
