#pragma once

#include "core/TConfProxy.h"
#include "items/bag/ItemVO.h"

namespace zen {

/// All kinds of item. Each list is a new one, in display order.
class ItemConfProxy : public TConfProxy<ItemConfProxy, ItemVO> {
public:
    ItemConfProxy() : TConfProxy({"items_c", "ItemsData_Tab", "ItemsData", ConfBundle::kCommon}) {}

    List<Ptr<ItemVO>> GetSortedList();
    List<Ptr<ItemVO>> GetItemVOListByFuncID(int nFuncID);
    /// The items that give a resource: 1 energy, 2 mineral, 3 crystal, 4 alloy, 5 jump power.
    List<Ptr<ItemVO>> GetItemVOListByResID(int nResID);
    /// The item and all that do the same.
    List<Ptr<ItemVO>> GetItemVOListByItem(const Ptr<ItemVO>& pItemVO);
    List<Ptr<ItemVO>> GetItemVOListByType(int nType);
    /// What the alliance store may sell.
    List<Ptr<ItemVO>> GetUnionItemVOList();

private:
    Ptr<ItemVO> OnParserNode(const ConfRow& row) override;
    List<Ptr<ItemVO>> ListWith(int ItemVO::*field, int value);
};

} // namespace zen
