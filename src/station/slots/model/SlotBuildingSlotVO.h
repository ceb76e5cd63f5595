#pragma once

#include "base/Ptr.h"
#include "engine/math/Vec2.h"

namespace zen {

class AdvancedModuleVO;

/// A slot of a core: where it is drawn, which type of module it takes, and how large it is drawn.
class SlotBuildingSlotVO {
public:
    SlotBuildingSlotVO(float x, float y, int nSlotType, float fScale)
        : pos(x, y), slotype(nSlotType), slotsacle(fScale) {}

    Vec2 pos;
    int slotype = 0;
    float slotsacle = 1;
};

/// A slot and the module in it; no module for an empty slot.
class AdvancedSlotBuildingSlotVO {
public:
    AdvancedSlotBuildingSlotVO(Ptr<SlotBuildingSlotVO> pSlot, Ptr<AdvancedModuleVO> pModule)
        : slotBuildingSlotVO(std::move(pSlot)), advancedModuleVO(std::move(pModule)) {}

    Ptr<SlotBuildingSlotVO> slotBuildingSlotVO;
    Ptr<AdvancedModuleVO> advancedModuleVO;
};

} // namespace zen
