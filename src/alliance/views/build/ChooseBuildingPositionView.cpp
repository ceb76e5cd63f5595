/*
 * Lets the player drag a building to its place on the galaxy map, then sends a teleport request or
 * a fleet order. The place is kept in SpaceBuildingSession: drags on the canvas or the marker end
 * in MoveTo, which passes it to the session, and the session's status event sets whether the go
 * button can be pressed. What a drag does depends on the zoom, which GalaxySession reports.
 * OnDestroy takes back the subscriptions, clears the session and brings the hidden menus back.
 */
#include "alliance/views/build/ChooseBuildingPositionView.h"

#include "alliance/scene/SpaceBuildingSession.h"
#include "alliance/tables/SpaceBuildingConfProxy.h"
#include "base/Log.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/HitTest.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/RotateCamManager.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/SwitchZoomUI.h"
#include "hud/menu/MainMenuView.h"
#include "hud/sidepanel/QuickHintView.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "map/route/FindPath.h"
#include "starcloud/model/NodeProxy.h"
#include "tutorial/help/HelpSystemManager.h"
#include "ui/block/ButtonLoading.h"
#include "ui/sound/SoundManager.h"
#include "ui/text/TText.h"

namespace zen {
namespace {

constexpr int kBaseKind = 1;
// Order numbers for reqArmyAction, chosen by whether the building belongs to the alliance.
constexpr int kAllianceBuildOrder = 17;
constexpr int kPersonalBuildOrder = 14;

// Other build types get no dragging: OnStart confirms them at once with the place the session
// already holds.
bool PlacedByDragging(const SpaceBuildingVO& row) {
    return row.BuildType == SpaceBuildingVO::kInSpace || row.BuildType == SpaceBuildingVO::kOnStation;
}

} // namespace

void ChooseBuildingPositionView::Describe(Type<ChooseBuildingPositionView>& type) {
    type.Field("m_Text", &ChooseBuildingPositionView::m_Text)
        .Field("m_ZoomBtn", &ChooseBuildingPositionView::m_ZoomBtn)
        .Field("m_GoBtn", &ChooseBuildingPositionView::m_GoBtn)
        .Field("m_ObjectTransform", &ChooseBuildingPositionView::m_ObjectTransform)
        .Handler("OnChooseBtnClick", &ChooseBuildingPositionView::OnChooseBtnClick)
        .Handler("OnZoomSwitchBtnClick", &ChooseBuildingPositionView::OnZoomSwitchBtnClick);
}

Ref<ChooseBuildingPositionView> ChooseBuildingPositionView::Create(const Ptr<SpaceBuildingVO>& row) {
    const Ref<ChooseBuildingPositionView> view = Instantiate<ChooseBuildingPositionView>(kTemplate);
    // OnCreate does not use the row but OnStart does, so it must be set before the view starts.
    view->m_SpaceBuildingVO = row;
    if (row->Type == kBaseKind && HelpSystemManager::HasInstance())
        HelpSystemManager::GetInstance()->OpenOtherView(kBaseHelpPage);
    return view;
}

bool ChooseBuildingPositionView::IsNear() const {
    return GalaxySession::HasInstance() && GalaxySession::GetInstance()->isNear();
}

void ChooseBuildingPositionView::OnCreate() {
    BaseCanvas::OnCreate();
    if (!GalaxySession::HasInstance()) {
        Log::Error("ChooseBuildingPositionView - Scene has no GalaxySession!");
        // Keeps OnUpdate from handling pinches and placing the marker in a scene without a galaxy.
        m_Working = false;
        return;
    }
    if (!GalaxySession::isMiniGalaxyScene()) {
        GalaxySession::GetInstance()->onZoonChange.Add({this, &ChooseBuildingPositionView::OnZoomChange});
        // Remembered so that OnDestroy removes only a subscription that was made; the mini galaxy
        // scene has none.
        m_Listening = true;
    }
    m_ZoomControler = Scene::FindComponent<ZoomControler>();
    m_SwitchZoomUI = SwitchZoomUI::instance();
    m_CamControler = CamControler::Main();
    if (const Ref<Camera> main = Camera::Main(); main && !GalaxySession::isMiniGalaxyScene())
        m_RotateCamManager = main->GetComponent<RotateCamManager>();
    if (!m_ZoomControler) {
        Log::Error("ChooseBuildingPositionView - Scene has no ZoomControler!");
        m_Working = false;
    }
    SwitchZoomUI::HideBtn();
    SpaceBuildingSession::GetInstance()->Listen(SpaceBuildingSession::ON_STATUS_CHANGE,
                                                {this, &ChooseBuildingPositionView::OnStatusChange});
    // Called once by hand so that text and marker fit the current zoom before the first change is
    // reported.
    OnZoomChange();
}

void ChooseBuildingPositionView::OnStart() {
    BaseCanvas::OnStart();
    m_ZoomBtn->GetNode()->SetActive(!GalaxySession::isMiniGalaxyScene());
    // The order goes out without any input and the view closes, even if no place was set and
    // nothing could be sent. The return comes before the menus are hidden, so m_HidMenus stays
    // false and OnDestroy leaves them alone.
    if (!PlacedByDragging(*m_SpaceBuildingVO)) {
        OnChooseBtnClick();
        return Destroy();
    }
    if (m_SpaceBuildingVO->BuildType == SpaceBuildingVO::kOnStation) {
        if (const Ref<Node> label = m_GoBtn->GetNode()->Find("Text"))
            if (const auto text = label->GetComponent<TText>()) text->SetLangID("com@JumpStation");
    }
    MainMenuView::Hide();
    QuickHintView::Hide();
    m_HidMenus = true;
    const std::string galaxy = GalaxyCreator::currentGalaxyName();
    // The limit that MoveTo applies, measured from the centre of the current galaxy.
    m_MaxRadius = GalaxyDataParser(galaxy, true).data()->maxRadius() + kRadiusMargin;
}

void ChooseBuildingPositionView::OnDestroy() {
    if (m_Listening && GalaxySession::HasInstance()) {
        const Ref<GalaxySession> session = GalaxySession::GetInstance();
        session->onZoonChange.Remove({this, &ChooseBuildingPositionView::OnZoomChange});
        // Comes after the removal, so a notice raised by this call no longer reaches the closing
        // view.
        session->SetisNear(session->isNear());
    }
    // Existing avoids creating a session merely to tear it down. The listener goes before Clear
    // for the same reason as above.
    if (const auto session = SpaceBuildingSession::Existing()) {
        session->RemoveEventListener(SpaceBuildingSession::ON_STATUS_CHANGE,
                                     {this, &ChooseBuildingPositionView::OnStatusChange});
        session->Clear();
    }
    SwitchZoomUI::ShowBtn();
    if (m_HidMenus) {
        MainMenuView::Show();
        QuickHintView::Show();
    }
    if (HelpSystemManager::HasInstance()) HelpSystemManager::GetInstance()->OnHideHelpBtn();
    BaseCanvas::OnDestroy();
}

// Near the map the marker is hidden, because there a drag moves the camera along with the place;
// from afar the marker shows where the place is.
void ChooseBuildingPositionView::OnZoomChange() {
    const bool near = IsNear();
    m_ObjectTransform->SetActive(!near);
    m_Text->SetLangID(near ? "com@ChooseBuildingPositionView2" : "com@ChooseBuildingPositionView1");
}

void ChooseBuildingPositionView::OnStatusChange() {
    m_GoBtn->SetInteractable(SpaceBuildingSession::GetInstance()->PositionValidate());
}

void ChooseBuildingPositionView::OnUpdate() {
    BaseCanvas::OnUpdate();
    if (!m_Working) return;
    const auto touches = Input::Touches();
    if (touches.size() == 2 && m_ZoomControler) {
        const Vec2 a = touches[0].position;
        const Vec2 b = touches[1].position;
        // Subtracting each delta gives the fingers' previous distance. Fingers that were 260 apart
        // and are now 200 pass 60; spreading them passes a negative number.
        const float before = glm::distance(a - touches[0].delta, b - touches[1].delta);
        m_ZoomControler->OnZoom(before - glm::distance(a, b));
    }
    // Repeated each frame because the camera can move while the place stays the same.
    PlaceMarkerElement();
}

void ChooseBuildingPositionView::PlaceMarkerElement() {
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::GetInstance();
    const Ref<Camera> world = Camera::Main();
    if (!m_ObjectTransform || !world || !session->Position() || !m_ObjectTransform->Parent()) return;
    // A place's x and y are the world's x and z, at height 0; OnObjectDrag converts the other way.
    const Vec3 screen = world->WorldToScreenPoint({session->Position()->x, 0, session->Position()->y});
    const auto to = HitTest::ScreenToLocal(*m_ObjectTransform->Parent(), {screen.x, screen.y});
    if (!to) return;
    const Vec3 before = m_ObjectTransform->LocalPosition();
    // Only x and y follow the place; the marker keeps its own depth.
    m_ObjectTransform->SetLocalPosition({to->x, to->y, before.z});
}

void ChooseBuildingPositionView::OnDrag(const PointerEvent& event) {
    // Two fingers are a pinch, handled in OnUpdate, and must not move the place as well.
    if (Input::TouchCount() > 1) return;
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::GetInstance();
    if (IsNear()) {
        if (!session->Position()) return;
        // Pixels are scaled down to map units: with a ratio of 10, a drag of 30 pixels would move
        // the place by 3.
        MoveTo(session->Position()->x + event.delta.x / kDragRatio,
               session->Position()->y + event.delta.y / kDragRatio);
    } else if (GalaxySession::isMiniGalaxyScene()) {
        // The camera goes against the finger, so the map appears to follow it.
        if (const Ref<Camera> camera = Camera::Main())
            camera->GetNode()->SetPosition(camera->GetNode()->Position() - Vec3(event.delta.x, 0, event.delta.y));
    } else if (m_RotateCamManager) {
        m_RotateCamManager->refreshRot({event.delta.x, event.delta.y, 0});
    }
}

void ChooseBuildingPositionView::OnObjectDrag(const PointerEvent& event) {
    if (Input::TouchCount() > 1) return;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Ray ray = camera->ScreenPointToRay(event.position);
    // The pointer's ray is cut with the ground plane, which puts the place under the finger
    // whatever the camera's angle.
    const auto distance = ray.HitPlane({0, 0, 0}, {0, 1, 0});
    const Vec3 hit = ray.At(distance.value_or(0));
    MoveTo(hit.x, hit.z);
}

// A target on or beyond the limit is ignored and the place stays at its last allowed point. With a
// limit of 520, the point 312, 416 lies exactly 520 from the centre and is refused.
void ChooseBuildingPositionView::MoveTo(float fX, float fY) {
    if (glm::length(Vec2(fX, fY)) >= m_MaxRadius) return;
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::GetInstance();
    Ptr<Position> place = session->Position();
    // The first placement has no position yet, so one is made for the galaxy being shown.
    if (!place) place = Share(Position{.k = NodeProxy::K(), .s = GalaxyCreator::S()});
    place->x = fX;
    place->y = fY;
    // In the near view the camera is moved to the place directly, keeping it in the middle of the
    // screen.
    if (IsNear() && m_CamControler) m_CamControler->moveNow({fX, 0, fY});
    session->Move(place);
}

void ChooseBuildingPositionView::OnZoomSwitchBtnClick() {
    if (!GalaxySession::HasInstance() || !m_CamControler) return;
    if (IsNear()) return m_CamControler->zoomOut();
    const Ptr<Position>& place = SpaceBuildingSession::GetInstance()->Position();
    // Without a place there is no target to zoom in on, and the button does nothing.
    if (place) m_CamControler->zoomIn({place->x, 0, place->y});
}

void ChooseBuildingPositionView::OnChooseBtnClick() {
    const Ref<SpaceBuildingSession> session = SpaceBuildingSession::GetInstance();
    const Ptr<Position>& place = session->Position();
    if (!place) return;
    const auto map = GalaxyService::GetInstance();
    if (m_SpaceBuildingVO->BuildType == SpaceBuildingVO::kOnStation) {
        const uint32_t sent = map->reqTelport(place, 0, false);
        // Zero means no request went out, so the view stays open for another try.
        if (sent == 0) return;
        // The view closes through this callback and not at once, so that the button can show the
        // waiting state for the request.
        ButtonLoading::Show(sent, m_GoBtn, false, {this, [this] { Destroy(); }});
        return;
    }
    const Ptr<ArmyPosVO>& fleet = session->ArmyPosVO;
    // Building away from the station needs a fleet with a known position, where the route starts.
    if (!fleet || !fleet->pos) return;
    const List<int> route = FindPath().getIntPath(*fleet->pos, *place);
    const int order = m_SpaceBuildingVO->IsUnionBuilding ? kAllianceBuildOrder : kPersonalBuildOrder;
    map->reqArmyAction(fleet->armys, LoginService::GetInstance()->UID(), fleet->pos, place, order, 0, route, "",
                       m_SpaceBuildingVO->ID, fleet->id, place, false);
    if (const auto sound = SoundManager::GetInstance()) sound->PlayChooseShipSound();
    Destroy();
}

// Lets the marker be dragged by itself: the event goes to the view above it in the tree, and
// without one it is dropped.
void BuildingPositionHandle::OnDrag(const PointerEvent& event) {
    if (const auto view = GetComponentInParent<ChooseBuildingPositionView>()) view->OnObjectDrag(event);
}

} // namespace zen
