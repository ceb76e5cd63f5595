/*
 * Draws the station's slot building window: a tab page showing one building at a time with its
 * core, module slots and counts per type, and a separate view describing one core.
 * BuildingSlotPanel pairs configured buildings with their cores and, when a tab changes, writes
 * the chosen pair to the shared Session before handing rows to CorePanel and a slot list.
 * CorePanel and the chooser alerts read that Session state, so it has to be set before they draw
 * or send a request. Touches on a slot or the core travel back up to BuildingSlotPanel, which
 * opens the matching chooser. Notices from SlotBuildingService run the same tab change again, so a
 * refresh and a tab choice share one path.
 */
#include "station/slots/views/SlotBuildingView.h"

#include "core/LM.h"
#include "core/ParamConfProxy.h"
#include "core/TResources.h"
#include "engine/ui/Image.h"
#include "login/LoginService.h"
#include "station/model/BuildingService.h"
#include "station/slots/model/SlotBuildingService.h"
#include "station/slots/model/SlotBuildingSlotVO.h"
#include "station/slots/tables/BuildingCoreProxy.h"
#include "station/slots/tables/ModuleVO.h"
#include "station/slots/views/SlotChooserAlerts.h"
#include "station/slots/views/SlotViewParts.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/widgets/SimpleTab.h"

namespace zen {

namespace {

using slotviews::Session;
using slotviews::SetText;
using slotviews::Show;

} // namespace

// The quoted strings are given separately from the member pointers, so renaming a member here does
// not rename the key it is registered under. Close is tied straight to DestroyCanvas.
void SlotBuildingView::Describe(Type<SlotBuildingView>& type) {
    type.Field("m_PanelArrary", &SlotBuildingView::m_PanelArrary)
        .Field("m_pSimpleTab", &SlotBuildingView::m_pSimpleTab)
        .Field("m_pPanelTransform", &SlotBuildingView::m_pPanelTransform)
        .Handler("Close", &SlotBuildingView::DestroyCanvas);
}

Ref<SlotBuildingView> SlotBuildingView::Create(int nSelectedIndex, const Ptr<AdvancedBuildingVO>& pBuilding) {
    const auto view = Instantiate<SlotBuildingView>(kTemplate);
    view->m_nSelectedIndex = nSelectedIndex;
    view->advancedBuildingVO = pBuilding;
    return view;
}

// Without a previous view nothing is set.
void SlotBuildingView::InitView(const Ref<Node>& pPreView) {
    if (pPreView) SetPreView(pPreView, true);
}

void SlotBuildingView::OnCreate() {
    BaseCanvas::OnCreate();
    // The handler has to be in place before OnStart selects the first tab, since OnTabChange is
    // what builds a page.
    m_pSimpleTab->OnTabChangeEvent.Add({this, &SlotBuildingView::OnTabChange});
    HelpSystemManager::Announce(29);
}

void SlotBuildingView::OnStart() {
    BaseCanvas::OnStart();
    m_pSimpleTab->SetSelectedIndex(m_nSelectedIndex);
    if (const Ref<Node> title = GetNode()->Find("ViewTopUI/Panel/NamePanel/Name/Text"))
        title->GetComponent<TText>()->SetLangID("com@SlotBuildingName");
}

void SlotBuildingView::OnDestroy() {
    // Takes back the Announce made in OnCreate; the two calls have to stay paired.
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

// Keeps at most one page alive by destroying child 0 of the page node before making the next. An
// index with no template therefore leaves the page area empty. A page that throws while being
// built is logged with its index and the window stays open with its tabs usable.
void SlotBuildingView::OnTabChange(int index) {
    if (m_pPanelTransform->ChildCount() > 0) m_pPanelTransform->Child(0)->Destroy();
    const Ptr<Template> page = m_PanelArrary.GetOr(index);
    if (!page) return;
    try {
        page->Instantiate(m_pPanelTransform);
    } catch (const std::exception& error) {
        Log::Error("SlotBuildingView: page {} failed: {}", index, error.what());
    }
}

void CorePanel::Describe(Type<CorePanel>& type) {
    type.Field("Icon", &CorePanel::Icon).Handler("OnClick", &CorePanel::OnClick);
}

void CorePanel::OnCreate() {
    SlotBuildingService::GetInstance()->Listen(SlotBuildingService::RSP_CORE_CHANGE, {this, &CorePanel::OnCoreChange});
}

// Stores the row even when it is null; Draw then returns early and leaves the icon as it was.
void CorePanel::SetData(const Ptr<BuildingCoreVO>& value) {
    _data = value;
    Draw();
}

// Needs both the table row and the player's core from the Session, because whether the core is
// active is worked out from the two together. Whoever calls SetData must have updated
// CurrentDBBuildCore first, or the lit or unlit picture is chosen from another building's core.
void CorePanel::Draw() {
    const Ptr<DBBuildCore>& current = Session()->CurrentDBBuildCore;
    if (!current || !_data || !Icon) return;
    const AdvancedBuildingCoreVO core(_data, current);
    Icon->SetPicture(TResources::LoadSprite(core.IsActive() ? _data->IconStr() : _data->InactiveIconStr(), "png"));
    // Undoes ReSetCoreData, which hides the icon on each tab change.
    Icon->GetNode()->SetActive(true);
}

void CorePanel::ReSetCoreData() { Icon->GetNode()->SetActive(false); }

// BuildingSlotPanel listens to the same notice and also calls SetData, after refreshing the
// Session.
void CorePanel::OnCoreChange() {
    const Ptr<DBBuildCore>& current = Session()->CurrentDBBuildCore;
    if (!current) return;
    SetData(BuildingCoreProxy::GetInstance()->FindDataVO(current->build_core_id));
}

// The back reference is set in BuildingSlotPanel::OnStart; until then a touch does nothing.
void CorePanel::OnClick() {
    if (bspanel) bspanel->OnClickCore(_data);
}

void BuildingSlotPanel::Describe(Type<BuildingSlotPanel>& type) {
    type.Field("BuildingBtnObj_1", &BuildingSlotPanel::BuildingBtnObj_1)
        .Field("BuildingBtnObj_2", &BuildingSlotPanel::BuildingBtnObj_2)
        .Field("BuildingBtnObj_3", &BuildingSlotPanel::BuildingBtnObj_3)
        .Field("BuildingBtnObj_4", &BuildingSlotPanel::BuildingBtnObj_4)
        .Field("corePanel", &BuildingSlotPanel::corePanel)
        .Field("SlotTitleList", &BuildingSlotPanel::SlotTitleList)
        .Field("SlotSVList", &BuildingSlotPanel::SlotSVList)
        .Field("m_pSimpleTab", &BuildingSlotPanel::m_pSimpleTab)
        .Field("LineBG", &BuildingSlotPanel::LineBG)
        .Field("BuildingBG", &BuildingSlotPanel::BuildingBG);
}

// Sets up in a fixed order: buildings, then buttons and core positions, then cores, which are
// matched by building type and so need the buildings first. Listeners are added last, when the
// arrays they read are filled.
void BuildingSlotPanel::OnCreate() {
    const List<int> positions = ParamConfProxy::GetInstance()->GetListParam<int>("newbuilding_position", '|');
    // The parameter counts only when it has exactly four entries. With three, for example, every
    // m_Buildings entry stays null, all four buttons are hidden and OnTabChangeEvent finds nothing
    // to show.
    if (positions.Count() == kBuildings) {
        for (int k = 0; k < kBuildings; ++k)
            m_Buildings[k] = BuildingService::GetInstance()->GetBuildingBaseInfoByPos(positions[k]);
    }
    const Ref<Node> buttons[] = {BuildingBtnObj_1, BuildingBtnObj_2, BuildingBtnObj_3, BuildingBtnObj_4};
    for (int k = 0; k < kBuildings; ++k) {
        Show(buttons[k], bool(m_Buildings[k]));
        if (!m_Buildings[k]) continue;
        if (buttons[k]) {
            // Pictures are numbered from 1, so the button at index 0 loads building_1.
            if (const Ref<Node> icon = buttons[k]->Find("Icon"))
                TResources::LoadSprite(icon->GetComponent<Image>(), fmt::format("icon/slotbuilding/building_{}", k + 1),
                                       "png");
        }
        m_CorePositions[k] = BuildingCorePosProxy::GetInstance()->FindDataVO(m_Buildings[k]->type);
    }
    MatchCores();
    // Starts on the first tab that has a building. If index 0 is null and index 1 is set, tab 1
    // becomes both the default and the selected one.
    for (int k = 0; k < kBuildings; ++k) {
        if (!m_Buildings[k] || !m_pSimpleTab) continue;
        m_pSimpleTab->SetDefaultSelectedIndex(k);
        m_pSimpleTab->SetSelectedIndex(k);
        break;
    }
    m_pSimpleTab->OnTabChangeEvent.Add({this, &BuildingSlotPanel::OnTabChangeEvent});
    const auto service = SlotBuildingService::GetInstance();
    service->Listen(SlotBuildingService::OnNoticeModuleChange, {this, &BuildingSlotPanel::OnChange});
    service->Listen(SlotBuildingService::RSP_CORE_CHANGE, {this, &BuildingSlotPanel::OnChange});
}

// CorePanel::OnClick needs this link to reach OnClickCore.
void BuildingSlotPanel::OnStart() { corePanel->bspanel = Ref<BuildingSlotPanel>(this); }

// Clears what OnTabChangeEvent put in the Session. ChangeCoreSlotAlert and
// ChangeSlotBuldingModAlert check these values for null before sending a request.
void BuildingSlotPanel::OnDestroy() {
    Session()->CurrentBuildingBaseInfo = nullptr;
    Session()->CurrentDBBuildCore = nullptr;
}

// Rebuilds the whole array, so a building whose core is gone ends with null instead of keeping its
// old one. A core goes to the first building whose type equals its build_id; if two cores name the
// same building, the later one in the list stays.
void BuildingSlotPanel::MatchCores() {
    m_Cores = {};
    for (const Ptr<DBBuildCore>& core : SlotBuildingService::GetInstance()->NewBuildCore()->build_cores) {
        for (int k = 0; k < kBuildings; ++k) {
            if (m_Buildings[k] && core->build_id == m_Buildings[k]->type) {
                m_Cores[k] = core;
                break;
            }
        }
    }
}

// Matches again before redrawing, because OnTabChangeEvent takes its core from m_Cores and not
// from the service.
void BuildingSlotPanel::OnChange() {
    MatchCores();
    OnTabChangeEvent(m_pSimpleTab->SelectedIndex());
}

// Shows the building of tab n and makes it the current one for the whole feature. An n outside 0
// to 3 is treated as 0, and a tab without a building falls back to the first that exists: with n =
// 2, m_Buildings[2] null and m_Buildings[1] the first one set, k becomes 1. With no building at
// all it logs an error and leaves the page and Session unchanged.
void BuildingSlotPanel::OnTabChangeEvent(int n) {
    int k = n >= 0 && n < kBuildings ? n : 0;
    if (!m_Buildings[k]) {
        k = -1;
        for (int i = 0; i < kBuildings && k < 0; ++i) {
            if (m_Buildings[i]) k = i;
        }
        if (k < 0) return Log::Error("一个特殊建筑都找不到！！！");
    }
    const Ptr<BuildingBaseInfo>& building = m_Buildings[k];
    TResources::LoadSprite(LineBG, fmt::format("icon/slotbuildingbg/{}", n + 1), "png");
    TResources::LoadSprite(BuildingBG, fmt::format("icon/slotbuildingbg/building_{}", building->type), "png");
    CurrbuildingCorePosVO = m_CorePositions[k];
    Session()->CurrentBuildingBaseInfo = building;
    if (CurrbuildingCorePosVO) {
        corePanel->GetNode()->SetAnchoredPosition(CurrbuildingCorePosVO->CorePos());
        const List<Vec2>& places = CurrbuildingCorePosVO->TypeTextPosList;
        // Titles are moved only when both lists hold all six types, so that index i means the same
        // type in each.
        if (places.Count() == kModuleTypes && SlotTitleList.Count() == kModuleTypes) {
            for (int i = 0; i < kModuleTypes; ++i) {
                if (SlotTitleList[i]) SlotTitleList[i]->GetNode()->SetAnchoredPosition(places[i]);
            }
        }
    }
    // Clears the previous building's slots, core icon and titles before the early returns below,
    // so a building without a core does not show them.
    ReSetSlot();
    const Ptr<DBBuildCore>& core = m_Cores[k];
    // Written before corePanel->SetData, whose Draw reads it, and written even when null so that
    // the choosers do not act on the previous building's core.
    Session()->CurrentDBBuildCore = core;
    if (!core) return;
    const Ptr<BuildingCoreVO> row = BuildingCoreProxy::GetInstance()->FindDataVO(core->build_core_id);
    corePanel->SetData(row);
    if (!row) return;
    List<Ptr<AdvancedSlotBuildingSlotVO>> slots;
    const List<Ptr<SlotBuildingSlotVO>> places = row->BSlotVOList();
    m_HaveSlotNumList = {0, 0, 0, 0, 0, 0};
    // Entries beyond the building's slots have no place to be drawn.
    for (int i = 0; i < std::min(core->build_model_ids.Count(), places.Count()); ++i) {
        const int id = core->build_model_ids[i];
        Ptr<AdvancedModuleVO> module;
        // An id below 1 yields an entry with a null module, which SlotPanel draws as empty. A
        // module of type 3 adds one to index 2 of the counts; a type outside 1 to 6 is still drawn
        // but not counted.
        if (id >= 1) {
            module = New<AdvancedModuleVO>(id);
            if (const Ptr<ModuleVO> kind = module->ModuleVO(); kind && kind->Type >= 1 && kind->Type <= kModuleTypes)
                ++m_HaveSlotNumList[kind->Type - 1];
        }
        slots.Add(New<AdvancedSlotBuildingSlotVO>(places.GetOr(i), module));
    }
    if (SlotSVList) {
        SlotSVList->SetDataProvider(Ptr<List<Value>>());
        SlotSVList->SetDataProvider(slots);
    }
    ShowTitles(*row);
}

// Nests two texts: with two modules of type 1 fitted and three slots for it, com@Slash receives 2
// and 3, and the result is the parameter of com@ModelTypeNameWithParam_1. It relies on
// m_HaveSlotNumList having just been counted for this core.
void BuildingSlotPanel::ShowTitles(const BuildingCoreVO& core) {
    for (int i = 0; i < SlotTitleList.Count() && i < kModuleTypes; ++i) {
        const std::string count = LM::GetText("com@Slash", m_HaveSlotNumList[i], core.SlotNumTypeList.GetOr(i));
        SetText(SlotTitleList[i], LM::GetText(fmt::format("com@ModelTypeNameWithParam_{}", i + 1), count));
    }
}

void BuildingSlotPanel::ReSetSlot() {
    if (SlotSVList) SlotSVList->GetNode()->DestroyChildren();
    if (SlotSVList) SlotSVList->SetDataProvider(Ptr<List<Value>>());
    corePanel->ReSetCoreData();
    // The titles belong to the building shown; one without a core has none.
    for (const Ref<TText>& title : SlotTitleList) SetText(title, "");
}

// The offer is limited to the slot's own type. A null module means an empty slot, and the shorter
// initView is used so that the chooser takes its type from the slot.
void BuildingSlotPanel::OnClickSlot(const Ptr<SlotBuildingSlotVO>& slot, const Ptr<AdvancedModuleVO>& module) {
    if (!slot) return;
    Session()->SelectedAdvancedModuleVO = module;
    const auto offer = SlotBuildingService::GetInstance()->GetOwnCanUseAdvancedModuleVOListByType(slot->slotype);
    const auto chooser = ChangeSlotBuldingModAlert::create();
    if (module) {
        chooser->initView(offer, slot, module);
    } else {
        chooser->initView(offer, slot);
    }
}

// Opens no chooser when there is nothing to offer and shows an alert instead. A null core is
// accepted and means that none is fitted.
void BuildingSlotPanel::OnClickCore(const Ptr<BuildingCoreVO>& core) {
    const auto offer = SlotBuildingService::GetInstance()->GetCanUseAdvancedBuildingCoreVOListByBuildingCorePosVO(
        CurrbuildingCorePosVO);
    if (offer.Empty()) {
        Alert::Show(nullptr, LM::GetText("com@ChangeCoreNoCore"));
        return;
    }
    const Ptr<AdvancedBuildingCoreVO> fitted = core ? New<AdvancedBuildingCoreVO>(core) : nullptr;
    ChangeCoreSlotAlert::create()->initView(offer, fitted, CurrbuildingCorePosVO);
}

void SlotPanel::Describe(Type<SlotPanel>& type) {
    type.Field("NomalObj", &SlotPanel::NomalObj)
        .Field("EmptyObj", &SlotPanel::EmptyObj)
        .Field("IconBG", &SlotPanel::IconBG)
        .Field("desc", &SlotPanel::desc)
        .Field("Icon", &SlotPanel::Icon)
        .Field("IconPoint", &SlotPanel::IconPoint)
        .Field("box", &SlotPanel::box);
}

// A slot counts as filled only if its module also has a table row; a module without one is drawn
// as empty.
void SlotPanel::OnSetData() {
    ARender::OnSetData();
    const Ptr<AdvancedSlotBuildingSlotVO> slot = m_pData.As<AdvancedSlotBuildingSlotVO>();
    if (!slot || !slot->slotBuildingSlotVO) return;
    GetNode()->SetAnchoredPosition(slot->slotBuildingSlotVO->pos);
    const Ptr<AdvancedModuleVO>& module = slot->advancedModuleVO;
    const Ptr<ModuleVO> kind = module ? module->ModuleVO() : nullptr;
    Show(NomalObj, bool(kind));
    Show(EmptyObj, !kind);
    // The scale is set in both cases, so an empty slot does not keep the scale of a module drawn
    // there earlier.
    GetNode()->SetLocalScale(kind ? slot->slotBuildingSlotVO->slotsacle : 1.0f);
    if (!kind) return;
    SetText(desc, kind->Name);
    Icon->SetPicture(TResources::LoadSprite(kind->IconStr(), "png"));
    for (const Ref<Image>& tinted : {IconBG, box}) {
        if (tinted) tinted->SetColor(module->BGRankColor());
    }
    IconPoint->SetColor(module->TextRankColor());
}

// Finds the panel among its ancestors, so the render works only inside a BuildingSlotPanel and
// otherwise ignores the touch.
void SlotPanel::OnClickRender(const Vec3&) {
    const Ptr<AdvancedSlotBuildingSlotVO> slot = m_pData.As<AdvancedSlotBuildingSlotVO>();
    const Ref<BuildingSlotPanel> panel = GetNode()->GetComponentInParent<BuildingSlotPanel>();
    if (slot && panel) panel->OnClickSlot(slot->slotBuildingSlotVO, slot->advancedModuleVO);
}

void SlotBuildingCoreInfoView::Describe(Type<SlotBuildingCoreInfoView>& type) {
    type.Field("icon", &SlotBuildingCoreInfoView::icon)
        .Field("nameLb", &SlotBuildingCoreInfoView::nameLb)
        .Field("coreDesLb", &SlotBuildingCoreInfoView::coreDesLb)
        .Field("getAwayLb", &SlotBuildingCoreInfoView::getAwayLb)
        .Field("currentLvLb", &SlotBuildingCoreInfoView::currentLvLb)
        .Field("currentSkillDesLb", &SlotBuildingCoreInfoView::currentSkillDesLb)
        .Field("nextLvLb", &SlotBuildingCoreInfoView::nextLvLb)
        .Field("nextSkillDesLb", &SlotBuildingCoreInfoView::nextSkillDesLb)
        .Field("currentLvLbLeft", &SlotBuildingCoreInfoView::currentLvLbLeft)
        .Field("currenInfoPanel", &SlotBuildingCoreInfoView::currenInfoPanel)
        .Field("nextInfoPanel", &SlotBuildingCoreInfoView::nextInfoPanel)
        .Field("firstCorePanel", &SlotBuildingCoreInfoView::firstCorePanel)
        .Field("maxCorePanel", &SlotBuildingCoreInfoView::maxCorePanel)
        .Handler("Close", &SlotBuildingCoreInfoView::DestroyCanvas);
}

Ref<SlotBuildingCoreInfoView> SlotBuildingCoreInfoView::Creat() {
    return Instantiate<SlotBuildingCoreInfoView>(kTemplate);
}

// Chooses between three situations. At status 3 the core's own level is shown as current and the
// next row as the following level. At any other status the core's own level takes the place of the
// next one, since it is still to be reached. Without a next row the maximum panel is shown
// instead.
void SlotBuildingCoreInfoView::IninView(const Ptr<AdvancedBuildingCoreVO>& pCore) {
    if (!pCore || !pCore->buildingCoreVO) return Destroy();
    const BuildingCoreVO& row = *pCore->buildingCoreVO;
    if (icon) icon->SetPicture(TResources::LoadSprite(row.IconStr(), "png"));
    SetText(nameLb, row.Name);
    SetText(coreDesLb, row.Desc);
    SetText(getAwayLb, row.GetWay);
    const bool full = row.BuildingCoreStatu() == 3;
    const std::string level = LM::GetText("com@LevelText", row.CoreLevel);
    Show(currenInfoPanel, full);
    Show(currentLvLbLeft->GetNode(), full);
    Show(firstCorePanel, !full);
    if (full) {
        SetText(currentLvLb, level);
        SetText(currentSkillDesLb, row.SkillDesc);
        SetText(currentLvLbLeft, level);
    }
    const Ptr<BuildingCoreVO> next = row.NextCoreVO();
    Show(nextInfoPanel, bool(next));
    Show(maxCorePanel, !next);
    if (!next) return;
    // For a level 2 row whose successor is level 3, status 3 shows 3 here, and any other status
    // shows 2.
    const BuildingCoreVO& shown = full ? *next : row;
    SetText(nextLvLb, LM::GetText("com@LevelText", shown.CoreLevel));
    SetText(nextSkillDesLb, shown.SkillDesc);
}

} // namespace zen
