/*
 * Turns drop table rows into reward objects, one for a single row or a list for a container.
 */
#include "items/awards/DropConfProxy.h"

namespace zen {

Ptr<AwardVO> DropVo::DropAwardVO() {
    if (!dropAwardVO) dropAwardVO = New<AwardVO>(DropType, DropID, DropCount);
    return dropAwardVO;
}

List<Ptr<AwardVO>> DropConfProxy::GetDropVoListByType(int nItemID) {
    List<Ptr<AwardVO>> awards;
    for (const Ptr<DropVo>& drop : GetDataVOList()) {
        // Several rows can share a Type, so the scan runs to the end; an id with no rows gives an
        // empty list.
        if (drop->Type == nItemID) awards.Add(New<AwardVO>(drop->DropType, drop->DropID, drop->DropCount));
    }
    return awards;
}

Ptr<DropVo> DropConfProxy::OnParserNode(const ConfRow& row) {
    const auto drop = New<DropVo>();
    drop->ID = row.Int("di_id");
    drop->Type = row.Int("di_type");
    drop->DropType = row.Int("di_droptype");
    drop->DropID = row.Int("di_dropid");
    drop->DropCount = row.Int("di_dropcount");
    return drop;
}

} // namespace zen
