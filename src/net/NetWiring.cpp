/*
 * Adds the heartbeat manager to the notice registry, with 110.
 */
#include "core/NoticeRegistManager.h"
#include "net/HeartBeatManager.h"

namespace zen {

void RegisterNetWiring() { NoticeRegistManager::AddService<HeartBeatManager>(110); }

} // namespace zen
