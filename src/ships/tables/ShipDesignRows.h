#pragma once

#include "base/OrderedMap.h"
#include "base/Ptr.h"
#include "ships/tables/ShipTypeCostAndUpkeepVO.h"

#include <string>

// The rows of the ship parts tables. ShipDesignProxy reads and hands them out; they are shared and never change, so
// keep a Ptr, never a copy. The buffed reads apply the player's bonuses at every call.
namespace zen {

class ConfRow;
class ShipDesignVO;

/// The hull of one ship class ("ship_c").
class DesignBaseShipVO {
public:
    int id = 0;
    int resid = 0;
    /// The Design Bureau level that the class needs.
    int buildingLv = 0;
    int type = 0;
    /// The leadership that one ship takes in a fleet.
    int leadCost = 0;
    int modType_1 = 0;
    int modType_2 = 0;
    int modType_3 = 0;
    int modType_4 = 0;
    int ZhanLi = 0;
    std::string name;
    List<int> specialPartType;
    /// Special slot 1 to 5 (warp drive, sublight drive, sensors, battle computer, cargo hold), each 0.
    OrderedMap<int, int> specialPart = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};

    std::string iconStr() const;
    std::string iconMiniStr() const;
};

/// A section of a hull ("modul_c"). The slot codes are 20 + size for a weapon, 10 + size for a power part.
class DesignModVO {
public:
    int id = 0;
    int resID = 0;
    int shipType = 0;
    int type = 0;
    int rank = 0;
    std::string name;
    List<int> weaponTypeSlotList;
    List<int> powerPartTypeSlotList;
    int _hp = 0;
    int _ac = 0;
    int evade = 0;
    ShipTypeCostAndUpkeepVO CostUpkeepVO;

    std::string iconStr() const;
    int hp() const;
    int ac() const;
};

/// A weapon of one size ("weapon_c"). The sizes of one weapon share its classID.
class DesignWeaponVO {
public:
    int id = 0;
    int resID = 0;
    int ModResID = 0;
    int size = 0;
    int type = 0;
    int rank = 0;
    int classID = 0;
    std::string name;
    std::string className;
    float _damage = 0;
    int _ar = 0;
    /// Above 0 in every row of the table.
    float fireSpeed = 0;
    int ap = 0;
    int sp = 0;
    /// Negative: what it draws from the reactors.
    int shipPowerCost = 0;
    bool IsDefaultOpen = false;
    int SuitID = 0;
    List<int> SkillIDList;
    bool IsUnique = false;
    ShipTypeCostAndUpkeepVO CostUpkeepVO;
    /// In percent, one for each row of the armour-type table, in its order.
    List<int> DamageToArmorPercentList;

    std::string iconStr() const;
    std::string sizeIcon() const;
    List<std::string> DamageToArmorPercentStrList() const;

    float totalBuffDamage() const;
    float damage() const;
    /// The same, leaving out the fleet-wide damage bonus.
    float BuffDamageWithout32() const;
    float damageWithout32() const;
    /// Damage by fire speed, without bonuses.
    float DPR() const;
    int totalBuffAr() const;
    int ar() const;
};

/// A reactor, shield, plate or the like of one size ("parts_c").
class DesignPowerPartVO {
public:
    int id = 0;
    int resID = 0;
    int size = 0;
    int type = 0;
    int rank = 0;
    int classID = 0;
    std::string name;
    std::string className;
    int _ac = 0;
    int _hp = 0;
    int hpRegain = 0;
    int _shield = 0;
    int _PartEvade = 0;
    /// 1 or more: what it supplies; below that, what it draws.
    int shipPowerCostOrAdd = 0;
    bool IsDefaultOpen = false;
    int SuitID = 0;
    List<int> SkillIDList;
    bool IsUnique = false;
    ShipTypeCostAndUpkeepVO CostUpkeepVO;

    std::string iconStr() const;
    std::string sizeIcon() const;
    int hp() const { return _hp; }
    int ac() const { return _ac; }
    int shield() const;
    int ShieldIncrement() const;
};

/// A drive, sensor suite, battle computer or cargo hold ("components_c").
class DesignSpecialPartVO {
public:
    int id = 0;
    int resID = 0;
    int type = 0;
    int rank = 0;
    int shipType = 0;
    int size = 0;
    std::string name;
    int FTLSpeed = 0;
    int FTLcd = 0;
    int SOLSpeed = 0;
    int ar = 0;
    int evade = 0;
    /// In basis points: 10000 doubles the damage.
    int damage = 0;
    int load = 0;
    int shipPowerCost = 0;
    ShipTypeCostAndUpkeepVO CostUpkeepVO;

    std::string iconStr() const;
};

/// A ready-made design that plans start from ("startship_c"). Its id is variant * 100 + ship class.
class DesignInitialShipVO {
public:
    static constexpr int kCivilShipType = 11;

    int ID = 0;
    int ShipType = 0;
    std::string NameStr;
    /// The sections of positions 1 to 3.
    List<int> modIDList;
    int resID = 0;
    bool IsShowWeapon = false;
    bool IsNotShowInBaseDesign = false;
    /// The weapons and power parts of positions 0 to 2.
    OrderedMap<int, List<int>> weaponDic;
    OrderedMap<int, List<int>> partDic;
    /// Special slots 1 to 5.
    List<int> specialList;
    /// Not buildable, unless an event allows it.
    bool isLock = false;
    bool isTimeDesign = false;
    bool isShowDesign = false;
    bool IsCanEdit = false;
    int Rare = 0;
    int ArmorTypeID = 0;
    int ModleID = 0;
    std::string Description;
    /// Shown before a queued ship of this design is cancelled; may be empty.
    std::string CanselDesc;

    std::string IconStr() const;
    /// A new design of a new plan of this start ship, at every call. Throws if the row has not five special parts or
    /// more than three sections.
    Ptr<ShipDesignVO> shipDesignVO() const;
};

/// The row readers of ShipDesignProxy; each throws for a cell that is missing or malformed.
namespace ShipDesignRows {
Ptr<DesignBaseShipVO> ReadHull(const ConfRow& row);
Ptr<DesignModVO> ReadModule(const ConfRow& row);
Ptr<DesignWeaponVO> ReadWeapon(const ConfRow& row);
Ptr<DesignPowerPartVO> ReadPowerPart(const ConfRow& row);
Ptr<DesignSpecialPartVO> ReadSpecialPart(const ConfRow& row);
Ptr<DesignInitialShipVO> ReadStartShip(const ConfRow& row);
} // namespace ShipDesignRows

} // namespace zen
