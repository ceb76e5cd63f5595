/*
 * Looks up one bonus at the start, fills in its icon and description, and then counts its
 * remaining time down with a repeated call until it runs out.
 */
#include "ships/views/ShipBuildBuffPanel.h"

#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/ui/Image.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "rules/tables/BuffConfProxy.h"
#include "ui/text/TText.h"

namespace zen {

void ShipBuildBuffPanel::Describe(Type<ShipBuildBuffPanel>& type) {
    type.Field("m_IconImage", &ShipBuildBuffPanel::m_IconImage)
        .Field("m_DescText", &ShipBuildBuffPanel::m_DescText)
        .Field("m_TimeText", &ShipBuildBuffPanel::m_TimeText);
}

void ShipBuildBuffPanel::OnStart() {
    m_BuffAdvancedVO =
        BuffService::HasInstance() ? BuffService::GetInstance()->GetBuffAdvancedVOByID(kShipBuildBuff) : nullptr;
    // The active test comes first because the repeated Tick reads the bonus without a null check.
    if (!m_BuffAdvancedVO || !m_BuffAdvancedVO->IsActive()) {
        GetNode()->SetActive(false);
        return;
    }
    GetNode()->SetActive(true);
    TResources::LoadSprite(m_IconImage, m_BuffAdvancedVO->BuffVO->Icon(), "png");
    m_DescText->SetText(m_BuffAdvancedVO->BuffVO->Desc);
    CallEvery(0, 1, &ShipBuildBuffPanel::Tick);
}

void ShipBuildBuffPanel::Tick() {
    const int left = ProgressUpdateManager::GetLeftTime(m_BuffAdvancedVO->ItemBuff);
    // Zero left is still shown as a time; a negative value stops the repeated call and hides the
    // panel.
    if (left < 0) {
        CancelCalls();
        GetNode()->SetActive(false);
        return;
    }
    m_TimeText->SetText(TimeUtil::GetTimeString(left));
}

} // namespace zen
