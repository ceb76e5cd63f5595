#pragma once

#include "core/TConfProxy.h"
#include "engine/math/Color.h"

// The ship skills, the sets of parts and the armour types. None of the three allows a missing id.
namespace zen {

/// A special effect of a part or a set. The client shows it and never applies its functions.
class ShipDesignSkillVO : public TDataVO {
public:
    static constexpr int kWeaponSkill = 1;

    int ClassType = 0;
    int ResID = 0;
    std::string NameStr;
    std::string DescStr;
    std::string SourceStr;
    List<int> FuncIDList;
    List<int> FuncParam_0_List;
    List<int> FuncParam_1_List;
    /// The set whose bonus this is; 0 for none.
    int SuitID = 0;
    /// How many different parts of the set a design must carry for it to count.
    int NeedNum = 0;

    bool IsWeapon() const { return ClassType == kWeaponSkill; }
    std::string IconStr() const;
};

class ShipDesignSkillProxy : public TConfProxy<ShipDesignSkillProxy, ShipDesignSkillVO> {
public:
    ShipDesignSkillProxy() : TConfProxy({"shipskills_c", "Skills_Tab", "Skills"}) {}

private:
    Ptr<ShipDesignSkillVO> OnParserNode(const ConfRow& row) override;
};

/// A set of parts. The marker colours say how much of it a design carries.
class SuitVO : public TDataVO {
public:
    static constexpr Color SuitWhite = Color::FromBytes(225, 225, 225, 225);
    static constexpr Color SuitBlue = Color::FromBytes(45, 145, 220, 225);
    static constexpr Color SuitOrange = Color::FromBytes(220, 147, 43, 225);

    int ResID = 0;
    std::string NameStr;
    List<int> SkillIDList;

    std::string IconStr() const;
};

class SuitProxy : public TConfProxy<SuitProxy, SuitVO> {
public:
    SuitProxy() : TConfProxy({"suit_c", "Suit_Tab", "Suit"}) {}

private:
    Ptr<SuitVO> OnParserNode(const ConfRow& row) override;
};

/// The armour of a ship. Entry i of a weapon's damage against armour belongs to row i of the table, in its order.
class ShipArmorTypeVO : public TDataVO {
public:
    int resid = 0;
    std::string NameStr;
};

class ShipArmorTypeProxy : public TConfProxy<ShipArmorTypeProxy, ShipArmorTypeVO> {
public:
    ShipArmorTypeProxy() : TConfProxy({"armortype_c", "ArmorType_Tab", "ArmorType"}) {}

private:
    Ptr<ShipArmorTypeVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
