#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// A delayed call for code that is no component, or that must outlast its own. A scene change cancels it.
/// A component's own delays are simpler with CallLater.
class DelayCall : public Component {
public:
    /// Takes the parameter, or nothing.
    using Handler = Delegate<void(const Value&)>;

    /// With no delay, the callback has run when this returns.
    static void Call(const Handler& hCallback, float fDelay, const Value& pParam = {});
    /// Arms this one anew. It destroys its node when it fires.
    void AddCall(const Handler& hCallback, float fDelay, const Value& pParam = {});

    void OnUpdate() override;

private:
    std::optional<double> m_fStartTime; ///< Set while it is armed.
    float m_fDelay = 0;
    Handler m_hCallback;
    Value m_pParam;
};

} // namespace zen
