/*
 * Holds the setters through which the ship design views change their shared state and tell each
 * other about it. Apart from SetCheckSuit, each one stores first and dispatches second, so a
 * listener that reads the session back finds the new value; in the other order it would see the
 * old one. Nothing is compared or checked on the way.
 */
#include "ships/model/ShipDesignSession.h"

#include "ships/model/ShipDesignVO.h"
#include "ships/tables/DesignPartGroupVO.h"

namespace zen {

// The three selection setters raise one common event, so a listener has to look at the type of the
// value. The other two selections keep what they held.
void ShipDesignSession::SetselectedWeaponGroupVO(const Ptr<DesignWeaponGroupVO>& value) {
    m_selectedWeaponGroupVO = value;
    DispatchEvent(CLICK_SHIP_PART_VO, value);
}

void ShipDesignSession::SetselectedPowerPartGroupVO(const Ptr<DesignPowerPartGroupVO>& value) {
    m_selectedPowerPartGroupVO = value;
    DispatchEvent(CLICK_SHIP_PART_VO, value);
}

void ShipDesignSession::SetselectedSpecialPartVO(const Ptr<DesignSpecialPartVO>& value) {
    m_selectedSpecialPartVO = value;
    DispatchEvent(CLICK_SHIP_PART_VO, value);
}

void ShipDesignSession::SetcurrentShipDesignVO(const Ptr<ShipDesignVO>& value) {
    m_currentShipDesignVO = value;
    DispatchEvent(SET_CURRENT_DESIGN, value);
}

// The event carries no value, and the other two dragging fields are not cleared.
void ShipDesignSession::SetdraggingdwgVO(const Ptr<DesignWeaponGroupVO>& value) {
    m_draggingdwgVO = value;
    DispatchEvent(VO_IS_DRAGGING);
}

void ShipDesignSession::SetdraggingdppgVO(const Ptr<DesignPowerPartGroupVO>& value) {
    m_draggingdppgVO = value;
    DispatchEvent(VO_IS_DRAGGING);
}

void ShipDesignSession::SetdraggingdspVO(const Ptr<DesignSpecialPartVO>& value) {
    m_draggingdspVO = value;
    DispatchEvent(VO_IS_DRAGGING);
}

void ShipDesignSession::SetupSlotPosition(const Position& value) {
    m_upSlotPosition = value;
    DispatchEvent(DESIGN_DRAG_END, List<float>{value[0], value[1], value[2]});
}

void ShipDesignSession::SetWeaponOrPower(int value) {
    m_WeaponOrPower = value;
    DispatchEvent(CHANGE_WEAPON_OR_POWER, value);
}

void ShipDesignSession::SetNewDefault(int value) {
    m_NewDefault = value;
    DispatchEvent(SET_DEFAULT_DESIGN, value);
}

void ShipDesignSession::SetOnClickPaperInstID(int value) {
    m_OnClickPaperInstID = value;
    DispatchEvent(CLICK_PAPERRENDER_EVENT, value);
}

void ShipDesignSession::SetCheckSuit(int) { DispatchEvent(CHECK_SUIT); }

} // namespace zen
