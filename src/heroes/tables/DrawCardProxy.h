#pragma once

#include "core/KeyedRows.h"
#include "core/TInstance.h"
#include "heroes/tables/HeroRows.h"

namespace zen {

class HeroVO;

/// The seven captain tables: levels, kinds, skills, first and family names, portraits and gift captains. All are read
/// on first use, and again when any lookup finds its own table empty. A lookup of a missing key throws.
class DrawCardProxy : public TInstance<DrawCardProxy> {
public:
    template <class Row>
    using Rows = KeyedRows<Row>;

    DrawCardProxy();

    void SetSource();
    void OnResetConf();

    Ptr<HeroEXPVO> getHeroEXPVOByLevel(int nLevel);
    Ptr<HeroBaseVO> getHeroBaseVOByID(int nID);
    Ptr<HeroSkillVO> getHeroSkillVOByID(int nID);
    Ptr<HeroFirstnameVO> getHeroFirstnameVOByID(int nID);
    Ptr<HeroFamilynameVO> getHeroFamilynameVOByID(int nID);
    /// Id 0 is always there, blank.
    Ptr<HeroIconVO> getHeroIconVOByID(int nID);
    /// None for a portrait id that the table lacks.
    Ptr<HeroIconVO> findHeroIconVO(int nID);
    Ptr<GiftHeroVO> getGiftHeroVOByID(int nID);

    /// The level that a captain of that rarity has with that total experience; empty past the last. A rarity outside
    /// 1 to 4 counts as 5.
    Ptr<HeroEXPVO> getHeroEXPVOByExpAndRank(int exp, int rank);
    /// The first name and the family name with a blank between, as a captain's name reads everywhere else.
    std::string getHeroNameStrByTwoID(int nFirstID, int nFamilyID);
    /// The captain that fleet views show for a fleet that has none.
    Ptr<HeroVO> getHeroVOZero();

    Ptr<Rows<HeroEXPVO>> _EXPDic;
    Ptr<Rows<HeroBaseVO>> _BaseDic;
    Ptr<Rows<HeroSkillVO>> _SkillDic;
    Ptr<Rows<HeroFirstnameVO>> _FirstnameDic;
    Ptr<Rows<HeroFamilynameVO>> _FamilynameDic;
    Ptr<Rows<HeroIconVO>> _IconDic;
    Ptr<Rows<GiftHeroVO>> _GiftHeroDic;

protected:
    void OnInitialize() override;

private:
    template <class Row>
    const Rows<Row>& Loaded(const Ptr<Rows<Row>>& rows);
    template <class Row>
    Ptr<Row> Lookup(const Ptr<Rows<Row>>& rows, int nID, std::string_view rowName);
};

} // namespace zen
