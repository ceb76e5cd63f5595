#pragma once

#include "ui/list/ARender.h"

namespace zen {

class AdvancedInstanceMissionVO;
class FadeGroup;
class Label;
class SimpleVList;
struct CmdRspPveMissionAward;
struct PveMission;

/// The missions of the instance the player is in, on the galaxy's interface: the main line and the side missions.
/// It opens the settlement, award and core views of that instance's missions as they end.
class InstancePanel : public Component {
public:
    static void Describe(Type<InstancePanel>& type);

    static Ref<InstancePanel> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// Rebuilds both lists; the first fill also opens the failure of a main mission.
    void RefreshList(bool bIsInit);
    /// Only in an instance galaxy of the current server.
    static void Show();
    static void Hide();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void OnMissionStart(int mission);
    void OnMissionFail(int mission);
    void OnMissionAward(const Ptr<CmdRspPveMissionAward>& award);
    static bool InShownInstance(int nMissionID);
    static void OpenFailure();
    static void SetAlpha(float alpha);

    static inline Ref<InstancePanel> g_Instance;

    Ref<SimpleVList> mainMissionVList;
    Ref<SimpleVList> subMissionVList;
    Ref<FadeGroup> missionPanelCGroup;
};

/// A mission of the instance panel, with its progress, which it follows.
class InstanceMissionRender : public ARender {
public:
    const Ptr<AdvancedInstanceMissionVO>& MissionVO() const { return missionVO; }

    void OnCreate() override;
    void RefreshView() override;

protected:
    void OnSetData() override;

private:
    void OnMissionProgress(const Ptr<PveMission>& progress);

    Ref<Label> contentLb;
    Ptr<AdvancedInstanceMissionVO> missionVO;
};

} // namespace zen
