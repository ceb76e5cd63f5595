/*
 * Turns one configuration row into a prize record whose ainfo holds the award's type, id and, in
 * param, count.
 */
#include "items/supply/AwardItemProxy.h"

namespace zen {

Ptr<PrizeBoxVO> AwardItemProxy::OnParserNode(const ConfRow& row) {
    const auto prize = New<PrizeBoxVO>();
    prize->ID = row.Int("oawards_id");
    prize->ainfo->type = row.Enum<AwardType>("oawards_droptype");
    prize->ainfo->id = row.Int("oawards_dropid");
    prize->ainfo->param = row.Int("oawards_dropcount");
    return prize;
}

} // namespace zen
