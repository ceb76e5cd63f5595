#pragma once

#include "core/TDataVO.h"

namespace zen {

struct AwardInfo;

/// A kind of item: a row of "items_c".
class ItemVO : public TDataVO {
public:
    // The item functions that have fixed numbers. The others are parameters, such as "time_reduce".
    static constexpr int kHeroExpFunc = 10;
    static constexpr int kChestFunc = 13;
    static constexpr int kRecruitFunc = 29;

    // Values of ShowType.
    static constexpr int kShownAsResource = 2;
    static constexpr int kShownInBag = 3;

    /// Lists begin with the largest.
    int Sort = 0;
    List<std::string> ShowItemList;
    /// Of the buff that it grants, in seconds.
    int Duration = 0;
    /// What using it does.
    int ItemFunc = 0;
    /// The effect of its buff: a row of "func_c".
    int Func = 0;
    bool InventoryUse = false;
    /// Whether the item shop sells it.
    bool IsProduct = false;
    /// How much it gives: seconds, experience, resources, or the value of its buff.
    int Param = 0;
    int Quality = 0;
    /// For a hull license, the start ship.
    int FuncParam = 0;
    /// The number of its icon.
    int ResID = 0;
    int Type = 0;
    int UnLockLevel = 0;
    std::string Desc;
    std::string Name;
    int ShowType = 0;
    /// In premium currency.
    int Price = 0;
    int ProductType = 0;
    int UnionPrice = 0;
    int BuffID = 0;

    std::string Icon() const { return IconOf(ResID); }
    bool IsChest() const { return ShowType == kShownInBag && ItemFunc == kChestFunc; }
    bool IsUnionProduct() const { return ProductType > 0; }
    bool CanSaleInUnion() const { return ProductType == 1; }
    /// One of this item, as a new reward.
    Ptr<AwardInfo> OriginalAwardInfo() const;

    /// The display order. Throws for what is no item.
    int CompareTo(const Value& pObject) const;

    static std::string IconOf(int nResID) { return "icon/item/" + GetAssetBundle(nResID); }
    /// An icon's path below "icon/item/".
    static std::string GetAssetBundle(int nResID);
};

} // namespace zen
