/*
 * Registers the component types of the fleet screens, list rows and alerts included, in a single
 * call. Each type is a template argument, so a new fleet component needs both its header included
 * here and its name in the list.
 */
#include "fleet/views/AddFleetConditions.h"
#include "fleet/views/ChooseArmyGroupView.h"
#include "fleet/views/ChooseArmyView.h"
#include "fleet/views/DockPanel.h"
#include "fleet/views/FMDFleetRender.h"
#include "fleet/views/FMDShipRender.h"
#include "fleet/views/FleetInfoView.h"
#include "fleet/views/FleetManageInDockView.h"
#include "fleet/views/FleetNameAlert.h"
#include "fleet/views/FleetPanel.h"
#include "fleet/views/QuickAddJumpPowerView.h"

namespace zen {

void RegisterFleetViewsComponents() {
    RegisterComponents<FleetManageInDockView, FMDFleetRender, FMDShipRender, DockPanel, FleetPanel, FleetNameAlert,
                       FleetInfoView, FleetInfoRender, FleetTipsView, AddFleetConditions, ChooseArmyView,
                       ChooseArmyRender, ChooseArmyGroupView, ChooseArmyGroupRender, ReinforceRender, MercenaryRender,
                       BaseArmyDescRender, QuickAddJumpPowerView>();
}

} // namespace zen
