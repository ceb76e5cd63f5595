/*
 * Turns each row of the radar report table into a RadarWarningVO, reading both texts through Lang.
 */
#include "radar/tables/RadarProxy.h"

namespace zen {

Ptr<RadarWarningVO> RadarProxy::OnParserNode(const ConfRow& row) {
    const auto warning = New<RadarWarningVO>();
    warning->ID = row.Int("id");
    warning->contentText = row.Lang("radarreport");
    warning->ResID = row.Int("resid");
    warning->TitleText = row.Lang("title");
    return warning;
}

} // namespace zen
