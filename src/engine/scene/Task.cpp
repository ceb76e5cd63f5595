/*
 * Connects coroutines to the scheduler's TaskState: awaiting a task passes the state down to it,
 * and awaiting a Wait records there what to resume and when.
 */
#include "engine/scene/Task.h"

#include "engine/scene/Scheduler.h"
#include "engine/scene/Time.h"

namespace zen {

Task::Handle Task::await_suspend(Handle caller) {
    // With the shared state, a wait at any depth reports to the task that was started.
    m_Handle.promise().state = caller.promise().state;
    m_Handle.promise().caller = caller;
    return m_Handle;
}

void Task::await_resume() const {
    if (m_Handle && m_Handle.promise().error) std::rethrow_exception(m_Handle.promise().error);
}

Wait Wait::Seconds(float gameSeconds) {
    Wait wait;
    wait.m_GameTime = Time::Now() + (gameSeconds > 0 ? gameSeconds : 0);
    return wait;
}

Wait Wait::RealSeconds(float seconds) {
    Wait wait;
    wait.m_RealTime = Time::Real() + (seconds > 0 ? seconds : 0);
    return wait;
}

Wait Wait::Until(const Delegate<bool()>& condition) {
    Wait wait;
    wait.m_Condition = condition;
    return wait;
}

Wait Wait::FixedStep() {
    Wait wait;
    wait.m_Kind = Kind::FixedStep;
    return wait;
}

Wait Wait::EndOfFrame() {
    Wait wait;
    wait.m_Kind = Kind::EndOfFrame;
    return wait;
}

void Wait::await_suspend(Task::Handle task) {
    detail::TaskState& state = *task.promise().state;
    state.next = task;
    state.wait = *this;
    // IsDue asks for a later frame than this, so even a zero delay waits for the next one.
    state.waitingSinceFrame = Time::Frame();
}

bool TaskHandle::IsRunning() const { return m_State && !m_State->ended; }

void TaskHandle::Stop() const {
    // The local copy keeps the state alive while Stop destroys coroutine frames, one of which may
    // hold this handle.
    if (const auto state = m_State) state->Stop();
}

Wait TaskHandle::operator co_await() const {
    return Wait::Until([task = *this] { return !task.IsRunning(); });
}

} // namespace zen
