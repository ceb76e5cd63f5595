#pragma once

#include "heroes/tables/HeroRows.h"
#include "protocol/Records.h"

namespace zen {

/// A captain as the views show it: the server's record with its rows, and what follows from them. It is a snapshot
/// made whenever needed; it keeps the record itself, so the state, the fleet, whether it is the player's and the
/// experience follow that record, while the level, the rows and the combat factor are fixed when it is made.
///
/// Making one throws if the record names a level, kind, name, portrait or skill that the tables lack.
class HeroVO {
public:
    static constexpr int kSkillPlaces = 3;

    /// A blank captain.
    HeroVO();
    HeroVO(const Ptr<HeroInfo>& info, bool ForRecruit);
    /// With those skills in place of the record's.
    HeroVO(const Ptr<HeroInfo>& info, const List<int>& skills, bool ForRecruit);

    int instID = 0;
    int level = 0;
    int skillNum = 0;
    /// Three places; an empty one holds a blank skill.
    List<Ptr<HeroSkillVO>> _skillVOList;
    Ptr<HeroEXPVO> _expVO = New<HeroEXPVO>();
    Ptr<HeroBaseVO> _baseVO = New<HeroBaseVO>();
    Ptr<HeroFirstnameVO> _firstnameVO = New<HeroFirstnameVO>();
    Ptr<HeroFamilynameVO> _familynameVO = New<HeroFamilynameVO>();
    Ptr<HeroIconVO> _iconVO = New<HeroIconVO>();
    Ptr<HeroInfo> heroInfo = New<HeroInfo>();
    float _ZhanLiBuff = 0;
    bool isForRecruit = false;

    int maxLevel() const { return _baseVO->maxLevel; }
    bool isMaxLevel() const { return level == maxLevel(); }
    int resID() const { return _iconVO->resID; }
    std::string iconStr() const;
    std::string iconPortraitStr() const;
    std::string iconPortraitForDrawCardStr() const;
    /// The rarity, 1 to 5.
    int rank() const { return _baseVO->raretype; }
    std::string AlertRankStartIconStr() const;
    std::string BGIconStr() const;
    std::string BoxIconStr() const;
    std::string FMBoxIconStr() const;
    /// "First Family".
    std::string nameStr() const;
    /// 0 idle, 1 in command of a fleet, 2 a prisoner.
    int heroState() const { return heroInfo->status; }
    int ServiceFleetID() const { return heroInfo->fleet_id; }
    bool itsMine() const { return heroInfo->param == 1; }

    // Leadership, the ship points that the captain can command: the base of the level and what bonuses and the
    // captain's skills add to it.
    int fleetLimit() const { return fleetLimitByLv(level); }
    int64_t fleetLimitWithBuffIncrement() const { return fleetLimitWithBuffIncrementByLv(level); }
    int64_t fleetLimitTotal() const { return fleetLimitTotalByLv(level); }
    int fleetLimitByLv(int lv) const;
    int64_t fleetLimitWithBuffIncrementByLv(int lv) const;
    int64_t fleetLimitTotalByLv(int lv) const;

    /// Within the present level.
    int currentExp() const;
    /// What the present level takes; at the top level its total, so that a bar shows full; 0 for a bad rarity.
    int nextLevelNeedExp() const;
    /// Unguarded: do not use it while nextLevelNeedExp is 0.
    float currentExpValueForSlider() const;
    std::string currentExpStrForSlider() const;

    /// In basis points.
    int CurrentDamageBuffByLv(int lv) const;
    std::string CurrentDamageBuffPercentStrByLv(int lv) const;
    /// With the damage reduction of the station's installed modules, which is the same for every captain.
    int CurrentDefenseBuffByLv(int lv) const;
    std::string CurrentDefenseBuffPercentStrByLv(int lv) const;

    /// What the captain multiplies a fleet's power by.
    float ZhanLiBuff() const;

private:
    void Build(const Ptr<HeroInfo>& info, const List<int>& skills);
    float CombatFactor() const;
    float ModuleDefence() const;
    int CumulativeExp(const HeroEXPVO& row) const { return row.getExpByRank(rank()); }
};

} // namespace zen
