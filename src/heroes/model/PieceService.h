#pragma once

#include "core/TService.h"
#include "heroes/model/PieceForShowVO.h"

namespace zen {

/// The player's pieces: how many of each kind are held, and which kinds are combined already. Both live in the login
/// state (piece_info of the player's record), which the replies patch in place. A held piece whose id the table
/// lacks is neither listed nor combinable.
class PieceService : public TService<PieceService> {
public:
    /// The piece; after a combine, first the common piece used, then the combined one.
    static constexpr Event<int> PIECE_CHANGE = "PIECE_CHANGE";
    /// The piece.
    static constexpr Event<int> BREAK_PIECE = "BREAK_PIECE";
    /// The number of pieces that can be combined may have changed.
    static constexpr Event<> GET_NEW_PIECE = "GET_NEW_PIECE";

    /// With up to comm_piece_num common pieces of id comm_piece_id, or 0, making up the shortfall.
    uint32_t ReqCombinePiece(int piceID, int comm_piece_id, int comm_piece_num);
    uint32_t ReqDecomposePiece(int piceID, int num, uint64_t NPCid);

    bool ThisPieceIDHaveUnlocked(int piid) const;
    /// Counting the common piece of its kind.
    bool ThisPieceCanCombine(const Ptr<PieceInfo>& piinfo) const;
    /// Without common pieces; false if none is held.
    bool ThisPieceCanCombine(int piceID) const;
    /// Whether the piece bound to that weapon class (type1 1) or power-part class (other) is combined.
    bool GetThisPieceVOIsUnlockedByTypeType(int type1, int type2) const;
    /// Empty if none is held.
    Ptr<PieceForShowVO> GetPieceForShowVOByID(int id) const;
    /// The common piece of that kind that the player holds, whatever its count; empty if none.
    Ptr<PieceForShowVO> GetCommonPieceForShowVOByType(int ptype) const;
    /// What one tab lists: held pieces of that kind, and of kind 0, largest sort key first.
    List<Ptr<PieceForShowVO>> GetPieceForShowVOListByType(int ty) const;
    static int SortPieceForShowVOList(const Ptr<PieceForShowVO>& p1, const Ptr<PieceForShowVO>& p2);

    /// How many held kinds can be combined now, for the badge. Counted again while it is 0, and for a new account.
    int NewPieceNum();
    void ReSetNewPieceNum();

    /// Adds a reward of pieces and counts again.
    void UpdatePiece(const Ptr<AwardInfo>& awardInfo);
    /// Sets the count, adding the record if there is none. Raises nothing.
    void UpdatePiece(int id, int num);

    void OnSeverMsg(const Ptr<CsInfo>& pCsInfo) override;

private:
    Ptr<DBPieceInfo> Record() const;
    int CountCombinable() const;
    void OnCombined(const CmdRspUnlockPiece& reply);
    void OnBroken(const CmdRspBreakPiece& reply);

    int m_NewPieceNum = 0;
    /// The account that the count is of.
    int m_CountedFor = 0;
};

} // namespace zen
