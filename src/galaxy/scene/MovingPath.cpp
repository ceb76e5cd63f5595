/*
 * Draws a path as a scrolling, tiled line between two points, with an optional marker and
 * remaining time at its end, and pulses a row of sprites in a loop. Nothing is drawn until
 * setPath() has supplied the end points. Each late update picks the flat or the other kind of
 * scene; update() gathers camera, zoom and view, lookFor() turns them into tiling and width, and
 * draw() applies these to the line and refreshes the marker. The sprite indicator runs apart from
 * this, its show() and hide() scheduling each other.
 */
#include "galaxy/scene/MovingPath.h"

#include "core/TimeUtil.h"
#include "engine/render/Camera.h"
#include "engine/render/Line.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/text/WorldText.h"
#include "galaxy/camera/ZoomControler.h"
#include "galaxy/scene/GalaxySession.h"
#include "login/LoginService.h"
#include "rules/model/HandleProgressAccCommand.h"
#include "ui/camera/GlobalCanvas.h"

#include <cmath>

namespace zen {
namespace {

constexpr int kPathOrder = 10000;
constexpr float kFadeIn = 0.1f;
constexpr float kNearWidthShare = 0.2f;
constexpr float kWidthFactor = 7;
constexpr float kMiniWidthFactor = 36;
// Divisors of the tiling, one for each case in lookFor(): a larger one gives fewer repeats over
// the same distance.
constexpr float kGalaxyRepeat = 150;
constexpr float kElsewhereRepeat = 166;
constexpr float kFixedRepeat = 300;
constexpr float kMiniRepeat = 500;

} // namespace

void MovingPath::Describe(Type<MovingPath>& type) {
    type.Field("color", &MovingPath::color)
        .Field("size", &MovingPath::size)
        .Field("sizeScale", &MovingPath::sizeScale)
        .Field("scrollSpeed", &MovingPath::scrollSpeed)
        .Field("maxFov", &MovingPath::maxFov)
        .Field("keepSize", &MovingPath::keepSize)
        .Field("aliitleBitHigh", &MovingPath::aliitleBitHigh)
        .Field("endIndicator", &MovingPath::endIndicator)
        .Field("arriveTimetxt", &MovingPath::arriveTimetxt)
        .Handler("OnAccBtnClick", &MovingPath::OnAccBtnClick);
    // Both may be left unset, so the code tests them before use.
    type.Optional({"arriveTimetxt", "endIndicator"});
}

void MovingPath::OnCreate() {
    lineRender = GetComponent<Line>();
    if (lineRender) {
        lineRender->SetSortingLayer("Path");
        lineRender->SetSortingOrder(kPathOrder);
        // Stays off until draw() has a material to show it with.
        lineRender->SetEnabled(false);
    }
    if (endIndicator) endIndicator->SetActive(false);
}

void MovingPath::OnStart() {
    _startTime = Time::Now();
    isGalaxyScene = Scene::ActiveName() == "GalaxyScene";
    cam = Camera::Main();
    if (lineRender) lineRender->SetEnabled(false);
    if (const Ref<Node> world = Scene::FindWithTag("World")) _zoomControler = world->GetComponent<ZoomControler>();
    // Lays the path out at once instead of waiting for the first late update. The start time,
    // scene flag, camera and zoom are set above because the drawing reads them.
    OnLateUpdate();
    // A trip with a total time below 1 is not shown at all.
    if (armyInfo && armyInfo->show_info && armyInfo->show_info->total_time < 1) GetNode()->SetActive(false);
}

void MovingPath::setPath(const Vec3& start, const Vec3& end) {
    // An existing PathData is kept and only its end points change, so its alpha values survive a
    // new path.
    if (!data) data = New<PathData>();
    data->startPos = start;
    data->targetPos = end;
}

void MovingPath::initParamForGalaxy() {
    scrollSpeed = 0.45f;
    size = 1;
    sizeScale = 0.2f;
    keepSize = true;
}

void MovingPath::initParamForStarCloud() {
    scrollSpeed = 0.5f;
    size = 0.1f;
    sizeScale = 7;
    keepSize = true;
}

const Ptr<Material>& MovingPath::lineRenderMat() {
    // Fetched on first use and then kept. Without a line it stays null and is asked for again next
    // time.
    if (!_lineRenderMat && lineRender) _lineRenderMat = lineRender->OwnMaterial();
    return _lineRenderMat;
}

void MovingPath::OnAccBtnClick() {
    // Reached by name through the handler registered in Describe(); a path without a fleet ignores
    // the button.
    if (armyInfo) New<HandleProgressAccCommand>()->Excute(New<ProgressAccData>(armyInfo));
}

void MovingPath::onKill() { GetNode()->Destroy(); }

void MovingPath::OnLateUpdate() {
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    if (session && GalaxySession::isMiniGalaxyScene()) {
        updateMiniScene();
    } else {
        updateNoneMiniScene();
    }
}

// Zooming out widens the line and lowers the number of repeats by the same factor, so the pattern
// keeps its proportions. In the galaxy scene with size 1 and sizeScale 0.2, a distance of 1500 at
// half of maxFov gives 1500 * 0.2 / 0.5 / 150 = 4 repeats and a width of 0.5 * 7 = 3.5, or 0.7 in
// the near view.
MovingPath::Look MovingPath::lookFor(float fieldOfView, float zoomRatio, bool near, bool mini) const {
    const float distance = data ? glm::distance(data->startPos, data->targetPos) : 0;
    const float r = fieldOfView / maxFov;
    Look look;
    if (mini) {
        // The flat map goes by the zoom ratio, not the field of view: distance 5000, sizeScale 0.2
        // and ratio 2 give 1 repeat, and size 1 gives a width of 72.
        look.repeat = distance * sizeScale / zoomRatio / kMiniRepeat;
        look.width = zoomRatio * size * kMiniWidthFactor;
        return look;
    }
    if (keepSize && isGalaxyScene) {
        look.repeat = distance * sizeScale / r / kGalaxyRepeat;
    } else if (keepSize) {
        look.repeat = distance * sizeScale / zoomRatio / kElsewhereRepeat;
    } else {
        // Without keepSize the tiling depends on the distance alone and ignores the zoom, though
        // the width still follows it.
        look.repeat = distance * sizeScale / kFixedRepeat;
    }
    look.width =
        isGalaxyScene ? r * size * kWidthFactor * (near ? kNearWidthShare : 1) : size * zoomRatio * kWidthFactor;
    return look;
}

void MovingPath::update(bool mini) {
    if (!data) return;
    // Looked up again while missing, so a camera that appears after OnStart() is still found.
    if (!cam) cam = Camera::Main();
    if (!cam || !lineRender) return;
    const Ref<GalaxySession> session = GalaxySession::GetInstance();
    // The ratio falls back to 1 because lookFor() divides by it.
    const float zoomRatio = _zoomControler ? _zoomControler->getZoomRatio() : 1;
    draw(lookFor(cam->FieldOfView(), zoomRatio, session && session->isNear(), mini));
}

void MovingPath::draw(const Look& look) {
    if (!data || !lineRender) return;
    if (const Ptr<Material>& material = lineRenderMat()) {
        const float scroll = float(-Time::Now() * scrollSpeed);
        // Only the fraction is kept, so the offset stays from 0 up to 1 however long the game
        // runs. At 3 seconds and speed 0.45, -1.35 becomes 0.65.
        material->SetPictureOffset({scroll - std::floor(scroll), 0});
        material->SetPictureTiling({look.repeat, 1});
        if (!lineRender->Enabled()) lineRender->SetEnabled(true);
    }
    // Set in place each frame, the line keeping its list rather than being handed a new one.
    lineRender->SetPointCount(2);
    lineRender->SetPoint(0, data->startPos + aliitleBitHigh);
    lineRender->SetPoint(1, data->targetPos + aliitleBitHigh);
    lineRender->SetWidth(look.width);
    // For the first 0.1 seconds both ends are fully transparent, though the points and width are
    // already set. After that each end takes its alpha from the path data, replacing that of
    // color.
    const bool fresh = Time::Now() - _startTime < kFadeIn;
    lineRender->SetStartColor(color.WithAlpha(fresh ? 0 : data->alpha1));
    lineRender->SetEndColor(color.WithAlpha(fresh ? 0 : data->alpha2));
    refreshEndIndicator();
}

void MovingPath::refreshEndIndicator() {
    if (!endIndicator) return;
    // The marker is shown only while the global canvas has a camera.
    if (!GlobalCanvas::HasInstance() || !GlobalCanvas::GetInstance()->camera()) {
        endIndicator->SetActive(false);
        return;
    }
    endIndicator->SetActive(showEndIndicator);
    // A hidden marker is placed when it shows again, before it is drawn.
    if (!showEndIndicator) return;
    endIndicator->SetPosition(data->targetPos + aliitleBitHigh);
    if (arriveTimetxt && armyInfo && armyInfo->show_info) {
        const auto& show = *armyInfo->show_info;
        const int64_t left =
            int64_t(show.end_time) + show.end_begin_time - LoginService::GetInstance()->ServerTimeInt32();
        arriveTimetxt->SetText(TimeUtil::GetTimeString(left));
    }
    const auto session = GalaxySession::GetInstance();
    const bool near = isGalaxyScene && session && session->isNear();
    // The two scales run opposite ways: the near view shrinks the circle from 3 to 1 and enlarges
    // the time from 1.25 to 3.
    if (const Ref<Node> circle = endIndicator->Find("circle")) circle->SetLocalScale(Vec3(near ? 1.0f : 3.0f));
    if (arriveTimetxt) arriveTimetxt->GetNode()->SetLocalScale(Vec3(near ? 3.0f : 1.25f));
}

void MoveForwardIndicator::Describe(Type<MoveForwardIndicator>& type) {
    type.Field("minAlpha", &MoveForwardIndicator::minAlpha);
}

void MoveForwardIndicator::OnStart() {
    // The sprites are collected after a short delay, and show() starts only then because it works
    // on that list.
    CallLater(0.1f, {this, [this] {
                         sprites = GetNode()->GetComponentsInChildren<Sprite>();
                         show();
                     }});
}

// Resets the sprites to minAlpha and lights them one after another, each dimmer than the one
// before. With four sprites the targets are 1, 0.8125, 0.625 and 0.4375, and the last finishes at
// 0.75 + 0.5 = 1.25 seconds.
void MoveForwardIndicator::show() {
    constexpr float kLit = 0.75f;
    constexpr float kLeast = 0.25f;
    // Tweens left from the last phase would go on changing the same colours, so they are killed
    // first.
    for (const Tween& tween : tweens) tween.Kill();
    tweens.Clear();
    const int n = sprites.Count();
    for (int i = 0; i < n; ++i) {
        const Ref<Sprite>& sprite = sprites[i];
        sprite->SetColor(Color(1, 1, 1, minAlpha));
        const float alpha = (1 - float(i) / float(n)) * kLit + kLeast;
        tweens.Add(
            Tween::Recolor(sprite, Color(1, 1, 1, alpha), 0.5f).SetDelay(float(i) * 0.25f).SetEase(Ease::Linear));
    }
    // Both pending calls are cancelled before one is set, so a call out of turn cannot start a
    // second loop.
    CancelCall(&MoveForwardIndicator::show);
    CancelCall(&MoveForwardIndicator::hide);
    // Up to nine sprites finish lighting within 2.5 seconds; hide() would cut later ones short.
    CallLater(2.5f, &MoveForwardIndicator::hide);
}

void MoveForwardIndicator::hide() {
    for (const Tween& tween : tweens) tween.Kill();
    tweens.Clear();
    for (int i = 0; i < sprites.Count(); ++i) {
        const Ref<Sprite>& sprite = sprites[i];
        // Fades from the colour the sprite has now, so one that was cut short does not jump.
        tweens.Add(Tween::Recolor(sprite, sprite->GetColor().WithAlpha(minAlpha), 0.45f)
                       .SetDelay(float(i) * 0.1f)
                       .SetEase(Ease::Linear));
    }
    CancelCall(&MoveForwardIndicator::show);
    CancelCall(&MoveForwardIndicator::hide);
    // Five sprites finish fading in 0.4 + 0.45 = 0.85 seconds. With more, show() kills the
    // remaining fades and sets minAlpha directly.
    CallLater(0.85f, &MoveForwardIndicator::show);
}

} // namespace zen
