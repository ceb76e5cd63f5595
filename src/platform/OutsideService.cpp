/*
 * Pauses and resumes the current stage at once, but leaves a stage that is already paused as it
 * is.
 */
#include "platform/OutsideService.h"

#include "engine/scene/Stage.h"

namespace zen {

void PassAnOutsideScreen() {
    Stage& stage = Stage::Current();
    if (stage.IsPaused()) return;
    stage.SetPaused(true);
    stage.SetPaused(false);
}

} // namespace zen
