#pragma once

#include "base/List.h"
#include "base/Ptr.h"

#include <string>

// The rows of the captain tables, which DrawCardProxy reads. They are shared and never change.
namespace zen {

class FuncDescVO;
struct HeroInfo;

/// A captain's level: the experience at which each rarity reaches it, and the next.
class HeroEXPVO {
public:
    int level = 0;
    int rankEXP_1 = 0;
    int rankEXP_2 = 0;
    int rankEXP_3 = 0;
    int rankEXP_4 = 0;
    int rankEXP_5 = 0;
    int NextRankEXP_1 = 0;
    int NextRankEXP_2 = 0;
    int NextRankEXP_3 = 0;
    int NextRankEXP_4 = 0;
    int NextRankEXP_5 = 0;

    /// The total experience of this level for a rarity 1 to 5; 0 for any other.
    int getExpByRank(int rank) const;
    int getNextExpByRank(int rank) const;
};

/// A kind of captain. Row 0 is a fleet without one.
class HeroBaseVO {
public:
    int id = 0;
    int baseLeaderShip = 0;
    int leaderShipEachLevel = 0;
    int maxLevel = 0;
    /// 1 to 5.
    int raretype = 0;
    /// Basis points a level.
    int DamageBuffPreLevel = 0;
    int DefenseBuffPreLevel = 0;

    /// The base leadership with the player's leadership bonuses, which add points.
    int64_t LeaderShipWithBuff() const;
};

/// A captain's skill; a blank one (id 0) is an empty skill place.
class HeroSkillVO {
public:
    int id = 0;
    std::string name;
    int rank = 0;
    int resID = 0;
    int classID = 0;
    std::string desc;
    List<Ptr<FuncDescVO>> FuncDescVOList;

    std::string iconStr() const;
};

class HeroFirstnameVO {
public:
    int id = 0;
    std::string firstname;
};

class HeroFamilynameVO {
public:
    int id = 0;
    std::string familyname;
};

class HeroIconVO {
public:
    int id = 0;
    int resID = 0;
    int gender = 0;

    std::string iconStr() const;
};

/// A fixed captain that rewards and packs give.
class GiftHeroVO {
public:
    int id = 0;
    int familyID = 0;
    int heroID = 0;
    int nameID = 0;
    int picID = 0;
    List<int> skList;

    /// A new record of the captain, without skills.
    Ptr<HeroInfo> hinfo() const;
};

} // namespace zen
