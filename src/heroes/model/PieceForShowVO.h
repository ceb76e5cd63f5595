#pragma once

#include "heroes/tables/PieceProxy.h"
#include "protocol/Records.h"

namespace zen {

/// A kind of piece that the player holds, as a list shows it. It keeps the player's record itself, so later counts
/// show through. Both the row and the record must be there.
class PieceForShowVO {
public:
    PieceForShowVO(Ptr<PieceVO> pPieceVO, Ptr<PieceInfo> pPieceInfo);

    int type = 0;
    int Rare = 0;
    /// "3 / 10": held and needed.
    std::string NumStr;
    Ptr<PieceVO> pieceVO;
    Ptr<PieceInfo> pieceInfo;

    int id() const { return pieceInfo->id; }
    std::string IconStr() const { return pieceVO->IconStr(); }
    std::string RareIconStr() const { return pieceVO->RareIconStr(); }
    std::string NameStr() const { return pieceVO->name; }
    std::string RareStr() const;

    // For a blueprint, its design's hit points and damage by round, as label, value and both; empty for other kinds.
    std::string ParmStr1_N() const;
    std::string ParmStr1_V() const;
    std::string ParmStr1() const;
    std::string ParmStr2_N() const;
    std::string ParmStr2_V() const;
    std::string ParmStr2() const;

private:
    bool IsBlueprint() const { return type == PieceVO::kBlueprint; }
};

} // namespace zen
