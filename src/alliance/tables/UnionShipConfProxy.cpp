/*
 * Reads the alliance workshop's ships and items and works out how far the alliance's buildings
 * shorten a build. Ship and item times go through the same calculation, which weighs summed
 * building levels with two parameters, but they differ in which buildings count. Items can also be
 * grouped by alliance level, and the award lists are made from those groups.
 */
#include "alliance/tables/UnionShipConfProxy.h"

#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "core/ParamConfProxy.h"
#include "items/awards/AwardVO.h"
#include "items/bag/ItemConfProxy.h"
#include "login/LoginService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "station/model/BuildingService.h"

#include <cmath>

namespace zen {
namespace {

/// Sums the levels of the buildings of one kind that count.
int LevelsOf(int type, bool onlyWorking) {
    int levels = 0;
    for (const Ptr<AdvancedSpaceBuildingVO>& building :
         BuildingService::GetInstance()->GetSpaceBuildingListByType(type)) {
        const int status = building->ExBuildingInfo->status;
        // Ship times pass true, so buildings in status 0 or 5 add nothing; item times pass false
        // and count each building of the type.
        if (onlyWorking && (status == 0 || status == 5)) continue;
        levels += building->SpaceBuildingVO->Level;
    }
    return levels;
}

/// The reduction is in ten-thousandths.
int Reduced(int64_t buildTime, bool onlyWorking) {
    const auto params = ParamConfProxy::GetInstance();
    // Type 1 is weighed with the fortress parameter and type 2 with the base one. With parameters
    // 50 and 30 and level sums 4 and 5, the reduction is 200 + 150 = 350, so 9650 ten-thousandths
    // remain: a time of 100 becomes 96.5 and is floored to 96.
    const int reduction = params->GetParam<int>("union_buildtimereduce_fortress") * LevelsOf(1, onlyWorking) +
                          params->GetParam<int>("union_buildtimereduce_base") * LevelsOf(2, onlyWorking);
    const float share = 10000.0f - static_cast<float>(reduction);
    return static_cast<int>(std::floor(static_cast<float>(buildTime) * share / 10000.0f));
}

} // namespace

Ptr<UnionShipVO> UnionShipConfProxy::OnParserNode(const ConfRow& row) {
    const auto ship = New<UnionShipVO>();
    ship->ID = row.Int("us_id");
    ship->UnionLevel = row.Int("us_unionlevel");
    ship->UnionPrice = row.Int("us_unionprice");
    ship->BuildTime = row.Long("us_buildtime");
    ship->BuildCout = row.Int("us_buildcount");
    ship->ResID = row.Int("us_res");
    ship->BuildCost = row.Int("us_buildcost");
    ship->CostGEC = row.Int("us_gec");
    ship->MaxBuild = row.Int("us_max");
    return ship;
}

int UnionShipVO::GetTime(int64_t buildTime) { return Reduced(buildTime, true); }

Ptr<DesignInitialShipVO> UnionShipVO::shipDesignVO() const {
    return ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(ID);
}

Ptr<UnionItemVO> UnionItemConfProxy::OnParserNode(const ConfRow& row) {
    const auto item = New<UnionItemVO>();
    item->ID = row.Int("ui_id");
    item->UnionLevel = row.Int("ui_unionlevel");
    item->ItemID = row.Int("ui_itemid");
    item->BuildTime = row.Int("ui_buildtime");
    item->BuildCost = row.Int("ui_buildcost");
    item->BuildCount = row.Int("ui_buildcount");
    item->ResID = row.Int("ui_res");
    return item;
}

int UnionItemVO::GetTime(int64_t buildTime) {
    // Leaves before the building service is asked. The result is 0, not the unreduced time.
    if (!LoginService::GetInstance()->HasUnion()) return 0;
    return Reduced(buildTime, false);
}

Ptr<ItemVO> UnionItemVO::ItemVO() const { return ItemConfProxy::GetInstance()->GetDataVOByID(ItemID); }

List<List<Ptr<UnionItemVO>>> UnionItemConfProxy::GetItemListByUnionLevel() {
    List<List<Ptr<UnionItemVO>>> levels;
    for (const Ptr<UnionItemVO>& item : GetDataVOList()) {
        // A row of level 101 would stretch the outer list to 102 elements, and a negative level
        // has no element to go to.
        if (item->UnionLevel == UnionItemVO::kUnlisted || item->UnionLevel < 0) continue;
        while (levels.Count() <= item->UnionLevel) levels.Add({});
        // The loop above has filled gaps with empty lists: rows of levels 1 and 3 alone give four
        // elements, of which 0 and 2 are empty.
        levels[item->UnionLevel].Add(item);
    }
    return levels;
}

List<List<Ptr<AwardVO>>> UnionItemConfProxy::GetAwardListByUnionLevel() {
    // Mapping keeps the empty levels, so an index means the same level here as in the item lists.
    return GetItemListByUnionLevel().Map([](const List<Ptr<UnionItemVO>>& items) {
        return items.Map([](const Ptr<UnionItemVO>& item) {
            return New<AwardVO>(AwardType::AWARD_ITEM, item->ItemID, item->BuildCount);
        });
    });
}

// Searches the whole table by item, not by row ID, so rows of the unlisted level are found too.
Ptr<UnionItemVO> UnionItemConfProxy::GetDataByItemID(int itemID) {
    return GetDataVOList().FindBy(&UnionItemVO::ItemID, itemID);
}

} // namespace zen
