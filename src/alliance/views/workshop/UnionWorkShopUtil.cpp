/*
 * Answers the workshop views' questions from the alliance record of the login data and from the
 * configuration tables. The lookups go through Alliance and WorkShop, which give null without an
 * alliance, and callers turn that into null, 0 or an empty list. Nothing is cached here, so each
 * call sees the current record. RequestWorkShop is the one method that sends something; the others
 * just read.
 */
#include "alliance/views/workshop/UnionWorkShopUtil.h"

#include "alliance/model/UnionWorkShopService.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "alliance/tables/UnionLevelConfProxy.h"
#include "alliance/tables/UnionShipConfProxy.h"
#include "base/Strings.h"
#include "core/ParamConfProxy.h"
#include "heroes/tables/PictorialBookProxy.h"
#include "login/LoginService.h"
#include "station/model/BuildingService.h"

namespace zen {

namespace {

// Returns a reference, so the case without an alliance needs an object that outlives the call; the
// static null pointer is that object.
const Ptr<DBUnionData>& Alliance() {
    static const Ptr<DBUnionData> none;
    const auto login = LoginService::GetInstance();
    return login && login->LoginInfo() && login->HasUnion() ? login->LoginInfo()->union_data : none;
}

/// The map building type whose next level sets the protected amount.
constexpr int kWorkingBaseType = 1;

} // namespace

// The parameter is a list joined by underscores, of which the first part counts: "12_500" gives
// 12. An empty or unreadable value counts as 0, and a number other than UnionCrystal's means
// UnionMineral.
ResourceEnum UnionWorkShopUtil::BuildResource() {
    const List<std::string> rule = Split(ParamConfProxy::GetInstance()->GetParam("union_donate_resource"), '_');
    const int first = rule.Empty() ? 0 : ParseInt(rule.First()).value_or(0);
    return first == static_cast<int>(ResourceEnum::UnionCrystal) ? ResourceEnum::UnionCrystal
                                                                 : ResourceEnum::UnionMineral;
}

int UnionWorkShopUtil::AllianceLevel() {
    const Ptr<DBUnionData>& alliance = Alliance();
    return alliance ? UnionLevelConfProxy::GetInstance()->GetUnionLevel(alliance->union_exp) : 0;
}

Ptr<DBUnionWorkShop> UnionWorkShopUtil::WorkShop() {
    const Ptr<DBUnionData>& alliance = Alliance();
    return alliance ? alliance->union_work_shop : nullptr;
}

int64_t UnionWorkShopUtil::GetProtectResourceNum() {
    const List<Ptr<AdvancedSpaceBuildingVO>> bases =
        BuildingService::GetInstance()->GetSpaceBuildingListByType(kWorkingBaseType);
    // This branch is for an alliance without a base, and takes the amount from a parameter instead
    // of a building row.
    if (bases.Empty()) return ParamConfProxy::GetInstance()->GetParam<int>("unionwork_buildlimit");
    const Ptr<SpaceBuildingVO>& row = bases.First()->SpaceBuildingVO;
    // Only the first base counts. If its next level costs 5000, the result is 5000; at the highest
    // level, or when a row is missing, it is 0.
    if (!row || row->IsMaxLevel()) return 0;
    const Ptr<SpaceBuildingVO> next = SpaceBuildingConfProxy::GetInstance()->FindDataVO(row->NextBuildingID);
    return next ? next->ResourceCost : 0;
}

void UnionWorkShopUtil::RequestWorkShop() {
    const auto login = LoginService::GetInstance();
    // Without an alliance there is no id to ask for, and HasInstance keeps a late call from
    // reaching for a service that is gone.
    if (login->HasUnion() && UnionWorkShopService::HasInstance())
        UnionWorkShopService::GetInstance()->ReqGetUnionWorkShop(login->UnionID());
}

int64_t UnionWorkShopUtil::Now() { return LoginService::GetInstance()->ServerTimeInt64(); }

// Null means that the workshop has no record of the ship, which callers show as a stock of 0. The
// result is the workshop's own entry, so treat it as read-only.
Ptr<UnionShipInfo> UnionWorkShopUtil::ShipStock(int shipID) {
    const Ptr<DBUnionWorkShop> shop = WorkShop();
    if (!shop) return nullptr;
    for (const Ptr<UnionShipInfo>& ship : shop->ship_list)
        if (ship && ship->id == shipID) return ship;
    return nullptr;
}

Ptr<PictorialBookVO> UnionWorkShopUtil::ShipBookEntry(int shipID) {
    return PictorialBookProxy::GetInstance()->GetDataVOList().Find([&](const Ptr<PictorialBookVO>& row) {
        // The type is compared as well as the id, so an entry of another type with the same PropId
        // doesn't match.
        return row->Type == PictorialBookProxy::CONST_SHIP && row->PropId == shipID;
    });
}

Ptr<UnionShipBuild> UnionWorkShopUtil::ShipBuild(int shipID) {
    const Ptr<DBUnionWorkShop> shop = WorkShop();
    if (!shop) return nullptr;
    for (const Ptr<UnionShipBuild>& build : shop->ship_build_list)
        if (build && build->id == shipID) return build;
    return nullptr;
}

// Adds up the stock by the item it gives. If two workshop rows both give item 50, with 3 and 4 in
// stock, the list holds one entry for item 50 with 7. The entries are new objects, so the adding
// leaves the workshop's own records unchanged.
List<Ptr<DBItemInfo>> UnionWorkShopUtil::GetItemList() {
    List<Ptr<DBItemInfo>> merged;
    const Ptr<DBUnionWorkShop> shop = WorkShop();
    if (!shop) return merged;
    const auto rows = UnionItemConfProxy::GetInstance();
    for (const Ptr<UnionIteminfo>& entry : shop->item_list) {
        if (!entry || !entry->item_info) continue;
        // The stock's item_id is the key of a workshop row, not the item itself; the row's ItemID
        // names what the player gets.
        const Ptr<UnionItemVO> row = rows->FindDataVO(entry->item_info->item_id);
        if (!row) continue;
        const int count = entry->item_info->item_num;
        if (const Ptr<DBItemInfo> held =
                merged.Find([&](const Ptr<DBItemInfo>& i) { return i->item_id == row->ItemID; }))
            held->item_num += count;
        else
            merged.Add(Share(DBItemInfo{.item_id = row->ItemID, .item_num = count}));
    }
    return merged;
}

int UnionWorkShopUtil::GetCount(int itemID) {
    const Ptr<DBItemInfo> info = GetItemInfo(itemID);
    return info ? info->item_num : 0;
}

// Builds the merged list on each call, so fetch GetItemList once when looking up many items.
Ptr<DBItemInfo> UnionWorkShopUtil::GetItemInfo(int itemID) {
    for (const Ptr<DBItemInfo>& info : GetItemList())
        if (info->item_id == itemID) return info;
    // An item that isn't in stock gets a new record with count 0, so callers needn't test for
    // null.
    return Share(DBItemInfo{.item_id = itemID, .item_num = 0});
}

} // namespace zen
