#pragma once

#include "protocol/Records.h"

namespace zen {

class BuildingCoreVO;

/// A core row joined with the player's record of a core. Either may be missing. It keeps the record itself, so it
/// sees later changes; a new core state from the server replaces the records, so make a new one then.
class AdvancedBuildingCoreVO {
public:
    /// The row, with the player's first core of its type.
    explicit AdvancedBuildingCoreVO(Ptr<BuildingCoreVO> pBuildingCoreVO);
    /// The record, with the first row of its core id.
    explicit AdvancedBuildingCoreVO(Ptr<DBBuildCore> pDBBuildCore);
    AdvancedBuildingCoreVO(Ptr<BuildingCoreVO> pBuildingCoreVO, Ptr<DBBuildCore> pDBBuildCore)
        : buildingCoreVO(std::move(pBuildingCoreVO)), dbBuildCore(std::move(pDBBuildCore)) {}

    Ptr<BuildingCoreVO> buildingCoreVO;
    Ptr<DBBuildCore> dbBuildCore;

    /// Whether every slot of the core holds a module.
    bool IsActive() const;
};

} // namespace zen
