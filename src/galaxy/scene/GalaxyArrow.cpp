/*
 * Builds arrows at the edge of a galaxy towards its neighbours and flies the camera along one of
 * them into the next galaxy. ArrowManager finds the current galaxy's node in its star cloud, sets
 * one arrow per permitted neighbour on a ring and hands each its StarNode. A tap on an arrow, or a
 * two-finger flick that the manager matches to one, ends in onClick, which locks the input,
 * records the direction, moves the camera and loads the scene. Each arrow also counts the fleets
 * on their way and shows a gate and a number for them.
 */
#include "galaxy/scene/GalaxyArrow.h"

#include "core/LM.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Collider.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/text/TextHolder.h"
#include "engine/text/WorldText.h"
#include "galaxy/camera/RestrainBoundaryForGalaxy.h"
#include "galaxy/camera/RotateCamManager.h"
#include "galaxy/fleet/GalaxyObjectArmyInHyper.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "galaxy/scene/GalaxySession.h"
#include "galaxy/scene/HandleMoveToPosCommand.h"
#include "galaxy/scene/MouseManagerForGalaxy.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "map/hex/Hex.h"
#include "map/hex/StarNode.h"
#include "map/model/GalaxyService.h"
#include "platform/analytics/AnalyticsManager.h"
#include "pve/model/InstanceMissionService.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/NodeProxy.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/idle/IdletutoManager.h"

#include <cmath>

namespace zen {
namespace {

constexpr float kBuildDelay = 0.1f;
constexpr float kRingMargin = 300;
constexpr float kFlight = 5000 * 1.5f;
constexpr float kFlightSeconds = 0.8f;
constexpr float kPulse = 1.2f;
constexpr float kPulseSeconds = 0.15f;
constexpr int kRadarCheckFrames = 60;
constexpr float kFlickAngle = 30;
constexpr float kFlickPixels = 80;

bool HaveRadar() { return RadarService::GetInstance()->haveRadar(); }

Ref<RefreshGalaxyArmyForHyperManager> HyperManager() {
    const Ref<Node> world = Scene::FindWithTag("World");
    return world ? world->GetComponent<RefreshGalaxyArmyForHyperManager>() : Ref<RefreshGalaxyArmyForHyperManager>();
}

/// Where a galaxy lies in its star cloud, on the ground plane.
Vec3 CloudPlace(const StarNode& node) {
    // Stored coordinates come first; a node with both at 0 is placed by its hex column and row,
    // with the layout's y used as z.
    if (node.x != 0 || node.z != 0) return {node.x, 0, node.z};
    const hexgrid::Layout layout{hexgrid::Layout::flat, {1, 1}, {0, 0}};
    const HexPoint point = hexgrid::Layout::OffsetToPixel(layout, OffsetCoord{node.col, node.row}, OffsetCoord::Q);
    return {point.x, 0, point.y};
}

} // namespace

void GalaxyArrow::Describe(Type<GalaxyArrow>& type) {
    type.Field("gate", &GalaxyArrow::gate)
        .Field("gateMini", &GalaxyArrow::gateMini)
        .Field("m_Count", &GalaxyArrow::m_Count)
        .Field("scale", &GalaxyArrow::scale)
        .Handler("onBeginDrag", &GalaxyArrow::onBeginDrag)
        .Handler("onMouseDown", &GalaxyArrow::onMouseDown);
    type.Optional({"gateMini"});
}

// The further the view is zoomed out, the longer the flight: half of fovMaxFar gives 3750, the
// whole of it 7500. Without a session the field of view is measured against itself, which gives
// the full 7500; a zero divisor gives 0.
float GalaxyArrow::flightFor(float fieldOfView) {
    const auto session = GalaxySession::GetInstance();
    const float far = session ? session->fovMaxFar : fieldOfView;
    return far == 0 ? 0 : fieldOfView / far * kFlight;
}

TextHolder* GalaxyArrow::numText() { return m_Count->GetInterface<TextHolder>(); }

void GalaxyArrow::OnStart() {
    // Whatever fleets changed, the arrow counts again: it takes the event without having their list copied out.
    GalaxyService::GetInstance()->Listen(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                         {this, &GalaxyArrow::onArmyChange});
    m_Count->SetActive(false);
    if (const auto name = GetNode()->GetComponentInChildren<WorldText>(Search::All); name && data) {
        name->SetText(data->sysNick());
    }
    showRadarPart();
    gate->SetActive(false);
    if (gateMini) gateMini->SetActive(false);
    // The first count waits, longer in an instance galaxy; fleet changes before then already
    // trigger one through the event.
    CallLater(GalaxyCreator::InInstanceGalaxy() ? 2.0f : 0.7f, &GalaxyArrow::ShowFTLWarning);
}

void GalaxyArrow::OnDestroy() {
    if (const auto map = GalaxyService::Existing()) {
        map->RemoveEventListener(GalaxyService::ON_BATTLE_OBJECT_ARMY_CHANGE.Name(),
                                 {this, &GalaxyArrow::onArmyChange});
    }
}

void GalaxyArrow::onArmyChange() { ShowFTLWarning(); }

void GalaxyArrow::showRadarPart() {
    // The radar part is found by position, so it must stay the first child of the arrow.
    if (GetNode()->ChildCount() > 0) GetNode()->Child(0)->SetActive(HaveRadar());
}

void GalaxyArrow::OnUpdate() {
    if (_clicked) return;
    // Radar ownership is polled here, on the first frame and then on every 60th, until the arrow
    // is clicked.
    if (frame % kRadarCheckFrames == 0) showRadarPart();
    ++frame;
}

void GalaxyArrow::ShowFTLWarning() {
    // Both gates go off first, so a return below leaves them hidden and only a count above zero
    // brings one back.
    gate->SetActive(false);
    if (gateMini) gateMini->SetActive(false);
    const auto hyper = HyperManager();
    if (!hyper || !data) return;
    const Ref<GalaxyObjectArmyInHyper> marker = hyper->getArmyInHyper(data->index());
    if (!marker) return;
    // Every change of fleets asks each arrow, and the map holds hundreds of them: they are counted where they lie.
    int coming = 0;
    GalaxyService::GetInstance()->EachArmy([&](const Ptr<ArmyShowInfo>& fleet) {
        // The order of the tests matters: the fleet's origin is read unchecked, so the null and
        // hyper tests must come before it.
        if (fleet && RefreshGalaxyArmyForHyperManager::isInHyper(*fleet) && fleet->from->s == marker->starNodeIndex)
            ++coming;
    });
    if (coming == 0) {
        m_Count->SetActive(false);
        return;
    }
    if (TextHolder* text = numText()) text->SetText(LM::GetText("com@chaunsongtixing") + std::to_string(coming));
    // The number needs a radar, but the gate below shows for coming fleets with or without one.
    m_Count->SetActive(HaveRadar());
    const Ref<Node>& shown = GalaxySession::isMiniGalaxyScene() ? gateMini : gate;
    if (shown) shown->SetActive(true);
}

void GalaxyArrow::onClick() {
    if (_clicked) return;
    // Set before anything else, so that a second tap or a flick during the flight cannot start
    // another one.
    _clicked = true;
    const Ref<Node> node = GetNode();
    // The arrow swells to 1.2 times its scale and back in 0.3 seconds, well within the 0.8 seconds
    // of the flight.
    Tween::Scale(node, scale * kPulse, kPulseSeconds).OnComplete({this, [this] {
                                                                      Tween::Scale(GetNode(), scale, kPulseSeconds);
                                                                  }});
    if (const Ref<Node> world = Scene::FindWithTag("World")) {
        // Both are switched off before moveNow starts its tween, so that they do not work on the
        // camera at the same time.
        if (const auto boundary = world->GetComponent<RestrainBoundaryForGalaxy>()) boundary->SetEnabled(false);
        if (const auto input = world->GetComponent<MouseManagerForGalaxy>()) input->SetEnabled(false);
    }
    if (const auto collider = node->GetComponentInChildren<Collider>(Search::All)) collider->SetEnabled(false);
    if (AnalyticsManager::HasInstance()) AnalyticsManager::GetInstance()->CustomEvent("system_trans");
    moveNow();
    IdletutoManager::DropGuidePointer();
}

// Arrows stand on a ring round the origin, so an arrow's own position gives the direction of
// travel. At the origin there is no direction, and normalizing would divide by zero.
void GalaxyArrow::moveNow() {
    const Ref<Camera> main = Camera::Main();
    if (!main || !data) return;
    const Vec3 place = GetNode()->Position();
    if (glm::length(place) == 0) return;
    const Vec3 dir = glm::normalize(place);
    // The height is dropped without normalizing again, so the camera keeps its level and an arrow
    // above or below the plane gives a slightly shorter flight.
    const Vec3 flat{dir.x, 0, dir.z};
    const Ref<Node> camera = main->GetNode();
    const auto session = MoveToTargetShipSession::GetInstance();
    // The stored direction points back to the galaxy being left, and the rotation is the one
    // before the flight.
    session->fromGalaxtDir = -flat;
    session->fromCamRot = camera->Rotation();
    if (const auto turning = main->GetComponent<RotateCamManager>()) turning->SetEnabled(false);
    // The callback holds its own reference to the target and so does not read it from the arrow
    // when the flight ends.
    const Ptr<StarNode> next = data;
    Tween::Move(camera, camera->Position() + flat * flightFor(main->FieldOfView()), kFlightSeconds)
        .OnComplete({this, [next] {
                         // The target must be set before the load, since the same scene name
                         // serves each galaxy and says nothing of which one to open.
                         GalaxyCreator::SetcurrentStarNode(next);
                         Scene::Load(LevelNameEnum::GalaxyScene());
                     }});
}

// Passes the tap to the fleet marker of this neighbour and leaves the camera where it is.
void GalaxyArrow::clickEffect() {
    const auto hyper = HyperManager();
    if (!hyper || !data) return;
    if (const Ref<GalaxyObjectArmyInHyper> marker = hyper->getArmyInHyper(data->index())) marker->OnBtnClick();
    IdletutoManager::DropGuidePointer();
}

void ArrowManager::Describe(Type<ArrowManager>& type) { type.Field("arrowPrefab", &ArrowManager::arrowPrefab); }

// Gives 0 to 360 degrees counted from straight up towards the left: (-1, 0) gives 90, (0, -1)
// gives 180 and (1, 0) gives 270. A zero vector counts as up.
float ArrowManager::GetAngle(Vec2 v) {
    if (glm::length(v) == 0) return 0;
    const float a = AngleBetween(Vec2(0, 1), v);
    return v.x > 0 ? 360 - a : a;
}

// Takes the shorter way round: 350 and 10 differ by 340, which becomes 20.
float ArrowManager::AngleApart(float a, float b) {
    const float apart = std::fmod(std::abs(a - b), 360.0f);
    return apart > 180 ? 360 - apart : apart;
}

void ArrowManager::OnCreate() {
    const auto missions = InstanceMissionService::GetInstance();
    missions->Listen(InstanceMissionService::OnMissionStart, {this, &ArrowManager::OnInstanceMissionStart});
}

void ArrowManager::OnDestroy() {
    if (const auto missions = InstanceMissionService::Existing()) {
        missions->RemoveEventListener(InstanceMissionService::OnMissionStart,
                                      {this, &ArrowManager::OnInstanceMissionStart});
    }
}

void ArrowManager::OnStart() {
    CallLater(kBuildDelay, {this, [this] {
                                const std::string name = GalaxyCreator::currentGalaxyName();
                                if (name.empty()) return;
                                data = GalaxyDataParser(name, true).data();
                                refreshView();
                            }});
}

void ArrowManager::OnInstanceMissionStart() {
    if (LevelNameEnum::ActiveSceneName() != LevelNameEnum::GalaxyScene()) return;
    m_ArrowList.Clear();
    // If the mission starts before the delayed build has set the data, this returns without arrows
    // and the build makes them later.
    refreshView();
}

void ArrowManager::refreshView() {
    if (!data || !arrowPrefab) return;
    const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(data->k);
    if (!cloud) return;
    const auto named = [&](const Ptr<StarNode>& n) { return n->sysName == data->systemID; };
    // The cloud's own nodes are searched first, then the PvP and the instance ones; the first
    // match by system name wins.
    Ptr<StarNode> node = cloud->nodes().Find(named);
    if (!node) node = cloud->getAllPvpNodes(-1).Find(named);
    if (!node) node = cloud->getAllInstanceNodes().Find(named);
    if (!node) return;
    // A galaxy with a radius of 2000 has its arrows at 2300, clear of its outermost orbit.
    const float ring = data->maxRadius() + kRingMargin;
    const bool instance = GalaxyCreator::InInstanceGalaxy();
    for (const Ptr<StarNode>& next : node->neighbors) {
        if (!next || next->sysName.empty()) continue;
        if (instance && !InstanceMissionService::GetInstance()->GalaxyArrowCanShowByS(next->index())) continue;
        const Vec3 between = CloudPlace(*next) - CloudPlace(*node);
        // Only the direction to the neighbour counts, not its distance; two nodes in the same
        // place have none.
        if (glm::length(between) == 0) continue;
        const Vec3 dir = glm::normalize(between);
        const Ref<Node> arrow = arrowPrefab->Instantiate(GetNode());
        // GalaxyArrow::OnStart reads this for the name label, so it is set as soon as the instance
        // exists.
        if (const auto component = arrow->GetComponent<GalaxyArrow>()) component->data = next;
        arrow->SetPosition(dir * ring);
        arrow->SetRotation(Facing(dir));
        m_ArrowList.Add(arrow);
    }
}

void ArrowManager::OnUpdate() {
    const auto touches = Input::RealTouches();
    // Each gesture starts afresh: where the fingers were in the last one says nothing of this one.
    const auto over = [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
    };
    // Anything but two live fingers clears both positions, and zero then stands for "not yet
    // known".
    if (touches.size() != 2 || over(touches[0]) || over(touches[1])) {
        m_Position1 = m_Position2 = Vec2(0);
        return;
    }
    if (touches[0].phase != TouchPhase::Moved && touches[1].phase != TouchPhase::Moved) return;
    const Vec2 p0 = touches[0].position;
    const Vec2 p1 = touches[1].position;
    // The first move of a gesture is measured from itself, so its step is zero and cannot pass for
    // a flick.
    if (m_Position1 == Vec2(0)) m_Position1 = p0;
    if (m_Position2 == Vec2(0)) m_Position2 = p1;
    // Old minus new points against the fingers: a swipe of 100 pixels to the left gives (100, 0),
    // an angle of 270, and so picks an arrow on the right of the screen.
    const Vec2 d0 = m_Position1 - p0;
    const Vec2 d1 = m_Position2 - p1;
    // Both fingers must cover more than 80 pixels since the last recorded step, in nearly the same
    // direction, which keeps pinches and slow drags out.
    const bool flick = AngleBetween(d0, d1) < kFlickAngle && glm::dot(d0, d1) > 0 && glm::length(d0) > kFlickPixels &&
                       glm::length(d1) > kFlickPixels;
    const float wanted = GetAngle((m_Position1 + m_Position2) - (p0 + p1));
    // Stored before the return below, so that each step is measured from the one before and slow
    // movement never adds up to a flick.
    m_Position1 = p0;
    m_Position2 = p1;
    const Ref<Camera> main = Camera::Main();
    if (!flick || !main) return;
    const Vec2 centre = Vec2(main->PixelRect().width, main->PixelRect().height) / 2.0f;
    Ref<Node> best;
    float nearest = 360;
    for (const Ref<Node>& arrow : m_ArrowList) {
        if (!arrow) continue;
        // Arrows are compared by where they appear on the screen, seen from its centre, so the
        // match follows the camera's present rotation.
        const float apart = AngleApart(GetAngle(Vec2(main->WorldToScreenPoint(arrow->Position())) - centre), wanted);
        if (apart < nearest) {
            nearest = apart;
            best = arrow;
        }
    }
    // The best arrow must still lie within 30 degrees of the flick; otherwise the gesture does
    // nothing.
    if (best && nearest < kFlickAngle) {
        if (const auto component = best->GetComponent<GalaxyArrow>()) component->onClick();
    }
}

} // namespace zen
