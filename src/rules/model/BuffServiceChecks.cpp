// What BuffService asks the player before and after a buff item is used.

#include "core/LM.h"
#include "items/bag/ItemVO.h"
#include "rules/model/BuffService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Both ends are inclusive, so items with an ItemFunc from 30 to 35 go on to the ship check and all
// others skip it.
constexpr int kFirstShipItemFunc = 30;
constexpr int kLastShipItemFunc = 35;
constexpr int kShipsPerVariant = 100;

bool IsLicense(const ItemVO& item) {
    return item.Func == BuffService::kCountedLicenseFunc || item.Func == BuffService::kTimedLicenseFunc;
}

/// Whether the item is for a special ship of a class that the player has not opened yet.
bool IsForLockedShip(const ItemVO& item) {
    // The remainder of an ID by 100 is the ship type to look up: 1503 and 2503 both give 3, and
    // 1506 gives 6. A special ship missing from this list is never reported as locked.
    const List<int> specialShips = {1503, 1504, 1505, 1506, 2503, 2504, 2505};
    if (item.ItemFunc < kFirstShipItemFunc || item.ItemFunc > kLastShipItemFunc) return false;
    if (!specialShips.Contains(item.FuncParam)) return false;
    return !ShipDesignService::GetInstance()->ThisShipTypeCanBuildByType(item.FuncParam % kShipsPerVariant);
}

void Tell(std::string_view key) { Alert::Show(nullptr, LM::GetText(key)); }

// The item and the callback are captured by value, so a later answer does not depend on the
// caller's variables. An empty callback makes a yes do nothing.
void Ask(std::string question, const Ptr<ItemVO>& item, const Callback<Ptr<ItemVO>>& use) {
    const auto confirm = [item, use] {
        if (use) use(item);
    };
    Alert::Show(std::move(question), confirm, nullptr);
}

} // namespace

// The checks run in order and the first that applies decides: same buff active, ship type locked,
// then conflicts or the row's own warning. The item's ItemFunc must have a row in the buff table,
// because its ID is used at once.
bool BuffService::ShowBuffAlert(const Ptr<ItemVO>& pItemVO, const Callback<Ptr<ItemVO>>& hCallBack) {
    const Ptr<BuffVO> row = BuffConfProxy::GetInstance()->GetBuffVOByItemFunc(pItemVO->ItemFunc);
    if (const Ptr<BuffAdvancedVO> buff = GetBuffAdvancedVOByID(row->ID); buff->IsActive()) {
        if (IsLicense(*pItemVO)) {
            Tell("com@CantCoverKeLaKenBuff");
        } else if (const Ptr<ItemVO> running = buff->GrantingItem()) {
            Ask(LM::GetText("Buff@Replace", running->Name), pItemVO, hCallBack);
        }
        // An active buff ends the checks here in every case, so the caller does not use the item
        // at once. If no granting item is found, no alert is shown either.
        return true;
    }
    if (IsForLockedShip(*pItemVO)) {
        Tell("com@CantBuildThisType");
        return true;
    }

    std::string conflicts;
    for (const int id : row->ConflictIDList) {
        if (const Ptr<BuffAdvancedVO> other = GetBuffAdvancedVOByID(id); other->IsActive())
            conflicts += other->BuffVO->Name + ' ';
    }
    // A running conflict takes precedence over the row's own warning text. With neither, the
    // question stays empty and the caller may go ahead.
    const std::string question =
        conflicts.empty() ? row->IsUseAlertDesc : LM::GetText("Buff@Conflict", row->Name, conflicts);
    if (question.empty()) return false;
    Ask(question, pItemVO, hCallBack);
    return true;
}

void BuffService::CheckKeLaKenBuff(const Ptr<ItemVO>& pItemVO) {
    if (!IsLicense(*pItemVO)) return;
    const Ptr<DesignInitialShipVO> licensed =
        ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(pItemVO->FuncParam);
    if (!licensed) return;
    const Ptr<ShipDesignVO> current =
        ShipDesignService::GetInstance()->GetDefaultShipDesignByShipType(licensed->ShipType);
    // No question is needed when the default already starts from this ship. A class without a
    // default still gets one.
    if (current && current->warShipPlanningInfo->start_ship_id == pItemVO->FuncParam) return;
    Alert::Show(LM::GetText("com@AutoSetKeLaKenToDefault"), {this, &BuffService::okAction}, nullptr, pItemVO);
}

// Runs on a yes, with the item that CheckKeLaKenBuff passed to the alert. The design is looked up
// only now, among those usable at this moment, and the player is told if there is none.
void BuffService::okAction(const Value& pItemVO) {
    const Ptr<ItemVO> item = pItemVO.As<ItemVO>();
    if (!item) return;
    const auto plans = ShipDesignService::GetInstance();
    const Ptr<WarShipPlanningInfo> plan =
        plans->CanUseDesignList().FindBy(&WarShipPlanningInfo::start_ship_id, item->FuncParam);
    if (plan) {
        const int type = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(item->FuncParam)->ShipType;
        plans->ReqSetDefaultShip(plans->GetDefaultShipDesignInstIDByShipTypeForSetDefault(type), plan->inst_id);
        return;
    }
    Tell("com@AutoSetKeLaKenToDefaultFail");
}

} // namespace zen
