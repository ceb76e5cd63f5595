/*
 * Registers the component classes of the ship design windows, from whole views and alerts down to
 * slots and list renderers, in one call.
 */
#include "ships/design/ChangeDesignButton.h"
#include "ships/design/ShipArmorPanel.h"
#include "ships/design/ShipDPlanRender.h"
#include "ships/design/ShipDesignChooseTypeView.h"
#include "ships/design/ShipDesignSubStepView.h"
#include "ships/design/ShipDesignView.h"
#include "ships/design/ShipDesignWeaponAlert.h"
#include "ships/design/Slot.h"
#include "ships/design/TwoWordsRender.h"
#include "ships/design/WeaponRender.h"

namespace zen {

// A new component class for these windows needs an entry in this list as well as its header above.
void RegisterShipDesignViewsComponents() {
    RegisterComponents<ShipDesignChooseTypeView, ShipDesignAddLimitAlert, ShipArmorPanel, ShipDesignSubStepView, Slot,
                       SlotSuit, WeaponRender, ModRender, ShipDesignView, ShipDesignBG, ShipDPlanRender, PaperRender,
                       BaseShipTypeRender, ShipDesignWeaponAlert, ShipSkillRender, ChangeDesignButton,
                       TwoWordsRender>();
}

} // namespace zen
