#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Taps the galaxy points whose label is not built yet, which cannot be tapped themselves: the nearest one within a
/// unit of where a tap meets the ground. It goes once every label stands.
class GalaxyPointClickChecker : public Component {
public:
    static void Describe(Type<GalaxyPointClickChecker>& type);

private:
    void OnStart() override;
    void OnUpdate() override;
    void Pick(Vec2 screen);

    float _startTime = 0;
    bool _isDown = false;
    Vec2 _downPos{0};
    bool _draging = false;
};

} // namespace zen
