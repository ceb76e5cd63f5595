/*
 * Tracks which pieces the player holds and has combined, and answers what can be combined now. The
 * requests only send; the login state changes when OnSeverMsg hands the reply to OnCombined or
 * OnBroken, which patch the record first and raise their events last, so that listeners read the
 * new counts. The badge count is cached together with its account, and 0 in it also means that it
 * must be counted again.
 */
#include "heroes/model/PieceService.h"

#include "core/LM.h"
#include "hud/feedback/GameHint.h"
#include "login/PlayerRecord.h"
#include "net/HeardCommands.h"
#include "rules/model/HandleSourceChangeInfoCommand.h"

namespace zen {
namespace {

/// Empty for a piece that the table lacks, which is then left out.
Ptr<PieceVO> RowOf(int id) { return PieceProxy::GetInstance()->FindDataVO(id); }

// Gives 0 while nobody is logged in. NewPieceNum compares this with the account it last counted
// for, so a change of player drops the old count.
int Account() {
    const auto login = LoginService::Existing();
    return login && login->IsLogined() ? login->UID() : 0;
}

} // namespace

Ptr<DBPieceInfo> PieceService::Record() const { return PlayerRecord(&CUserData::piece_info); }

uint32_t PieceService::ReqCombinePiece(int piceID, int comm_piece_id, int comm_piece_num) {
    return Send(CmdReqUnlockPiece{.id = piceID, .comm_piece_id = comm_piece_id, .comm_piece_num = comm_piece_num});
}

uint32_t PieceService::ReqDecomposePiece(int piceID, int num, uint64_t NPCid) {
    return Send(CmdReqBreakPiece{.npc_inst_id = NPCid, .id = piceID, .num = num});
}

bool PieceService::ThisPieceIDHaveUnlocked(int piid) const { return Record()->unlock_list.Contains(piid); }

// With 10 needed, 7 held and 3 common pieces of the same kind this is true, while the overload
// that takes an id says false. A common piece itself is never combinable here.
bool PieceService::ThisPieceCanCombine(const Ptr<PieceInfo>& piinfo) const {
    const Ptr<PieceVO> row = RowOf(piinfo->id);
    if (!row || row->isCommonPiece) return false;
    const Ptr<PieceForShowVO> common = GetCommonPieceForShowVOByType(row->type);
    const int held = piinfo->num + (common ? common->pieceInfo->num : 0);
    return held >= row->MaxCount && !ThisPieceIDHaveUnlocked(piinfo->id);
}

bool PieceService::ThisPieceCanCombine(int piceID) const {
    const Ptr<PieceInfo> held = Record()->piece_info.FindBy(&PieceInfo::id, piceID);
    const Ptr<PieceVO> row = RowOf(piceID);
    return held && row && held->num >= row->MaxCount && !ThisPieceIDHaveUnlocked(piceID);
}

bool PieceService::GetThisPieceVOIsUnlockedByTypeType(int type1, int type2) const {
    const Ptr<PieceVO> piece = PieceProxy::GetInstance()->GetPieceVOByTypeType(type1, type2);
    return piece && ThisPieceIDHaveUnlocked(piece->ID);
}

Ptr<PieceForShowVO> PieceService::GetPieceForShowVOByID(int id) const {
    const Ptr<PieceInfo> held = Record()->piece_info.FindBy(&PieceInfo::id, id);
    const Ptr<PieceVO> row = RowOf(id);
    return held && row ? New<PieceForShowVO>(row, held) : nullptr;
}

Ptr<PieceForShowVO> PieceService::GetCommonPieceForShowVOByType(int ptype) const {
    for (const Ptr<PieceInfo>& held : Record()->piece_info) {
        const Ptr<PieceVO> row = RowOf(held->id);
        if (row && row->isCommonPiece && row->type == ptype) return New<PieceForShowVO>(row, held);
    }
    return nullptr;
}

List<Ptr<PieceForShowVO>> PieceService::GetPieceForShowVOListByType(int ty) const {
    List<Ptr<PieceForShowVO>> shown;
    for (const Ptr<PieceInfo>& held : Record()->piece_info) {
        const Ptr<PieceVO> row = RowOf(held->id);
        // UpdatePiece can set a count to 0 and keep the record, so empty ones are left out here.
        // Rows of kind 0 pass for whatever kind is asked.
        if (row && held->num >= 1 && (row->type == ty || row->type == 0)) shown.Add(New<PieceForShowVO>(row, held));
    }
    shown.Sort([](const auto& a, const auto& b) { return SortPieceForShowVOList(a, b) < 0; });
    return shown;
}

// Compares instead of subtracting, because a difference of unsigned 64-bit keys would wrap and not
// fit the int. Keys 5 and 9 give 1, which puts the 9 first.
int PieceService::SortPieceForShowVOList(const Ptr<PieceForShowVO>& p1, const Ptr<PieceForShowVO>& p2) {
    const uint64_t first = p1->pieceVO->PieceSortIndex;
    const uint64_t second = p2->pieceVO->PieceSortIndex;
    return second > first ? 1 : second < first ? -1 : 0;
}

// Judges each kind by itself, so the same common pieces can count for several: two kinds that each
// lack 3 both count when 3 common ones are held, though these cover only one of them.
int PieceService::CountCombinable() const {
    return Record()->piece_info.CountIf([this](const Ptr<PieceInfo>& held) { return ThisPieceCanCombine(held); });
}

int PieceService::NewPieceNum() {
    if (m_CountedFor != Account()) {
        m_CountedFor = Account();
        m_NewPieceNum = 0;
    }
    // A true 0 is counted afresh at each call, while a positive count stays until it is reset or
    // the account changes.
    if (m_NewPieceNum == 0) m_NewPieceNum = CountCombinable();
    return m_NewPieceNum;
}

void PieceService::ReSetNewPieceNum() {
    // Cleared before the event, so that a listener asking for NewPieceNum gets a fresh count.
    m_NewPieceNum = 0;
    DispatchEvent(GET_NEW_PIECE);
}

void PieceService::UpdatePiece(const Ptr<AwardInfo>& awardInfo) {
    if (!awardInfo) return;
    const Ptr<DBPieceInfo> pieces = Record();
    List<Ptr<PieceInfo>>& held = pieces->piece_info;
    if (const Ptr<PieceInfo> record = held.FindBy(&PieceInfo::id, awardInfo->id)) {
        record->num += awardInfo->param;
    } else {
        held.Add(Share(PieceInfo{.id = awardInfo->id, .num = awardInfo->param}));
    }
    // Without this, NewPieceNum would return the earlier positive count and miss what the reward
    // made combinable.
    m_NewPieceNum = 0;
    if (NewPieceNum() > 0) DispatchEvent(GET_NEW_PIECE);
}

// Here num is the new total: with 7 held, a num of 2 leaves 2, where the reward overload would
// make 9. The cached badge count is left alone, and OnCombined resets it once its other changes
// are in.
void PieceService::UpdatePiece(int id, int num) {
    const Ptr<DBPieceInfo> pieces = Record();
    List<Ptr<PieceInfo>>& held = pieces->piece_info;
    if (const Ptr<PieceInfo> record = held.FindBy(&PieceInfo::id, id)) {
        record->num = num;
    } else {
        held.Add(Share(PieceInfo{.id = id, .num = num}));
    }
}

void PieceService::OnSeverMsg(const Ptr<CsInfo>& pCsInfo) {
    TService::OnSeverMsg(pCsInfo);
    switch (pCsInfo->cmd) {
    case CmdID::RspUnlockPiece: return Apply(pCsInfo, &PieceService::OnCombined);
    case CmdID::RspBreakPiece: return Apply(pCsInfo, &PieceService::OnBroken);
    default: return;
    }
}

// Names the same two commands as the switch above; keep both in step when adding a reply.
const HeardBy<PieceService> kPieceServiceHears{CmdID::RspUnlockPiece, CmdID::RspBreakPiece};

void PieceService::OnCombined(const CmdRspUnlockPiece& reply) {
    UpdatePiece(reply.id, reply.num);
    if (reply.comm_piece_id > 0) UpdatePiece(reply.comm_piece_id, reply.comm_piece_num);
    const Ptr<PieceVO> row = PieceProxy::GetInstance()->FindDataVO(reply.id);
    const Ptr<WarShipPlanningInfo>& plan = reply.ship_plan_info;
    if (row && row->type == PieceVO::kBlueprint && plan && plan->inst_id > 0) {
        const Ptr<DBShipPlanningInfo> record = PlayerRecord(&CUserData::plan_info);
        List<Ptr<WarShipPlanningInfo>>& plans = record->planing_info;
        // Matching by instance id keeps a plan that is already in the list from being added twice.
        if (!plans.FindBy(&WarShipPlanningInfo::inst_id, plan->inst_id)) plans.Add(plan);
    }
    // Must come before ReSetNewPieceNum: ThisPieceCanCombine rules a piece out by this list, so a
    // recount made earlier could still include the one just combined.
    Record()->unlock_list.Add(reply.id);
    GameHint::Show(LM::GetText("com@UnlockPieceSuccess"));
    ReSetNewPieceNum();
    if (reply.comm_piece_id > 0) DispatchEvent(PIECE_CHANGE, reply.comm_piece_id);
    DispatchEvent(PIECE_CHANGE, reply.id);
}

void PieceService::OnBroken(const CmdRspBreakPiece& reply) {
    const Ptr<DBPieceInfo> pieces = Record();
    List<Ptr<PieceInfo>>& held = pieces->piece_info;
    // The reply carries what is left, not what was broken. At 0 the record goes altogether, and
    // GetPieceForShowVOByID then returns empty for that piece.
    if (reply.num < 1) {
        held.RemoveAll([&](const Ptr<PieceInfo>& record) { return record->id == reply.id; });
    } else if (const Ptr<PieceInfo> record = held.FindBy(&PieceInfo::id, reply.id)) {
        record->num = reply.num;
    }
    HandleSourceChangeInfoCommand::Run(reply.source_change_info);
    GameHint::Show(LM::GetText("com@BreakSuccessAndGet", LM::GetFormat(reply.add_num)));
    DispatchEvent(BREAK_PIECE, reply.id);
}

} // namespace zen
