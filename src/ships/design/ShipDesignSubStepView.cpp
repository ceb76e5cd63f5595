/*
 * Turns a ship plan into slots that can be refitted and saved as a new plan, or shows a plan
 * without the means to change it. initView notes how the window was opened, then refreshView
 * builds slot records from the plan's sections and matches the fitted parts to them. After short
 * delays the records go to the Slot objects and the figures are counted. From then on the slots
 * hold the weapons and power parts, and both RefreshData and BuildPlan read them there. A save
 * must pass the checks in OnSaveBtnClick; the service's change event then closes the window.
 */
#include "ships/design/ShipDesignSubStepView.h"

#include "core/FontColor.h"
#include "core/LM.h"
#include "core/TimeUtil.h"
#include "engine/anim/Tween.h"
#include "engine/assets/Preferences.h"
#include "engine/render/Environment.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "ships/design/DesignFigures.h"
#include "ships/design/ShipArmorPanel.h"
#include "ships/design/Slot.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/models/ShipModelBGView.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/models/ShipModelCameraMove.h"
#include "ships/tables/ShipDesignProxy.h"
#include "tutorial/views/DesignTutoView.h"
#include "ui/block/ButtonLoading.h"
#include "ui/camera/ScreenEdges.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"

namespace zen {
namespace {

// Seconds after refreshView. The slots must be filled before the figures are counted, because
// RefreshData reads the slots, so this delay has to stay shorter than kFiguresDelay.
constexpr float kSlotsDelay = 0.15f;
constexpr float kFiguresDelay = 0.35f;
constexpr float kPressedAlpha = 0.4f;
constexpr float kPressFadeTime = 0.3f;
// A slot code modulo its base gives the slot's size: a weapon code of 23 gives 23 % 20 = 3, and a
// power part code of 13 gives 13 % 10 = 3.
constexpr int kWeaponSlotBase = 20;
constexpr int kPowerSlotBase = 10;
// OnStart looks the window up in the scene by this exact name, so it has to change together with
// the name of that object.
constexpr std::string_view kChooseTypeView = "ShipDesignChooseTypeView(Clone)";

Ptr<ShipDesignProxy> Tables() { return ShipDesignProxy::GetInstance(); }

} // namespace

// The strings are the names under which members and handlers are registered, separate from the C++
// names, so renaming a member need not change its string. What the window works out at run time,
// such as slot records and the set record, is not registered.
void ShipDesignSubStepView::Describe(Type<ShipDesignSubStepView>& type) {
    type.Field("m_BGTemplate", &ShipDesignSubStepView::m_BGTemplate)
        .Field("newAmbientColor", &ShipDesignSubStepView::newAmbientColor)
        .Field("m_NameText", &ShipDesignSubStepView::m_NameText)
        .Field("m_WeaponTab", &ShipDesignSubStepView::m_WeaponTab)
        .Field("m_PowerTab", &ShipDesignSubStepView::m_PowerTab)
        .Field("m_WeaponMask", &ShipDesignSubStepView::m_WeaponMask)
        .Field("m_PowerMask", &ShipDesignSubStepView::m_PowerMask)
        .Field("m_MoveImage", &ShipDesignSubStepView::m_MoveImage)
        .Field("m_WeaponList", &ShipDesignSubStepView::m_WeaponList)
        .Field("m_PowerList", &ShipDesignSubStepView::m_PowerList)
        .Field("m_WeaponSlots", &ShipDesignSubStepView::m_WeaponSlots)
        .Field("m_PowerSlots", &ShipDesignSubStepView::m_PowerSlots)
        .Field("m_NumText_1", &ShipDesignSubStepView::m_NumText_1)
        .Field("m_NumText_2", &ShipDesignSubStepView::m_NumText_2)
        .Field("m_ArmorPanel", &ShipDesignSubStepView::m_ArmorPanel)
        .Field("m_SavePanel", &ShipDesignSubStepView::m_SavePanel)
        .Field("m_NameInput", &ShipDesignSubStepView::m_NameInput)
        .Field("m_WarningText", &ShipDesignSubStepView::m_WarningText)
        .Field("m_SaveButton", &ShipDesignSubStepView::m_SaveButton)
        .Field("m_PanelSaveButton", &ShipDesignSubStepView::m_PanelSaveButton)
        .Field("m_PanelFade", &ShipDesignSubStepView::m_PanelFade)
        .Field("descCost_E", &ShipDesignSubStepView::descCost_E)
        .Field("descCost_M", &ShipDesignSubStepView::descCost_M)
        .Field("descCost_C", &ShipDesignSubStepView::descCost_C)
        .Field("descCost_A", &ShipDesignSubStepView::descCost_A)
        .Field("descCost_Time", &ShipDesignSubStepView::descCost_Time)
        .Field("descUpK_E", &ShipDesignSubStepView::descUpK_E)
        .Field("descUpK_M", &ShipDesignSubStepView::descUpK_M)
        .Field("descBase_Hp", &ShipDesignSubStepView::descBase_Hp)
        .Field("descBase_Shield", &ShipDesignSubStepView::descBase_Shield)
        .Field("descBase_HuJia", &ShipDesignSubStepView::descBase_HuJia)
        .Field("descBase_MingZhong", &ShipDesignSubStepView::descBase_MingZhong)
        .Field("descBase_ShanBi", &ShipDesignSubStepView::descBase_ShanBi)
        .Field("descBase_FTL", &ShipDesignSubStepView::descBase_FTL)
        .Field("descBase_SOL", &ShipDesignSubStepView::descBase_SOL)
        .Field("descBase_Demage", &ShipDesignSubStepView::descBase_Demage)
        .Field("DesingShipPowerCostText", &ShipDesignSubStepView::DesingShipPowerCostText)
        .Handler("OnShowSavePanelBtn", &ShipDesignSubStepView::OnShowSavePanelBtn)
        .Handler("CloseSavePanelBtn", &ShipDesignSubStepView::CloseSavePanelBtn)
        .Handler("OnSaveBtnClick", &ShipDesignSubStepView::OnSaveBtnClick)
        .Handler("ViewBGPointDown", &ShipDesignSubStepView::ViewBGPointDown)
        .Handler("ViewBGPointUp", &ShipDesignSubStepView::ViewBGPointUp);
}

Ref<ShipDesignSubStepView> ShipDesignSubStepView::create() { return Instantiate<ShipDesignSubStepView>(kTemplate); }

// Both tabs are shifted by the bottom screen inset, if there is one. Listening starts here, before
// a save can be sent, because the answer to a save arrives through this event.
void ShipDesignSubStepView::OnCreate() {
    BaseCanvas::OnCreate();
    if (const float bottom = ScreenEdges::BottomSize(); bottom != 0) {
        for (const Ref<Node>& tab : {m_PowerTab, m_WeaponTab})
            tab->SetAnchoredPosition(tab->AnchoredPosition() + Vec2(0, bottom));
    }
    ShipDesignService::GetInstance()->Listen(ShipDesignService::SHIP_DESIGN_CHANGE,
                                             {this, &ShipDesignSubStepView::RspSavePlan});
}

void ShipDesignSubStepView::OnStart() {
    BaseCanvas::OnStart();
    const auto plans = ShipDesignService::GetInstance();
    m_NumText_1->SetText(LM::GetText("com@ShipDesignDIYNum", std::string()));
    m_NumText_2->SetText(plans->DIYDesignNumStr());
    m_NumText_2->SetColor(FontColorExtensionMethods::GetColor(
        plans->DIYDesignNum() == plans->DIYDesignLimit() ? FontColor::RED : FontColor::WHITE));
    // m_isFromShipDesignView is set by initView, so initView has to run before OnStart for the
    // tutorial to appear. It is shown only when the window was opened over another view.
    if (Preferences::GetInt("Design_Tuto") == 0 && m_isFromShipDesignView) {
        DesignTutoView_2::create();
    }
    // The answer is kept in a member, not looked up again on closing, so that OnDestroy restores
    // the ambient light exactly when this window changed it, even if the other view has come or
    // gone meanwhile.
    isNoShipDesignChooseTypeView = !Scene::Find(kChooseTypeView);
    if (isNoShipDesignChooseTypeView) {
        orgAmbientColor = Environment::Ambient();
        Environment::SetAmbient(newAmbientColor);
    }
}

void ShipDesignSubStepView::OnDestroy() {
    // Undoes the model scene of a window opened by itself. When it was opened over another view,
    // initView set up no background or model, so they are left alone here.
    if (isJustShow && !m_isFromShipDesignView) {
        if (const Ref<Node> background = Scene::Find("ShipDesignBG(Clone)")) background->Destroy();
        const auto viewer = ShipModelCamera::GetInstance();
        if (viewer) viewer->hide();
        // Can be null even here: isJustShow is also set for a start ship that may not be edited,
        // and in that case initView makes no background unless JustShow was passed.
        if (m_BGInstance) m_BGInstance->Destroy();
        if (viewer) viewer->destroyAllMod();
    }
    if (isNoShipDesignChooseTypeView) Environment::SetAmbient(orgAmbientColor);
    BaseCanvas::OnDestroy();
}

void ShipDesignSubStepView::initView(const Ptr<ShipDesignVO>& design, const Ref<Node>& preView, bool JustShow) {
    // Has to come first, since the test below and the later isJustShow clean-up in OnDestroy both
    // depend on it. The flag is never set back to false.
    if (preView) m_isFromShipDesignView = true;
    if (JustShow && !m_isFromShipDesignView) {
        if (m_BGTemplate) {
            m_BGInstance = m_BGTemplate->Instantiate();
            ShipModelBGView::Attach(GetNode(), m_BGInstance, ShipModelBGView::kDesign);
        }
        if (const auto viewer = ShipModelCamera::GetInstance(); viewer && design) {
            viewer->loadModel(design->ShipModleID(), design->warShipPlanningInfo);
            viewer->show();
        }
    }
    // Must be settled before SetshipDesignVO, because refreshView reads it at once to decide
    // whether the part lists and the save button are hidden.
    isJustShow = JustShow || (design && design->designInitialShipVO && !design->designInitialShipVO->IsCanEdit);
    SetPreView(preView, true);
    SetshipDesignVO(design);
    iniSuit(design);
}

// A null design is stored, but refreshView then returns at once and leaves the texts and slots as
// they were.
void ShipDesignSubStepView::SetshipDesignVO(const Ptr<ShipDesignVO>& value) {
    m_shipDesignVO = value;
    refreshView();
}

int ShipDesignSubStepView::thisShipHasHowManyMods() const {
    return m_shipDesignVO ? m_shipDesignVO->warShipPlanningInfo->module_list.Count() : 0;
}

// The order matters: IniteDataList makes the slot records and size lists, MatchSlotAndOData puts
// parts into those records, and the two delayed calls then use the result. The list providers
// below also need the size lists already filled.
void ShipDesignSubStepView::refreshView() {
    if (!m_shipDesignVO) return;
    m_NameText->SetText(PlanDisplayName(m_shipDesignVO->warShipPlanningInfo->name));
    IniteDataList();
    MatchSlotAndOData();
    CallLater(kSlotsDelay, &ShipDesignSubStepView::SetSlotOData);
    CallLater(kFiguresDelay, &ShipDesignSubStepView::RefreshData);
    const auto tables = Tables();
    // The lists of parts are chosen by the full slot codes gathered from the sections, not by the
    // sizes reduced with the modulo, so the kind of slot that a code carries still counts.
    m_WeaponList->SetDataProvider(
        ShipDesignProxy::packagingDesignWeaponGroupVOList(tables->getDWeaponVOListBySizeList(WeaponSizeList)));
    m_PowerList->SetDataProvider(
        ShipDesignProxy::packagingDesignPowerPartGroupVOList(tables->getDPowerPartVOListBySizeList(PowerPartSizeList)));
    m_SavePanel->SetActive(false);
    // In show mode the part lists are hidden as well as the save button, so no part is on offer to
    // put into a slot.
    if (isJustShow) {
        m_PanelSaveButton->SetActive(false);
        m_WeaponMask->GetNode()->SetActive(false);
        m_PowerMask->GetNode()->SetActive(false);
    }
}

// Makes an empty record for one slot. ModID ties the slot to its section, and BuildPlan later uses
// it to put the fitted part back into the right section.
Ptr<SlotOriginalVO> ShipDesignSubStepView::getSlotFixedVOByTypeAndSize(int code, bool isPowerPart, int modID) {
    const auto record = New<SlotOriginalVO>();
    record->O_SlotFixedVO = Share(SlotFixedVO{
        .ModID = modID,
        .Size = isPowerPart ? code % kPowerSlotBase : code % kWeaponSlotBase,
        .isWeaponSlot = !isPowerPart,
    });
    return record;
}

// Gathers slots and fitted parts of all sections into shared lists, so the position of a part
// within its section is not kept. A section without a table row is left out together with its
// slots and parts.
void ShipDesignSubStepView::IniteDataList() {
    const auto tables = Tables();
    const auto& plan = *m_shipDesignVO->warShipPlanningInfo;
    for (const Ptr<ModuleInfo>& module : plan.module_list) {
        const auto row = tables->getDesignModVOByid(module->module_id);
        if (!row) continue;
        for (const int code : row->powerPartTypeSlotList) {
            m_PowerPartSlotOriginalVOList.Add(getSlotFixedVOByTypeAndSize(code, true, module->module_id));
            PowerPartSizeList.Add(code);
        }
        for (const int code : row->weaponTypeSlotList) {
            m_WeaponSlotOriginalVOList.Add(getSlotFixedVOByTypeAndSize(code, false, module->module_id));
            WeaponSizeList.Add(code);
        }
        for (const int id : module->equip_list) {
            if (const auto part = tables->getDesignPowerPartVOByid(id)) OriginalPowerPartVOList.Add(part);
        }
        for (const int id : module->weapon_list) {
            // A weapon id of 0 marks an empty slot. Skipping it means later weapons are placed by
            // size alone: with a list of 0 and 7, weapon 7 takes the first free slot of its size.
            if (id == 0) continue;
            if (const auto weapon = tables->getDesignWeaponVOByid(id)) OriginalWeaponVOList.Add(weapon);
        }
    }
    // These five parts have no slot in the window. They are kept in their own list so that
    // RefreshData can add them to the figures.
    if (const auto& special = plan.war_ship_component) {
        for (const int id :
             {special->detector, special->fight_ai, special->load_id, special->sub_engine, special->super_engine}) {
            if (const auto part = tables->getDesignSpecialPartVOByid(id)) SpecialPartVOList.Add(part);
        }
    }
}

// Gives each part the first free record of exactly its size, in list order. With slots of sizes 1,
// 2 and 2 and parts of sizes 2, 1 and 2, the parts land in the second, first and third slot. A
// part that finds no free record of its size is not placed.
void ShipDesignSubStepView::MatchSlotAndOData() {
    const auto place = [](auto& records, const auto& parts, auto member) {
        for (const auto& part : parts) {
            for (const Ptr<SlotOriginalVO>& record : records) {
                if (record->haveFillContent || record->O_SlotFixedVO->Size != part->size) continue;
                (*record).*member = part;
                // Marks the record as taken, so the next part of the same size moves on to another
                // one; the break keeps one part from filling several slots.
                record->haveFillContent = true;
                break;
            }
        }
    };
    place(m_PowerPartSlotOriginalVOList, OriginalPowerPartVOList, &SlotOriginalVO::O_DesignPowerPartVO);
    place(m_WeaponSlotOriginalVOList, OriginalWeaponVOList, &SlotOriginalVO::O_DesignWeaponVO);
    // Sorted after matching, largest size first, which sets the order of the power slots on
    // screen. Whole records move, so each part stays with its slot and section.
    m_PowerPartSlotOriginalVOList.Sort([](const Ptr<SlotOriginalVO>& a, const Ptr<SlotOriginalVO>& b) {
        return a->O_SlotFixedVO->Size > b->O_SlotFixedVO->Size;
    });
}

// The index counts from 1. Outside the list it gives an empty reference, which lets callers loop
// to kSlotsPerTab even when a tab has fewer Slot objects, as long as they test the result.
Ref<Slot> ShipDesignSubStepView::SlotAt(bool bWeapon, int nIndex) const {
    const List<Ref<Slot>>& slots = bWeapon ? m_WeaponSlots : m_PowerSlots;
    return nIndex >= 1 && nIndex <= slots.Count() ? slots[nIndex - 1] : Ref<Slot>();
}

void ShipDesignSubStepView::SetSlotOData() {
    for (const bool weapons : {true, false}) {
        const auto& records = weapons ? m_WeaponSlotOriginalVOList : m_PowerPartSlotOriginalVOList;
        for (int i = 1; i <= kSlotsPerTab; ++i) {
            // Slots beyond the last record get a blank record with no O_SlotFixedVO. With 5
            // records, slots 6 to 18 are blank.
            if (const Ref<Slot> slot = SlotAt(weapons, i))
                slot->SetSlotOriginalData(i <= records.Count() ? records[i - 1] : New<SlotOriginalVO>());
        }
    }
}

// Records the unique classes and sets that the plan starts with, taken from the design itself
// because the slots are filled only later. A SuitID of 0 or less means the part belongs to no set.
void ShipDesignSubStepView::iniSuit(const Ptr<ShipDesignVO>& design) {
    if (!design) return;
    const auto tables = Tables();
    for (const int id : design->allPowerPartIDList()) {
        const auto part = tables->getDesignPowerPartVOByid(id);
        if (!part) continue;
        if (part->IsUnique) setPartsUniqueTypeList(part->classID, true);
        if (part->SuitID > 0) setSuit(part->SuitID, part->classID, true);
    }
}

void ShipDesignSubStepView::SetText(const Ref<TText>& text, int64_t value) { text->SetText(FormatGrouped(value)); }

void ShipDesignSubStepView::RefreshData() {
    if (!m_shipDesignVO) return;
    const auto tables = Tables();
    DesignFigures sum;
    // Sections give cost, hull points, armour and evasion from their table rows. They cannot be
    // swapped here, so they are read from the plan, while weapons and power parts are read from
    // the slots.
    for (const Ptr<ModuleInfo>& module : m_shipDesignVO->warShipPlanningInfo->module_list) {
        const auto row = tables->getDesignModVOByid(module->module_id);
        if (!row) continue;
        sum.cost.Add(row->CostUpkeepVO);
        sum.hp += row->_hp;
        sum.armour += row->_ac;
        sum.evade += row->evade;
    }
    int64_t rating = 0;
    int rated = 0;
    for (int i = 1; i <= kSlotsPerTab; ++i) {
        const Ref<Slot> slot = SlotAt(true, i);
        if (!slot || !slot->slotFixedVO() || !slot->WeaponVO() || slot->WeaponVO()->id < 1) continue;
        const auto& weapon = *slot->WeaponVO();
        sum.power += weapon.shipPowerCost;
        sum.cost.Add(weapon.CostUpkeepVO);
        rating += weapon._ar;
        if (weapon._ar > 0) ++rated;
        sum.damage += ToLong(weapon.DPR());
    }
    // The hit figure is the mean over weapons with a rating above 0, so unrated weapons do not
    // pull it down. Ratings of 80, 65 and 0 give 145 / 2 = 72, as the division drops the fraction.
    // Without a rated weapon the figure keeps its starting value, and nothing is divided by 0.
    if (rated > 0) sum.hit = rating / rated;
    for (int i = 1; i <= kSlotsPerTab; ++i) {
        const Ref<Slot> slot = SlotAt(false, i);
        if (!slot || !slot->slotFixedVO() || !slot->PowerPartVO() || slot->PowerPartVO()->id < 1) continue;
        const auto& part = *slot->PowerPartVO();
        sum.power += part.shipPowerCostOrAdd;
        sum.cost.Add(part.CostUpkeepVO);
        sum.hp += part._hp;
        sum.shield += part._shield;
        sum.armour += part._ac;
        sum.evade += part._PartEvade;
    }
    for (const Ptr<DesignSpecialPartVO>& part : SpecialPartVOList) sum.AddSpecialPart(*part);
    SetText(descCost_E, sum.cost.powerCost);
    SetText(descCost_M, sum.cost.mineralCost);
    SetText(descCost_C, sum.cost.crystalCost);
    SetText(descCost_A, sum.cost.alloyCost);
    descCost_Time->SetText(TimeUtil::GetTimeString(sum.cost.buildTime));
    SetText(descUpK_E, sum.cost.powerUpkeep);
    SetText(descUpK_M, sum.cost.mineUpkeep);
    SetText(descBase_Hp, sum.hp);
    SetText(descBase_Shield, sum.shield);
    SetText(descBase_HuJia, sum.armour);
    SetText(descBase_MingZhong, sum.hit);
    SetText(descBase_ShanBi, sum.evade);
    SetText(descBase_FTL, sum.ftl);
    SetText(descBase_SOL, sum.sol);
    SetText(descBase_Demage, sum.damage);
    SetText(DesingShipPowerCostText, sum.power);
    // The total is signed. A balance of exactly 0 is shown in green and can still be saved.
    DesingShipPowerCostText->SetColor(
        FontColorExtensionMethods::GetColor(sum.power < 0 ? FontColor::RED : FontColor::GREEN));
    // Kept for OnSaveBtnClick, which checks this number and does not count again, so RefreshData
    // has to run after a change to the slots.
    m_DesingShipPowerCost = sum.power;
    m_ArmorPanel->SetData(m_shipDesignVO);
}

void ShipDesignSubStepView::OnShowSavePanelBtn() { m_SavePanel->SetActive(true); }

void ShipDesignSubStepView::CloseSavePanelBtn() { m_SavePanel->SetActive(false); }

// Shows the reason and leaves the save panel open, so the player can correct the design or name
// and press save again.
void ShipDesignSubStepView::Refuse(std::string_view strKey) {
    m_WarningText->SetText(LM::GetText(strKey));
    m_WarningText->GetNode()->SetActive(true);
}

// Copies the identity and special parts of the shown plan into a new object and leaves the shown
// one unchanged. A design must be set, as it is read without a test. Both counts are set here,
// whatever the caller passed in.
Ptr<WarShipPlanningInfo> ShipDesignSubStepView::BuildPlan(const std::string& strName, int& nPlaced, int& nSlots) const {
    const auto& shown = *m_shipDesignVO->warShipPlanningInfo;
    const auto plan = New<WarShipPlanningInfo>();
    plan->inst_id = 0;
    plan->first_inst_id = shown.first_inst_id;
    plan->ship_id = shown.ship_id;
    plan->start_ship_id = shown.start_ship_id;
    plan->rare = shown.rare;
    plan->name = strName;
    // Created even when the shown plan has none, so the saved plan still carries a component
    // object.
    plan->war_ship_component = New<WarShipComponent>();
    if (const auto& special = shown.war_ship_component) {
        plan->war_ship_component->super_engine = special->super_engine;
        plan->war_ship_component->sub_engine = special->sub_engine;
        plan->war_ship_component->detector = special->detector;
        plan->war_ship_component->fight_ai = special->fight_ai;
        plan->war_ship_component->load_id = special->load_id;
    }
    OrderedMap<int, Ptr<ModuleInfo>> modules;
    // One entry for each section id, even if the plan lists the id twice. Sections with nothing
    // fitted are kept too, with empty part lists.
    for (const Ptr<ModuleInfo>& module : shown.module_list) {
        if (!modules.Contains(module->module_id))
            modules.Set(module->module_id, Share(ModuleInfo{.module_id = module->module_id}));
    }
    for (int i = 1; i <= kSlotsPerTab; ++i) {
        const Ref<Slot> slot = SlotAt(true, i);
        if (!slot || !slot->slotFixedVO() || !slot->WeaponVO()) continue;
        const auto module = modules.GetOr(slot->slotFixedVO()->ModID);
        // The slot names a section that the plan does not have, so its weapon has nowhere to go;
        // it is logged and left out of the saved plan.
        if (!module) {
            Log::Error("modID 有问题");
            continue;
        }
        module->weapon_list.Add(slot->WeaponVO()->id);
    }
    nPlaced = 0;
    nSlots = 0;
    const auto tables = Tables();
    // Needs the weapon lists complete, so it follows the loop above. Sections offering 3 and 2
    // weapon slots with 4 weapons fitted give nPlaced 4 and nSlots 5. Entries with id 0 stay in
    // the list but are not counted as weapons.
    for (const auto& [id, module] : modules) {
        nPlaced += static_cast<int>(std::ranges::count_if(module->weapon_list, [](int weapon) { return weapon != 0; }));
        if (const auto row = tables->getDesignModVOByid(id)) nSlots += row->weaponTypeSlotList.Count();
    }
    for (int i = 1; i <= kSlotsPerTab; ++i) {
        const Ref<Slot> slot = SlotAt(false, i);
        if (!slot || !slot->slotFixedVO() || !slot->PowerPartVO() || slot->PowerPartVO()->id < 1) continue;
        const auto module = modules.GetOr(slot->slotFixedVO()->ModID);
        if (!module) {
            Log::Error("modID 有问题");
            continue;
        }
        module->equip_list.Add(slot->PowerPartVO()->id);
    }
    for (const auto& [id, module] : modules) plan->module_list.Add(module);
    return plan;
}

// The checks run in a fixed order and the first that fails decides the message. The plan is built
// only after they pass, since the weapon checks need its counts.
void ShipDesignSubStepView::OnSaveBtnClick() {
    const auto plans = ShipDesignService::GetInstance();
    const std::string name = m_NameInput->Text();
    if (plans->DIYDesignNum() >= plans->DIYDesignLimit()) return Refuse("com@ShipDesignPaperReachToLimit");
    if (name.empty()) return Refuse("com@MustInputName");
    if (m_DesingShipPowerCost < 0) return Refuse("com@ShipPowerCostMustBePositive");
    if (!plans->DesignNameUnique(name)) return Refuse("com@DesignNameMustBeUnique");
    int placed = 0;
    int slots = 0;
    const auto plan = BuildPlan(name, placed, slots);
    if (placed == 0) return Refuse("com@CantSaveWithoutWeapon");
    // With all weapon slots filled the plan is saved at once; with some empty, say 4 of 5, the
    // player is asked first. The plan travels with the alert and comes back as the argument of
    // comfirmToSave, so what is saved is the design as it stood when the button was pressed.
    if (placed == slots) return comfirmToSave(plan);
    Alert::Show(LM::GetText("com@ComfirmSaveFullWeapon"), Callback<Value>(this, &ShipDesignSubStepView::comfirmToSave),
                nullptr, plan);
}

// Takes a Value because it also serves as the alert's callback; anything that does not hold a plan
// is ignored. The completion callback is empty, as closing the window is left to RspSavePlan.
void ShipDesignSubStepView::comfirmToSave(const Value& plan) {
    const auto info = plan.As<WarShipPlanningInfo>();
    if (!info) return;
    ButtonLoading::Show(ShipDesignService::GetInstance()->ReqSaveDesign(info), m_SaveButton, Callback<>());
}

void ShipDesignSubStepView::RspSavePlan() {
    // The flag is stored before the hint is shown, so the hint appears once for as long as the
    // preference is kept.
    if (Preferences::GetInt("Set_Default_Design_Tuto") == 0) {
        Preferences::SetInt("Set_Default_Design_Tuto", 1);
        Alert::Show(nullptr, LM::GetText("com@SetDefaultDesignTuto"));
    }
    // The window closes on the change event whatever caused it, not only after its own save.
    Destroy();
}

// While the background is held, the panels fade to 0.4 so the model can be seen, and the camera
// may be moved. ViewBGPointUp has to follow to undo both.
void ShipDesignSubStepView::ViewBGPointDown() {
    Tween::Fade(m_PanelFade, kPressedAlpha, kPressFadeTime);
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->CameraMove()->SetCanMove(true);
}

void ShipDesignSubStepView::ViewBGPointUp() {
    Tween::Fade(m_PanelFade, 1, kPressFadeTime);
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->CameraMove()->SetCanMove(false);
}

// A class is stored once in its set however many parts share it: parts of classes 2, 2 and 3 give
// a count of 2. One removal therefore drops the class even if another slot still holds such a
// part, which is what IsFittedElsewhere can tell beforehand.
void ShipDesignSubStepView::setSuit(int suitID, int classID, bool isAdd) {
    if (isAdd) {
        if (m_SuitDic.Contains(suitID)) {
            auto& classes = m_SuitDic[suitID];
            if (!classes.Contains(classID)) classes.Add(classID);
        } else {
            m_SuitDic.Set(suitID, List<int>{classID});
        }
    } else if (m_SuitDic.Contains(suitID)) {
        m_SuitDic[suitID].Remove(classID);
    }
}

// Asks the power slots as they are now, not the set record. The slot passed as except is left out
// by identity, so a slot can ask about its own part without finding itself.
bool ShipDesignSubStepView::IsFittedElsewhere(int suitID, int classID, const Slot* except) const {
    for (int i = 1; i <= kSlotsPerTab; ++i) {
        const Ref<Slot> slot = SlotAt(false, i);
        if (!slot || slot.Get() == except || !slot->PowerPartVO() || slot->PowerPartVO()->id < 1) continue;
        if (slot->PowerPartVO()->SuitID == suitID && slot->PowerPartVO()->classID == classID) return true;
    }
    return false;
}

// Counts different classes, not parts. A set never recorded and a set whose classes have all been
// removed both give 0.
int ShipDesignSubStepView::ActiveSuitNumByID(int suitID) const {
    return m_SuitDic.Contains(suitID) ? m_SuitDic.At(suitID).Count() : 0;
}

// Unlike setSuit, adding does not look for the class first, so the list can hold the same class
// more than once.
void ShipDesignSubStepView::setPartsUniqueTypeList(int classID, bool isAdd) {
    if (isAdd)
        m_PartsUniqueTypeList.Add(classID);
    else
        m_PartsUniqueTypeList.Remove(classID);
}

} // namespace zen
