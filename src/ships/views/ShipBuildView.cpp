#include "ships/views/ShipBuildView.h"

#include "core/CP.h"
#include "core/FontColor.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "core/TimeUtil.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
#include "missions/model/SpecialMissionService.h"
#include "missions/views/special/SpecialMissionView.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "rules/model/ProgressService.h"
#include "rules/model/ProgressUpdateManager.h"
#include "ships/model/ShipDesignService.h"
#include "ships/model/ShipDesignSession.h"
#include "ships/model/ShipDesignVO.h"
#include "ships/model/ShipyardService.h"
#include "ships/models/ShipModelBGView.h"
#include "ships/models/ShipModelCamera.h"
#include "ships/tables/ShipDesignRows.h"
#include "ships/views/ShipBuildSession.h"
#include "station/model/AdvancedBuildingVO.h"
#include "station/model/BuildingService.h"
#include "station/scene/ShowBuildingModelUtil.h"
#include "station/tables/BuildingLevelTables.h"
#include "station/tables/BuildingVO.h"
#include "tutorial/help/HelpSystemManager.h"
#include "tutorial/idle/IdletutoBtn.h"
#include "tutorial/model/TutoSession.h"
#include "ui/block/ButtonLoading.h"
#include "ui/effects/UIEffect.h"
#include "ui/list/Carousel.h"
#include "ui/list/SimpleVList.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"
#include "ui/view/Alert.h"
#include "ui/view/PartHelpers.h"

namespace zen {
namespace {

using view_parts::Show;

constexpr float kSlotDelay = 0.15f;
/// Until the player has taken up the main mission of the first ships, the queue window gives way to the shipyard.
constexpr int kFirstShipsMission = 2001;
constexpr ResourceEnum kCostResources =
    ResourceEnum::Energy | ResourceEnum::Mineral | ResourceEnum::Crystal | ResourceEnum::Alloy;

Ptr<ShipBuildSession> Session() { return ShipBuildSession::Existing(); }

Ptr<TrainingInfo> QueueOf(int nShipyardInst) {
    return ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(nShipyardInst);
}

Ptr<ProgressInfo> JobOf(int nShipyardInst) {
    return ProgressService::GetInstance()->GetProgressInfo(ProgressType::TraningProgrss, nShipyardInst);
}

template <class C>
void Show(const Ref<C>& control, bool active) {
    if (control) control->GetNode()->SetActive(active);
}

} // namespace

// The window.

void ShipBuildView::Describe(Type<ShipBuildView>& type) {
    type.Field("m_TitleText", &ShipBuildView::m_TitleText)
        .Field("m_DesignPanel", &ShipBuildView::m_DesignPanel)
        .Field("m_DesignSimpleVList", &ShipBuildView::m_DesignSimpleVList)
        .Field("m_DesignSlideAlign", &ShipBuildView::m_DesignSlideAlign)
        .Field("m_QueuePanel", &ShipBuildView::m_QueuePanel)
        .Field("m_ShowDesignButton", &ShipBuildView::m_ShowDesignButton)
        .Handler("OnShowDesignBtnClick", &ShipBuildView::OnShowDesignBtnClick);
}

Ref<ShipBuildView> ShipBuildView::Create(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO) {
    ShipBuildSession::GetInstance()->Initialize();
    const auto view = Instantiate<ShipBuildView>(kTemplate);
    ShipBuildSession::GetInstance()->SetShipyardBuilding(pAdvancedBuildingVO);
    return view;
}

void ShipBuildView::OnCreate() {
    BaseCanvas::OnCreate();
    if (BuildingService::HasInstance())
        BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                               {this, &ShipBuildView::OnBuildingChange});
    if (ShipyardService::HasInstance())
        ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                               {this, &ShipBuildView::ShowView});
    if (ShipBuildSession::HasInstance())
        ShipBuildSession::GetInstance()->Listen(ShipBuildSession::ON_CHANGE_DESIGN,
                                                {this, &ShipBuildView::OnChangeDesign});
    // Deactivated rather than hidden: hiding would also drop the model, which the building's view shows again later.
    if (const auto model = ShowBuildingModelUtil::GetInstance(); model && model->IsShow()) {
        m_HiddenBuildingModel = model->GetNode();
        m_HiddenBuildingModel->SetActive(false);
    }
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->show();
    m_BGInstance = ShipModelBGView::Create(GetNode(), ShipModelBGView::kShipyard);
    ShipDesignSession::GetInstance()->Initialize();
    HelpSystemManager::Announce(17);
    IdletutoBtn::ValidOperation();
}

void ShipBuildView::OnStart() {
    BaseCanvas::OnStart();
    m_ShowDesignButton->GetNode()->SetActive(false);
    m_DesignSimpleVList->SetDataProvider(ShipDesignService::GetInstance()->GetAllDefaultShipDesignForShipyard(true));
    m_DesignSlideAlign->onChange = {this, &ShipBuildView::OnChange};
    StartTask(PlaceList());
    ShowView();
    const auto designs = ShipDesignService::GetInstance()->GetAllDefaultShipDesignForShipyard(true);
    if (!designs.Empty()) SetSelectSDVO(designs.First());
}

void ShipBuildView::OnDestroy() {
    const auto login = LoginService::Existing();
    if (login && login->IsLogined() && QuickHintInfoView::HasInstance()) {
        const Ptr<DBMissionData>& missions = login->Home()->mission_info;
        if (!missions || !missions->base_got_mission.Contains(kFirstShipsMission))
            QuickHintInfoView::GetInstance()->Destroy();
    }
    if (const auto session = Session()) session->Dispose();
    if (const auto viewer = ShipModelCamera::GetInstance()) viewer->hide();
    if (m_BGInstance) m_BGInstance->Destroy();
    if (m_HiddenBuildingModel) m_HiddenBuildingModel->SetActive(true);
    HelpSystemManager::Withdraw();
    BaseCanvas::OnDestroy();
}

void ShipBuildView::ShowView() {
    const auto session = Session();
    if (!session || !session->ShipyardBuilding()) return;
    const auto row = session->ShipyardBuilding()->BuildingVO();
    m_TitleText->SetText(row ? row->Name : std::string());
    const auto yard = session->ShipyardVO();
    session->SetHasFreeQueue(yard && QueueOf(session->ShipyardInst())->training_list.Count() < yard->Queue);
}

void ShipBuildView::OnBuildingChange(const TEvent& event) {
    const auto session = Session();
    const auto info = event.Data().As<BuildingBaseInfo>();
    if (!session || !session->ShipyardBuilding() || !info || !session->ShipyardBuilding()->BuildingBaseInfo) return;
    if (info->pos != session->ShipyardBuilding()->BuildingBaseInfo->pos) return;
    if (info->type == 0) {
        DestroyCanvas();
        return;
    }
    session->SetShipyardBuilding(New<AdvancedBuildingVO>(info));
    ShowView();
}

void ShipBuildView::OnChangeDesign() {
    const auto session = Session();
    if (!session) return;
    if (const auto viewer = ShipModelCamera::GetInstance(); viewer && session->ShipDesignVO()) {
        const auto design = session->ShipDesignVO();
        viewer->loadModel(design->designInitialShipVO->ModleID, design->warShipPlanningInfo);
    }
    if (m_QueuePanel) m_QueuePanel->SetActive(!session->ShowDetail());
    const bool chosen = session->QueueIndex() == -1;
    if (m_DesignPanel->IsActive() != chosen) {
        m_DesignPanel->SetActive(chosen);
        m_ShowDesignButton->GetNode()->SetActive(!chosen);
    }
}

std::string ShipBuildView::PlayerPrefsKey() const {
    const auto session = Session();
    return fmt::format("ShipBuildView_{}_{}", LoginService::GetInstance()->UID(),
                       session ? session->ShipyardInst() : 0);
}

Task ShipBuildView::PlaceList() {
    constexpr float kPlaceDelay = 0.085f;
    while (!isShow()) co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    m_DesignSlideAlign->refresh(true);
    co_await Wait::Seconds(kPlaceDelay);
    m_DesignSlideAlign->setCurrentIndex(Preferences::GetInt(PlayerPrefsKey()), false);
}

void ShipBuildView::OnChange() {
    const int index = m_DesignSlideAlign->getCurrentIndex();
    Preferences::SetInt(PlayerPrefsKey(), index);
    const auto designs = m_DesignSimpleVList->dataProvider();
    const auto design = designs && index < designs->Count() ? (*designs)[index].As<ShipDesignVO>() : nullptr;
    if (!design) return;
    if (m_SelectShipDesignVO &&
        m_SelectShipDesignVO->warShipPlanningInfo->inst_id == design->warShipPlanningInfo->inst_id)
        return;
    m_SelectShipDesignVO = design;
    CP::Record("ShipBuildView", std::to_string(design->type), "");
    if (const auto session = Session()) session->ChangeShipDesignVO(design, -1);
}

void ShipBuildView::SetSelectSDVO(const Ptr<ShipDesignVO>& pShipDesignVO) {
    m_SelectShipDesignVO = pShipDesignVO;
    if (const auto session = Session()) session->ChangeShipDesignVO(pShipDesignVO, -1);
}

void ShipBuildView::OnShowDesignBtnClick() {
    if (m_DesignPanel->IsActive()) return;
    m_DesignPanel->SetActive(true);
    m_ShowDesignButton->GetNode()->SetActive(false);
    if (m_SelectShipDesignVO) Session()->ChangeShipDesignVO(m_SelectShipDesignVO, -1);
}

void ShipBuildView::OnGetBtnClick(int nIndex) {
    HandleQuickBuyCommand().Excute(New<QuickBuyData>(ResourceUtil::GetResourceEnum(nIndex), GetNode()));
}

// A design of the list.

void ShipBuildDesignRender::Describe(Type<ShipBuildDesignRender>& type) {
    type.Field("m_pRectTransform", &ShipBuildDesignRender::m_pRectTransform)
        .Field("m_pIconImage", &ShipBuildDesignRender::m_pIconImage)
        .Field("m_pNameText", &ShipBuildDesignRender::m_pNameText)
        .Handler("OnClick", &ShipBuildDesignRender::OnClick);
}

void ShipBuildDesignRender::OnCreate() {
    ARender::OnCreate();
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildDesignRender::OnChangeDesign});
    ShipDesignSession::GetInstance()->Listen(ShipDesignSession::SET_DEFAULT_DESIGN,
                                             {this, &ShipBuildDesignRender::OnDefaultDesign});
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAINING_FAIL,
                                           {this, &ShipBuildDesignRender::OnTrainingFail});
}

void ShipBuildDesignRender::OnSetData() {
    ARender::OnSetData();
    m_Design = m_pData.As<ShipDesignVO>();
    if (!m_Design) Recycle();
}

void ShipBuildDesignRender::RefreshView() {
    if (!m_Design) return;
    TResources::LoadSprite(m_pIconImage, m_Design->iconStr(), "png");
    m_pNameText->SetText(m_Design->nameStr());
    OnChangeDesign();
}

void ShipBuildDesignRender::OnChangeDesign() {
    const auto session = Session();
    const auto current = session ? session->ShipDesignVO() : nullptr;
    const bool chosen = m_Design && current && !session->SelectQueue() && current->instID == m_Design->instID;
    if (!m_pRectTransform) return;
    m_pRectTransform->SetAnchoredPosition(chosen ? Vec2(15, 0) : Vec2(0, 0));
    m_pRectTransform->GetOrAddComponent<FadeGroup>()->SetAlpha(chosen ? 1.0f : 0.5f);
}

void ShipBuildDesignRender::OnClick() {
    if (!m_Design) return;
    const Ref<ShipBuildView> view = GetNode()->GetComponentInParent<ShipBuildView>();
    if (view) view->SetSelectSDVO(m_Design);
}

void ShipBuildDesignRender::Replace(const Ptr<ShipDesignVO>& pShipDesignVO) {
    if (!pShipDesignVO) return;
    SetData(pShipDesignVO);
    const Ref<ShipBuildView> view = GetNode()->GetComponentInParent<ShipBuildView>();
    if (view) view->SetSelectSDVO(pShipDesignVO);
}

void ShipBuildDesignRender::OnDefaultDesign(const TEvent& event) {
    if (!m_Design || !event.Data().Is<int>()) return;
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(event.Data().As<int>());
    if (design && design->type == m_Design->type) Replace(design);
}

void ShipBuildDesignRender::OnTrainingFail() {
    if (!m_Design || !m_Design->warShipPlanningInfo) return;
    const int plan = m_Design->warShipPlanningInfo->inst_id;
    const auto usable = ShipDesignService::GetInstance()->CanUseDesignList();
    if (usable.Any([plan](const Ptr<WarShipPlanningInfo>& info) { return info && info->inst_id == plan; })) return;
    Replace(ShipDesignService::GetInstance()->GetDefaultShipDesignByShipType(m_Design->type));
}

// A place of the queue.

void ShipBuildRender::Describe(Type<ShipBuildRender>& type) {
    type.Field("m_pButtonPanel", &ShipBuildRender::m_pButtonPanel)
        .Field("m_pNullPanel", &ShipBuildRender::m_pNullPanel)
        .Field("m_pImage", &ShipBuildRender::m_pImage)
        .Field("m_pText", &ShipBuildRender::m_pText)
        .Field("m_pEffPanel", &ShipBuildRender::m_pEffPanel)
        .Field("m_pProgressPanel", &ShipBuildRender::m_pProgressPanel)
        .Field("m_pProgressSlider", &ShipBuildRender::m_pProgressSlider)
        .Field("m_pProgressText", &ShipBuildRender::m_pProgressText)
        .Field("m_pProgressPercentText", &ShipBuildRender::m_pProgressPercentText)
        .Handler("OnBtnClick", &ShipBuildRender::OnBtnClick);
}

void ShipBuildRender::OnStart() {
    m_Index = GetNode()->SiblingIndex();
    Show(m_pProgressSlider, m_Index == 0);
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBuildRender::OnTrainingChange});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBuildRender::OnProgressUpdate});
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildRender::UpdateButton});
    Fill();
}

void ShipBuildRender::OnTrainingChange(const TEvent& event) {
    const auto info = event.Data().As<TrainingInfo>();
    if (info && info->ship_yard_id == m_nShipyardInst) Fill();
}

void ShipBuildRender::Fill() {
    const auto session = Session();
    if (!session || !session->ShipyardBuilding()) return;
    m_nShipyardInst = session->ShipyardInst();
    Show(m_pEffPanel, false);
    const auto yard = session->ShipyardVO();
    if (!yard || m_Index >= yard->Queue) {
        Show(m_pButtonPanel, false);
        Show(m_pNullPanel, true);
        return;
    }
    Show(m_pButtonPanel, true);
    Show(m_pNullPanel, false);
    const auto queue = QueueOf(m_nShipyardInst);
    m_pShipDesignVO = m_Index < queue->training_list.Count()
                          ? ShipDesignService::GetInstance()->GetDesignVOByInstID(queue->training_list[m_Index])
                          : nullptr;
    Show(m_pImage, bool(m_pShipDesignVO));
    if (m_pShipDesignVO) {
        TResources::LoadSprite(m_pImage, m_pShipDesignVO->iconStr(), "png");
        m_pText->SetText(m_pShipDesignVO->nameStr());
    } else {
        m_pText->SetText("");
    }
    m_pProgressInfo = JobOf(m_nShipyardInst);
    Reschedule(kSlotDelay, &ShipBuildRender::ShowProgress);
    UpdateButton();
}

void ShipBuildRender::OnProgressUpdate() {
    m_bNeedShowEffect = !m_pProgressInfo;
    m_pProgressInfo = JobOf(m_nShipyardInst);
    Reschedule(kSlotDelay, &ShipBuildRender::ShowProgress);
}

void ShipBuildRender::ShowProgress() {
    CancelCall(&ShipBuildRender::UpdateProgress);
    const bool running = m_Index == 0 && m_pProgressInfo && m_pShipDesignVO;
    if (!running) {
        m_pProgressInfo = m_Index == 0 ? m_pProgressInfo : nullptr;
        Show(m_pProgressPanel, false);
        Show(m_pEffPanel, false);
        return;
    }
    if (m_bNeedShowEffect) {
        m_bNeedShowEffect = false;
        Show(m_pEffPanel, true);
    }
    Show(m_pProgressPanel, true);
    CallEvery(0, 1, &ShipBuildRender::UpdateProgress);
}

void ShipBuildRender::UpdateProgress() {
    if (!m_pProgressInfo) return;
    const float progress = ProgressUpdateManager::GetProgress(m_pProgressInfo);
    m_pProgressSlider->SetFillAmount(progress);
    m_pProgressText->SetText(ProgressUpdateManager::GetTimeString(m_pProgressInfo));
    m_pProgressPercentText->SetText(LM::GetPercentText(progress));
}

void ShipBuildRender::UpdateButton() {
    const auto session = Session();
    const bool selected = session && m_pShipDesignVO && session->SelectQueue() && session->QueueIndex() == m_Index;
    if (m_pButtonPanel) m_pButtonPanel->SetInteractable(!selected);
}

void ShipBuildRender::OnBtnClick() {
    if (m_pShipDesignVO) Session()->ChangeShipDesignVO(m_pShipDesignVO, m_Index);
}

// The whole queue.

void ShipBuildProgressPanel::Describe(Type<ShipBuildProgressPanel>& type) {
    type.Field("m_pPanel", &ShipBuildProgressPanel::m_pPanel)
        .Field("m_pProgressBar", &ShipBuildProgressPanel::m_pProgressBar)
        .Field("m_pProgressText", &ShipBuildProgressPanel::m_pProgressText)
        .Handler("OnAccBtnClick", &ShipBuildProgressPanel::OnAccBtnClick);
}

void ShipBuildProgressPanel::OnStart() {
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBuildProgressPanel::Refresh});
    ProgressService::GetInstance()->Listen(ProgressService::ON_PROGRESS_UPDATE,
                                           {this, &ShipBuildProgressPanel::Refresh});
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildProgressPanel::Refresh});
    Refresh();
}

void ShipBuildProgressPanel::Refresh() {
    CancelCall(&ShipBuildProgressPanel::Tick);
    const auto session = Session();
    if (!session) return;
    m_uLeftTime = QueueOf(session->ShipyardInst())->left_time;
    m_pProgressInfo = JobOf(session->ShipyardInst());
    const bool shown = m_pProgressInfo && !session->ShowDetail();
    m_pPanel->SetActive(shown);
    if (shown) CallEvery(0, 1, &ShipBuildProgressPanel::Tick);
}

void ShipBuildProgressPanel::Tick() {
    if (!m_pProgressInfo) return;
    const auto whole = New<ProgressInfo>(*m_pProgressInfo);
    whole->totaltime = m_uLeftTime;
    m_pProgressBar->SetFillAmount(ProgressUpdateManager::GetProgress(whole));
    m_pProgressText->SetText(ProgressUpdateManager::GetTimeString(whole));
}

void ShipBuildProgressPanel::OnAccBtnClick() {
    const auto session = Session();
    if (!session || !m_pProgressInfo) return;
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name() +
                                                "/Panel_Progress/Button_Acc");
    HandleProgressAccCommand().Excute(
        New<ProgressAccData>(session->ShipyardBuilding(), m_pProgressInfo, GetNode()->Root()));
}

// The costs and the order.

void ShipBuildSimpleInfoPanel::Describe(Type<ShipBuildSimpleInfoPanel>& type) {
    type.Field("m_pUIEffect", &ShipBuildSimpleInfoPanel::m_pUIEffect)
        .Field("m_pNameText", &ShipBuildSimpleInfoPanel::m_pNameText)
        .Field("m_pTimeText", &ShipBuildSimpleInfoPanel::m_pTimeText)
        .Field("m_pEnergyPanel", &ShipBuildSimpleInfoPanel::m_pEnergyPanel)
        .Field("m_pEnergyText", &ShipBuildSimpleInfoPanel::m_pEnergyText)
        .Field("m_pMineralPanel", &ShipBuildSimpleInfoPanel::m_pMineralPanel)
        .Field("m_pMineralText", &ShipBuildSimpleInfoPanel::m_pMineralText)
        .Field("m_pCrystalPanel", &ShipBuildSimpleInfoPanel::m_pCrystalPanel)
        .Field("m_pCrystalText", &ShipBuildSimpleInfoPanel::m_pCrystalText)
        .Field("m_pAlloyPanel", &ShipBuildSimpleInfoPanel::m_pAlloyPanel)
        .Field("m_pAlloyText", &ShipBuildSimpleInfoPanel::m_pAlloyText)
        .Field("m_pBuildButton", &ShipBuildSimpleInfoPanel::m_pBuildButton)
        .Field("m_pCancelButton", &ShipBuildSimpleInfoPanel::m_pCancelButton)
        .Field("m_pGetButton", &ShipBuildSimpleInfoPanel::m_pGetButton)
        .Handler("OnBtnClick", &ShipBuildSimpleInfoPanel::OnBtnClick)
        .Handler("OnGetBtnClick", &ShipBuildSimpleInfoPanel::OnGetBtnClick)
        .Handler("OnDetailBtnClick", &ShipBuildSimpleInfoPanel::OnDetailBtnClick);
}

void ShipBuildSimpleInfoPanel::OnStart() {
    LoginService::GetInstance()->Listen(LoginService::ON_RESOURCE_CHANGE, {this, &ShipBuildSimpleInfoPanel::OnEvent});
    // The window has counted the free places by then: a finished ship frees one for a new order.
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE,
                                           {this, &ShipBuildSimpleInfoPanel::OnResourceUpdate});
    if (const auto session = Session())
        session->Listen(ShipBuildSession::ON_CHANGE_DESIGN, {this, &ShipBuildSimpleInfoPanel::OnEvent});
    Refresh();
}

void ShipBuildSimpleInfoPanel::OnEvent(const TEvent& pTEvent) {
    if (pTEvent.Name() == "ON_RESOURCE_CHANGE") {
        if (pTEvent.Data().Is<int>() &&
            !ResourceExtension::ContentValue(pTEvent.Data().As<ResourceEnum>(), kCostResources))
            return;
        OnResourceUpdate();
        return;
    }
    if (const auto session = Session()) ShowWhile(!session->ShowDetail());
}

void ShipBuildSimpleInfoPanel::ShowWhile(bool bShown) {
    if (!bShown) {
        GetNode()->SetActive(false);
        if (m_pUIEffect) m_pUIEffect->isShow = false;
    } else if (!GetNode()->IsActive()) {
        GetNode()->SetActive(true);
        if (m_pUIEffect) m_pUIEffect->show();
    } else {
        Refresh();
    }
}

void ShipBuildSimpleInfoPanel::OnEnable() { Refresh(); }

void ShipBuildSimpleInfoPanel::Refresh() {
    const auto session = Session();
    const auto design = session ? session->ShipDesignVO() : nullptr;
    if (!design) return;
    m_pNameText->SetText(design->nameStr());
    m_pTimeText->SetText(TimeUtil::GetTimeString(design->GetGainBuildTime(session->ShipyardInst())));
    OnResourceUpdate();
}

void ShipBuildSimpleInfoPanel::OnResourceUpdate() {
    const auto session = Session();
    const auto design = session ? session->ShipDesignVO() : nullptr;
    if (!design || !GetNode()->IsActive()) return;
    m_nNeedResource = 0;
    const std::tuple<int64_t, Ref<Node>, Ref<TText>> lines[] = {
        {design->GainPowerCost(), m_pEnergyPanel, m_pEnergyText},
        {design->GainMineralCost(), m_pMineralPanel, m_pMineralText},
        {design->GainCrystalCost(), m_pCrystalPanel, m_pCrystalText},
        {design->GainAlloyCost(), m_pAlloyPanel, m_pAlloyText}};
    for (int index = 0; index < 4; ++index) {
        const auto& [cost, line, text] = lines[index];
        line->SetActive(cost != 0);
        if (cost == 0) continue;
        const bool isShort = ResourceUtil::GetValue(ResourceUtil::GetResourceEnum(index + 1)) < cost;
        text->SetFontColor(isShort ? FontColor::RED : FontColor::WHITE);
        if (const auto icon = line->GetComponentInChildren<Image>()) {
            icon->SetColor(FontColorExtensionMethods::GetColor(isShort ? FontColor::RED : FontColor::WHITE));
        }
        if (isShort) m_nNeedResource = index + 1;
        text->SetText(ResourceUtil::GetShortFormated(cost));
    }
    const bool selected = session->SelectQueue();
    Show(m_pCancelButton, selected);
    Show(m_pBuildButton, !selected && session->HasFreeQueue() && m_nNeedResource == 0);
    Show(m_pGetButton, !selected && m_nNeedResource != 0);
}

void ShipBuildSimpleInfoPanel::OnBtnClick() {
    const auto session = Session();
    if (!session || !session->ShipDesignVO()) return;
    if (SpecialMissionService::HasInstance() && SpecialMissionService::GetInstance()->IsShipbuildingFuncNotWorking()) {
        Alert::Show(
            LM::GetText("com@ConfirmToSpecialMissionView"), [] { SpecialMissionView::create(); }, nullptr);
        return;
    }
    TutoSession::GetInstance()->CustomAnalytics(GetNode()->Root()->Name() + "/" + GetNode()->Name() +
                                                "/Panel_Button/Button_Build");
    if (!session->SelectQueue()) {
        SoundManager::PlaySound(&SoundSlots::m_StartBuildShip_Voice);
        const uint32_t transaction = session->Construct();
        if (transaction != 0)
            ButtonLoading::Show(transaction, m_pBuildButton->GetNode(), {this, &ShipBuildSimpleInfoPanel::OnBuilt});
        return;
    }
    const auto design = session->ShipDesignVO();
    const std::string warning = design->designInitialShipVO ? design->designInitialShipVO->CanselDesc : "";
    if (warning.empty()) {
        DoCancel();
        return;
    }
    Alert::Show(LM::GetText(warning), {this, &ShipBuildSimpleInfoPanel::DoCancel}, nullptr);
}

void ShipBuildSimpleInfoPanel::OnBuilt() {
    if (const auto session = Session()) session->ChangeShipDesignVO(false);
}

void ShipBuildSimpleInfoPanel::DoCancel() {
    const auto session = Session();
    if (!session) return;
    SoundManager::PlaySound(&SoundSlots::m_CancelBuild_Voice);
    m_Cancelled = session->ShipDesignVO();
    const uint32_t transaction = session->Cancel();
    ButtonLoading::Show(transaction, m_pCancelButton->GetNode(), {this, &ShipBuildSimpleInfoPanel::OnCancelled});
}

void ShipBuildSimpleInfoPanel::OnCancelled() {
    const auto session = Session();
    if (!session || !m_Cancelled) return;
    const auto plans = ShipDesignService::GetInstance();
    const int inst = m_Cancelled->instID;
    Ptr<ShipDesignVO> design = plans->GetAllDefaultShipDesignForShipyard(true).Find(
        [inst](const Ptr<ShipDesignVO>& vo) { return vo->instID == inst; });
    if (!design) design = plans->GetDefaultShipDesignByShipType(std::max(1, m_Cancelled->type));
    session->ChangeShipDesignVO(design, -1);
}

void ShipBuildSimpleInfoPanel::OnGetBtnClick() {
    if (m_nNeedResource == 0) return;
    HandleQuickBuyCommand().Excute(
        New<QuickBuyData>(ResourceUtil::GetResourceEnum(m_nNeedResource), GetNode()->Root()));
}

void ShipBuildSimpleInfoPanel::OnDetailBtnClick() {
    if (const auto session = Session()) session->ChangeShipDesignVO(true);
}

} // namespace zen
