/*
 * Lets the player pick a design and a number of ships and spreads the order over the free slots of
 * the shipyards. A row of the list reports its choice to OnSelectRender, which tells the rows
 * through OnChangeEvent and works out how many ships the design allows. CountSlots supplies the
 * other limit, the free slots. Both then call SetMaxValue and CalculateBuildCount, in that order,
 * and the slider's value ends in OnValueChange, which shows cost, upkeep and time. The build
 * button sends one request per shipyard used. Events about slots, buffs and resources repeat the
 * parts they touch.
 */
#include "ships/views/ShipBatchBuildView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "events/model/PvPService.h"
#include "hud/feedback/GameHint.h"
#include "items/bag/ItemConfProxy.h"
#include "items/bag/ItemVO.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/views/special/SpecialMissionView.h"
#include "net/SocketWrapper.h"
#include "platform/analytics/AnalyticsManager.h"
#include "rules/model/BuffService.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "ships/tables/ShipDesignProxy.h"
#include "ships/tables/ShipDesignSkillProxy.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "ui/block/ButtonLoading.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

/// Items whose buff counts the ships of a time-limited design that may still be built, and those that allow it until
/// the buff's end.
constexpr int kCountedLicence = 60;
constexpr int kTimedLicence = 61;
constexpr ResourceEnum kCostResources =
    ResourceEnum::Energy | ResourceEnum::Mineral | ResourceEnum::Crystal | ResourceEnum::Alloy;
constexpr float kRowGap = 14;

/// The cost of one ship in resource 1 to 4, with the player's bonuses.
int64_t CostOf(const ShipDesignVO& design, int resource) {
    switch (resource) {
    case 1: return design.GainPowerCost();
    case 2: return design.GainMineralCost();
    case 3: return design.GainCrystalCost();
    default: return design.GainAlloyCost();
    }
}

int64_t StockOf(int resource) { return ResourceUtil::GetValue(ResourceUtil::GetResourceEnum(resource)); }

Ptr<ItemVO> ItemOf(const ItemBuff& buff) {
    return buff.item_id >= 1 ? ItemConfProxy::GetInstance()->FindDataVO(buff.item_id) : nullptr;
}

/// How many ships of the time-limited start ship may still be built.
int Allowance(int startShipID) {
    if (PvPService::GetInstance()->ShipDesignCanBuildByStartShipID(startShipID)) return ShipBatchBuildView::kUnlimited;
    int allowance = ShipBatchBuildView::kUnlimited;
    const auto& buffs = LoginService::GetInstance()->Home()->buff_info->item_buff;
    // Counted licences are read first, so a timed one for the same ship overrules them: a count of
    // 5 beside a running timed licence gives kUnlimited, beside an ended one 0. Among buffs of one
    // kind the last match wins, and with no match the result stays kUnlimited.
    for (const int func : {kCountedLicence, kTimedLicence}) {
        for (const Ptr<ItemBuff>& buff : buffs) {
            const auto item = ItemOf(*buff);
            if (!item || item->Func != func || item->FuncParam != startShipID) continue;
            // For the counted kind end_time holds the number of ships, not a time.
            if (func == kCountedLicence)
                allowance = static_cast<int>(buff->end_time);
            else
                allowance = LoginService::GetInstance()->ServerTimeInt32() < static_cast<int32_t>(buff->end_time)
                                ? ShipBatchBuildView::kUnlimited
                                : 0;
        }
    }
    return allowance;
}

} // namespace

void ShipBatchBuildView::Describe(Type<ShipBatchBuildView>& type) {
    type.Field("m_DesignList", &ShipBatchBuildView::m_DesignList)
        .Field("m_AttackText", &ShipBatchBuildView::m_AttackText)
        .Field("m_HPText", &ShipBatchBuildView::m_HPText)
        .Field("m_ArmorText", &ShipBatchBuildView::m_ArmorText)
        .Field("m_CostPanels", &ShipBatchBuildView::m_CostPanels)
        .Field("m_TimeText", &ShipBatchBuildView::m_TimeText)
        .Field("m_EnergyUpkeep", &ShipBatchBuildView::m_EnergyUpkeep)
        .Field("m_MineralUpkeep", &ShipBatchBuildView::m_MineralUpkeep)
        .Field("m_CountText", &ShipBatchBuildView::m_CountText)
        .Field("m_Slider", &ShipBatchBuildView::m_Slider)
        .Field("m_BuildButton", &ShipBatchBuildView::m_BuildButton)
        .Field("m_GetButton", &ShipBatchBuildView::m_GetButton)
        .Handler("OnValueChange", &ShipBatchBuildView::OnValueChange)
        .Handler("OnBuildBtnClick", &ShipBatchBuildView::OnBuildBtnClick)
        .Handler("OnGetBtnClick", &ShipBatchBuildView::OnGetBtnClick);
}

Ref<ShipBatchBuildView> ShipBatchBuildView::Create() { return Instantiate<ShipBatchBuildView>(kTemplate); }

void ShipBatchBuildView::OnCreate() {
    BaseCanvas::OnCreate();
    // Rows reach the window through this pointer, so it must be set before the list gets its first
    // data in OnStart.
    g_pInstance = this;
    ShipDesignService::GetInstance()->Listen(ShipDesignService::RSP_DEFAULT_SHIP_CHANGE,
                                             {this, &ShipBatchBuildView::SetShipDesign});
    const auto yards = ShipyardService::GetInstance();
    yards->Listen(ShipyardService::ON_TRAINING_FAIL, {this, &ShipBatchBuildView::SetShipDesign});
    yards->Listen(ShipyardService::ON_TRAINING_SUCCESS, {this, &ShipBatchBuildView::OnTrained});
    yards->Listen(ShipyardService::ON_TRAININGINFO_CHANGE, {this, &ShipBatchBuildView::SetSlotInfo});
    BuffService::GetInstance()->Listen(BuffService::ON_BUFF_CHANGE, {this, &ShipBatchBuildView::OnBuffChanged});
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE,
                                        {this, &ShipBatchBuildView::OnUpdateResource});
}

void ShipBatchBuildView::OnStart() {
    BaseCanvas::OnStart();
    // The first selection may run while the slot count is still 0; with slots free, CountSlots
    // then repeats maximum and count with the real number.
    LoadDesigns(true);
    CountSlots(true, false);
}

void ShipBatchBuildView::OnDestroy() {
    if (g_pInstance == this) g_pInstance = {};
    OnChangeEvent.Clear();
    BaseCanvas::OnDestroy();
}

std::string ShipBatchBuildView::PreferenceKey() const {
    return fmt::format("ShipBatchBuildView_{}", LoginService::GetInstance()->UID());
}

int ShipBatchBuildView::Count() const {
    // An allowance of 0 lets no ship be built, whatever the slider shows.
    return m_TotalBuildCount == 0 ? 0 : static_cast<int>(m_Slider->GetValue());
}

void ShipBatchBuildView::SetShipDesign() { LoadDesigns(false); }

// Setting the data lets the row of the choice select itself again, which also works out the
// allowance anew. With bRestore the saved type, unless 0, is looked up first; a type no longer on
// offer leaves no choice, so that row 0 takes it. Without bRestore the current choice stays and
// its row is found by type.
void ShipBatchBuildView::LoadDesigns(bool bRestore) {
    const auto designs = ShipDesignService::GetInstance()->GetAllDefaultShipDesignForShipyard(false);
    if (bRestore && Preferences::HasKey(PreferenceKey())) {
        if (const int type = Preferences::GetInt(PreferenceKey()); type != 0) {
            m_ShipDesignVO = designs.Find([type](const Ptr<zen::ShipDesignVO>& vo) { return vo->type == type; });
            m_NeedMove = m_ShipDesignVO != nullptr;
        }
    }
    m_DesignList->SetDataProvider(designs);
}

void ShipBatchBuildView::SetSlotInfo() { CountSlots(false, true); }

// Fills m_ShipyardSlot with one entry per free slot, holding the inst of its shipyard: shipyard 7
// with a queue of 5 and 3 ships in training adds 7 twice. What happens with no free slot depends
// on the caller: a queue change closes the window, while opening it also shows the alert that the
// queues are full.
void ShipBatchBuildView::CountSlots(bool bOpening, bool bQueueChange) {
    m_TotalSlotCount = 0;
    m_ShipyardSlot = {};
    const int type = ParamConfProxy::GetInstance()->GetParam<int>("shipyard");
    auto shipyards = BuildingService::GetInstance()->GetBuildingListByType(type);
    shipyards.Sort([](const Ptr<AdvancedBuildingVO>& a, const Ptr<AdvancedBuildingVO>& b) {
        return ShipyardService::SortShipyard(a, b) < 0;
    });
    for (const Ptr<AdvancedBuildingVO>& shipyard : shipyards) {
        const auto building = shipyard->BuildingVO();
        const auto row = building ? ShipyardBuildingConfProxy::GetInstance()->FindDataVO(building->ID) : nullptr;
        const int inst = shipyard->BuildingBaseInfo->inst;
        const int free = (row ? row->Queue : 0) -
                         ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(inst)->training_list.Count();
        // Equal entries lie side by side, which OnBuildBtnClick relies on to join them into one
        // request.
        for (int i = 0; i < free; ++i) m_ShipyardSlot.Add(inst);
        m_TotalSlotCount += free;
    }
    if (m_TotalSlotCount > 0) {
        // The maximum must be set first, so that the slider can take the new count.
        SetMaxValue();
        CalculateBuildCount();
    } else if (bQueueChange) {
        DestroyCanvas();
    } else if (bOpening) {
        Destroy();
        Alert::Show(nullptr, LM::GetText("Building@BuildingQueueFull"));
    }
}

void ShipBatchBuildView::OnSelectRender(const Ptr<zen::ShipDesignVO>& pShipDesignVO, Vec2 pPosition) {
    // Reveals the restored row once; the exchange lowers the mark, so later clicks do not scroll
    // the list.
    if (std::exchange(m_NeedMove, false)) {
        if (const auto scroll = m_DesignList->GetComponentInParent<ScrollView>()) {
            for (const Ref<ARender>& row : m_DesignList->Rows()) {
                if (row->data().As<zen::ShipDesignVO>() == pShipDesignVO) scroll->Reveal(*row->GetNode());
            }
        }
    }
    // Forgets the allowance of the design chosen before, which would otherwise limit one that has
    // none.
    m_TotalBuildCount = kUnlimited;
    m_ShipDesignVO = pShipDesignVO;
    Preferences::SetInt(PreferenceKey(), pShipDesignVO->type);
    m_AttackText->SetText(LM::GetFormat(pShipDesignVO->Damage(), 0));
    m_HPText->SetText(LM::GetFormat(pShipDesignVO->GainHP(), 0));
    m_ArmorText->SetText(pShipDesignVO->shipArmorTypeVO ? pShipDesignVO->shipArmorTypeVO->NameStr : "");
    OnChangeEvent(pShipDesignVO);
    const int startShip = pShipDesignVO->warShipPlanningInfo->start_ship_id;
    const auto row = ShipDesignProxy::GetInstance()->GetDesignInitialShipVOByID(startShip);
    if (row && row->isTimeDesign) m_TotalBuildCount = Allowance(startShip);
    SetMaxValue();
    CalculateBuildCount();
}

// With nothing to build the slider is locked and keeps its old maximum. Otherwise the smaller
// limit counts: an allowance of 3 with 8 free slots gives 3.
void ShipBatchBuildView::SetMaxValue() {
    if (m_TotalSlotCount == 0 || m_TotalBuildCount == 0) {
        m_Slider->SetInteractable(false);
        return;
    }
    m_Slider->SetInteractable(true);
    m_Slider->SetMax(static_cast<float>(std::min(m_TotalBuildCount, m_TotalSlotCount)));
}

// Presets the slider to the largest number that allowance, slots and stock permit together. With 6
// slots, no allowance limit, and a stock of 900 at 200 per ship in one resource, 900 / 200 gives
// 4. A resource that costs nothing sets no limit, which also keeps the division from a zero.
void ShipBatchBuildView::CalculateBuildCount() {
    if (!m_ShipDesignVO) return;
    int count = std::min(m_TotalBuildCount, m_TotalSlotCount);
    for (int resource = 1; resource <= 4; ++resource) {
        const int64_t cost = CostOf(*m_ShipDesignVO, resource);
        const int cap =
            cost <= 0 ? kUnlimited : static_cast<int>(std::clamp<int64_t>(StockOf(resource) / cost, 0, kUnlimited));
        count = std::min(count, cap);
    }
    // At least 1 even when the stock suffices for none, so that the cost lines still show what is
    // short and the button to get it appears.
    count = std::max(count, 1);
    // A real change of the slider recounts by itself; otherwise recount here, so that it happens once.
    const float before = m_Slider->GetValue();
    m_Slider->SetValue(static_cast<float>(count));
    if (m_Slider->GetValue() == before) OnValueChange(before);
    m_BuildButton->SetInteractable(m_TotalBuildCount != 0);
}

void ShipBatchBuildView::OnValueChange(float value) {
    const int count = m_TotalBuildCount == 0 ? 0 : static_cast<int>(value);
    m_CountText->SetText(LM::GetText("com@BuildNum", LM::GetSlashText(count, static_cast<int64_t>(m_Slider->Max()))));
    if (!m_ShipDesignVO) return;
    CalculateBuildCost(count);
    const auto upkeep = [count](const Ref<Node>& entry, int64_t each) {
        const int64_t total = each * count;
        entry->SetActive(total > 0);
        if (total > 0) entry->Find("Text")->GetComponent<TText>()->SetText(ResourceUtil::GetShortFormated(total));
    };
    upkeep(m_EnergyUpkeep, m_ShipDesignVO->GainPowerUpkeep());
    upkeep(m_MineralUpkeep, m_ShipDesignVO->GainMineUpkeep());
    int64_t seconds = 0;
    // Build time depends on the shipyard, so it is added slot by slot: 3 ships on slots 7, 7, 9
    // take twice the time of 7 and once that of 9. The bound by the slot count keeps the index
    // inside the list.
    for (int i = 0; i < std::min(count, m_ShipyardSlot.Count()); ++i)
        seconds += m_ShipDesignVO->GetGainBuildTime(m_ShipyardSlot[i]);
    m_TimeText->SetText(TimeUtil::GetTimeString(seconds));
}

// Needs a chosen design; both callers check for it. Marks each line that the stock cannot pay and
// keeps the last short resource in m_ResourceIndex: short of 2 and 4 leaves 4. At 0 nothing is
// short, and the build button shows in place of the get button.
void ShipBatchBuildView::CalculateBuildCost(int nCount) {
    m_ResourceIndex = 0;
    for (int resource = 1; resource <= 4; ++resource) {
        const Ref<Node>& entry = m_CostPanels[resource - 1];
        const int64_t total = CostOf(*m_ShipDesignVO, resource) * nCount;
        entry->SetActive(total > 0);
        if (total <= 0) continue;
        const bool isShort = StockOf(resource) < total;
        const Color color = FontColorExtensionMethods::GetColor(isShort ? FontColor::RED : FontColor::WHITE);
        const Ref<TText> text = entry->Find("Text")->GetComponent<TText>();
        text->SetText(ResourceUtil::GetShortFormated(total));
        text->SetColor(color);
        m_CostMarks.MarkIcon(*entry, isShort);
        if (isShort) m_ResourceIndex = resource;
    }
    m_BuildButton->GetNode()->SetActive(m_ResourceIndex == 0);
    m_GetButton->SetActive(m_ResourceIndex != 0);
}

// Recolours the costs for the number now chosen; the slider is left where the player put it.
// Changes to resources outside the four costs are ignored.
void ShipBatchBuildView::OnUpdateResource(ResourceEnum changed) {
    if (!ResourceExtension::ContentValue(changed, kCostResources)) return;
    if (m_ShipDesignVO) CalculateBuildCost(Count());
}

void ShipBatchBuildView::OnBuffChanged(const Ptr<ItemBuff>& buff) {
    const auto item = buff ? ItemOf(*buff) : nullptr;
    // A licence changes the allowance, which is worked out only on selection, so the list is
    // loaded again to select anew.
    if (item && (item->Func == kCountedLicence || item->Func == kTimedLicence)) LoadDesigns(true);
}

void ShipBatchBuildView::OnBuildBtnClick() {
    if (SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->IsShipbuildingFuncNotWorking()) {
        Alert::Show(LM::GetText("com@ConfirmToSpecialMissionView"),
                    Callback<Value>(this, &ShipBatchBuildView::confirmToSpecialMission), nullptr);
        return;
    }
    const int count = Count();
    if (count < 1 || !m_ShipDesignVO) return;
    uint32_t last = 0;
    m_BuildTransactions.Clear();
    // Joins neighbouring slots of one shipyard into one request: slots 7, 7, 7, 9, 9 with a count
    // of 4 send 3 ships to 7 and 1 to 9. The inner loop moves i on by at least one each round, so
    // the outer loop needs no step of its own.
    for (int i = 0; i < std::min(count, m_ShipyardSlot.Count());) {
        const int shipyard = m_ShipyardSlot[i];
        int run = 0;
        while (i < std::min(count, m_ShipyardSlot.Count()) && m_ShipyardSlot[i] == shipyard) ++run, ++i;
        last = OnBuildShips(shipyard, run, m_ShipDesignVO);
        if (last != 0) m_BuildTransactions.Add(last);
    }
    // Kept apart from the current choice, which the player may change before the reply arrives.
    m_Built = m_ShipDesignVO;
    // Nothing sent: no spinner, which would turn for good.
    if (last != 0) ButtonLoading::Show(last, m_BuildButton->GetNode(), {});
}

void ShipBatchBuildView::OnTrained() {
    // Success events of other orders are passed over by their transaction. The first matching
    // reply clears the list, so an order over several shipyards shows a single hint.
    if (!m_Built || !m_BuildTransactions.Contains(SocketWrapper::HandlingTransaction())) return;
    m_BuildTransactions.Clear();
    GameHint::Show(LM::GetText("Shipyard@AddQueueSuccess", m_Built->nameStr()),
                   TResources::LoadSprite(m_Built->iconStr(), "png"));
}

// Cost and time are those of one ship, with nCount beside them; the time is the one for this
// shipyard. Returns the transaction of the request, where the caller takes 0 as nothing sent.
uint32_t ShipBatchBuildView::OnBuildShips(int nInstID, int nCount, const Ptr<zen::ShipDesignVO>& pShipDesignVO) {
    if (const auto analytics = AnalyticsManager::Existing()) {
        analytics->CustomEvent("req_batch_training",
                               {{"ship_type", pShipDesignVO->type},
                                {"start_ship_id", pShipDesignVO->warShipPlanningInfo->start_ship_id},
                                {"ship_count", nCount}});
    }
    const auto cut = [](int64_t value) { return static_cast<int>(value); };
    return ShipyardService::GetInstance()->ReqTraining(
        pShipDesignVO->instID, cut(pShipDesignVO->GainPowerCost()), cut(pShipDesignVO->GainMineralCost()),
        cut(pShipDesignVO->GainCrystalCost()), cut(pShipDesignVO->GainAlloyCost()),
        cut(pShipDesignVO->GetGainBuildTime(nInstID)), nInstID, nCount, true);
}

void ShipBatchBuildView::confirmToSpecialMission() { SpecialMissionView::create(); }

void ShipBatchBuildView::OnGetBtnClick() {
    if (m_ResourceIndex == 0) return;
    HandleQuickBuyCommand().Excute(
        New<QuickBuyData>(ResourceUtil::GetResourceEnum(m_ResourceIndex), GetNode()->Root()));
}

// A design of the list.

void ShipBatchBuildRender::Describe(Type<ShipBatchBuildRender>& type) {
    type.Field("m_SelectedMark", &ShipBatchBuildRender::m_SelectedMark)
        .Field("m_Icon", &ShipBatchBuildRender::m_Icon)
        .Field("m_NameText", &ShipBatchBuildRender::m_NameText);
}

// Each OnEnable needs its OnDisable, or the event would go on calling a row that is switched off.
void ShipBatchBuildRender::OnEnable() {
    if (const auto view = ShipBatchBuildView::GetInstance())
        view->OnChangeEvent.Add({this, &ShipBatchBuildRender::OnChange});
}

void ShipBatchBuildRender::OnDisable() {
    if (const auto view = ShipBatchBuildView::GetInstance())
        view->OnChangeEvent.Remove({this, &ShipBatchBuildRender::OnChange});
}

void ShipBatchBuildRender::OnSetData() {
    m_ShipDesignVO = m_pData.As<ShipDesignVO>();
    // New data starts unchosen, so that the view's choice can mark it again.
    m_Selected = false;
    m_SelectedMark->SetActive(false);
    if (!m_ShipDesignVO) return Recycle();
    // The whole name: the label itself ends in an ellipsis only where its row has no more room.
    m_NameText->SetText(m_ShipDesignVO->nameStr());
    TResources::LoadSprite(m_Icon, m_ShipDesignVO->iconStr(), "png");
    ARender::OnSetData();
}

// Lets one row select itself: the one whose type matches the view's choice, or row 0 while there
// is no choice. Matching by type lets a new design of the same type take over from the old one.
void ShipBatchBuildRender::RefreshView() {
    const auto view = ShipBatchBuildView::GetInstance();
    if (!view || !m_ShipDesignVO) return;
    const auto chosen = view->ShipDesignVO();
    if (chosen ? chosen->type == m_ShipDesignVO->type : renderOrder() == 0) OnClickRender({});
}

void ShipBatchBuildRender::OnClickRender(const Vec3&) {
    const auto view = ShipBatchBuildView::GetInstance();
    // The check of m_Selected keeps a second click on the chosen row from setting the slider back
    // to its preset.
    if (!view || m_Selected || !m_ShipDesignVO) return;
    const Vec2 target{0, -1.5f * GetNode()->Size().y - GetNode()->LocalPosition().y - kRowGap};
    view->OnSelectRender(m_ShipDesignVO, target);
}

void ShipBatchBuildRender::OnChange(const Ptr<ShipDesignVO>& pShipDesignVO) {
    // Compares instID, not type, so only the row of exactly the chosen design is marked; the
    // others clear their mark.
    m_Selected = pShipDesignVO && m_ShipDesignVO && pShipDesignVO->instID == m_ShipDesignVO->instID;
    m_SelectedMark->SetActive(m_Selected);
}

} // namespace zen
