#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The overlay of a row that takes no taps for a while.
class DisableRender : public Component {
public:
    float Duration() const { return m_fDuration; }
    /// In seconds from now.
    void SetDuration(float seconds) {
        m_fDuration = seconds;
        m_fStartTime = Time::Now();
    }
    void OnEnd() { GetNode()->Destroy(); }

private:
    void OnUpdate() override {
        if (Time::Now() - m_fStartTime >= m_fDuration) OnEnd();
    }

    float m_fDuration = 2;
    double m_fStartTime = 0;
};

} // namespace zen
