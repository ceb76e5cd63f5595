#pragma once

#include "core/TConfProxy.h"
#include "items/awards/AwardVO.h"

namespace zen {

/// One thing that a container may hold.
struct DropVo : TDataVO {
    /// The container: an item, or in "gradedrop_c" a group of drops.
    int Type = 0;
    int DropType = 0;
    int DropID = 0;
    int DropCount = 0;
    /// Above 0 for a rare one; only "gradedrop_c" has it.
    int ShowType = 0;

    /// Made on first use, then always the same.
    Ptr<AwardVO> DropAwardVO();

private:
    Ptr<AwardVO> dropAwardVO;
};

/// What chests and other containers may hold.
class DropConfProxy : public TConfProxy<DropConfProxy, DropVo> {
public:
    DropConfProxy() : TConfProxy({"dropitem_c", "Dropitem_Tab", "Dropitem", ConfBundle::kCommon}) {}

    /// New rewards, in table order.
    List<Ptr<AwardVO>> GetDropVoListByType(int nItemID);

private:
    Ptr<DropVo> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
