#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// An instance galaxy as the instance star map draws it.
struct InstanceGalaxyData : TDataVO {
    /// The same as the star-cloud node's name.
    std::string sysName;
    std::string name;
    int typeName = 0;
    int bg = 0;
    std::string galaxyDesc;
    /// The mission whose completion lets the radar look in; 0 when it may from the start.
    int OpenRadarMissionID = 0;
    /// Missions that must all be finished before the galaxy opens on the map.
    List<int> premissionList;
};

class InstanceGalaxyProxy : public TConfProxy<InstanceGalaxyProxy, InstanceGalaxyData> {
public:
    InstanceGalaxyProxy() : TConfProxy({"galaxymap_c", "GalaxyMap_Tab", "GalaxyMap", ConfBundle::kCommon}) {}

    /// The first row in table order with that name.
    Ptr<InstanceGalaxyData> GetNodeBySysName(std::string_view strSysName);

private:
    Ptr<InstanceGalaxyData> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
