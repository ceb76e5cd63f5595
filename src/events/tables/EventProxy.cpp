/*
 * Keeps the PvP zone galaxies in a map by layout name. The constructor registers a reset handler
 * that empties the map, and the next lookup finds it empty and fills it again through SetSource.
 */
#include "events/tables/EventProxy.h"

#include "base/Error.h"
#include "core/ConfRow.h"
#include "startup/Configuration.h"

namespace zen {

EventProxy::EventProxy() { Configuration::AddResetHandler({this, &EventProxy::OnResetConf}); }

void EventProxy::SetSource() {
    std::map<std::string, Ptr<EventVO>, std::less<>> rows;
    for (const ConfRow& row : ConfRow::Load({"eventnebula", "EventNebula_Tab", "EventNebula"})) {
        const auto event = New<EventVO>();
        event->StarNodeSysName = row.String("en_id");
        event->EventType = row.Int("en_eventtype");
        event->Type = row.Int("en_type");
        event->EnemyList = row.Ints("en_enemy", ',');
        event->Fleets = row.Int("en_fleets");
        event->Build = row.Int("en_build");
        event->DesignList = row.Ints("en_bluepaper", ',');
        event->ServerDesignList = row.Ints("en_mbluepaper", ',');
        // A later row with the same name replaces the earlier one.
        rows[event->StarNodeSysName] = event;
    }
    // The rows are gathered in a local map first, so m_Rows keeps its old content if loading
    // throws.
    m_Rows = std::move(rows);
}

Ptr<EventVO> EventProxy::GetEventVOByStarNodeSysName(std::string_view name) {
    // Emptiness is the only mark of an unloaded table, so a table without rows is read again at
    // each lookup.
    if (m_Rows.empty()) SetSource();
    const auto found = m_Rows.find(name);
    if (found == m_Rows.end()) throw Error(fmt::format("Wrong StarNodeGalaxyVOSysName : {}", name));
    return found->second;
}

} // namespace zen
