#pragma once

#include "engine/math/Color.h"
#include "protocol/Records.h"

namespace zen {

class BuildingCoreVO;
class ModuleVO;

/// A module as the views show it: the player's record, which it keeps itself so that changes show through, joined to
/// its row. Either may be missing: a row alone is a module kind, and a record whose row the table lacks has none.
class AdvancedModuleVO {
public:
    /// Neither record nor row.
    AdvancedModuleVO() = default;
    /// The player's module.
    explicit AdvancedModuleVO(Ptr<DBCoreModel> pCoreModel);
    /// The player's module of that instance, if there is one.
    explicit AdvancedModuleVO(int nInstID);
    explicit AdvancedModuleVO(Ptr<zen::ModuleVO> pModuleVO) : m_ModuleVO(std::move(pModuleVO)) {}
    /// A record whose row has been found already.
    AdvancedModuleVO(Ptr<zen::ModuleVO> pModuleVO, Ptr<DBCoreModel> pCoreModel)
        : coreModel(std::move(pCoreModel)), m_ModuleVO(std::move(pModuleVO)) {}

    Ptr<DBCoreModel> coreModel;

    Ptr<zen::ModuleVO> ModuleVO() const;
    bool IsModuleEquipment() const;
    bool IsModuleUpdate() const;
    /// The core it is installed in; empty if none, or if the table lacks it.
    Ptr<BuildingCoreVO> EuipmentCoreVO() const;
    Color TextRankColor() const;
    Color BGRankColor() const;

private:
    int GradeIndex() const;

    mutable Ptr<zen::ModuleVO> m_ModuleVO;
};

} // namespace zen
