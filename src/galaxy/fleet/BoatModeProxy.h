#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// Which ship model shows a ship unit on the galaxy map. The id is the unit: its class plus 100 times its variant.
struct BoatModeVO : TDataVO {
    int modle = 0;
};

class BoatModeProxy : public TConfProxy<BoatModeProxy, BoatModeVO> {
public:
    BoatModeProxy() : TConfProxy({"shipmodelmap_c", "ShipModelMap_Tab", "ShipModelMap"}) {}

private:
    Ptr<BoatModeVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
