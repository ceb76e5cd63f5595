#include "ships/design/ShipDesignChooseTypeView.h"

namespace zen {

void RegisterShipDesignViewsComponents() { RegisterComponents<ShipDesignChooseTypeView, ShipDesignAddLimitAlert>(); }

} // namespace zen
