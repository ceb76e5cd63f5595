#pragma once

#include "rules/tables/BuffConfProxy.h"

namespace zen {

class ItemVO;
struct ItemBuff;

/// A buff together with the player's record of it, if there is one. Making one of an unknown buff throws.
class BuffAdvancedVO : public Object {
public:
    /// The `item_id` of the invasion buff, which no item grants.
    static constexpr int kInvasionItem = -2;

    explicit BuffAdvancedVO(int nBuffID);
    explicit BuffAdvancedVO(Ptr<zen::BuffVO> pBuffVO) : BuffVO(std::move(pBuffVO)) {}
    explicit BuffAdvancedVO(Ptr<zen::ItemBuff> pItemBuff);

    bool IsActive() const;

    /// The item that the record came from; empty if there is no record or it came from none.
    Ptr<ItemVO> GrantingItem() const;

    /// Whether it is worth listing: it always is, or it runs, or an item for it is on sale or in the bag.
    bool isCanShow() const;

    /// The record's `end_time` is then the count that is left.
    bool IsByNum() const { return BuffVO->IsNumBuff; }

    Ptr<zen::BuffVO> BuffVO;
    Ptr<zen::ItemBuff> ItemBuff;
};

} // namespace zen
