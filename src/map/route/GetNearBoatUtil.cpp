/*
 * Gathers the player's civil ships as candidates, sorts them by march time to a place and returns
 * the first. Docked stacks and parked fleets both become ArmyPosVO entries, so one comparison
 * serves both. The target reaches sortByTime through the static s_Target, which the search sets
 * just before the sort and clears right after it.
 */
#include "map/route/GetNearBoatUtil.h"

#include "login/LoginService.h"
#include "map/route/MarchTimeUtil.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"

namespace zen {
namespace {

constexpr int kParked = 6;

bool IsCivil(const ArmyDesc& stack) {
    return ShipDesignService::GetInstance()->GetDesignVOByInstID(stack.soldier_type)->type ==
           DesignInitialShipVO::kCivilShipType;
}

} // namespace

// Needs s_Target to be set, because getMarchTime reads the target's fields.
int GetNearBoatUtil::sortByTime(const ArmyPosVO& a, const ArmyPosVO& b) {
    const int ta = MarchTimeUtil::getMarchTime(a.pos, s_Target, a.armys);
    const int tb = MarchTimeUtil::getMarchTime(b.pos, s_Target, b.armys);
    return ta < tb ? -1 : ta > tb ? 1 : 0;
}

Ptr<ArmyPosVO> GetNearBoatUtil::getNearestArmy(const Ptr<Position>& position) {
    const auto login = LoginService::GetInstance();
    const DBArmyDesc& army = *login->Home()->army_info;
    List<Ptr<ArmyPosVO>> candidates;
    for (const Ptr<ArmyDesc>& stack : army.army) {
        if (!IsCivil(*stack)) continue;
        // One ship stands for the whole docked stack: 20 ships give a candidate with soldier_num
        // 1, starting from UserPosition with id 0.
        candidates.Add(New<ArmyPosVO>(
            ArmyPosVO{.id = 0,
                      .pos = login->UserPosition(),
                      .armys = {New<ArmyDesc>(ArmyDesc{.soldier_type = stack->soldier_type, .soldier_num = 1})}}));
    }
    for (const Ptr<ArmyInfo>& fleet : army.out_army_list) {
        // The empty check must come before the next line reads the first stack, which alone
        // decides whether the fleet counts as civil.
        if (!fleet->show_info || fleet->show_info->status != kParked || fleet->army_desc.Empty()) continue;
        if (!fleet->show_info->target || !IsCivil(*fleet->army_desc[0])) continue;
        candidates.Add(New<ArmyPosVO>(
            ArmyPosVO{.id = fleet->show_info->inst_id, .pos = fleet->show_info->target, .armys = fleet->army_desc}));
    }
    if (candidates.Empty()) return nullptr;
    s_Target = position;
    candidates.Sort([](const Ptr<ArmyPosVO>& a, const Ptr<ArmyPosVO>& b) { return sortByTime(*a, *b) < 0; });
    s_Target = nullptr;
    return candidates.First();
}

} // namespace zen
