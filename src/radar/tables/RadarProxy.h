#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// What a kind of radar entry says: a title, and a detail text whose #0# to #2# the views fill.
struct RadarWarningVO : TDataVO {
    std::string contentText;
    int ResID = 0;
    std::string TitleText;
};

class RadarProxy : public TConfProxy<RadarProxy, RadarWarningVO> {
public:
    RadarProxy() : TConfProxy({"conf_radarreport_c", "Conf_RadarReport_Tab", "Conf_RadarReport"}) {}

private:
    Ptr<RadarWarningVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
