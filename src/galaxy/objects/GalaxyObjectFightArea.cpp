/*
 * Stands a fight on the galaxy map and keeps its bar, range circle and tutorial mark in step with
 * the map record. The record is read through _data each time it is needed, so a pooled object
 * follows whichever fight it is given next. refreshView moves the node to the record's place, and
 * the circle sees that move in its own update and hands the new position to its material. A drag
 * flag and the camera's zoom state decide whether a click counts as a tap.
 */
#include "galaxy/objects/GalaxyObjectFightArea.h"

#include "engine/input/Input.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/ui/FadeGroup.h"
#include "galaxy/camera/CamControler.h"
#include "galaxy/fight/FightUI.h"
#include "galaxy/interface/GalaxyFightAreaSliderPanel.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "map/model/GalaxyMapInfoVO.h"
#include "missions/model/MissionService.h"
#include "startup/LevelNameEnum.h"
#include "tutorial/scene/TutoIndicator.h"
#include "tutorial/tables/TutoConfProxy.h"
#include "ui/camera/GlobalCanvas.h"
#include "ui/sound/SoundManager.h"

#include <algorithm>
#include <cmath>

namespace zen {

void GalaxyObjectFightArea::Describe(Type<GalaxyObjectFightArea>& type) {
    type.Field("circlePrefab", &GalaxyObjectFightArea::circlePrefab)
        .Field("image", &GalaxyObjectFightArea::image)
        .Handler("onClickIcon", &GalaxyObjectFightArea::onClickIcon)
        .Handler("onBeginDrag", &GalaxyObjectFightArea::onBeginDrag)
        .Handler("onMouseDown", &GalaxyObjectFightArea::onMouseDown);
    type.Optional({"image"});
}

const Ptr<MapFightAreaNode>& GalaxyObjectFightArea::areaInfo() const {
    // The method returns a reference, so an object without data needs an empty pointer that
    // outlives the call.
    static const Ptr<MapFightAreaNode> kNone;
    return _data ? _data->mapFightAreaNode() : kNone;
}

Ref<GalaxyFightAreaSliderPanel> GalaxyObjectFightArea::sliderPanel() const {
    if (const auto bar = GetComponentInChildren<GalaxyFightAreaSliderPanel>(Search::All)) return bar;
    // The label may have moved to the overlay canvas by now.
    const auto label = GetComponent<GlobalCanvasDelegate>();
    const Ref<Node> view = label ? label->view() : Ref<Node>();
    return view ? view->GetComponentInChildren<GalaxyFightAreaSliderPanel>(Search::All)
                : Ref<GalaxyFightAreaSliderPanel>();
}

void GalaxyObjectFightArea::OnStart() {
    // The first fight's bar is made here, because refreshView leaves the bar alone until _started
    // is set.
    if (const auto bar = sliderPanel()) bar->Create(areaInfo(), GetNode()->Position());
    if (circlePrefab) {
        circle = circlePrefab->Instantiate(GetNode());
        circle->SetLocalPosition(Vec3(0));
    }
    GalaxyObjectBase::OnStart();
}

void GalaxyObjectFightArea::OnEnable() {
    GalaxyObjectBase::OnEnable();
    // A fresh object is silent; one that the pool hands out again announces the new fight.
    if (LevelNameEnum::GetActiveSceneIs(LevelNameEnum::GalaxyScene()) && !isCreate)
        SoundManager::PlaySound(&SoundManager::m_WarBeginSound, 0, 1);
    // Falls at the first enable and is not raised again here, so the sound above belongs to later
    // enables.
    isCreate = false;
    TutoIndicator();
}

void GalaxyObjectFightArea::TutoIndicator() {
    // While the first lesson's mission is tracked in the tutorial galaxy, the fight marks itself for the player.
    constexpr int kFirstLesson = 1;
    // A mark still held from an earlier enable blocks a second one; image is optional, so it is
    // tested as well.
    if (m_TutoIndicator || !image || !LoginService::GetInstance()->IsInTutoGalaxy()) return;
    const Ptr<SubTutoVO> first = TutoConfProxy::GetInstance()->getSubTutoVO(kFirstLesson, 1);
    const auto missions = MissionService::Existing();
    if (!first || first->MissionID <= 0 || !missions || !missions->MissionData()) return;
    if (missions->MissionData()->active_mission != first->MissionID) return;
    // Inside the class the bare name means this method, so the zen:: prefix is needed to reach the
    // type.
    m_TutoIndicator = Instantiate(zen::TutoIndicator::kVertical, image);
}

void GalaxyObjectFightArea::OnUpdate() {
    GalaxyObjectBase::OnUpdate();
    if (Input::WasPointerReleased()) _draging = false;
    if (!circle) return;
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    // A missing session counts as far away, which hides the circle.
    const bool near = session && session->isNear();
    if (near != circle->ActiveSelf()) circle->SetActive(near);
}

void GalaxyObjectFightArea::refreshView() {
    GalaxyObjectBase::refreshView();
    const Ptr<MapFightAreaNode>& area = areaInfo();
    if (!area || !area->pos) return;
    // The map's flat y becomes the world's z.
    GetNode()->SetPosition({area->pos->x, 0, area->pos->y});
    // A pooled object back for another fight: its bar weighs the new one, and shows again if the last had faded it.
    const auto bar = _started ? sliderPanel() : Ref<GalaxyFightAreaSliderPanel>();
    // The fights are compared by inst, so a refresh for the same fight neither rebuilds the bar
    // nor undoes its fade.
    if (bar && (!bar->area() || bar->area()->inst != area->inst)) {
        bar->Create(area, GetNode()->Position());
        const Ref<Node> host = bar->GetNode()->Parent();
        if (const auto fade = host ? host->GetComponent<FadeGroup>() : nullptr) fade->SetAlpha(1);
    }
}

void GalaxyObjectFightArea::onClick() {
    GalaxyObjectBase::onClick();
    const Ref<CamControler> camera = CamControler::Main();
    // The click that ends a drag, or one made while the camera is zooming, opens nothing.
    if (_draging || (camera && camera->zooming())) return;
    if (Input::IsKeyHeld(Key::Shift)) {
        if (camera) camera->zoomIn(GetNode()->Position());
        return;
    }
    onClickIcon();
}

void GalaxyObjectFightArea::onClickIcon() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    // There is no return here: from afar, one tap both moves the camera and opens the panel.
    if (!session || !session->isNear()) {
        if (const Ref<CamControler> camera = CamControler::Main()) camera->zoomIn(GetNode()->Position());
    }
    if (const Ptr<MapFightAreaNode>& area = areaInfo()) FightUI::create(area->inst, false);
}

void FightAreaCircle::Describe(Type<FightAreaCircle>& type) { type.Field("radius", &FightAreaCircle::radius); }

int FightAreaCircle::segmentsFor(float radius) {
    constexpr int kFewest = 100;
    constexpr int kMost = 1000;
    // The default radius of 50 gives 150 segments; a radius of 20 gives 60, raised to 100, and 400
    // gives 1200, cut to 1000.
    return std::clamp(static_cast<int>(radius * 3), kFewest, kMost);
}

void FightAreaCircle::OnStart() {
    // Fetched first, since both calls below skip their drawing when line is empty.
    line = GetComponent<Line>();
    CreatePoints();
    writeWorldPos();
}

void FightAreaCircle::CreatePoints() {
    segments = segmentsFor(radius);
    if (!line) return;
    List<Vec3> points;
    const float step = 360.0f / static_cast<float>(segments);
    float angle = 0;
    // The bound is inclusive so that the last point falls back on the first and closes the ring:
    // 150 segments make 151 points, 2.4 degrees apart.
    for (int i = 0; i <= segments; ++i) {
        const float radians = angle * kDegToRad;
        points.Add({std::sin(radians) * radius, 0, std::cos(radians) * radius});
        angle += step;
    }
    // With points in local space the ring follows its node without being rebuilt.
    line->SetLocal(true);
    line->SetPoints(points);
}

void FightAreaCircle::writeWorldPos() {
    // Noted even when there is no line, so OnUpdate does not come back here until the node moves
    // again.
    _handled = GetNode()->Position();
    if (line) line->OwnMaterial()->SetVector(_WorldPos, Vec4(_handled, 1));
}

void FightAreaCircle::OnUpdate() {
    if (GetNode()->Position() != _handled) writeWorldPos();
}

} // namespace zen
