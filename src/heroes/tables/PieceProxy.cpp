/*
 * Reads the piece table and links pieces to what they unlock: a blueprint to its start ship's
 * design, a technology to its research. The links are made while a row is parsed, so parsing
 * reaches into the ship design and research tables. Weapon and power-part pieces get no link; they
 * go into two indexes, which the lookup by class searches.
 */
#include "heroes/tables/PieceProxy.h"

#include "core/LM.h"
#include "core/LMForConf.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/research/tables/ResearchConfProxy.h"

namespace zen {

void PieceVO::SetTheTypeID(int value) {
    m_TheTypeID = value;
    if (value > 0) SetVOList();
}

List<int> PieceVO::SkillIDList() const {
    return !m_SkillIDList.Empty() && m_SkillIDList.First() > 0 ? m_SkillIDList : List<int>();
}

std::string PieceVO::IconStr() const { return fmt::format("icon/piece/{}", resID); }
std::string PieceVO::RareIconStr() const { return fmt::format("icon/piece/Rank_{}", Rare); }

void PieceVO::SetVOList() {
    switch (type) {
    case kBlueprint:
        if (m_TheTypeID > 0) {
            const Ptr<DesignInitialShipVO> startShip =
                ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(m_TheTypeID);
            sdVO = startShip ? startShip->shipDesignVO() : nullptr;
        }
        return;
    case kTechnology:
        if (m_TheTypeID >= 1) {
            for (const Ptr<ResearchVO>& research : ResearchConfProxy::GetInstance()->GetDataVOList()) {
                // The bound id only decides whether to search; the match is on the piece's own ID.
                // The loop runs on after a match, so if the third and the eighth research both
                // need the piece, the eighth is kept.
                if (research->PrePiece.Contains(ID)) researchVO = research;
            }
        }
        return;
    default: return;
    }
}

Ptr<PieceVO> PieceProxy::GetPieceVOByTypeType(int type1, int type2) {
    // The indexes are filled by parsing alone, so a lookup made before any other use would
    // otherwise find nothing.
    EnsureParsed();
    for (const auto& [id, piece] : type1 == PieceVO::kWeapon ? weaponPie : partPie) {
        if (piece->TheTypeID() == type2) return piece;
    }
    return nullptr;
}

void PieceProxy::OnClearRows() {
    weaponPie.Clear();
    partPie.Clear();
}

Ptr<PieceVO> PieceProxy::OnParserNode(const ConfRow& row) {
    const auto piece = New<PieceVO>();
    piece->ID = row.Int("piece_id");
    piece->resID = row.Int("piece_resid");
    piece->type = row.Int("piece_type");
    // Needs ID and type to be set already: a bound id above 0 runs SetVOList at once, which
    // switches on type and matches research by ID. With type still 0 it would link nothing.
    piece->SetTheTypeID(row.Int("piece_bind_id"));
    piece->MaxCount = row.Int("piece_maxcount");
    piece->Rare = row.Int("piece_rare");
    piece->PieceSortIndex = row.ULong("piece_sequence");
    piece->isCommonPiece = row.Int("piece_iscommon") == 1;
    piece->isPieceRenderCanClick = row.Int("piece_skip") == 1;
    piece->name = row.Lang("piece_name");
    piece->PieceDesc = row.Lang("piece_content");
    piece->getway = LM::Replace(LMForConf::GetText(row.String("piece_getways")));
    piece->SuitID = row.Int("piece_suit");
    piece->SetSkillIDList(row.Ints("piece_skillid"));
    piece->IsUnique = row.Int("piece_isunique") == 1;
    if (piece->type == PieceVO::kPowerPart) partPie.Set(piece->ID, piece);
    if (piece->type == PieceVO::kWeapon) weaponPie.Set(piece->ID, piece);
    return piece;
}

} // namespace zen
