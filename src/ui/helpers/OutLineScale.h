#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Keeps the outline of a star's material in step with the star's scale.
class OutLineScale : public Component {
public:
    void setScale(float value);
    /// For the galaxy's zoom notice.
    void OnZoomChange();

private:
    // TODO(galaxy): in OnStart and each later OnEnable add OnZoomChange to GalaxySession's zoom-change notice; remove
    // it in OnDisable

    float _scale = 0;
};

} // namespace zen
