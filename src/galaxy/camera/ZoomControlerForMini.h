#pragma once

#include "galaxy/camera/ZoomControler.h"

namespace zen {

/// The pinch zoom of the 2D galaxy scene's orthographic camera: its limits are half and one and a half times the
/// size it starts with.
class ZoomControlerForMini : public ZoomControler {
public:
    float progress() const override;
    float getZoomRatio() const override;

protected:
    void OnStart() override;
};

} // namespace zen
