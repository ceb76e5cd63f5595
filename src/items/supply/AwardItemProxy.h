/*
 * Turns rows of the online awards table into records that each carry one award; the supply box
 * dialog looks them up by gift id.
 */
#pragma once

#include "core/TConfProxy.h"
#include "protocol/Records.h"

namespace zen {

struct PrizeBoxVO : TDataVO {
    Ptr<AwardInfo> ainfo = New<AwardInfo>();
};

/// What the supply box may hold.
class AwardItemProxy : public TConfProxy<AwardItemProxy, PrizeBoxVO> {
public:
    AwardItemProxy()
        : TConfProxy({.ConfName = "olawards",
                      .TabName = "OnlineAwards_Tab",
                      .NodeName = "OnlineAwards",
                      .AllowGetNullDataVO = true}) {}

private:
    Ptr<PrizeBoxVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
