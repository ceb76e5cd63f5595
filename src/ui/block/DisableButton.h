#pragma once

#include "engine/ui/Button.h"

namespace zen {

/// Disables the button on its node, under a spinner, for a time or until forceClose.
class DisableButton : public Component {
public:
    static constexpr float kUntilClosed = std::numeric_limits<float>::max();

    /// The one that is there already, or a new one.
    static Ref<DisableButton> Show(const Ref<Button>& pButton) { return Show(pButton->GetNode()); }
    static Ref<DisableButton> Show(const Ref<Node>& pTargetGraphic);

    /// Enables the button again and removes this component.
    void forceClose();

    /// In seconds.
    float time = 2;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    double _startTime = 0;
    Ref<Node> _loading;
};

} // namespace zen
