#pragma once

#include "core/TConfProxy.h"

namespace zen {

class ShipDesignSkillVO;

/// An entry of the collection book: a weapon class, power-part class, ship blueprint or technology, the piece that
/// unlocks it (if any), and how the player gets it. Its texts are configuration text keys, looked up when shown.
class PictorialBookVO : public TDataVO {
public:
    int Type = 0;
    std::string Name;
    /// Kind 1 a weapon class, 2 a power-part class, 3 a start ship, 4 a research row.
    int PropId = 0;
    int ResId = 0;
    int PieceId = 0;
    int SpecialInstId = 0;
    std::string PropDescrib;
    std::string GotoDescrib;
    /// 0 nothing, 1 the arena of the star cloud.
    int GotoType = 0;
    /// 0 or less for none.
    int SuitID = 0;
    List<int> SkillIDList;
    bool IsUnique = false;
    /// 0 for none, else the number of a fixed status text.
    int StatusType = 0;

    std::string IconStr() const;
    bool IsNeedPiece() const { return PieceId != 0; }
    /// How many of its piece the player holds.
    int GetHaveNum() const;
    /// 0 when the piece has no row.
    int GetPieceMaxNum() const;
    bool ShowSpecialStatus() const { return StatusType != 0; }
    std::string StatusStr() const;
    bool hasSkill() const { return !SkillIDList.Empty() && SkillIDList.First() > 0; }
    /// Throws for a skill id without a row.
    List<Ptr<ShipDesignSkillVO>> sdskillVOList() const;
    /// Held over needed, 1 once enough are held or when none are needed.
    float Progress() const;
};

/// The collection book's entries, in table order.
class PictorialBookProxy : public TConfProxy<PictorialBookProxy, PictorialBookVO> {
public:
    static constexpr int CONST_WEAPON = 1;
    static constexpr int CONST_PARTS = 2;
    static constexpr int CONST_SHIP = 3;
    static constexpr int CONST_TECH = 4;

    PictorialBookProxy() : TConfProxy({"fieldguide", "FieldGuide_Tab", "FieldGuide"}) {}

    List<Ptr<PictorialBookVO>> GetPictorialBookVOByType(int type);
    /// The first entry unlocked by that piece; for 0, the first that needs none.
    Ptr<PictorialBookVO> GetPictorialBookVOByPiecesId(int Id);

private:
    Ptr<PictorialBookVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
