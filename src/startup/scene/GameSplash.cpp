#include "startup/scene/GameSplash.h"

namespace zen {

void GameSplash::OnCreate() {
    TMonoInstanceLite::OnCreate();
    // A first scene that opens again brings a second title, which would stay for good.
    if (GetInstance() != this) Destroy();
}

} // namespace zen
