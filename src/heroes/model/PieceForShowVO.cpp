/*
 * Gives a piece list its texts: the count, the rarity and, for blueprints, two figures of the ship
 * design. The count text is made once in the constructor, while the others are built at each call.
 * A blueprint whose row has no design still gets its labels, but its values and combined texts are
 * empty.
 */
#include "heroes/model/PieceForShowVO.h"

#include "core/LM.h"
#include "ships/model/ShipDesignVO.h"

namespace zen {
namespace {

constexpr std::string_view kHitPoints = "com@HPWithParm";
constexpr std::string_view kDamagePerRound = "com@DamagePerRoundWithParm";

} // namespace

// The header declares type, Rare and NumStr before the two pointers, so they are initialised while
// the parameters still hold their objects; moving the pointers up there would make these reads use
// emptied ones. NumStr stays as made, so a later count shows only through pieceInfo.
PieceForShowVO::PieceForShowVO(Ptr<PieceVO> pPieceVO, Ptr<PieceInfo> pPieceInfo)
    : type(pPieceVO->type), Rare(pPieceVO->Rare), NumStr(fmt::format("{} / {}", pPieceInfo->num, pPieceVO->MaxCount)),
      pieceVO(std::move(pPieceVO)), pieceInfo(std::move(pPieceInfo)) {}

std::string PieceForShowVO::RareStr() const { return LM::GetText(fmt::format("com@buleprint_rare{}", Rare)); }

std::string PieceForShowVO::ParmStr1_N() const { return IsBlueprint() ? LM::GetText(kHitPoints, "") : ""; }

std::string PieceForShowVO::ParmStr1_V() const {
    return IsBlueprint() && pieceVO->sdVO ? LM::GetFormat(pieceVO->sdVO->HPBase()) : "";
}

std::string PieceForShowVO::ParmStr1() const {
    return IsBlueprint() && pieceVO->sdVO ? LM::GetText(kHitPoints, ParmStr1_V()) : "";
}

std::string PieceForShowVO::ParmStr2_N() const { return IsBlueprint() ? LM::GetText(kDamagePerRound, "") : ""; }

std::string PieceForShowVO::ParmStr2_V() const {
    return IsBlueprint() && pieceVO->sdVO ? LM::GetFormat(pieceVO->sdVO->DamageBasc()) : "";
}

std::string PieceForShowVO::ParmStr2() const {
    return IsBlueprint() && pieceVO->sdVO ? LM::GetText(kDamagePerRound, ParmStr2_V()) : "";
}

} // namespace zen
