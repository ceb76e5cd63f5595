#pragma once

#include "core/TConfProxy.h"
#include "core/TInstance.h"

namespace zen {

/// A scripted event of the home station: one mission condition, or none, and the results it runs.
struct StationEventVO : TDataVO {
    /// Only the first entry counts; empty for an event without a condition.
    List<int> ConditionList;
    List<int64_t> ConditionParam0;
    List<int64_t> ConditionParam1;
    List<int64_t> ConditionParam2;
    /// Run in this order; the parameter lists hold each result's parameters at its index.
    List<int> ResultID;
    List<int64_t> ResultParam0;
    List<int64_t> ResultParam1;
    List<int64_t> ResultParam2;
    /// Seconds from the condition to the results.
    int64_t DelayTime = 0;
};

class StationEventProxy : public TConfProxy<StationEventProxy, StationEventVO> {
public:
    StationEventProxy()
        : TConfProxy(
              {"instancestationevent_c", "InstanceStationEvent_Tab", "InstanceStationEvent", ConfBundle::kCommon}) {}

private:
    Ptr<StationEventVO> OnParserNode(const ConfRow& row) override;
};

/// The station events that a running instance mission brings.
struct StationTriggerVO : Object {
    int ID = 0;
    List<int> EventIDList;

    /// The rows of `EventIDList`, in order. Throws for an id without a row.
    List<Ptr<StationEventVO>> EventVOList() const;
};

/// The station events of each instance mission, by mission; a later row of a mission replaces an earlier one.
class StationTriggerProxy : public TInstance<StationTriggerProxy> {
public:
    StationTriggerProxy() {
        setPveMissionSource();
        Initialize();
    }

    /// Empty for a mission without station events. The first lookup after a configuration reset reads the table
    /// again, from the configuration then loaded.
    Ptr<StationTriggerVO> GetStationTriggerVOByID(int nMissionID);
    void SetSource() { setPveMissionSource(); }
    void OnResetConf();

protected:
    void OnInitialize() override;

private:
    void setPveMissionSource();

    OrderedMap<int, Ptr<StationTriggerVO>> _stvoDic;
    bool m_IsStale = false;
};

} // namespace zen
