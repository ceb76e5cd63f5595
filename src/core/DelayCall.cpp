/*
 * Runs a callback later from a node made for it, whose component checks the clock on every update.
 */
#include "core/DelayCall.h"

namespace zen {

void DelayCall::Call(const Handler& hCallback, float fDelay, const Value& pParam) {
    if (fDelay <= 0) return hCallback.CallIfSet(pParam);
    Node::Create("DelayCall")->AddComponent<DelayCall>()->AddCall(hCallback, fDelay, pParam);
}

void DelayCall::AddCall(const Handler& hCallback, float fDelay, const Value& pParam) {
    m_fStartTime = Time::Now();
    m_fDelay = fDelay;
    m_hCallback = hCallback;
    m_pParam = pParam;
}

void DelayCall::OnUpdate() {
    if (!m_fStartTime || static_cast<float>(Time::Now() - *m_fStartTime) < m_fDelay) return;
    // Disarming comes first, so a callback that throws cannot be run again by a later update.
    m_fStartTime.reset();
    GetNode()->Destroy();
    std::exchange(m_hCallback, nullptr).CallIfSet(std::exchange(m_pParam, {}));
}

} // namespace zen
