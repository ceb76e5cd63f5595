#pragma once

#include "core/ResourceEnum.h"
#include "engine/scene/Component.h"
#include "ships/views/CostMarks.h"

namespace zen {

class Button;
class ShipDesignVO;
class TText;
class UIEffect;

/// The chosen design's name, build time and costs, with the order, cancel and get buttons.
class ShipBuildSimpleInfoPanel : public Component {
public:
    static void Describe(Type<ShipBuildSimpleInfoPanel>& type);

    void OnBtnClick();
    void OnGetBtnClick();
    void OnDetailBtnClick();

protected:
    virtual void Refresh();
    /// The choice or the details of the session changed.
    virtual void OnDesignChange();
    void OnResourceChange(ResourceEnum changed);
    void OnResourceUpdate();
    /// Shown, it refreshes; coming into view, it plays its opening effect.
    void ShowWhile(bool bShown);
    void OnStart() override;
    void OnEnable() override;

    Ref<UIEffect> m_pUIEffect;

private:
    void DoCancel();
    void OnBuilt();
    void OnCancelled();

    Ref<TText> m_pNameText;
    Ref<TText> m_pTimeText;
    Ref<Node> m_pEnergyPanel;
    Ref<TText> m_pEnergyText;
    Ref<Node> m_pMineralPanel;
    Ref<TText> m_pMineralText;
    Ref<Node> m_pCrystalPanel;
    Ref<TText> m_pCrystalText;
    Ref<Node> m_pAlloyPanel;
    Ref<TText> m_pAlloyText;
    Ref<Button> m_pBuildButton;
    Ref<Button> m_pCancelButton;
    Ref<Button> m_pGetButton;
    CostMarks m_CostMarks;
    int m_nNeedResource = 0;
    Ptr<ShipDesignVO> m_Cancelled;
};

} // namespace zen
