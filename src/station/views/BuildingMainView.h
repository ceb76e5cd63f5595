#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedBuildingVO;
class Button;
class SimpleVList;
class TText;
struct BuildingBaseInfo;
struct ProgressInfo;

/// The short description of the building in focus, with its actions: details, the special action of its class,
/// upgrade, and the three buttons of a running job.
class BuildingInfoPanel : public Component {
public:
    static void Describe(Type<BuildingInfoPanel>& type);

    /// Each refreshes a moment later, so that a burst of changes gives one refresh.
    void SetData(const Ptr<zen::BuildingBaseInfo>& pBuildingBaseInfo);
    void SetData(const Ptr<ProgressInfo>& pProgressInfo);
    const Ptr<zen::BuildingBaseInfo>& BuildingBaseInfo() const { return m_BuildingBaseInfo; }

    void OnInfoBtnClick();
    void OnSpecialBtnClick();
    /// The upgrade button and the three job buttons.
    void OnUpgradeBtnClick();

private:
    void OnEnable() override { Refresh(); }
    void Schedule();
    void Refresh();
    void ShowJob();

    Ptr<zen::BuildingBaseInfo> m_BuildingBaseInfo;
    Ptr<AdvancedBuildingVO> m_AdvancedBuildingVO;
    Ptr<ProgressInfo> m_ProgressInfo;

    Ref<TText> m_NameText;
    Ref<TText> m_DescText;
    Ref<Button> m_InfoButton;
    Ref<Button> m_SpecialButton;
    Ref<TText> m_SpecialText;
    Ref<Node> m_ButtonPanel;
    Ref<Button> m_UpgradeButton;
    Ref<Button> m_HelpButton;
    Ref<Button> m_FreeButton;
    Ref<Button> m_SpeedButton;
};

/// The positions of the ring in focus over the station scene, the ring buttons, and the building in focus. It follows
/// BuildingSelectSession while it is open; closing it ends the focus.
class BuildingMainView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/building/BuildingMainView";
    /// The building list's width alone, and with the building in focus beside it; its height follows the screen.
    static constexpr float kNarrow = 265;
    static constexpr float kWide = 510;

    static void Describe(Type<BuildingMainView>& type);

    static Ref<BuildingMainView> Create();
    static bool HasInstance() { return bool(g_Instance); }
    static Ref<BuildingMainView> GetInstance() { return g_Instance; }

    void OnChooseStation(int nLevel);
    void OnChooseBuilding(int nPosition);
    void OnSetBuildingBaseInfo(const Ptr<BuildingBaseInfo>& pBuildingBaseInfo);
    void OnJobChange();
    void OnBuildingChange(const Ptr<BuildingBaseInfo>& record);
    void OnShow();
    void OnHide();

    const Ref<BuildingInfoPanel>& InfoPanel() const { return m_BuildingInfoPanel; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    void Resize(float width, float seconds);

    static inline Ref<BuildingMainView> g_Instance;

    Ref<TText> m_Text;
    Ref<SimpleVList> m_SimpleVList;
    Ref<Node> m_BuildingPanel;
    Ref<BuildingInfoPanel> m_BuildingInfoPanel;
    int m_Position = 0;
};

} // namespace zen
