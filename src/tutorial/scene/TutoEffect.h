#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A short flash on a step's target: from the frame after it is added it shows for a moment, then hides for good.
class TutoEffect : public Component {
public:
    static constexpr char kTemplate[] = "ui/tuto/TutoEffect";
    static constexpr float kShowFor = 1.5f;

    Ref<Node> _indicator;
    bool inGlobalCanvas = false;
    bool NeedHide = false;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};

/// Over the screen during the first lesson's opening steps, so that the first taps only reveal the map. It goes once
/// that lesson is gone or past its second step.
class TutoBlockView : public Component {
public:
    static constexpr char kTemplate[] = "ui/tuto/TutoBlockView";
    std::string tuto1str = "Tuto1";

private:
    void OnUpdate() override;
};

} // namespace zen
