/*
 * Shows one of two halves of the plunder section, depending on whether the plundered player's id
 * equals the login UID; one half is bound through Describe, the other is found by name in
 * OnCreate.
 */
#include "mail/views/RobPanel.h"

#include "login/LoginService.h"
#include "ui/list/SimpleVList.h"

namespace zen {

void RobPanel::Describe(Type<RobPanel>& type) {
    type.Field("m_RobPanel", &RobPanel::m_RobPanel).Field("RobSVList", &RobPanel::RobSVList);
}

void RobPanel::OnCreate() {
    m_BeRobPanel = GetNode()->Find("BeRobPanel");
    if (m_BeRobPanel) BeRobSVList = m_BeRobPanel->GetComponentInChildren<SimpleVList>(Search::All);
}

void RobPanel::SetData(const Ptr<MailRob>& pData) {
    _data = pData;
    // Null data is stored but leaves the previous drawing in place.
    if (!pData) return;
    const bool robbed = pData->be_rob && pData->be_rob->id == LoginService::GetInstance()->UID();
    m_RobPanel->SetActive(!robbed);
    if (m_BeRobPanel) m_BeRobPanel->SetActive(robbed);
    if (robbed) {
        if (BeRobSVList) BeRobSVList->SetDataProvider(List<Ptr<MailRobInfo>>{pData->be_rob});
    } else {
        RobSVList->SetDataProvider(pData->rob_user_list);
    }
}

} // namespace zen
