/*
 * Parses the chest shop's offers and works out which of them the player can see now and in what
 * order. The table gives the limits and conditions, and the player's record gives the purchases.
 * The cached list keeps the offers chosen when it was built until it is reset.
 */
#include "items/chests/ChestForSaleConfProxy.h"

#include "items/chests/SaleRules.h"
#include "login/LoginService.h"
#include "login/PlayerRecord.h"

namespace zen {
namespace {

constexpr int kFeaturedOffset = 1000;
constexpr int kSoldOutOffset = 500;

Ptr<BoxInfo> PurchasesOf(int id) { return PlayerRecord(&CUserData::box_info)->box_list.FindBy(&BoxInfo::id, id); }

// Sold-out offers move by 500 and featured ones by 1000: with a ShowID of 3 the places are 3, 503,
// 1003 and 1503. The groups stay apart only while ShowID is from 0 to 499.
int PlaceOf(const Ptr<ChestForSaleVO>& offer) {
    return offer->ShowID + (offer->IsShow != 0 ? kFeaturedOffset : 0) + (offer->IsSoldOut() ? kSoldOutOffset : 0);
}

} // namespace

int ChestForSaleVO::RemainNum() const {
    const Ptr<BoxInfo> bought = PurchasesOf(ID);
    if (!bought) return BuyCount;
    // With a clear_time of 0 no reset is due. Once the server time is past it, the recorded
    // purchases belong to the old period and the full limit counts again.
    const bool isNewPeriod =
        bought->clear_time != 0 && LoginService::GetInstance()->ServerTimeInt64() > bought->clear_time;
    return isNewPeriod ? BuyCount : BuyCount - bought->num;
}

bool ChestForSaleVO::IsOnSale() const {
    const Ptr<BoxInfo> bought = PurchasesOf(ID);
    // An offer that refreshes stays listed when sold out; one with a RefreshTime of 0 drops out
    // when its limit is used up.
    const bool isGoneForGood = BuyCount != 0 && RefreshTime == 0 && bought && bought->num >= BuyCount;
    return SaleRules::AdmitsLevel(ShowLevel) && SaleRules::AdmitsServer(ServerGroup) && !isGoneForGood &&
           SaleRules::Holds(static_cast<SaleRules::Condition>(ConditionType), ConditionParam1, ConditionParam2) &&
           SaleRules::IsInWindow(BeginTime, EndTime);
}

ChestForSaleConfProxy::Offers ChestForSaleConfProxy::GetAvailableDataVOList() {
    Offers offers = GetDataVOList().Where(&ChestForSaleVO::IsOnSale);
    offers.SortBy(PlaceOf);
    return offers;
}

Ptr<ChestForSaleConfProxy::Offers> ChestForSaleConfProxy::CacheChestList() {
    if (!m_CacheChestList) m_CacheChestList = Share(GetAvailableDataVOList());
    return m_CacheChestList;
}

Ptr<ChestForSaleVO> ChestForSaleConfProxy::OnParserNode(const ConfRow& row) {
    const auto offer = New<ChestForSaleVO>();
    offer->ID = row.Int("bs_id");
    offer->Price = row.Int("bs_price");
    offer->BuyCount = row.Int("bs_count");
    offer->BeginTime = row.Long("bs_starttime");
    offer->EndTime = row.Long("bs_sendtime");
    offer->ShowID = row.Int("bs_showid");
    offer->IsShow = row.Int("bs_isshow");
    offer->Label = row.Lang("bs_label");
    offer->ConditionType = row.Int("bs_eventtype");
    offer->ConditionParam1 = row.Int("bs_param0");
    offer->ConditionParam2 = row.Int("bs_param1");
    offer->ItemID = row.Int("bs_itemid");
    offer->RefreshTime = row.Long("bs_refreshtime");
    offer->ShowLevel = row.Ints("bs_lv");
    offer->ServerGroup = row.Ints("bs_server");
    return offer;
}

} // namespace zen
