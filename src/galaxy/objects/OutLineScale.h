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
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Listen();

    float _scale = 0;
    bool _started = false;
};

} // namespace zen
