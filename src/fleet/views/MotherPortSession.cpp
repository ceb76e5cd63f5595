/*
 * Keeps the state shared by the dock's views and announces changes to it as events. Each setter
 * stores its value before dispatching, so a listener that reads the session back finds the new
 * one. A captain chosen while a fleet is being edited is announced only if his leadership covers
 * that fleet's ships; otherwise an alert is shown.
 */
#include "fleet/views/MotherPortSession.h"

#include "core/LM.h"
#include "fleet/model/FleetManageService.h"
#include "heroes/model/HeroVO.h"
#include "heroes/tables/DrawCardProxy.h"
#include "ui/view/Alert.h"

namespace zen {

void MotherPortSession::OnInitialize() {
    EventDispatcher::OnInitialize();
    m_IsInit = true;
}

void MotherPortSession::SetcurrentFleetName(std::string value) {
    m_currentFleetName = std::move(value);
    DispatchEvent(FLEET_MANAGE_CHANGE, m_currentFleetName);
}

void MotherPortSession::SetsendHeroVO(Ptr<HeroVO> value) {
    m_sendHeroVO = std::move(value);
    if (!m_BeingEditFleetArmyInfo) {
        DispatchEvent(SEND_HERO_TO_FLEET, m_sendHeroVO);
        return;
    }
    const int64_t cost =
        FleetManageService::getThisArmyDescCostLeadHowManyByArmyDescList(m_BeingEditFleetArmyInfo->army_desc);
    if (m_sendHeroVO) {
        if (m_sendHeroVO->fleetLimitTotal() >= cost) {
            DispatchEvent(SEND_HERO_TO_FLEET, m_sendHeroVO);
        } else {
            Alert::Show(nullptr, LM::GetText("com@NewHeroLackOfLeadership"));
        }
        return;
    }
    // Removing the captain leaves the fleet on the leadership of hero 0. If that is 500 and the
    // ships cost 600, the removal is refused.
    const auto captainless = DrawCardProxy::GetInstance()->getHeroBaseVOByID(0);
    if (!captainless || captainless->LeaderShipWithBuff() < cost) {
        Alert::Show(nullptr, LM::GetText("com@NoHeroLackOfLeadership"));
    } else {
        DispatchEvent(SEND_HERO_TO_FLEET, Ptr<HeroVO>());
    }
}

void MotherPortSession::SetFMDIsOverView(bool value) {
    m_FMDIsOverView = value;
    DispatchEvent(FMD_CLICK_OVER_VIEW, value);
}

void MotherPortSession::SetFMDViewIndex(int value) {
    m_FMDViewIndex = value;
    DispatchEvent(FMD_TOP_RENDER_CHANGE);
}

} // namespace zen
