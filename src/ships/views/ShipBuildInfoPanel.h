#pragma once

#include "ships/views/ShipBuildSimpleInfoPanel.h"

namespace zen {

class ShipArmorPanel;

/// The shipyard's details of the chosen design: its costs and order buttons as in the cost panel, and its figures
/// with the player's bonuses, its upkeep and its armour. It takes the cost panel's place while the session shows
/// details.
class ShipBuildInfoPanel : public ShipBuildSimpleInfoPanel {
public:
    static void Describe(Type<ShipBuildInfoPanel>& type);

protected:
    void Refresh() override;
    void OnDesignChange() override;

private:
    void OnStart() override;

    Ref<TText> m_pDamageText;
    Ref<TText> m_pArmorText;
    Ref<TText> m_pEvadeText;
    Ref<TText> m_pShieldText;
    Ref<TText> m_pHitRateText;
    Ref<TText> m_pHPText;
    Ref<TText> m_pFTLSpeedText;
    Ref<TText> m_pSOLSpeedText;
    Ref<ShipArmorPanel> m_pShipArmorPanel;
    Ref<Node> m_pMaintenaceCostPanel;
    Ref<Node> m_pMCR1Panel;
    Ref<TText> m_pMCR1Text;
    Ref<Node> m_pMCR2Panel;
    Ref<TText> m_pMCR2Text;
};

} // namespace zen
