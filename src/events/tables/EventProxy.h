#pragma once

#include "core/TDataVO.h"
#include "core/TInstance.h"

namespace zen {

/// One galaxy of a PvP zone: what may guard its centre and which ship designs it offers.
struct EventVO : TDataVO {
    std::string StarNodeSysName;
    int EventType = 0;
    int Type = 0;
    List<int> EnemyList;
    /// How many alliance fleets may guard the galaxy's centre.
    int Fleets = 0;
    int Build = 0;
    /// Designs offered there while the own server's zone runs.
    List<int> DesignList;
    /// Designs offered there while a shared zone runs.
    List<int> ServerDesignList;
};

/// The PvP zone galaxies by layout name. Read on first use and again after the tables of a server type are reset.
class EventProxy : public TInstanceLite<EventProxy> {
public:
    EventProxy();

    /// Throws for a name without a row.
    Ptr<EventVO> GetEventVOByStarNodeSysName(std::string_view name);
    void SetSource();

private:
    void OnResetConf() { m_Rows.clear(); }

    std::map<std::string, Ptr<EventVO>, std::less<>> m_Rows;
};

} // namespace zen
