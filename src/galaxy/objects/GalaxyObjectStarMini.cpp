/*
 * Draws a galaxy's bodies as flat icons and its belts as lines. A body's redraw picks the picture,
 * sizes the icon to the body and then fits the collider to the icon, each step relying on what the
 * one before left on the "graphic" child. The marks for waiting and finished explorations and a
 * sun's storm follow 0.15 seconds later as scheduled calls, which read their services at that
 * moment. A belt needs only its star's distance from the centre.
 */
#include "galaxy/objects/GalaxyObjectStarMini.h"

#include "engine/render/Collider.h"
#include "engine/render/Line.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "galaxy/objects/GalaxyCircle.h"
#include "galaxy/scene/GalaxyColor.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "login/LoginService.h"
#include "map/galaxy/GalaxyDataParser.h"
#include "radar/model/DetectService.h"
#include "radar/model/RadarService.h"
#include "starcloud/model/InfluenceService.h"

namespace zen {
namespace {

constexpr int kSun = 1;
constexpr int kPlanet = 2;
constexpr int kResourcePlanet = 4;
constexpr int kPvPSun = 6;
constexpr float kColliderHeight = 5;
constexpr float kLaterRefresh = 0.15f;

/// The galaxy's bodies are known: it lies in radar range, or it is the player's own or the tutorial's.
bool ShownGalaxyKnown() {
    // The player's own galaxy is matched by `s` alone. Elsewhere a galaxy without a system record
    // counts as unknown, so its bodies get the default picture.
    const auto home = LoginService::GetInstance()->UserPosition();
    if (GalaxyObjectStar::isTutoGalaxy() || (home && home->s == GalaxyCreator::S())) return true;
    const auto system = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S());
    return system && RadarService::GetInstance()->IsInRadar(system);
}

} // namespace

void GalaxyObjectStarMini::Describe(Type<GalaxyObjectStarMini>& type) {
    type.Field("starIconArray", &GalaxyObjectStarMini::starIconArray)
        .Field("defaulImage", &GalaxyObjectStarMini::defaulImage);
}

void GalaxyObjectStarMini::OnEnable() {
    GalaxyObjectBase::OnEnable();
    GalaxyObjectStar::OnEnable();
    RemoveDetectMarks();
    // A sun listens again with its next redraw.
    RadarService::GetInstance()->RemoveEventListener(RadarService::RSP_SCOUT_SUCCESS,
                                                     {this, &GalaxyObjectStar::ScoutGalaxySuccess});
}

void GalaxyObjectStarMini::refreshView() {
    _needRefresh = false;
    if (!_svo) return;
    const bool sun = _svo->type == kSun || _svo->type == kPvPSun;
    if (sun) {
        // Removing the handler before listening keeps a sun at one registration however often it
        // redraws; otherwise a scout success could reach it twice.
        RadarService::GetInstance()->RemoveEventListener(RadarService::RSP_SCOUT_SUCCESS,
                                                         {this, &GalaxyObjectStar::ScoutGalaxySuccess});
        RadarService::GetInstance()->Listen(RadarService::RSP_SCOUT_SUCCESS,
                                            {this, &GalaxyObjectStar::ScoutGalaxySuccess});
    }
    // The order matters: the picture decides the sprite's bounds, the scale is worked out from
    // those bounds, and the collider copies the scaled bounds.
    InitIcon(ShownGalaxyKnown());
    initStarScale();
    initCollider();
    createCircles();
    refreshIsExplore();
    GetNode()->SetPosition({_svo->x, kStarPlane, _svo->z});
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshDetect);
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshName);
    setSkyBox();
    if (sun) Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshBuff);
}

void GalaxyObjectStarMini::OnRefreshBuff() {
    // refreshView schedules this for both kinds of sun, but a sun of kind kPvPSun stops here and
    // shows no storm.
    if (!_svo || _svo->type != kSun) return;
    m_MapSysInfo = InfluenceService::GetInstance()->GetMapSysInfo(GalaxyCreator::S());
    if (!m_MapSysInfo) return;
    showStorm(m_BuffStormObjectMini, "Galaxy_Solar_Storm_Effect_2D", m_MapSysInfo->buff_info);
}

// Works on the child "exploredEffct", which is not the "exploreEffct" that refreshIsExplore shows.
// The mark is hidden while the detect service is absent or not initialised, so a missing answer
// never reads as done.
void GalaxyObjectStarMini::OnRefreshName() {
    const Ref<Node> mark = GetNode()->Find("exploredEffct");
    if (!mark) return;
    const auto detect = DetectService::Existing();
    const bool done = _svo && _gvo && detect && detect->IsInit() && detect->HasDonePosition(GetPosition());
    mark->SetActive(done);
    if (done) SetRenderScale(mark);
}

void GalaxyObjectStarMini::refreshIsExplore() {
    // Runs ahead of the `_svo` check, so the skybox follows the exploration state even for a body
    // without layout data.
    updateSkyboxByExplore();
    if (!_svo) return;
    const Ref<Node> mark = GetNode()->Find("exploreEffct");
    const bool explored = isExplore();
    if (mark) {
        mark->SetActive(explored);
        if (explored) SetRenderScale(mark);
    }
    m_ExplorerArmy = getExploreArmy();
    const auto sprite = mark ? mark->GetComponent<Sprite>() : Ref<Sprite>();
    // Without an exploring fleet the sprite keeps the colour it had; nothing resets the tint here.
    if (m_ExplorerArmy && sprite && explored)
        sprite->SetColor(GalaxyColor::GetColor(m_ExplorerArmy->id, m_ExplorerArmy->union_id, *GetPosition(), 0));
    // The icon is picked again because this method can also run outside refreshView, when the
    // galaxy may have come into or gone out of radar range.
    InitIcon(ShownGalaxyKnown());
}

void GalaxyObjectStarMini::OnRefreshDetect() {
    if (const Ref<Node> mark = GetNode()->Find("detectEffct")) {
        const auto detect = DetectService::Existing();
        const bool open = _svo && _gvo && detect && detect->IsInit() && detect->HasUndonePosition(GetPosition());
        mark->SetActive(open);
        if (const Ref<Node> look = GetNode()->Find("graphic"); open && look) {
            // Follows the icon's present scale, so it has to run after initStarScale; the delay
            // set in refreshView sees to that. An icon at 20 by 20 gives a mark at 40 by 40.
            const Vec3 body = look->LocalScale();
            mark->SetLocalScale({body.x * 2, body.y * 2, body.z});
        }
    }
    // The finished mark is checked after each detection refresh, since both marks depend on the
    // same service.
    Reschedule(kLaterRefresh, &GalaxyObjectStar::OnRefreshName);
}

// Scales by the ratio of the body's radius to the sprite's present width, so repeated calls settle
// on the same size. A sun of radius 100 whose sprite is 10 wide at local scale 1 gets 1 * 100 / 10
// = 10, doubled by the default `scale` to 20: 200 wide, the body's diameter.
void GalaxyObjectStarMini::SetRenderScale(const Ref<Node>& node) {
    const auto sprite = node ? node->GetComponent<Sprite>() : Ref<Sprite>();
    if (!sprite || !_svo) return;
    const Vec3 size = sprite->WorldBounds().Size();
    const Vec3 local = node->LocalScale();
    // An empty sprite has no extent, and the divisions below need one.
    if (size.x <= 0 || size.z <= 0) return;
    const float width = local.x * _svo->radius / size.x;
    const float least = _svo->type == kPlanet ? kLeastPlanet : kLeastResourcePlanet;
    // Only planets and resource planets have a lower limit. A planet whose scale comes to 20 is
    // raised to 50 on both axes, while a sun keeps its 20.
    if ((_svo->type == kPlanet || _svo->type == kResourcePlanet) && width * scale < least) {
        node->SetLocalScale({least, least, 1});
        return;
    }
    // The sprite lies flat, so its local y runs along the world's z and is measured against
    // `size.z`.
    node->SetLocalScale({width * scale, local.y * _svo->radius / size.z * scale, 1});
}

// Callers check `_svo` first, because the choice below reads it as soon as `inRadar` is set and
// there are pictures.
void GalaxyObjectStarMini::InitIcon(bool inRadar) {
    const Ref<Node> look = GetNode()->Find("graphic");
    const auto sprite = look ? look->GetComponent<Sprite>() : Ref<Sprite>();
    if (!sprite) return;
    Ptr<Picture> icon = defaulImage;
    if (inRadar && !starIconArray.Empty()) {
        const bool sun = _svo->type == kSun || _svo->type == kPvPSun;
        // A planet whose `param` lies outside 1 to 4, and any body that is neither sun nor planet,
        // takes entry 1. The entry is then capped at the last picture: with three pictures,
        // `param` 4 gives entry 2.
        const int entry = sun ? 0 : (_svo->type == kPlanet && _svo->param >= 1 && _svo->param <= 4 ? _svo->param : 1);
        icon = starIconArray[std::min(entry, starIconArray.Count() - 1)];
    }
    sprite->SetPicture(icon);
}

void GalaxyObjectStarMini::initStarScale() { SetRenderScale(GetNode()->Find("graphic")); }

void GalaxyObjectStarMini::initCollider() {
    const Ref<Node> look = GetNode()->Find("graphic");
    const auto sprite = look ? look->GetComponent<Sprite>() : Ref<Sprite>();
    const auto collider = GetNode()->GetComponentInChildren<Collider>(Search::All);
    if (!sprite || !collider) return;
    const Vec3 size = sprite->WorldBounds().Size();
    collider->GetNode()->SetLocalScale({size.x, kColliderHeight, size.z});
}

void GalaxyObjectStarBeltMini::refreshView() {
    _needRefresh = false;
    if (!star()) return;
    GetNode()->SetPosition({0, kStarPlane, 0});
    // The belt is a circle round the origin through its star: a star 300 off on one axis and 400
    // on the other gives a radius of 500.
    radius = glm::length(star()->position());
    if (!line) line = GetNode()->GetComponentInChildren<Line>(Search::All);
    segments = CirclePoints::segmentsFor(radius);
    if (!line) return;
    // The points are world coordinates, so the line must not apply its node's transform to them.
    line->SetLocal(false);
    line->SetPoints(CirclePoints::CreatePoints(radius, segments));
}

} // namespace zen
