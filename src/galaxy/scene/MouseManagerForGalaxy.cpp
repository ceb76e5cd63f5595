/*
 * Turns the press, movement and release of one pointer into a pan, a fling or a tap on the galaxy
 * map. OnUpdate() feeds press(), release() and track(), which share the state of the current
 * gesture: whether it is down, dragged or taken over by a pinch, and from where and when its speed
 * is measured. A drag shifts the main camera by ground distances from getXZPoint(), and a quick
 * release hands a speed to the WorldMoveDamp. A tap casts a ray, walks the hits by tag and falls
 * through to the ground when none ends the search. The flat map differs in how a tap picks its
 * target and in the camera of the second cast.
 */
#include "galaxy/scene/MouseManagerForGalaxy.h"

#include "galaxy/interface/GalaxyCutlineView.h"

#include "base/Log.h"
#include "core/CP.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "events/model/PvPService.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/camera/WorldMoveDamp.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/interface/GalaxyGroundView.h"
#include "galaxy/objects/GalaxyObjectCityMini.h"
#include "galaxy/objects/GalaxyObjectStar.h"
#include "galaxy/scene/GalaxyArrow.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxyObjectBase.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/model/GalaxyService.h"
#include "pve/scene/InstanceEffctManager.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "startup/scene/ThroughLoading.h"
#include "tutorial/idle/IdletutoManager.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/camera/UICamera.h"

namespace zen {
namespace {

/// In the near view a fling goes this share of its far speed.
constexpr float kNearFling = 0.05f;
/// The shortest ground movement of the last drag step that may start a fling.
constexpr float kLeastDragStep = 0.001f;

// Answers a refused ground tap, in the new player galaxy or beyond the rim: no new menu opens and
// the open ones shut.
void closeMapMenus() {
    for (const Ref<GalaxyViewCommon>& menu : GalaxyViewCommon::OpenMenus()) menu->CloseView();
}

} // namespace

bool MouseManagerForGalaxy::isHitBlock() { return UICamera::IsHitUIOrGlobalCanvas(); }

bool MouseManagerForGalaxy::dragable() const {
    // The flat map always pans; the 3D one only up close, as far off a drag turns the camera instead.
    if (GalaxySession::isMiniGalaxyScene()) return true;
    // Without a session the 3D map counts as far off, so a drag does not pan.
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    return session && session->isNear();
}

std::optional<Vec3> MouseManagerForGalaxy::getXZPoint(Vec2 screen) const {
    if (!m_MainCamera) return std::nullopt;
    // The ray starts from where the camera is now, so one screen point gives another ground point
    // once the camera has moved. track() and fling() therefore keep screen points and convert them
    // when needed.
    const Ray ray = m_MainCamera->ScreenPointToRay(screen);
    const auto distance = ray.HitPlane({0, CamControler::kGroundPlane, 0}, kUp);
    if (!distance) return std::nullopt;
    return ray.At(*distance);
}

void MouseManagerForGalaxy::OnStart() {
    // The zoom and the fling are sought on this node, the camera controller on the main camera's
    // node. Each may be missing, so every use tests its reference first.
    _zoomControler = GetNode()->GetComponent<ZoomControler>();
    _worldMoveDamp = GetNode()->GetComponent<WorldMoveDamp>();
    m_MainCamera = Camera::Main();
    if (m_MainCamera) _camControler = m_MainCamera->GetNode()->GetComponent<CamControler>();
    if (const Ref<Node> sky = Scene::Find("SkyBoxCamera")) m_SkyBoxCamera = sky->GetComponent<Camera>();
}

void MouseManagerForGalaxy::OnUpdate() {
    // While the camera controller is zooming, the gesture is dropped. A release that follows finds
    // _isDown false and gives neither a tap nor a fling.
    if (_camControler && _camControler->zooming()) {
        _isDown = false;
        _isDrag = false;
        return;
    }
    const Vec2 pointer = Input::PointerPosition();
    // The order matters: a press and release within one frame still make a tap, and track() does
    // not run for a finger that was lifted in this frame.
    if (Input::WasPointerPressed()) press(pointer);
    if (Input::WasPointerReleased()) release(pointer);
    if (_isDown) track(pointer);
}

void MouseManagerForGalaxy::press(Vec2 pointer) {
    if (isHitBlock()) return;
    if (_zoomControler && ZoomControler::isZooming()) {
        // Remembered until the next accepted press, so that release() drops the gesture instead of
        // reading it as a tap.
        _isZoom = true;
        return;
    }
    // A new touch switches off the fling still running, so the map does not drift under the
    // finger.
    if (_worldMoveDamp) _worldMoveDamp->SetEnabled(false);
    _isDown = true;
    _lastMousePos = _startMousePos = pointer;
    _startTime = Time::Now();
    _isDrag = false;
    _isZoom = false;
}

void MouseManagerForGalaxy::release(Vec2 pointer) {
    // A pinch never ends in a tap.
    if (_isZoom) {
        _isDown = false;
        return;
    }
    if (_isDown) {
        // A finger pressed on the map but lifted over the interface goes to fling() too, so it
        // never taps what lies beneath.
        if (isHitBlock() || _isDrag) {
            fling(pointer);
        } else {
            onClickTile();
        }
    }
    _isDown = false;
    isDragStart = false;
}

void MouseManagerForGalaxy::track(Vec2 pointer) {
    if (_zoomControler && ZoomControler::isZooming()) {
        _isDown = false;
        _isZoom = true;
        return;
    }
    // A resting finger restarts the measurement of the fling.
    if (glm::distance(pointer, _lastMousePos) <= kStillPixels) {
        // _lastMousePos stays put here, so slow movement adds up: at 4 pixels a frame the third
        // frame is 12 away, more than 11, and becomes a drag step of 12 pixels.
        _startMousePos = pointer;
        _startTime = Time::Now();
        return;
    }
    _isDrag = true;
    // Both points are cast anew with the camera's present position. A ground point kept from the
    // last frame would be off by the camera's own step.
    const auto from = getXZPoint(_lastMousePos);
    const auto to = getXZPoint(pointer);
    if (from && to) {
        _posDelta = *to - *from;
        if (dragable() && m_MainCamera) {
            const Ref<Node> camera = m_MainCamera->GetNode();
            // Moving the camera against the drag keeps the same ground under the finger.
            camera->SetPosition(camera->Position() - _posDelta);
        }
    }
    _lastMousePos = pointer;
    // One record for a drag, not one for each step; release() arms it again.
    if (!isDragStart) {
        isDragStart = true;
        CP::Record("GalaxyScene - Drag", "", "");
    }
}

void MouseManagerForGalaxy::fling(Vec2 pointer) {
    const auto from = getXZPoint(_startMousePos);
    const auto to = getXZPoint(pointer);
    const double seconds = Time::Now() - _startTime;
    // No time passed would mean a division by zero, and a point off the ground gives no distance
    // to measure.
    if (!from || !to || seconds <= 0 || !_worldMoveDamp) return;
    Vec3 velocity = (*to - *from) / float(seconds);
    velocity.y = 0;
    Vec3 speed = -velocity / 2.0f;
    if (_zoomControler) speed *= _zoomControler->getZoomRatio();
    // The limit is compared with the finger's ground speed, before the halving and the zoom ratio.
    if (glm::length(velocity) < kFlingSpeed || glm::length(_posDelta) < kLeastDragStep || !dragable()) return;
    _worldMoveDamp->SetEnabled(true);
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (session && session->isNear()) speed *= kNearFling;
    _worldMoveDamp->spd = speed;
}

List<RayHit> MouseManagerForGalaxy::castAtPointer() const {
    const Vec2 pointer = Input::PointerPosition();
    List<RayHit> hits;
    if (m_MainCamera) hits = Collider::RayCastAll(m_MainCamera->ScreenPointToRay(pointer));
    if (!hits.Empty()) return hits;
    // The second cast runs only when the first found nothing, through the sky box camera if the
    // scene has one.
    const Ref<Camera> second = m_SkyBoxCamera ? m_SkyBoxCamera : m_MainCamera;
    return second ? Collider::RayCastAll(second->ScreenPointToRay(pointer)) : hits;
}

bool MouseManagerForGalaxy::isFightEventEffect(const List<RayHit>& hits, const RayHit& hit) {
    // Tested on the root's name and only for a lone hit: with anything else under the finger, the
    // usual search by tag decides.
    return hits.Count() == 1 && hit.node->Root()->Name().find("Galaxy_FightEventEffect") != std::string::npos;
}

bool MouseManagerForGalaxy::onFightEventEffect(const List<RayHit>& hits) {
    if (hits.Empty() || !isFightEventEffect(hits, hits[0])) return false;
    const auto pvp = PvPService::GetInstance();
    if (!pvp->IsSelfInFight()) return false;
    // The group is the one listing the player's home server, but the server picked from it is the
    // first that differs from the current one. With servers 3, 7 and 9 and 7 current, K becomes 3.
    const int home = LoginService::GetInstance()->BaseK();
    const Ptr<EventFightServer> group = pvp->FightEventInfo()->server_list.Find(
        [&](const Ptr<EventFightServer>& g) { return g->server_list.Contains(home); });
    // Another server of the group, or 0 when it holds no other.
    NodeProxy::SetK(group->server_list.Find([](int k) { return k != NodeProxy::K(); }));
    ThroughLoading::LoadScene(LevelNameEnum::StarCloudScene);
    return true;
}

// Walks the hits in the order the cast gives them. The first gate, arrow, fleet or map object that
// is not a star ends the search, while stars are put aside until the loop is over.
void MouseManagerForGalaxy::onClickTile() {
    const List<RayHit> hits = castAtPointer();
    if (onFightEventEffect(hits)) return;
    List<Ref<GalaxyObject>> stars;
    for (const RayHit& hit : hits) {
        if (isFightEventEffect(hits, hit)) continue;
        const Ref<GalaxyObject> marker = hit.node->GetComponentInParent<GalaxyObject>();
        // Hits beyond an unmarked collider are not looked at, but stars found before it can still
        // take the tap.
        if (!marker) break;
        const std::string_view tag = marker->GetNode()->Tag();
        const bool star = bool(marker->GetNode()->GetComponentInParent<GalaxyObjectStar>());
        // This tag is read from the touched collider itself, the ones below from the marker's
        // node, so a gate is told apart before its marker's tag counts.
        if (hit.node->Tag() == "GalaxyHyperGate") {
            if (const auto arrow = hit.node->GetComponentInParent<GalaxyArrow>()) arrow->clickEffect();
            return;
        }
        if (tag == "SwitchGalaxyArrow") {
            if (const auto arrow = marker->GetNode()->GetComponentInParent<GalaxyArrow>()) arrow->onClick();
            return;
        }
        if (tag == "GalaxyObject" && !star) {
            if (const auto object = hit.node->GetComponentInParent<GalaxyObjectBase>()) object->onClick();
            return;
        }
        if (tag == "GalaxyArmy") {
            hit.node->SendMessageUpwards("onClick");
            return;
        }
        if (tag == "StarEffct") {
            if (const auto effect = hit.node->GetComponentInParent<InstanceStarEffct>()) effect->onClick();
            // The effect does not end the search, so a star among the later hits can still get its
            // own click.
            continue;
        }
        if (tag == "GalaxyObject") stars.Add(marker);
    }
    if (!stars.Empty()) {
        if (const auto object = stars[0]->GetNode()->GetComponentInParent<GalaxyObjectBase>()) object->onClick();
        return;
    }
    onMissedEverything();
}

void MouseManagerForGalaxy::onMissedEverything() {
    // A label under the pointer keeps the tap from reaching the ground.
    if (UICamera::IsHitGlobalCanvas()) return;
    onHitGround(Input::PointerPosition());
    GalaxyCutlineView::CloseOpen();
}

void MouseManagerForGalaxyMini::OnStart() {
    MouseManagerForGalaxy::OnStart();
    // The base class has just looked up the sky box camera; clearing it afterwards makes
    // castAtPointer() use the main camera for its second cast.
    m_SkyBoxCamera = {};
}

// Collects map objects and fleets first and chooses among them after the loop, whereas gates,
// arrows and fights act at once, even if candidates were already found.
void MouseManagerForGalaxyMini::onClickTile() {
    const List<RayHit> hits = castAtPointer();
    if (onFightEventEffect(hits)) return;
    List<Ref<Node>> candidates;
    List<Ref<GalaxyObject>> stars;
    for (const RayHit& hit : hits) {
        if (isFightEventEffect(hits, hit)) continue;
        const Ref<GalaxyObject> marker = hit.node->GetComponentInParent<GalaxyObject>();
        if (!marker) break;
        const Ref<Node> owner = marker->GetNode();
        const std::string_view tag = owner->Tag();
        if (hit.node->Tag() == "GalaxyHyperGate") {
            if (const auto arrow = hit.node->GetComponentInParent<GalaxyArrow>()) arrow->clickEffect();
            return;
        }
        if (tag == "SwitchGalaxyArrow") {
            if (const auto arrow = owner->GetComponentInParent<GalaxyArrow>()) arrow->onClick();
            return;
        }
        if (tag == "GalaxyObject") {
            if (const auto fight = owner->GetComponentInParent<GalaxyObjectFightAreaMini>()) {
                fight->onClick();
                return;
            }
            if (owner->GetComponentInParent<GalaxyObjectStar>()) {
                stars.Add(marker);
            } else {
                candidates.Add(owner);
            }
        } else if (tag == "GalaxyArmy") {
            candidates.Add(owner);
        }
    }
    if (candidates.Empty() && stars.Empty()) return onMissedEverything();
    // Stars get the tap only when no map object or fleet was hit, and then the first one found
    // takes it.
    if (candidates.Empty()) {
        if (const auto object = stars[0]->GetNode()->GetComponentInParent<GalaxyObjectBase>()) object->onClick();
        return;
    }
    const Ref<GlobalCanvas> canvas = GlobalCanvas::GetInstance();
    const Ref<Camera> eye = canvas && canvas->camera() ? canvas->camera() : m_MainCamera;
    const Vec2 pointer = Input::PointerPosition();
    const auto away = [&](const Ref<Node>& node) {
        // Distances are in screen pixels: an icon 12 pixels from the finger beats one 30 away,
        // whichever was hit first. With no camera all are 0 and none is preferred.
        return eye ? glm::distance(pointer, Vec2(eye->WorldToScreenPoint(node->Position()))) : 0.0f;
    };
    candidates.Sort([&](const Ref<Node>& a, const Ref<Node>& b) { return away(a) < away(b); });
    const Ref<Node> nearest = candidates[0];
    if (nearest->Tag() == "GalaxyArmy") {
        nearest->SendMessageUpwards("onClick");
    } else if (const auto object = nearest->GetComponentInParent<GalaxyObjectBase>()) {
        object->onClick();
    }
    IdletutoManager::DropGuidePointer();
}

Ptr<Position> MouseManagerForGalaxy::groundPosition(const Vec3& point) {
    auto position = New<Position>();
    position->k = NodeProxy::K();
    position->s = GalaxyCreator::S();
    position->x = point.x;
    // The map is flat, so the world's z becomes the map's y and the height is dropped: (120, 0,
    // -45) gives x 120, y -45.
    position->y = point.z;
    return position;
}

void MouseManagerForGalaxy::onHitGround(Vec2 screen) {
    if (GalaxyCreator::S() == GalaxyService::kNewPlayerGalaxy) {
        Log::Info("igore click ground in tuto galaxy");
        return closeMapMenus();
    }
    const auto point = getXZPoint(screen);
    if (!point) return;
    const std::string name = GalaxyCreator::currentGalaxyName();
    // With no galaxy name the radius is 0, which leaves only the margin around the centre open to
    // taps.
    const float outer = name.empty() ? 0 : GalaxyDataParser(name, true).data()->maxRadius();
    // With an outermost radius of 800 a tap 949 from the centre is accepted, and one at 950 is
    // refused.
    if (glm::length(Vec3(point->x, 0, point->z)) >= outer + kGroundMargin) {
        Log::Warning("点击区域已经超过了星系的外围");
        return closeMapMenus();
    }
    // With Shift held, the tap zooms in on the point and opens no ground menu.
    if (Input::IsKeyHeld(Key::Shift)) {
        if (_camControler) _camControler->zoomIn(*point);
        return;
    }
    CP::Record("OnClickGalaxyGround", "", "");
    GalaxyGroundView::Create(groundPosition(*point), *point);
}

} // namespace zen
