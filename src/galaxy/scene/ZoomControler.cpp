/*
 * Applies zoom steps to a camera within limits and reports how far it is zoomed. A perspective
 * camera changes its field of view, an orthographic one its size, measured against the size noted
 * in _baseSize.
 */
#include "galaxy/scene/ZoomControler.h"

#include "engine/render/Camera.h"
#include "engine/scene/ComponentType.h"

#include <algorithm>

namespace zen {

void ZoomControler::Describe(Type<ZoomControler>& type) {
    type.Field("cam", &ZoomControler::cam)
        .Field("min", &ZoomControler::min)
        .Field("max", &ZoomControler::max)
        .Field("perspectiveZoomSpeed", &ZoomControler::perspectiveZoomSpeed)
        .Field("orthoZoomSpeed", &ZoomControler::orthoZoomSpeed);
}

void ZoomControler::OnEnable() {
    if (cam && cam->Orthographic()) _baseSize = cam->OrthographicSize();
}

void ZoomControler::OnStart() {
    // TODO(galaxy): the two-finger pinch that feeds OnZoom, and switching off on devices without multi-touch
    if (cam && cam->Orthographic()) _baseSize = cam->OrthographicSize();
}

float ZoomControler::progress() const {
    // Equal limits would divide by zero. With limits 10 and 30, a field of view of 25 gives 15 /
    // 20 = 0.75.
    if (!cam || max == min) return 0;
    return (cam->FieldOfView() - min) / (max - min);
}

float ZoomControler::getZoomRatio() const { return cam && max != 0 ? cam->FieldOfView() / max : 1; }

void ZoomControler::OnZoom(float difference) {
    if (!enable || !cam) return;
    if (cam->Orthographic()) {
        // The limits are multiples of _baseSize, so a base of 8 and a ratio of 0.5 stop at 4.
        cam->SetOrthographicSize(std::clamp(cam->OrthographicSize() + orthoZoomSpeed * difference,
                                            _baseSize * orthographicSizeRatioMin,
                                            _baseSize * orthographicSizeRatioMax));
        return;
    }
    cam->SetFieldOfView(std::clamp(cam->FieldOfView() + perspectiveZoomSpeed * difference, min, max));
}

} // namespace zen
