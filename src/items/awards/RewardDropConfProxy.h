#pragma once

#include "core/TConfProxy.h"
#include "items/awards/AwardVO.h"

namespace zen {

/// A whole list of rewards, as three parallel lists.
struct RewardDropVO : TDataVO {
    List<int> DropType;
    List<int> DropID;
    List<uint64_t> DropCount;

    /// As many as all three lists reach to. A count that is too large for a reward becomes the largest there is.
    List<Ptr<AwardVO>> Awards() const;
};

/// Lists of rewards that other tables refer to by id.
class RewardDropConfProxy : public TConfProxy<RewardDropConfProxy, RewardDropVO> {
public:
    RewardDropConfProxy()
        : TConfProxy({.ConfName = "rewarddrop_c",
                      .TabName = "RewardDrop_Tab",
                      .NodeName = "RewardDrop",
                      .AllowGetNullDataVO = true}) {}

    /// Empty for an unknown id.
    List<Ptr<AwardVO>> OnGetAwardListByID(int nID);

private:
    Ptr<RewardDropVO> OnParserNode(const ConfRow& row) override;
};

} // namespace zen
