#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class AdvancedInstanceVO;
class InstanceMissionInfoPanel;
class InstanceMissionMainBG;
struct InstanceMissionVO;

/// The interface of an instance's stage: its backdrop with the gate, the story tips of the main mission, and the way
/// back to the station. The gate opens the main mission's information, or the instance galaxy when none runs.
class InstanceMissionMainView : public BaseCanvas {
public:
    static void Describe(Type<InstanceMissionMainView>& type);

    void OnEnterBtnClick();
    void OnExitBtnClick();
    void OnHidePreView();
    void OnShowPreView();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<Node> m_BGObject;
    Ref<InstanceMissionMainBG> m_BGController;
    Ref<InstanceMissionInfoPanel> m_TipsPanel;
    Ptr<AdvancedInstanceVO> m_InstanceVO;
    Ptr<InstanceMissionVO> m_InstanceMissionVO;
};

} // namespace zen
