#pragma once

#include "engine/math/Color.h"
#include "ships/tables/ShipDesignRows.h"

// Weapons and power parts grouped by class: one group holds the sizes of one weapon or part in places 1 to 5. A place
// without a size holds a blank row of id 0, so no place is ever empty.
namespace zen {

class ShipDesignSkillVO;

/// "icon/shipdesign/size_<size>".
std::string SizeIconPath(int nSize);

class DesignWeaponGroupVO {
public:
    int classID = 0;
    Ptr<DesignWeaponVO> dwVO_1 = New<DesignWeaponVO>();
    Ptr<DesignWeaponVO> dwVO_2 = New<DesignWeaponVO>();
    Ptr<DesignWeaponVO> dwVO_3 = New<DesignWeaponVO>();
    Ptr<DesignWeaponVO> dwVO_4 = New<DesignWeaponVO>();
    Ptr<DesignWeaponVO> dwVO_5 = New<DesignWeaponVO>();

    /// Places 1 to 5.
    List<Ptr<DesignWeaponVO>> Places() const { return {dwVO_1, dwVO_2, dwVO_3, dwVO_4, dwVO_5}; }
    Ptr<DesignWeaponVO> matchSizeVO(int nSize) const;
    bool hasThisSize(int nSize) const;
    bool IsUnique() const;
    /// The first real skill list of the sizes; only read it.
    List<int> skillList() const;
    /// Throws for a skill without a row.
    List<Ptr<ShipDesignSkillVO>> SkillVOList() const;
};

class DesignPowerPartGroupVO {
public:
    int classID = 0;
    Ptr<DesignPowerPartVO> dppVO_1 = New<DesignPowerPartVO>();
    Ptr<DesignPowerPartVO> dppVO_2 = New<DesignPowerPartVO>();
    Ptr<DesignPowerPartVO> dppVO_3 = New<DesignPowerPartVO>();
    Ptr<DesignPowerPartVO> dppVO_4 = New<DesignPowerPartVO>();
    Ptr<DesignPowerPartVO> dppVO_5 = New<DesignPowerPartVO>();

    List<Ptr<DesignPowerPartVO>> Places() const { return {dppVO_1, dppVO_2, dppVO_3, dppVO_4, dppVO_5}; }
    Ptr<DesignPowerPartVO> matchSizeVO(int nSize) const;
    bool hasThisSize(int nSize) const;
    bool IsUnique() const;
    List<int> skillList() const;
    List<Ptr<ShipDesignSkillVO>> SkillVOList() const;
    /// Of the first real size; 0 if there is none.
    int PartsClassID() const;
    int SuitID() const;
    /// The set of the last size that has one; empty if none has. Throws for a set without a row.
    std::string SuitName() const;
};

/// A slot of the design editor: the section it belongs to and its size.
struct SlotFixedVO {
    int ModID = 0;
    int Size = 0;
    bool isWeaponSlot = true;

    /// White for a size outside 1 to 5.
    Color BoxColor() const;
    std::string SizeIconStr() const { return SizeIconPath(Size); }
};

/// What a slot of the design editor held when it opened.
struct SlotOriginalVO {
    bool haveFillContent = false;
    Ptr<SlotFixedVO> O_SlotFixedVO;
    Ptr<DesignWeaponVO> O_DesignWeaponVO;
    Ptr<DesignPowerPartVO> O_DesignPowerPartVO;
};

} // namespace zen
