#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A scripted event of the instance galaxies: one condition that fires it, the missions that gate it, and the results
/// it runs.
struct InstanceEventVO : TDataVO {
    /// Missions that must all be running.
    List<int> CurrentMissionID;
    /// Missions that must all be finished.
    List<int> NeedMissionIDList;
    int ConditionID = 0;
    int64_t ConditionParam0 = 0;
    int64_t ConditionParam1 = 0;
    int64_t ConditionParam2 = 0;
    /// The kinds of result, run in this order; the parameter lists hold the i-th result's parameters at index i.
    List<int> ResultID;
    List<int64_t> ResultParam0;
    List<int64_t> ResultParam1;
    List<int64_t> ResultParam2;
    /// Seconds from the condition being met to the results; 0 or less runs them at once.
    int DelayTime = 0;
    /// The step that records the event as done; 0 for none.
    int TutoID = 0;

    /// Whether every parameter list has an entry for result `index`; the runner skips a result that has not.
    bool HasResult(int index) const {
        return index >= 0 && index < ResultID.Count() && index < ResultParam0.Count() && index < ResultParam1.Count() &&
               index < ResultParam2.Count();
    }
};

class InstanceEventProxy : public TConfProxy<InstanceEventProxy, InstanceEventVO> {
public:
    InstanceEventProxy() : TConfProxy({"instanceevent_c", "InstanceEvent_Tab", "InstanceEvent", ConfBundle::kCommon}) {}

private:
    Ptr<InstanceEventVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
