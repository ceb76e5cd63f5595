/*
 * Reads the star map's galaxy rows and finds one by its system name.
 */
#include "pve/tables/InstanceGalaxyProxy.h"

namespace zen {

// Scans the rows on each call and returns null when no name matches. The comparison is exact,
// against the text that Lang returned for gm_systemid, not the raw column.
Ptr<InstanceGalaxyData> InstanceGalaxyProxy::GetNodeBySysName(std::string_view strSysName) {
    for (const Ptr<InstanceGalaxyData>& galaxy : GetDataVOList()) {
        if (galaxy->sysName == strSysName) return galaxy;
    }
    return nullptr;
}

Ptr<InstanceGalaxyData> InstanceGalaxyProxy::OnParserNode(const ConfRow& row) {
    const auto galaxy = New<InstanceGalaxyData>();
    galaxy->ID = row.Int("gm_inst");
    galaxy->sysName = row.Lang("gm_systemid");
    galaxy->name = row.Lang("gm_name");
    galaxy->typeName = row.Int("gm_typename");
    galaxy->bg = row.Int("gm_bg");
    galaxy->galaxyDesc = row.Lang("gm_galaxydesc");
    galaxy->OpenRadarMissionID = row.Int("gm_scanpremission");
    galaxy->premissionList = row.Ints("gm_premission");
    return galaxy;
}

} // namespace zen
