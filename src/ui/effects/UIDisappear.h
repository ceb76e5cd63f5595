#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// Fades its node's FadeGroup in after a delay, and out when its view closes. A sprite there switches at once.
class UIDisappear : public Component {
public:
    static void Describe(Type<UIDisappear>& type);

    void Show();
    void Hide();

private:
    void OnEnable() override;
    void OnStart() override;
    void OnHide();
    void FadeTo(float alpha, float seconds);

    /// Uses `DelayTime`, and anew each time it is enabled.
    bool SelfSetDelay = false;
    float DelayTime = 0;
    bool m_OnlyOnHide = false;
};

} // namespace zen
