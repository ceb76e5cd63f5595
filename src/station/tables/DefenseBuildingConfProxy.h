#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// A level of the defence system, under the ID of its BuildingVO. An Increment is what it adds to the level below.
class DefenseBuildingVO : public TDataVO {
public:
    int HP = 0;
    int HPIncrement = 0;
    /// Hit points regained in a minute.
    int HPR = 0;
    int HPRIncrement = 0;
    int Armor = 0;
    int ArmorIncrement = 0;
    List<int> WeaponSlotList;
    List<int> PowerSlotList;
    List<int> WeaponList;
    List<int> PowerList;
};

class DefenseBuildingConfProxy : public TConfProxy<DefenseBuildingConfProxy, DefenseBuildingVO> {
public:
    DefenseBuildingConfProxy() : TConfProxy({"defense_c", "Defense_Tab", "Defense"}) {}

protected:
    Ptr<DefenseBuildingVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
