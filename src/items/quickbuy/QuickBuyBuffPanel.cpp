/*
 * Picks a boost from the kind of purchase in the shared session and counts its remaining time down
 * on a label. OnStart goes through a chain of conditions, and the first that fails hides the
 * panel. Once it is showing, Tick redraws the time until the boost has run out.
 */
#include "items/quickbuy/QuickBuyBuffPanel.h"

#include "core/TimeUtil.h"
#include "engine/ui/Label.h"
#include "items/quickbuy/QuickBuySession.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/ProgressUpdateManager.h"

namespace zen {

void QuickBuyBuffPanel::Describe(Type<QuickBuyBuffPanel>& type) {
    type.Field("m_NameText", &QuickBuyBuffPanel::m_NameText).Field("m_TimeText", &QuickBuyBuffPanel::m_TimeText);
}

int QuickBuyBuffPanel::GetBuffID(ProgressType type) {
    switch (type) {
    case ProgressType::BuildProgress: return 4;
    case ProgressType::TraningProgrss: return 7;
    case ProgressType::RepairProgrss: return 8;
    case ProgressType::ReseacheProgress: return 6;
    default: return 0;
    }
}

void QuickBuyBuffPanel::OnStart() {
    const Ptr<QuickBuySession> session = QuickBuySession::Existing();
    if (!session) return Hide();
    int buff = 0;
    // A ship build is a training job by definition, so no job record is needed here; a Progress
    // purchase must have one to tell its type.
    if (session->QuickBuyType() == QuickBuyType::ShipBuild) {
        buff = GetBuffID(ProgressType::TraningProgrss);
    } else if (session->QuickBuyType() == QuickBuyType::Progress && session->ProgressInfo()) {
        buff = GetBuffID(session->ProgressInfo()->type);
    }
    if (buff == 0) return Hide();
    m_BuffAdvancedVO = BuffService::GetInstance()->GetBuffAdvancedVOByID(buff);
    if (!m_BuffAdvancedVO || !m_BuffAdvancedVO->IsActive()) return Hide();
    m_NameText->SetText(m_BuffAdvancedVO->BuffVO->Name);
    CallEvery(0, 1, &QuickBuyBuffPanel::Tick);
}

void QuickBuyBuffPanel::Tick() {
    const int left = ProgressUpdateManager::GetLeftTime(m_BuffAdvancedVO->ItemBuff);
    // Zero is still drawn as a time; only a negative rest hides the panel.
    if (left < 0) return Hide();
    m_TimeText->SetText(TimeUtil::GetTimeString(left));
}

void QuickBuyBuffPanel::Hide() {
    // The repeating call is stopped as well, so a hidden panel does no more work.
    CancelCall(&QuickBuyBuffPanel::Tick);
    GetNode()->SetActive(false);
}

} // namespace zen
