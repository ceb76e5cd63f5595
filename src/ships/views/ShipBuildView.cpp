/*
 * Runs the window of one shipyard and the rows of its design list. The window sets up the shared
 * session, keeps the shipyard and the free queue flag in it up to date, and disposes of it on
 * closing. Scrolling the list or clicking a row puts a design into the session, whose change event
 * then updates the ship model, the panels and the highlight of the rows. The window also remembers
 * the last design chosen from the list, so that the player can return to it after looking at a
 * queued ship.
 */
#include "ships/views/ShipBuildView.h"

#include "core/CP.h"
#include "core/LM.h"
#include "core/ResourceUtil.h"
#include "core/TResources.h"
#include "engine/assets/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/FadeGroup.h"
#include "engine/ui/Image.h"
#include "hud/sidepanel/QuickHintInfoView.h"
#include "items/quickbuy/HandleQuickBuyCommand.h"
#include "items/quickbuy/QuickBuyData.h"
#include "login/LoginService.h"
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
#include "ui/list/Carousel.h"
#include "ui/list/SimpleVList.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

/// Until the player has taken up the main mission of the first ships, the queue window gives way to the shipyard.
constexpr int kFirstShipsMission = 2001;

Ptr<ShipBuildSession> Session() { return ShipBuildSession::Existing(); }

Ptr<TrainingInfo> QueueOf(int nShipyardInst) {
    return ShipyardService::GetInstance()->GetTrainingInfoByShipyardInst(nShipyardInst);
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

// The session is initialized before the view is made because OnCreate listens to it only if it has
// an instance. The shipyard is set after Instantiate, so code that runs while the view is being
// made must not rely on it.
Ref<ShipBuildView> ShipBuildView::Create(const Ptr<AdvancedBuildingVO>& pAdvancedBuildingVO) {
    ShipBuildSession::GetInstance()->Initialize();
    const auto view = Instantiate<ShipBuildView>(kTemplate);
    ShipBuildSession::GetInstance()->SetShipyardBuilding(pAdvancedBuildingVO);
    return view;
}

void ShipBuildView::OnCreate() {
    BaseCanvas::OnCreate();
    BuildingService::GetInstance()->Listen(BuildingService::ON_BUILDING_CHANGE,
                                           {this, &ShipBuildView::OnBuildingChange});
    // An order that starts, ends or is cancelled changes the number of free places, which ShowView
    // counts again.
    ShipyardService::GetInstance()->Listen(ShipyardService::ON_TRAININGINFO_CHANGE, {this, &ShipBuildView::ShowView});
    if (ShipBuildSession::HasInstance())
        ShipBuildSession::GetInstance()->Listen(ShipBuildSession::ON_CHANGE_DESIGN,
                                                {this, &ShipBuildView::OnChangeDesign});
    // Deactivated rather than hidden: hiding would also drop the model, which the building's view shows again later.
    if (const auto model = ShowBuildingModelUtil::GetInstance(); model && model->IsShow()) {
        // Remembered only if the model was showing, so that OnDestroy does not bring up one that
        // was not.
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
    // OnChangeDesign touches this button only when the design panel has to change state, so its
    // starting state is set here.
    m_ShowDesignButton->GetNode()->SetActive(false);
    m_DesignSimpleVList->SetDataProvider(ShipDesignService::GetInstance()->GetAllDefaultShipDesignForShipyard(true));
    m_DesignSlideAlign->onChange = {this, &ShipBuildView::OnChange};
    // The task waits at least one frame, so the first design below is chosen before the list moves
    // to its stored place.
    StartTask(PlaceList());
    ShowView();
    const auto designs = ShipDesignService::GetInstance()->GetAllDefaultShipDesignForShipyard(true);
    // Gives the panels something to show from the start. With an empty list nothing is chosen.
    if (!designs.Empty()) SetSelectSDVO(designs.First());
}

void ShipBuildView::OnDestroy() {
    const auto login = LoginService::Existing();
    if (login && login->IsLogined() && QuickHintInfoView::HasInstance()) {
        // Missing mission data counts as not having taken up the mission.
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
    // One place must be left: with a Queue of 3, two ships in training leave room and three do
    // not. Without a level row there is no free place, and the queue is not looked up.
    session->SetHasFreeQueue(yard && QueueOf(session->ShipyardInst())->training_list.Count() < yard->Queue);
}

// Buildings are matched by their position, so changes elsewhere in the station are ignored. Type 0
// at this position is taken as the shipyard being gone and closes the window.
void ShipBuildView::OnBuildingChange(const Ptr<BuildingBaseInfo>& info) {
    const auto session = Session();
    if (!session || !session->ShipyardBuilding() || !info || !session->ShipyardBuilding()->BuildingBaseInfo) return;
    if (info->pos != session->ShipyardBuilding()->BuildingBaseInfo->pos) return;
    if (info->type == 0) {
        DestroyCanvas();
        return;
    }
    // Replaced before ShowView, which reads both the title and the number of queue places from the
    // session's shipyard.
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
    // The queue makes room while the details are open.
    m_QueuePanel->SetActive(!session->ShowDetail());
    // An index of -1 means a design of the list. For a queued ship the list is put away and the
    // button that brings it back appears.
    const bool chosen = session->QueueIndex() == -1;
    if (m_DesignPanel->IsActive() != chosen) {
        m_DesignPanel->SetActive(chosen);
        m_ShowDesignButton->GetNode()->SetActive(!chosen);
    }
}

// Each player has a stored place per shipyard: player 42 at shipyard 3 uses ShipBuildView_42_3.
std::string ShipBuildView::PlayerPrefsKey() const {
    const auto session = Session();
    return fmt::format("ShipBuildView_{}_{}", LoginService::GetInstance()->UID(),
                       session ? session->ShipyardInst() : 0);
}

// Waits until the window is shown, then refreshes the list before moving it. The key is built
// after these waits, when Create has set the shipyard; without one it would end in 0 and name
// another entry.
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
    // An index at or past the end gives no design: among five designs, index 5 chooses nothing.
    const auto design = designs && index < designs->Count() ? (*designs)[index].As<ShipDesignVO>() : nullptr;
    if (!design) return;
    // Compared by plan id rather than by object, so a list that settles on the design already
    // chosen causes neither a record nor a change event.
    if (m_SelectShipDesignVO &&
        m_SelectShipDesignVO->warShipPlanningInfo->inst_id == design->warShipPlanningInfo->inst_id)
        return;
    m_SelectShipDesignVO = design;
    CP::Record("ShipBuildView", std::to_string(design->type), "");
    if (const auto session = Session()) session->ChangeShipDesignVO(design, -1);
}

// Has no check for the same design, unlike OnChange: choosing it again is how the player gets back
// from a queued ship to the list.
void ShipBuildView::SetSelectSDVO(const Ptr<ShipDesignVO>& pShipDesignVO) {
    m_SelectShipDesignVO = pShipDesignVO;
    if (const auto session = Session()) session->ChangeShipDesignVO(pShipDesignVO, -1);
}

void ShipBuildView::OnShowDesignBtnClick() {
    if (m_DesignPanel->IsActive()) return;
    m_DesignPanel->SetActive(true);
    m_ShowDesignButton->GetNode()->SetActive(false);
    // The panel is already active here, so OnChangeDesign finds it in the right state and leaves
    // it alone. The remembered design has outlived the selection of the queued ship.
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
    // A row that was given anything but a design has nothing to show and is handed back.
    if (!m_Design) Recycle();
}

void ShipBuildDesignRender::RefreshView() {
    if (!m_Design) return;
    TResources::LoadSprite(m_pIconImage, m_Design->iconStr(), "png");
    m_pNameText->SetText(m_Design->nameStr());
    // New data brings no change event, so the highlight is worked out here; otherwise a reused row
    // would keep that of its former design.
    OnChangeDesign();
}

// While a queued ship is selected no row stands out, even if that ship has the same design. The
// chosen row moves 15 units along x at full opacity; the others stay in place at half.
void ShipBuildDesignRender::OnChangeDesign() {
    const auto session = Session();
    const auto current = session ? session->ShipDesignVO() : nullptr;
    const bool chosen = m_Design && current && !session->SelectQueue() && current->instID == m_Design->instID;
    m_pRectTransform->SetAnchoredPosition(chosen ? Vec2(15, 0) : Vec2(0, 0));
    m_pRectTransform->GetOrAddComponent<FadeGroup>()->SetAlpha(chosen ? 1.0f : 0.5f);
}

void ShipBuildDesignRender::OnClick() {
    if (!m_Design) return;
    const Ref<ShipBuildView> view = GetNode()->GetComponentInParent<ShipBuildView>();
    // Goes through the window rather than straight to the session, so that the window's remembered
    // design stays in step.
    if (view) view->SetSelectSDVO(m_Design);
}

// The row takes the new design before the window chooses it, so that its instance id already
// matches when the change event recomputes the highlight. The new design becomes the chosen one
// whatever was chosen before.
void ShipBuildDesignRender::Replace(const Ptr<ShipDesignVO>& pShipDesignVO) {
    if (!pShipDesignVO) return;
    SetData(pShipDesignVO);
    const Ref<ShipBuildView> view = GetNode()->GetComponentInParent<ShipBuildView>();
    if (view) view->SetSelectSDVO(pShipDesignVO);
}

void ShipBuildDesignRender::OnDefaultDesign(int plan) {
    if (!m_Design) return;
    const auto design = ShipDesignService::GetInstance()->GetDesignVOByInstID(plan);
    // Each row hears of every new default, and only one of the same ship type takes it over.
    if (design && design->type == m_Design->type) Replace(design);
}

// A row whose plan is still usable stays as it is. One whose plan has dropped out of the usable
// list falls back to the default design of its ship type.
void ShipBuildDesignRender::OnTrainingFail() {
    if (!m_Design || !m_Design->warShipPlanningInfo) return;
    const int plan = m_Design->warShipPlanningInfo->inst_id;
    const auto usable = ShipDesignService::GetInstance()->CanUseDesignList();
    if (usable.Any([plan](const Ptr<WarShipPlanningInfo>& info) { return info && info->inst_id == plan; })) return;
    Replace(ShipDesignService::GetInstance()->GetDefaultShipDesignByShipType(m_Design->type));
}

} // namespace zen
