/*
 * Registers the windows, panels and list rows of single and batch ship building in one call. A
 * header may supply several of the classes: ShipBuildView.h, for one, holds both the window and
 * its design row, so a new row needs its own entry here.
 */
#include "ships/views/QuickBuyShipBuildView.h"
#include "ships/views/ShipBatchBuildPanel.h"
#include "ships/views/ShipBatchBuildSpeedUpView.h"
#include "ships/views/ShipBatchBuildView.h"
#include "ships/views/ShipBuildBuffPanel.h"
#include "ships/views/ShipBuildInfoPanel.h"
#include "ships/views/ShipBuildRender.h"
#include "ships/views/ShipBuildSimpleInfoPanel.h"
#include "ships/views/ShipBuildView.h"

namespace zen {

void RegisterShipsViewsComponents() {
    RegisterComponents<ShipBuildView, ShipBuildDesignRender, ShipBuildRender, ShipBuildProgressPanel,
                       ShipBuildSimpleInfoPanel, ShipBuildInfoPanel, ShipBuildBuffPanel, ShipBatchBuildView,
                       ShipBatchBuildRender, ShipBatchBuildPanel, ShipBatchBuildAlert, QuickBuyShipBuildView,
                       ShipBatchBuildSpeedUpView, ShipBatchBuildSpeedUpRender>();
}

} // namespace zen
