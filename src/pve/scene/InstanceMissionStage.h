#pragma once

#include "engine/scene/Component.h"

namespace zen {

class AdvancedInstanceVO;
class Camera;
class InstanceMissionObject;

/// The stage of the current instance: its model, with one object for each mission, and a camera that turns to the
/// object of the mission chosen in the information view. It closes the loading screen once the model is in place.
class InstanceMissionStage : public Component {
public:
    static constexpr char INSTANCE_STAGE[] = "instancestory/bundle_instance_";
    /// Seconds the camera takes to turn to a mission.
    static constexpr float kTurnTime = 0.3f;

    static void Describe(Type<InstanceMissionStage>& type);
    static Ref<InstanceMissionStage> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// Chooses the first object that shows the mission, or the first object.
    void LoadMission(int nMissionID);
    void LoadPreviousMission();
    void LoadNextMission();
    /// The stage camera on, or off.
    void ShowObject();
    void HideObject();
    int MissionObjectCount() const { return m_MissionObjectList.Count(); }
    const List<Ref<InstanceMissionObject>>& MissionObjects() const { return m_MissionObjectList; }
    /// The index of the chosen object; -1 when there is none.
    int MissionObjectIndex() const { return m_MissionObjectIndex; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task SetUp();
    void RefreshObject();
    void SetCurrentMissionObject();
    void OnMissionChange();

    static inline Ref<InstanceMissionStage> g_Instance;

    Ref<Camera> m_Camera;
    Ptr<AdvancedInstanceVO> m_InstanceVO;
    List<Ref<InstanceMissionObject>> m_MissionObjectList;
    int m_MissionObjectIndex = -1;
    /// The chosen object, kept across refreshes while it still shows a running mission.
    Ref<InstanceMissionObject> m_MissionObjectInstID;
    bool m_TriggeredEvent = false;
};

/// An object of the stage that stands for some missions; it shows the first of them that runs.
class InstanceMissionObject : public Component {
public:
    static void Describe(Type<InstanceMissionObject>& type);

    const List<int>& MissionList() const { return m_MissionList; }
    int CurrentMissionID() const { return m_CurrentMissionID; }
    void SetCurrentMissionID(int value) { m_CurrentMissionID = value; }

    void OnCreate() override { GetNode()->SetActive(false); }

private:
    List<int> m_MissionList;
    int m_CurrentMissionID = 0;
};

/// Hides a part of the stage unless certain missions run and others are done. It never shows it again.
class InstanceMissionObjectControler : public Component {
public:
    static void Describe(Type<InstanceMissionObjectControler>& type);

    void OnCreate() override;

private:
    void Check();
    void OnMissionChange() { Check(); }

    Ref<Node> m_Target;
    /// All must be running.
    List<int> m_OnMissionList;
    /// All must be finished.
    List<int> m_PreMissionList;
};

} // namespace zen
