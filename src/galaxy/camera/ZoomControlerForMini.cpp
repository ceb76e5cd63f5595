/*
 * Measures zoom by orthographic size instead of field of view, with limits fixed once at start.
 */
#include "galaxy/camera/ZoomControlerForMini.h"

#include "engine/render/Camera.h"

namespace zen {

void ZoomControlerForMini::OnStart() {
    ZoomControler::OnStart();
    // A starting size of 10 gives 5 and 15, so progress begins at 0.5.
    min = cam->OrthographicSize() * orthographicSizeRatioMin;
    max = cam->OrthographicSize() * orthographicSizeRatioMax;
}

float ZoomControlerForMini::progress() const {
    if (!cam || max == min) return 0;
    return (cam->OrthographicSize() - min) / (max - min);
}

float ZoomControlerForMini::getZoomRatio() const { return max != 0 ? cam->OrthographicSize() / max : 1; }

} // namespace zen
