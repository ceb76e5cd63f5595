/*
 * Keeps the galaxy map's context menus in one registry and runs the behaviour common to them. A
 * menu registers itself on creation and hides the side hint and the main menu; destroying it
 * brings those back, along with the map label it had covered. Each frame first redraws changed
 * data, then watches the pointer so that a pan closes the menu. Static helpers place a panel at a
 * tap and deal buttons into slots, which must happen before one is marked for a lesson.
 */
#include "galaxy/interface/GalaxyViewBase.h"

#include "core/DelayCall.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyOnClickEffect.h"
#include "galaxy/scene/GalaxySession.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "map/scene/RefreshGalaxyObjectManager.h"
#include "platform/analytics/AnalyticsManager.h"
#include "ships/model/ShipDesignService.h"
#include "starcloud/model/NodeProxy.h"
#include "ui/buttons/ButtonAppear.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/camera/UICamera.h"
#include "ui/sound/SoundManager.h"
#include "ui/view/BaseCanvas.h"

#include <array>

namespace zen {
namespace {

/// Every open menu; a destroyed one tests false and is skipped.
List<Ref<GalaxyViewCommon>>& Registry() {
    static List<Ref<GalaxyViewCommon>> menus;
    return menus;
}

// CloseFirstOpenMenu reaches only the kinds listed here, so a new kind has to be added to take
// part.
constexpr std::array<std::string_view, 6> kKindOrder = {"Ground", "City", "Army", "UnionBuilding", "Star", "Source"};

} // namespace

// Prunes destroyed menus first, then returns a copy, so callers can close menus while they loop
// without the registry changing under them.
List<Ref<GalaxyViewCommon>> GalaxyViewCommon::OpenMenus() {
    Registry().RemoveAll([](const Ref<GalaxyViewCommon>& menu) { return !menu; });
    return Registry();
}

void GalaxyViewCommon::checkCloseOtherView() {
    for (const Ref<GalaxyViewCommon>& menu : OpenMenus()) {
        if (menu != this && menu->KindWord() != KindWord()) menu->CloseView();
    }
}

bool GalaxyViewCommon::CloseFirstOpenMenu() {
    const List<Ref<GalaxyViewCommon>> open = OpenMenus();
    for (const std::string_view kind : kKindOrder) {
        if (const auto menu = open.Find([&](const auto& m) { return m->KindWord() == kind; })) {
            menu->CloseView();
            return true;
        }
    }
    return false;
}

// GalaxyViewBase::OnCreate calls this after setting its instance; an override that skips it leaves
// the menu out of the registry.
void GalaxyViewCommon::OnCreate() {
    Registry().Add(Ref<GalaxyViewCommon>(this));
    QuickHintView::Hide();
    MainMenuView::Hide();
}

// Restoring comes before the position test, so re-targeting to an object without a position still
// brings the old label back.
void GalaxyViewCommon::HideObjectLabel() {
    RestoreObjectLabel();
    const Ptr<Position>& value = m_ObjectPosition;
    if (!value || !RefreshGalaxyObjectManager::HasInstance()) return;
    HideLabelOf(RefreshGalaxyObjectManager::GetInstance()->getGalaxyObjectByPos(value));
}

void GalaxyViewCommon::HideLabelOf(const Ref<Node>& object) {
    RestoreObjectLabel();
    if (!object) return;
    const Ref<Node> label = GlobalCanvasDelegate::ViewOf(object);
    // A label that is already off is not remembered, so closing the menu will not switch on one
    // that something else had hidden.
    if (!label || !label->ActiveSelf()) return;
    label->SetActive(false);
    m_HiddenLabel = label;
    m_HiddenLabelOwner = object;
}

void GalaxyViewCommon::RestoreObjectLabel() {
    // An object given back to the pool meanwhile keeps its label off until it is used again.
    if (m_HiddenLabel && m_HiddenLabelOwner && m_HiddenLabelOwner->IsActive()) m_HiddenLabel->SetActive(true);
    m_HiddenLabel = {};
    m_HiddenLabelOwner = {};
}

void GalaxyViewCommon::OnDestroy() {
    RestoreObjectLabel();
    QuickHintView::Show();
    MainMenuView::Show();
    if (const auto ring = GalaxyOnClickEffect::GetInstance()) ring->closeEffect();
}

void GalaxyViewCommon::OnUpdate() {
    if (m_Invalidate) {
        // Cleared before the redraw, so that a SetViewData call made inside OnRefreshView asks for
        // another redraw next frame instead of being lost.
        m_Invalidate = false;
        OnRefreshView();
    }
    if (m_Closed) return;
    // m_MouseDown is true while no press is being followed. It starts true, so a press held since
    // before the menu opened is ignored until the next one.
    if (m_MouseDown && Input::WasPointerPressed()) {
        m_MouseDown = false;
        m_MousePosition = Input::PointerPosition();
        isHitUi = UICamera::IsHitUI();
    }
    // A press at (100, 100) dragged to (102, 102) has moved about 2.8 pixels and keeps the menu;
    // at (103, 101) it is about 3.2 and closes it. A press that began on the interface does not
    // count.
    if (!m_MouseDown && Input::IsPointerHeld() &&
        glm::distance(m_MousePosition, Input::PointerPosition()) > kPanThreshold && !isHitUi) {
        CloseView();
    }
    if (Input::WasPointerReleased()) m_MouseDown = true;
}

void GalaxyViewCommon::CloseView() {
    if (m_Closed) return;
    // Set before destroying, so a second call returns at once and OnUpdate stops following the
    // pointer.
    m_Closed = true;
    if (const auto view = GetComponent<BaseCanvas>()) return view->Destroy();
    GetNode()->Destroy();
}

void GalaxyViewCommon::JustZoom() {
    const Ref<CamControler> camera = CamControler::Main();
    if (!GalaxySession::isMiniGalaxyScene() && camera && GalaxySession::HasInstance()) {
        if (GalaxySession::GetInstance()->isNear())
            camera->zoomOut();
        else
            camera->zoomIn(m_ClickPosition);
    }
    CloseView();
}

bool GalaxyViewCommon::IsSameServer() const {
    if (!m_ObjectPosition) return false;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(m_ObjectPosition->k);
    // While server PvP is open, a PvP node passes whatever the player's own k is. The node is
    // tested with GalaxyCreator::S(), not with the object's s.
    if (cloud && cloud->isPvPNode(GalaxyCreator::S()) && PvPService::GetInstance()->isServerPvPOpen()) return true;
    return m_ObjectPosition->k == LoginService::GetInstance()->UserPosition()->k;
}

bool GalaxyViewCommon::IsBaseServer() const {
    return m_ObjectPosition && m_ObjectPosition->k == LoginService::GetInstance()->BaseK();
}

void GalaxyViewCommon::ReportOpening(std::string_view identifier, float x, float y) const {
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("system_open_context_menu", std::string(KindWord()), std::string(identifier),
                               std::string(), x, y);
}

void GalaxyViewCommon::PlaceAt(const Ref<Node>& panel, const Vec3& point) {
    const Ref<Camera> world = Camera::Main();
    if (!panel || !world || !panel->Parent()) return;
    const Vec3 target = world->WorldToScreenPoint(point);
    const auto now = HitTest::LocalToScreen(*panel, {0, 0});
    if (!now) return;
    // The move in the parent's units between where the panel's pivot is and where the tap is.
    const auto from = HitTest::ScreenToLocal(*panel->Parent(), *now);
    const auto to = HitTest::ScreenToLocal(*panel->Parent(), {target.x, target.y});
    if (!from || !to) return;
    // Only the difference is added, so the panel's anchoring does not matter: pivot at (10, 20),
    // tap at (50, 80) and local position (0, 5) give (40, 65). Depth is kept.
    const Vec3 before = panel->LocalPosition();
    panel->SetLocalPosition({before.x + to->x - from->x, before.y + to->y - from->y, before.z});
}

void GalaxyViewCommon::LayOutButtons(const Component& menu, const List<Ref<Button>>& buttons,
                                     const List<Ref<Node>>& slots) {
    List<Ref<Node>> shown;
    for (const Ref<Button>& button : buttons) {
        // Being active is how the caller offers a button, so activate the wanted ones before each
        // layout. With five active and four slots, the first four are placed and the fifth stays
        // hidden.
        if (!button->GetNode()->IsActive()) continue;
        button->GetNode()->SetActive(false);
        if (shown.Count() >= slots.Count()) continue;
        button->GetNode()->SetLocalPosition(slots[shown.Count()]->LocalPosition());
        shown.Add(button->GetNode());
    }
    if (const auto appear = menu.GetComponent<ButtonAppearControler>()) appear->SetButtonList(shown);
}

void GalaxyViewCommon::MarkForLessons(const Component& menu, const Ref<Button>& button) {
    const Ref<Node> mark = menu.GetNode()->Find("Panel/tutopoint");
    if (!mark || !button) return;
    const Ref<ButtonAppearControler> appear = menu.GetComponent<ButtonAppearControler>();
    // Asks the controller's list rather than the button's active state, because the layout has
    // just switched the placed buttons off.
    const bool shown = appear && appear->ButtonList().Contains(button->GetNode());
    mark->SetActive(shown);
    if (shown) mark->SetLocalPosition(button->GetNode()->LocalPosition());
}

void GalaxyViewCommon::ZoomAt(const Vec3& point) {
    const bool isNear = GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
    if (const auto analytics = AnalyticsManager::Existing())
        analytics->CustomEvent("btn_zoom", std::string(KindWord()), isNear ? "false" : "true");
    if (const auto camera = CamControler::Main()) {
        if (isNear)
            camera->zoomOut();
        else
            camera->zoomIn(point);
    }
    CloseView();
}

void GalaxyViewCommon::RecallFleet(const Ptr<ArmyShowInfo>& army) {
    const int from = army->from ? army->from->s : GalaxyCreator::S();
    const List<int> route = FindPath().getIntPath(NodeProxy::K(), from, LoginService::GetInstance()->UserPosition()->s);
    SendAnalyticsEvent("fleet_back", army->army_show == 0);
    GalaxyService::GetInstance()->reqArmyBack(army->inst_id, route);
    if (const auto sound = SoundManager::GetInstance()) {
        if (ShipDesignService::judgmentIsCivilShipByArmyShowInfo(army))
            sound->PlayChooseShipSound();
        else
            sound->PlayChooseFleetSound();
    }
}

// The caller has returned by the time the step runs, so a step must capture locals by value.
void GalaxyViewCommon::Later(std::function<void()> step) {
    DelayCall::Call({this, [step = std::move(step)] { step(); }}, kActionDelay);
}

} // namespace zen
