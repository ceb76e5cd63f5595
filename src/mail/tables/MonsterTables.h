#pragma once

#include "core/TConfProxy.h"

namespace zen {

class AwardVO;

/// A ship of the non-player fleets.
struct MonsterVO : TDataVO {
    int ResID = 0;
    std::string ShortName;
    std::string Name;
    int Class = 0;
    int Type = 0;
    int Rank = 0;
    int HP = 0;
    int SP = 0;
    int SPR = 0;
    int AC = 0;
    int ED = 0;
    List<int> WeaponList;
    List<int> Resource;
    std::string Desc;
};

class MonsterConfProxy : public TConfProxy<MonsterConfProxy, MonsterVO> {
public:
    MonsterConfProxy() : TConfProxy({"enemy_c", "Enemyship_Tab", "Enemyship", ConfBundle::kPerServer, true}) {}

private:
    Ptr<MonsterVO> OnParserNode(const ConfRow& row) override;
};

/// What the pirate information window says of one kind of pirate for some server groups.
struct PirateVO : TDataVO {
    /// 1 standard pirates, 2 elite pirates.
    int Type = 0;
    /// The server groups it is for; empty for all.
    List<int> Group;
    int ResID = 0;
    std::string Content;
    List<int> dropTypeList;
    List<int> dropIDList;
    List<int> DropCountList;

    /// One award for each place that all three drop lists fill.
    List<Ptr<AwardVO>> AwardVoList() const;
};

class PirateConfProxy : public TConfProxy<PirateConfProxy, PirateVO> {
public:
    PirateConfProxy() : TConfProxy({"pirateintroduce_c", "PirateIntroduce_Tab", "PirateIntroduce"}) {}

    /// The first row of that type that is for that group.
    Ptr<PirateVO> GetPirateByTypeAndGroup(int type, int group);
    Ptr<PirateVO> GetStandardPirateByGroup(int group) { return GetPirateByTypeAndGroup(1, group); }
    Ptr<PirateVO> GetElitePirateByGroup(int group) { return GetPirateByTypeAndGroup(2, group); }

private:
    Ptr<PirateVO> OnParserNode(const ConfRow& row) override;
};

struct CreatureVO : TDataVO {
    std::string Name;
    int Level = 0;
};

class CreatureConfProxy : public TConfProxy<CreatureConfProxy, CreatureVO> {
public:
    CreatureConfProxy()
        : TConfProxy({"voidcreature_c", "VoidCreature_Tab", "VoidCreature", ConfBundle::kPerServer, true}) {}

private:
    Ptr<CreatureVO> OnParserNode(const ConfRow& row) override;
};

/// One level of the pirates' revenge; the id is the level.
struct MonsterRevengeVO : TDataVO {
    int64_t Min = 0;
    /// The revenge warning is due from here.
    int64_t Max = 0;
    /// Points lost each day.
    int Attenuation = 0;
    /// The lowest and highest power of the level's pirates.
    List<int> RevengePower;
    List<Ptr<AwardVO>> AwardVOList;
};

class MonsterRevengeConfProxy : public TConfProxy<MonsterRevengeConfProxy, MonsterRevengeVO> {
public:
    MonsterRevengeConfProxy()
        : TConfProxy({"revengepirate_c", "RevengePirate_Tab", "RevengePirate", ConfBundle::kPerServer, true}) {}

private:
    Ptr<MonsterRevengeVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
