/*
 * Gives an item its one-piece reward, its place in sorted lists and the path of its icon.
 */
#include "items/bag/ItemVO.h"

#include "protocol/Records.h"

namespace zen {

Ptr<AwardInfo> ItemVO::OriginalAwardInfo() const {
    return Share(AwardInfo{.type = AwardType::AWARD_ITEM, .id = ID, .param = 1});
}

int ItemVO::CompareTo(const Value& pObject) const {
    if (!pObject) return 1;
    const Ptr<ItemVO> other = pObject.As<ItemVO>();
    if (!other) Fail("Object is not a ItemVO");
    return (other->Sort > Sort) - (other->Sort < Sort);
}

std::string ItemVO::GetAssetBundle(int nResID) {
    constexpr std::array<uint32_t, 4> kFolderEnds = {100, 1000, 2000, 10000};
    for (size_t folder = 0; folder < kFolderEnds.size(); ++folder) {
        // The cast turns a negative number into a huge one, which fits no folder. 99 gives
        // item_1/99, 100 gives item_2/100 and 10000 just 10000.
        if (static_cast<uint32_t>(nResID) < kFolderEnds[folder]) return fmt::format("item_{}/{}", folder + 1, nResID);
    }
    return std::to_string(nResID);
}

} // namespace zen
