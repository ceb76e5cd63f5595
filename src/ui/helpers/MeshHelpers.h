#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Greys the mesh on its node out, as for a star beyond the radar.
class SaturationControl : public Component {
public:
    /// 0 is grey, 1 as it is.
    void SetSaturation(float saturation);
};

/// Merges the meshes below its node into one for each material, when it starts. They must not move after that.
class AutoCombine : public Component {
    void OnStart() override;
};

/// Left over in old templates; it only takes itself away.
class PointerTransition : public Component {
    void OnCreate() override { Remove(); }
};

} // namespace zen
