#pragma once

#include "engine/scene/Component.h"

namespace zen {

class TEvent;

/// Offers the introduction to the instances once the station's core has grown far enough and nothing else keeps
/// the player busy.
class CheckInstanceMissionUtil : public Component {
public:
    /// The step that records the introduction as seen.
    static constexpr int Mission_ID = 1;
    static constexpr int Instance_ID = 30000;
    /// The first line of the introduction's story.
    static constexpr int Story_ID = 1001;

    /// Opens the introduction, unless it has been seen or the station is not on screen. The parameter is ignored.
    static void OnBeginTuto(const Value& param);
    /// The action of the core's later levels; nothing more is offered for them.
    static void OnBeginLevel(const Value& param) {}

    /// Queues the offer when it is due.
    void OnCondition();

    void OnCreate() override;
    void OnStart() override;

    bool m_CheckFightArmy = false;
    bool m_CheckBackFlow = false;
    bool m_CheckSpecialMission = false;

private:
    void CheckLater() { Reschedule(kCheckDelay, &CheckInstanceMissionUtil::OnCondition); }
    void OnArmyFightChange();
    void OnBackFlowAward();
    void OnSpecialMissionChange();
    void OnBuildingComplete(const Ptr<BuildingBaseInfo>& building);

    static constexpr float kCheckDelay = 0.15f;
    static constexpr int kPopUpPriority = 20;
    static constexpr int kCoreSlot = 11;
};

} // namespace zen
