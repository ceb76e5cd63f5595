#pragma once

#include "core/TConfProxy.h"

namespace zen {

class ResearchVO;
class ShipDesignVO;

/// A kind of piece. Enough of one, combined once, unlocks a weapon class (kind 1), a power-part class (2), a ship
/// blueprint (3, bound to a start ship) or a technology (4). A common piece stands in for a missing one of its kind.
class PieceVO : public TDataVO {
public:
    enum Kind { kWeapon = 1, kPowerPart = 2, kBlueprint = 3, kTechnology = 4 };

    int SuitID = 0;
    bool IsUnique = false;
    std::string name;
    int type = 0;
    int MaxCount = 0;
    int Rare = 0;
    int resID = 0;
    bool isCommonPiece = false;
    /// Its row in the piece lists may open the collection book.
    bool isPieceRenderCanClick = false;
    std::string PieceDesc;
    /// Larger first.
    uint64_t PieceSortIndex = 0;
    std::string getway;
    /// For a blueprint: the design of its start ship, made once and shared.
    Ptr<ShipDesignVO> sdVO;
    /// For a technology: the last research that needs it.
    Ptr<ResearchVO> researchVO;

    /// The weapon class, power-part class, start ship or technology group; 0 or less for none.
    int TheTypeID() const { return m_TheTypeID; }
    /// A value above 0 finds the links again.
    void SetTheTypeID(int value);
    /// Empty unless the first is a real skill.
    List<int> SkillIDList() const;
    void SetSkillIDList(List<int> value) { m_SkillIDList = std::move(value); }
    std::string IconStr() const;
    std::string RareIconStr() const;
    void SetVOList();

private:
    int m_TheTypeID = 0;
    List<int> m_SkillIDList;
};

/// The piece kinds, with indexes of the weapon and power-part pieces. It is read on first use.
class PieceProxy : public TConfProxy<PieceProxy, PieceVO> {
public:
    PieceProxy() : TConfProxy({"pieces", "Pieces_Tab", "Pieces"}) {}

    /// The first weapon piece (type1 1) or power-part piece (any other) bound to that class; empty if none is.
    Ptr<PieceVO> GetPieceVOByTypeType(int type1, int type2);

private:
    Ptr<PieceVO> OnParserNode(const ConfRow& row) override;
    void OnClearRows() override;

    OrderedMap<int, Ptr<PieceVO>> weaponPie;
    OrderedMap<int, Ptr<PieceVO>> partPie;
};

} // namespace zen
