/*
 * Builds rewards from table rows whose three lists belong together by index.
 */
#include "items/awards/RewardDropConfProxy.h"

namespace zen {

List<Ptr<AwardVO>> RewardDropVO::Awards() const {
    constexpr uint64_t kLargestCount = std::numeric_limits<int>::max();
    List<Ptr<AwardVO>> awards;
    // The shortest list sets the length: 3 types, 3 ids and 2 counts give two rewards.
    for (int i = 0; i < std::min({DropType.Count(), DropID.Count(), DropCount.Count()}); ++i) {
        // Clamped before the cast, because an int cannot hold every 64-bit count.
        awards.Add(New<AwardVO>(DropType[i], DropID[i], static_cast<int>(std::min(DropCount[i], kLargestCount))));
    }
    return awards;
}

List<Ptr<AwardVO>> RewardDropConfProxy::OnGetAwardListByID(int nID) {
    const Ptr<RewardDropVO> drop = GetDataVOByID(nID);
    return drop ? drop->Awards() : List<Ptr<AwardVO>>();
}

Ptr<RewardDropVO> RewardDropConfProxy::OnParserNode(const ConfRow& row) {
    const auto drop = New<RewardDropVO>();
    drop->ID = row.Int("rd_id");
    drop->DropType = row.Ints("rd_droptype");
    drop->DropID = row.Ints("rd_dropid");
    drop->DropCount = row.Split<uint64_t>("rd_dropcount");
    return drop;
}

} // namespace zen
