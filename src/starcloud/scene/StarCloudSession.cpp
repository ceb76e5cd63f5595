#include "starcloud/scene/StarCloudSession.h"

namespace zen {

void StarCloudSession::Describe(Type<StarCloudSession>&) {}

void StarCloudSession::OnCreate() { g_Instance = this; }

void StarCloudSession::SetsysName(const std::string& value) {
    _sysName = value;
    onSelectSysChange();
}

void StarCloudSession::OnDestroy() {
    // The selection goes with the scene; the points hear of it once more.
    SetsysName("");
    if (g_Instance == this) g_Instance = {};
}

} // namespace zen
