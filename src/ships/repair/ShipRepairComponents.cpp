/*
 * Registers the components of the ship repair screens, windows and list rows together, in a single
 * call.
 */
#include "ships/repair/RepairBuffView.h"
#include "ships/repair/RepairPanel.h"
#include "ships/repair/RepairView.h"

namespace zen {

void RegisterShipRepairComponents() {
    RegisterComponents<RepairPanel, RepairView, QuickMotherPortRepairView, FastRepairPanel, HurtUnitRender,
                       RepairBuffView>();
}

} // namespace zen
