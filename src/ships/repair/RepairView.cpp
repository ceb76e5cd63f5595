/*
 * Runs the salvage window, the quick dock repair window and the hospital shortcut, which all read
 * the stacks from the player's army_info. Both windows fill their list once in OnCreate, then redo
 * costs, time and buttons in refreshUI at each resource change. An order works out its costs anew
 * at the click, looks first for a short resource and then for a running repair, and only after
 * both sends the request and closes the window. The shortcut opens the salvage window and is
 * hidden while the hospital holds no stacks.
 */
#include "ships/repair/RepairView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutItem.h"
#include "fleet/model/FleetManageService.h"
#include "hud/feedback/DestroyAllPopupViewsCommand.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "login/LoginService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffAdvancedVO.h"
#include "rules/model/BuffService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "ships/model/RepairShipSerivce.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/repair/RepairBuffView.h"
#include "ships/repair/RepairCosts.h"
#include "station/tables/StationBuildingConfProxy.h"
#include "tutorial/help/HelpSystemProxy.h"
#include "tutorial/help/HelpSystemView.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/BaseCanvas.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

// Buff ids for GetReducingValue: the first lowers the resource costs of salvage, the second its
// time.
constexpr int kRepairCostBuff = 71;
constexpr int kRepairTimeBuff = 74;
constexpr int kHelpRow = 25;
// Design types 1 to 6 are counted for the salvage event. onRepair passes the six counts one by
// one, so a new type also needs a new argument there.
constexpr int kWarshipTypes = 6;

// The player's home must be loaded before any of these components runs, since the result is used
// without a null check.
const Ptr<DBArmyDesc>& Army() { return LoginService::GetInstance()->Home()->army_info; }

// A missing hospital reads as an empty one, so callers loop over the result without a check of
// their own.
List<Ptr<ArmyDesc>> HospitalStacks() {
    const Ptr<ArmyHospital>& hospital = Army()->army_hospital;
    return hospital ? hospital->hos_army : List<Ptr<ArmyDesc>>();
}

// A repair record alone does not count: it must also hold at least one stack.
bool RepairRunning() {
    const Ptr<ArmyRepairInfo>& repair = Army()->army_repair_info;
    return repair && !repair->repair_army.Empty();
}

// Red means that the stock is below the amount. With 500 in stock, a cost of 500 stays white and
// 501 turns red.
void ShowCost(const Ref<TText>& text, int64_t amount, ResourceEnum resource) {
    if (!text) return;
    text->SetText(ResourceUtil::GetShortFormated(amount));
    text->SetFontColor(ResourceUtil::GetValue(resource) < amount ? FontColor::RED : FontColor::WHITE);
}

// Destroys the whole canvas that the component sits in, not just its own node. Without a canvas
// above it, nothing happens.
void CloseViewOf(const Component& part) {
    if (const auto view = part.GetNode()->GetComponentInParent<BaseCanvas>()) view->Destroy();
}

// The node that the purchase helpers are given: the window's canvas, or the topmost node when
// there is no canvas above the component.
Ref<Node> ViewRoot(const Component& part) {
    const auto view = part.GetNode()->GetComponentInParent<BaseCanvas>();
    return view ? view->GetNode() : part.GetNode()->Root();
}

// Without a record of the player's, the buff is off.
Ptr<BuffAdvancedVO> RepairBuff() {
    // refreshUI uses the result without a null check, so an object has to come back in both cases.
    const auto buff = BuffService::GetInstance()->GetBuffAdvancedVOByID(RepairView::kRepairBuff);
    return buff ? buff : New<BuffAdvancedVO>(RepairView::kRepairBuff);
}

} // namespace

// A stack of the lists.

void HurtUnitRender::Describe(Type<HurtUnitRender>& type) {
    type.Field("m_Icon", &HurtUnitRender::m_Icon)
        .Field("m_NameText", &HurtUnitRender::m_NameText)
        .Field("m_CountText", &HurtUnitRender::m_CountText);
}

// Does nothing for row data that is not an ArmyDesc. The count needs no design, so it is written
// even when the design is not found.
void HurtUnitRender::RefreshView() {
    const auto stack = data().As<ArmyDesc>();
    if (!stack) return;
    // soldier_type holds the instance id of a design here; the warship type is the design's own
    // type field.
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
    if (design) TResources::LoadSprite(m_Icon, design->iconStr(), "png");
    m_CountText->SetText(
        LM::GetText("com@RepairRecycleNum", ResourceUtil::GetShortFormated(int64_t(stack->soldier_num))));
    // The whole name: the label ends it in an ellipsis only where the row has no more room.
    if (design) m_NameText->SetText(design->nameStr());
}

// The salvage window.

void RepairView::Describe(Type<RepairView>& type) {
    type.Field("list", &RepairView::list)
        .Field("costTxt1", &RepairView::costTxt1)
        .Field("costTxt2", &RepairView::costTxt2)
        .Field("costTxt3", &RepairView::costTxt3)
        .Field("timeTxt", &RepairView::timeTxt)
        .Field("getBtn", &RepairView::getBtn)
        .Field("repairBtn", &RepairView::repairBtn)
        .Field("leaderShipLb", &RepairView::leaderShipLb)
        .Field("buffIcon", &RepairView::buffIcon)
        .Field("buffStatuLb", &RepairView::buffStatuLb)
        .Handler("onRepair", &RepairView::onRepair)
        .Handler("addSource", &RepairView::addSource)
        .Handler("OnBuffBtnClick", &RepairView::OnBuffBtnClick)
        .Handler("faq", &RepairView::faq)
        .Handler("close", &RepairView::close);
}

Ref<RepairView> RepairView::create() { return Instantiate(kTemplate)->GetComponentInChildren<RepairView>(Search::All); }

// Rounding up happens for each stack, so the split matters: 3 ships at 250 make 750 and give 8,
// and two such stacks give 16, while one stack of 6 gives 15. The product is formed in 64 bits,
// before the conversion to float.
int64_t RepairView::RecoveryShare(int64_t cost, int count) {
    constexpr float kShare = 0.01f;
    return int64_t(std::ceil(float(cost * count) * kShare));
}

void RepairView::OnCreate() {
    list->SetDataProvider(HospitalStacks());
    // The listener redoes only the figures and buttons. The list keeps the stacks it was given
    // above.
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, [this] { refreshUI(); }});
    // The listener runs only on a change, so the first fill has to be made here.
    refreshUI();
}

// Runs again after each resource change, so a purchase that covers the shortage swaps the buy
// button for the repair button while the window stays open.
void RepairView::refreshUI() {
    const Ptr<ArmyHospital>& hospital = Army()->army_hospital;
    const auto station = StationBuildingConfProxy::GetInstance()->GetCurrentLevelStationInfoVO();
    std::string leadership =
        fmt::format("{}/{}", hospital ? hospital->leader_ship : 0, station ? station->LeaderShip : 0);
    const Ptr<BuffAdvancedVO> buff = RepairBuff();
    const bool active = buff->IsActive();
    if (active) {
        const Ptr<ItemVO> item = buff->GrantingItem();
        // The added capacity is the remainder of the item's parameter: 30500 % 10000 shows as
        // (+500). It stands beside the station's capacity and is not added into it.
        leadership += fmt::format("<color=#99BE3FFF>(+{})</color>", item ? item->Param % kCapacityModulus : 0);
    }
    leaderShipLb->SetText(LM::GetText("com@RepairLeaderShip", leadership));
    // BuffVO is read for an inactive buff too, so the record that RepairBuff makes must carry it.
    TResources::LoadSprite(buffIcon, buff->BuffVO->Icon(), "png");
    buffIcon->SetGrey(!active);
    buffStatuLb->SetText(LM::GetText(active ? "com@RepairBuffActive" : "com@RepairBuffNonActive"));
    buffStatuLb->SetFontColor(active ? FontColor::GREEN : FontColor::GRAY);

    const Costs shown = CheckCosts();
    int64_t buildTime = 0;
    // The time is built like the costs: a rounded share for each stack whose design is found, with
    // the bonus taken once from the total.
    for (const Ptr<ArmyDesc>& stack : HospitalStacks()) {
        const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
        if (design) buildTime += RecoveryShare(design->CostUpkeepVO().buildTime, stack->soldier_num);
    }
    ShowCost(costTxt1, shown.alloy, ResourceEnum::Alloy);
    ShowCost(costTxt2, shown.crystal, ResourceEnum::Crystal);
    ShowCost(costTxt3, shown.mineral, ResourceEnum::Mineral);
    // Enough means at least the cost, which matches the red test in ShowCost. Exactly one of the
    // two buttons shows, and the buy button appears as soon as one resource is short.
    const bool affordable = ResourceUtil::GetValue(ResourceEnum::Alloy) >= shown.alloy &&
                            ResourceUtil::GetValue(ResourceEnum::Crystal) >= shown.crystal &&
                            ResourceUtil::GetValue(ResourceEnum::Mineral) >= shown.mineral;
    Show(repairBtn, affordable);
    Show(getBtn, !affordable);
    time = CalculateBuffUtil::GetReducingValue(buildTime, {kRepairTimeBuff});
    timeTxt->SetText(TimeUtil::GetTimeString(time));
}

// Used by the display, the order and the purchase alike, so the three cannot work from different
// formulas. A stack whose design is not found adds nothing.
RepairView::Costs RepairView::CheckCosts() const {
    // What the window shows is what the repair is checked against: the buffed costs, in 64 bits.
    Costs costs;
    for (const Ptr<ArmyDesc>& stack : HospitalStacks()) {
        const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
        if (!design) continue;
        costs.alloy += RecoveryShare(design->GainAlloyCost(), stack->soldier_num);
        costs.crystal += RecoveryShare(design->GainCrystalCost(), stack->soldier_num);
        costs.mineral += RecoveryShare(design->GainMineralCost(), stack->soldier_num);
    }
    // The bonus is taken from the totals, after the shares of the stacks have been rounded up and
    // added.
    const List<int> costBuff{kRepairCostBuff};
    costs.alloy = CalculateBuffUtil::GetReducingValue(costs.alloy, costBuff);
    costs.crystal = CalculateBuffUtil::GetReducingValue(costs.crystal, costBuff);
    costs.mineral = CalculateBuffUtil::GetReducingValue(costs.mineral, costBuff);
    return costs;
}

// The costs are worked out again at the click, since the stock or the hospital may have changed
// after the last refresh.
void RepairView::onRepair() {
    const Costs cost = CheckCosts();
    const ResourceNeed needs[] = {{ResourceEnum::Alloy, cost.alloy, "com@AlloyNotEnoughBuy"},
                                  {ResourceEnum::Crystal, cost.crystal, "com@CrystalNotEnoughBuy"},
                                  {ResourceEnum::Mineral, cost.mineral, "com@MineralNotEnoughBuy"}};
    // False ends the order here. A shortage is therefore dealt with before the player hears of
    // another running repair.
    if (!OfferShortResource(needs, ViewRoot(*this))) return;
    if (RepairRunning()) {
        Alert::Show(nullptr, LM::GetText("com@OtherShipIsRepairing"));
        return;
    }
    // Ships per design type, at index type - 1: a stack of 40 ships of type 3 adds 40 to
    // counts[2]. Types outside 1 to 6 are left out, which keeps the index within the array.
    int counts[kWarshipTypes] = {};
    for (const Ptr<ArmyDesc>& stack : HospitalStacks()) {
        const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(stack->soldier_type);
        if (design && design->type >= 1 && design->type <= kWarshipTypes)
            counts[design->type - 1] += stack->soldier_num;
    }
    // Analytics may be absent, and the order goes out all the same.
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("salvage", counts[0], counts[1], counts[2], counts[3], counts[4], counts[5]);
    RepairShipSerivce::GetInstance()->reqRecycle();
    close();
}

// The argument is ignored: the window has one buy button for all three resources, so the resource
// is picked by the shortage, with alloy listed first. If nothing is short, nothing opens.
void RepairView::addSource(int /*dex*/) {
    const Costs cost = CheckCosts();
    const ResourceNeed needs[] = {{ResourceEnum::Alloy, cost.alloy, {}},
                                  {ResourceEnum::Crystal, cost.crystal, {}},
                                  {ResourceEnum::Mineral, cost.mineral, {}}};
    if (const ResourceNeed* short_ = FirstShortResource(needs)) BuyResource(short_->resource, ViewRoot(*this));
}

void RepairView::OnBuffBtnClick() { RepairBuffView::Creat(); }

// Without the help row no help window is created.
void RepairView::faq() {
    if (const auto row = HelpSystemProxy::GetInstance()->FindDataVO(kHelpRow)) HelpSystemView::create()->initView(row);
}

void RepairView::close() { CloseViewOf(*this); }

// The quick dock repair window.

void QuickMotherPortRepairView::Describe(Type<QuickMotherPortRepairView>& type) {
    type.Field("list", &QuickMotherPortRepairView::list)
        .Field("costTxt1", &QuickMotherPortRepairView::costTxt1)
        .Field("costTxt2", &QuickMotherPortRepairView::costTxt2)
        .Field("costTxt3", &QuickMotherPortRepairView::costTxt3)
        .Field("addBtn1", &QuickMotherPortRepairView::addBtn1)
        .Field("addBtn2", &QuickMotherPortRepairView::addBtn2)
        .Field("addBtn3", &QuickMotherPortRepairView::addBtn3)
        .Field("timeTxt", &QuickMotherPortRepairView::timeTxt)
        .Handler("onRepair", &QuickMotherPortRepairView::onRepair)
        .Handler("addSource", &QuickMotherPortRepairView::addSource);
}

// The other pop-ups go before the new window is made; in the reverse order it could be destroyed
// along with them.
Ref<QuickMotherPortRepairView> QuickMotherPortRepairView::create() {
    New<DestroyAllPopupViewsCommand>()->Excute();
    return Instantiate(kTemplate)->GetComponentInChildren<QuickMotherPortRepairView>(Search::All);
}

void QuickMotherPortRepairView::OnCreate() {
    List<Ptr<ArmyDesc>> damaged;
    for (const Ptr<ArmyDesc>& stack : Army()->army) {
        // Only the ships that are not at full health are listed: 50 ships with 42 full give a row
        // of 8, and a stack with none is skipped.
        if (stack->soldier_num - stack->full_soldier <= 0) continue;
        // Each row is a new ArmyDesc with the reduced count, so the player's own stack keeps its
        // numbers.
        damaged.Add(Share(ArmyDesc{.soldier_type = stack->soldier_type,
                                   .soldier_num = stack->soldier_num - stack->full_soldier,
                                   .total_hp = stack->total_hp,
                                   .per_hp = stack->per_hp}));
    }
    list->SetDataProvider(damaged);
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, [this] { refreshUI(); }});
    refreshUI();
}

// Costs come from the dock's current stacks, not from the reduced rows of the list. Each resource
// has its own buy button, shown only while that resource is short.
void QuickMotherPortRepairView::refreshUI() {
    const ShipTypeCostAndUpkeepVO cost =
        FleetManageService::getThisArmyDescListRepairNeedHowMuchByArmyDesc(Army()->army);
    ShowCost(costTxt1, cost.alloyCost, ResourceEnum::Alloy);
    ShowCost(costTxt2, cost.crystalCost, ResourceEnum::Crystal);
    ShowCost(costTxt3, cost.mineralCost, ResourceEnum::Mineral);
    Show(addBtn1, ResourceUtil::GetValue(ResourceEnum::Alloy) < cost.alloyCost);
    Show(addBtn2, ResourceUtil::GetValue(ResourceEnum::Crystal) < cost.crystalCost);
    Show(addBtn3, ResourceUtil::GetValue(ResourceEnum::Mineral) < cost.mineralCost);
    // The method runs repeatedly and adds onto the member, so without this reset the time would
    // grow with each resource change.
    time = 0;
    for (const Ptr<ArmyDesc>& stack : Army()->army)
        time += FleetManageService::getThisArmyDescRepairNeedHowManyTimesByArmyDesc(*stack);
    timeTxt->SetText(TimeUtil::GetTimeLangString(time));
}

// Keeps the salvage order's sequence: shortage first, then a running repair, then the request.
void QuickMotherPortRepairView::onRepair() {
    const ShipTypeCostAndUpkeepVO cost =
        FleetManageService::getThisArmyDescListRepairNeedHowMuchByArmyDesc(Army()->army);
    const ResourceNeed needs[] = {{ResourceEnum::Alloy, cost.alloyCost, "com@AlloyNotEnoughBuy"},
                                  {ResourceEnum::Crystal, cost.crystalCost, "com@CrystalNotEnoughBuy"},
                                  {ResourceEnum::Mineral, cost.mineralCost, "com@MineralNotEnoughBuy"}};
    if (!OfferShortResource(needs, ViewRoot(*this))) return;
    if (RepairRunning()) {
        Alert::Show(nullptr, LM::GetText("com@OtherShipIsRepairing"));
        return;
    }
    RepairShipSerivce::GetInstance()->ReqRepairShip(0, 0);
    CloseViewOf(*this);
}

// The resource comes from the number passed in, so the player can buy any one of them, whichever
// is listed first.
void QuickMotherPortRepairView::addSource(int dex) { BuyResource(ResourceUtil::GetResourceEnum(dex), ViewRoot(*this)); }

// The hospital shortcut.

void FastRepairPanel::Describe(Type<FastRepairPanel>& type) { type.Handler("onClick", &FastRepairPanel::onClick); }

void FastRepairPanel::OnStart() {
    RepairShipSerivce::GetInstance()->Listen(RepairShipSerivce::RSP_RECYCLE_HOSPITAL,
                                             {this, [this] {
                                                  Log::Info("recycle_hospital_change");
                                                  Refresh();
                                              }});
    Refresh();
}

// The node is hidden through its fade group. Alpha alone would leave an invisible button that
// still takes clicks, so interaction and pointer blocking go off with it, and the layout ignores
// the node so that it leaves no gap.
void FastRepairPanel::Refresh() {
    const bool shown = !HospitalStacks().Empty();
    if (const auto group = GetNode()->GetOrAddComponent<FadeGroup>()) {
        group->SetAlpha(shown ? 1 : 0);
        group->SetInteractable(shown);
        group->SetBlocksPointer(shown);
    }
    GetNode()->GetOrAddComponent<LayoutItem>()->SetIgnored(!shown);
}

// Stops early while a repair runs. RepairView::onRepair checks again, because one may start while
// the window is open.
void FastRepairPanel::onClick() {
    if (RepairRunning()) {
        Alert::Show(nullptr, LM::GetText("com@OtherShipIsRepairing"));
        return;
    }
    RepairView::create();
}

} // namespace zen
