/*
 * Reads two-finger pinches each frame and passes the change in finger distance to OnZoom, which
 * subclasses may override along with the progress and ratio queries. The field of view is limited
 * by min and max, the orthographic size by ratios of _baseSize. cam must be set before the
 * component is enabled.
 */
#include "galaxy/camera/ZoomControler.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

#include "engine/input/Input.h"
#include "engine/scene/Time.h"

#include <algorithm>

namespace zen {
namespace {

/// Seconds after the start in which no pinch counts.
constexpr float kSettle = 0.1f;

} // namespace

void ZoomControler::Describe(Type<ZoomControler>& type) {
    type.Field("cam", &ZoomControler::cam)
        .Field("min", &ZoomControler::min)
        .Field("max", &ZoomControler::max)
        .Field("perspectiveZoomSpeed", &ZoomControler::perspectiveZoomSpeed)
        .Field("orthoZoomSpeed", &ZoomControler::orthoZoomSpeed);
}

void ZoomControler::OnEnable() {
    // Read again at each enabling, so the size limits follow the size the camera has then.
    if (cam->Orthographic()) _baseSize = cam->OrthographicSize();
}

void ZoomControler::OnStart() {
    _startTime = Time::Now();
    if (cam->Orthographic()) _baseSize = cam->OrthographicSize();
}

bool ZoomControler::isZooming() { return Input::TouchCount() >= 2; }

void ZoomControler::OnUpdate() {
    // The first moments after the scene opens are left alone, and only two fingers pinch.
    if (Time::Now() - _startTime < kSettle || Input::TouchCount() != 2) return;
    const Touch& a = Input::Touches()[0];
    const Touch& b = Input::Touches()[1];
    // Two fingers moving the same way drag the map rather than zoom it.
    if (glm::dot(a.delta, b.delta) >= 0) return;
    // Taking away each delta gives the previous positions. Fingers going from 200 to 240 pixels
    // apart give -40, which at a speed of 0.5 narrows the field of view by 20.
    const float before = glm::distance(a.position - a.delta, b.position - b.delta);
    OnZoom(before - glm::distance(a.position, b.position));
}

float ZoomControler::progress() const {
    if (!cam || max == min) return 0;
    return (cam->FieldOfView() - min) / (max - min);
}

float ZoomControler::getZoomRatio() const { return max != 0 ? cam->FieldOfView() / max : 1; }

void ZoomControler::OnZoom(float difference) {
    if (!enable || !cam) return;
    if (cam->Orthographic()) {
        // A base size of 10 with ratios 0.5 and 1.5 keeps the size between 5 and 15.
        cam->SetOrthographicSize(std::clamp(cam->OrthographicSize() + orthoZoomSpeed * difference,
                                            _baseSize * orthographicSizeRatioMin,
                                            _baseSize * orthographicSizeRatioMax));
        return;
    }
    cam->SetFieldOfView(std::clamp(cam->FieldOfView() + perspectiveZoomSpeed * difference, min, max));
}

} // namespace zen
