/*
 * Shows the figures of the session's chosen design on top of what the base panel shows. The design
 * is read afresh from the session at each Refresh, so no copy of it is kept here. Whether the
 * panel is visible follows the session's detail flag, which OnDesignChange passes on to the base
 * class.
 */
#include "ships/views/ShipBuildInfoPanel.h"

#include "core/LM.h"
#include "login/LoginService.h"
#include "ships/design/ShipArmorPanel.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/views/ShipBuildSession.h"
#include "ui/effects/UIEffect.h"
#include "ui/text/TText.h"

namespace zen {

void ShipBuildInfoPanel::Describe(Type<ShipBuildInfoPanel>& type) {
    type.Field("m_pDamageText", &ShipBuildInfoPanel::m_pDamageText)
        .Field("m_pArmorText", &ShipBuildInfoPanel::m_pArmorText)
        .Field("m_pEvadeText", &ShipBuildInfoPanel::m_pEvadeText)
        .Field("m_pShieldText", &ShipBuildInfoPanel::m_pShieldText)
        .Field("m_pHitRateText", &ShipBuildInfoPanel::m_pHitRateText)
        .Field("m_pHPText", &ShipBuildInfoPanel::m_pHPText)
        .Field("m_pFTLSpeedText", &ShipBuildInfoPanel::m_pFTLSpeedText)
        .Field("m_pSOLSpeedText", &ShipBuildInfoPanel::m_pSOLSpeedText)
        .Field("m_pShipArmorPanel", &ShipBuildInfoPanel::m_pShipArmorPanel)
        .Field("m_pMaintenaceCostPanel", &ShipBuildInfoPanel::m_pMaintenaceCostPanel)
        .Field("m_pMCR1Panel", &ShipBuildInfoPanel::m_pMCR1Panel)
        .Field("m_pMCR1Text", &ShipBuildInfoPanel::m_pMCR1Text)
        .Field("m_pMCR2Panel", &ShipBuildInfoPanel::m_pMCR2Panel)
        .Field("m_pMCR2Text", &ShipBuildInfoPanel::m_pMCR2Text);
}

void ShipBuildInfoPanel::OnStart() {
    ShipBuildSimpleInfoPanel::OnStart();
    // Hidden after the base start has run, so the panel begins closed whatever that did to the
    // node. The effect's own flag is cleared as well, to agree with the hidden node.
    GetNode()->SetActive(false);
    if (m_pUIEffect) m_pUIEffect->isShow = false;
}

void ShipBuildInfoPanel::Refresh() {
    ShipBuildSimpleInfoPanel::Refresh();
    const auto session = ShipBuildSession::Existing();
    const auto design = session ? session->ShipDesignVO() : nullptr;
    // Without a session or a chosen design the texts keep their last values.
    if (!design) return;
    const auto number = [](const Ref<TText>& text, double value) { text->SetText(LM::GetFormat(value, 0)); };
    number(m_pDamageText, design->Damage());
    number(m_pArmorText, design->GainArmorClass());
    number(m_pEvadeText, design->GainEvade());
    number(m_pShieldText, design->GainShieldPoint());
    number(m_pHitRateText, design->AttackRate());
    number(m_pHPText, design->GainHP());
    number(m_pFTLSpeedText, design->GainFTLSpeed());
    number(m_pSOLSpeedText, design->GainSOLSpeed());
    const int64_t energy = design->GainPowerUpkeep();
    const int64_t mineral = design->GainMineUpkeep();
    // The frame shows if either upkeep is non-zero, and each part goes by its own. With energy 5
    // and mineral 0, the frame and the first part show and the second is hidden; with both 0 all
    // three are hidden.
    m_pMaintenaceCostPanel->SetActive(energy != 0 || mineral != 0);
    m_pMCR1Panel->SetActive(energy != 0);
    m_pMCR2Panel->SetActive(mineral != 0);
    number(m_pMCR1Text, energy);
    number(m_pMCR2Text, mineral);
    m_pShipArmorPanel->SetData(design);
}

void ShipBuildInfoPanel::OnDesignChange() {
    if (const auto session = ShipBuildSession::Existing()) ShowWhile(session->ShowDetail());
}

} // namespace zen
