#pragma once

#include "engine/scene/Component.h"

namespace zen {

struct CmdRspPveMissionAward;
struct PveMission;
struct StationEventVO;

/// Runs the station events of the running instance missions: those without a condition shortly after the station
/// opens, the others when their mission's notice comes. Station events have no gates and run every time.
class StationTriggerChecker : public Component {
public:
    static constexpr float kCheckDelay = 0.1f;

    /// Collects the station events of every running mission of every instance; one named twice comes twice.
    void OnCheckHowManyEvent();
    /// Runs the events without a condition.
    void OnCheckCondition();
    /// No station condition is judged here.
    static bool OnJudgementCondition(int, int64_t, int64_t, int64_t) { return false; }
    /// Runs the event's results after its delay.
    static void OnEventResult(const Ptr<StationEventVO>& vo);
    static std::string GetKey(int64_t typeID, int64_t objID) { return fmt::format("{}_{}", typeID, objID); }

    void OnCreate() override;
    void OnStart() override;

    List<Ptr<StationEventVO>> EventVOList;

private:
    static void RunResults(const StationEventVO& vo);
    /// Each collected event whose first condition is `condition` and whose first parameters match.
    void Fire(const List<Ptr<StationEventVO>>& events, int condition, int64_t p1, std::optional<int64_t> p0 = {});
    void OnMissionProgress(const Ptr<PveMission>& progress);
    void OnMissionAward(const Ptr<CmdRspPveMissionAward>& award);
    void OnMissionFail(int mission);
    void OnMissionStart(int id);
};

} // namespace zen
