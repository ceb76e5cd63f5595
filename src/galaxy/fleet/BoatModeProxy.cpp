/*
 * Copies a row's unit id and model number, unconverted, into a new BoatModeVO.
 */
#include "galaxy/fleet/BoatModeProxy.h"

namespace zen {

Ptr<BoatModeVO> BoatModeProxy::OnParserNode(const ConfRow& row) {
    const auto vo = New<BoatModeVO>();
    vo->ID = row.Int("sm_id");
    vo->modle = row.Int("sm_model");
    return vo;
}

} // namespace zen
