/*
 * Turns the field guide rows into collection book entries and works out what an entry shows: icon,
 * status text, skills and progress. An entry stores ids only; the held count comes from the
 * player's home data and the needed count from the piece table, both read on each call, so
 * progress follows the player's pieces without being stored. The lookups by type and by piece walk
 * the entries in table order.
 */
#include "heroes/tables/PictorialBookProxy.h"

#include "core/LM.h"
#include "heroes/tables/PieceProxy.h"
#include "login/LoginService.h"
#include "ships/tables/ShipDesignSkillProxy.h"

namespace zen {

std::string PictorialBookVO::IconStr() const { return fmt::format("icon/pictorialbook/{}", ResId); }

int PictorialBookVO::GetHaveNum() const {
    // The home data may carry no piece list, and the list may have no record of this piece; both
    // count as 0 held.
    const Ptr<DBPieceInfo> pieces = LoginService::GetInstance()->Home()->piece_info;
    if (!pieces) return 0;
    const Ptr<PieceInfo> held = pieces->piece_info.FindBy(&PieceInfo::id, PieceId);
    return held ? held->num : 0;
}

int PictorialBookVO::GetPieceMaxNum() const {
    const Ptr<PieceVO> piece = PieceProxy::GetInstance()->FindDataVO(PieceId);
    return piece ? piece->MaxCount : 0;
}

std::string PictorialBookVO::StatusStr() const { return LM::GetText(fmt::format("com@statetext_{}", StatusType)); }

List<Ptr<ShipDesignSkillVO>> PictorialBookVO::sdskillVOList() const {
    // Without this guard a list holding just 0 would be looked up as a skill id.
    if (!hasSkill()) return {};
    return SkillIDList.Map([](int id) { return ShipDesignSkillProxy::GetInstance()->GetDataVOByID(id); });
}

float PictorialBookVO::Progress() const {
    const int held = GetHaveNum();
    const int needed = GetPieceMaxNum();
    // With counts of 0 or more, the division is reached only when needed is above 0. Holding 15 of
    // 60 gives 0.25; 60 of 60, or a piece without a row, gives 1.
    return held < needed ? static_cast<float>(held) / static_cast<float>(needed) : 1.0f;
}

List<Ptr<PictorialBookVO>> PictorialBookProxy::GetPictorialBookVOByType(int type) {
    return GetDataVOList().Where([&](const Ptr<PictorialBookVO>& entry) { return entry->Type == type; });
}

Ptr<PictorialBookVO> PictorialBookProxy::GetPictorialBookVOByPiecesId(int Id) {
    for (const Ptr<PictorialBookVO>& entry : GetDataVOList()) {
        if (entry->PieceId == Id) return entry;
    }
    return nullptr;
}

Ptr<PictorialBookVO> PictorialBookProxy::OnParserNode(const ConfRow& row) {
    const auto entry = New<PictorialBookVO>();
    entry->ID = row.Int("fg_id");
    entry->Name = row.String("fg_name");
    entry->Type = row.Int("fg_type");
    entry->PropId = row.Int("fg_bind");
    entry->SpecialInstId = row.Int("fg_inst");
    entry->PieceId = row.Int("fg_pieces");
    entry->PropDescrib = row.String("fg_content");
    entry->GotoDescrib = row.String("fg_getways");
    entry->GotoType = row.Int("fg_goto");
    entry->ResId = row.Int("fg_resid");
    entry->StatusType = row.Int("fg_ptype");
    entry->SuitID = row.Int("fg_suit");
    entry->SkillIDList = row.Ints("fg_skillid");
    entry->IsUnique = row.Int("fg_isunique") == 1;
    return entry;
}

} // namespace zen
