#pragma once

#include "protocol/Records.h"

namespace zen {

class ShipDesignVO;

/// One design's row in the fleet editor: the fleet's stack of the design beside the dock's. It refers to the two
/// stacks themselves.
class FleetArmyVO {
public:
    FleetArmyVO() = default;
    FleetArmyVO(Ptr<ArmyDesc> fleeted, Ptr<ArmyDesc> inPort)
        : fleetedArmyDesc(std::move(fleeted)), inPortArmyDesc(std::move(inPort)) {}

    Ptr<ArmyDesc> fleetedArmyDesc = New<ArmyDesc>();
    Ptr<ArmyDesc> inPortArmyDesc = New<ArmyDesc>();

    bool hasFleet() const { return fleetedArmyDesc->soldier_type > 0; }
    int soldier_type() const { return std::max(fleetedArmyDesc->soldier_type, inPortArmyDesc->soldier_type); }
    /// The undamaged ships of the dock, which may join.
    int inPortNum() const { return inPortArmyDesc->full_soldier; }
    int fleetedNum() const { return fleetedArmyDesc->soldier_num; }
    uint64_t inPortHP() const { return inPortArmyDesc->total_hp; }
    uint64_t fleetedHP() const { return fleetedArmyDesc->total_hp; }
    /// Made anew at every read; none without a design.
    Ptr<ShipDesignVO> sdVO() const;
};

/// A ship stack with its design, made once.
class AdvancedArmyDescVO {
public:
    explicit AdvancedArmyDescVO(Ptr<ArmyDesc> stack);

    const Ptr<zen::ArmyDesc>& ArmyDesc() const { return m_ArmyDesc; }
    void SetArmyDesc(Ptr<zen::ArmyDesc> value) { m_ArmyDesc = std::move(value); }
    const Ptr<zen::ShipDesignVO>& ShipDesignVO() const { return m_ShipDesignVO; }
    void SetShipDesignVO(Ptr<zen::ShipDesignVO> value) { m_ShipDesignVO = std::move(value); }

private:
    Ptr<zen::ArmyDesc> m_ArmyDesc;
    Ptr<zen::ShipDesignVO> m_ShipDesignVO;
};

} // namespace zen
