#pragma once

#include "engine/scene/Component.h"

namespace zen {

class AdvancedBuildingVO;
class BuildingVO;
struct MissionVO;

/// Takes the player from a main mission to where it is done: into the station or the galaxy, and once that scene has
/// loaded, to the view or the building that the mission's go-to type and parameter name.
///
/// Each go-to lives on a node of its own that outlasts the scene change and goes when the go-to is over.
class HandleMissionGotoCommand : public Component {
public:
    static constexpr std::string_view kNodeName = "HandleMissionGotoCommand";

    static void Describe(Type<HandleMissionGotoCommand>& type);

    /// Whether the mission has a go-to link of a type that leads somewhere.
    static bool CanGoto(const Ptr<MissionVO>& pMissionVO);
    /// Starts a go-to; a mission that cannot be gone to is only logged.
    static void Excute(const Ptr<MissionVO>& pMissionVO);

    /// Flies to one of the player's buildings and offers its next level.
    void GoToBuilding(const Ptr<AdvancedBuildingVO>& pBuilding);
    /// Flies to the first free position where the row may go up and offers to build it there.
    void GoToBuild(const Ptr<BuildingVO>& pBuildingVO);

    const Ptr<MissionVO>& MissionVO() const { return m_MissionVO; }
    const std::string& TargetLevelName() const { return m_TargetLevelName; }

private:
    void OnStart() override;
    Task WaitForScene();
    void OnSceneDone();
    void GotoShipTraining();
    void Finish();

    Ptr<zen::MissionVO> m_MissionVO;
    std::string m_TargetLevelName;
    bool m_Finished = false;
};

} // namespace zen
