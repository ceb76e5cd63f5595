/*
 * Loads the home station's events and the table that ties them to instance missions. A mission id
 * leads through GetStationTriggerVOByID to a trigger, whose EventVOList then fetches the rows from
 * StationEventProxy. The trigger map is filled on construction and, after a configuration reset,
 * refilled by the next lookup.
 */
#include "pve/tables/StationEventProxy.h"

#include "core/ConfRow.h"
#include "startup/Configuration.h"

namespace zen {

Ptr<StationEventVO> StationEventProxy::OnParserNode(const ConfRow& row) {
    const auto event = New<StationEventVO>();
    event->ID = row.Int("is_eventid");
    event->ConditionList = row.Ints("is_conditiontype");
    event->ConditionParam0 = row.Split<int64_t>("is_conditionparm0");
    event->ConditionParam1 = row.Split<int64_t>("is_conditionparm1");
    event->ConditionParam2 = row.Split<int64_t>("is_conditionparm2");
    event->ResultID = row.Ints("is_resulttype");
    event->ResultParam0 = row.Split<int64_t>("is_resultparm0");
    event->ResultParam1 = row.Split<int64_t>("is_resultparm1");
    event->ResultParam2 = row.Split<int64_t>("is_resultparm2");
    event->DelayTime = row.Int("is_delay");
    return event;
}

List<Ptr<StationEventVO>> StationTriggerVO::EventVOList() const {
    List<Ptr<StationEventVO>> events;
    for (const int id : EventIDList) events.Add(StationEventProxy::GetInstance()->GetDataVOByID(id));
    return events;
}

void StationTriggerProxy::OnInitialize() {
    TInstance::OnInitialize();
    // Registered so that a reset reaches this map, which is loaded here directly and not through
    // TConfProxy.
    Configuration::AddResetHandler({this, &StationTriggerProxy::OnResetConf});
    m_IsInit = true;
}

Ptr<StationTriggerVO> StationTriggerProxy::GetStationTriggerVOByID(int nMissionID) {
    if (m_IsStale) setPveMissionSource();
    return _stvoDic.GetOr(nMissionID);
}

// Drops the rows at once but leaves reading to the next lookup, when the new configuration is in
// place.
void StationTriggerProxy::OnResetConf() {
    _stvoDic = {};
    m_IsStale = true;
}

void StationTriggerProxy::setPveMissionSource() {
    OrderedMap<int, Ptr<StationTriggerVO>> rows;
    for (const ConfRow& row : ConfRow::Load({"instancestationmission_c", "InstanceStationMission_Tab",
                                             "InstanceStationMission", ConfBundle::kCommon})) {
        const auto trigger = New<StationTriggerVO>();
        trigger->ID = row.Int("is_missionid");
        trigger->EventIDList = row.Ints("is_eventid");
        rows.Set(trigger->ID, trigger);
    }
    // The map is swapped in and the stale mark cleared after all rows are read; if loading throws,
    // the mark stays and the next lookup tries again.
    _stvoDic = std::move(rows);
    m_IsStale = false;
}

} // namespace zen
