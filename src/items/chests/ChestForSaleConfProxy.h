#pragma once

#include "core/TConfProxy.h"

namespace zen {

/// An offer of the chest shop.
struct ChestForSaleVO : TDataVO {
    /// In premium currency; free below 1.
    int Price = 0;
    /// Purchases allowed in a period; 0 for any number.
    int BuyCount = 0;
    int64_t BeginTime = 0;
    int64_t EndTime = 0;
    int ShowID = 0;
    /// 1 if the bag may feature it.
    int IsShow = 0;
    std::string Label;
    /// A SaleRules::Condition, and its two parameters.
    int ConditionType = 0;
    int ConditionParam1 = 0;
    int ConditionParam2 = 0;
    int ItemID = 0;
    /// Not 0 if a new period follows.
    int64_t RefreshTime = 0;
    List<int> ShowLevel;
    List<int> ServerGroup;

    /// Purchases left in this period. It means nothing without a BuyCount.
    int RemainNum() const;
    bool IsSoldOut() const { return BuyCount != 0 && RemainNum() < 1; }
    bool IsOnSale() const;
};

/// The chest shop's offers.
class ChestForSaleConfProxy : public TConfProxy<ChestForSaleConfProxy, ChestForSaleVO> {
public:
    using Offers = List<Ptr<ChestForSaleVO>>;

    ChestForSaleConfProxy() : TConfProxy({"boxshop_c", "BoxShop_Tab", "BoxShop", ConfBundle::kSub}) {}

    /// What is on sale now, in display order.
    Offers GetAvailableDataVOList();

    /// The same, worked out once and shared by the views, which may sort and prune it. Set nothing to start afresh.
    Ptr<Offers> CacheChestList();
    void SetCacheChestList(Ptr<Offers> value) { m_CacheChestList = std::move(value); }

private:
    Ptr<ChestForSaleVO> OnParserNode(const ConfRow& row) override;

    Ptr<Offers> m_CacheChestList;
};

} // namespace zen
