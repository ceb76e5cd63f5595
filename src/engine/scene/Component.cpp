/*
 * Carries a component through its hooks, timed calls, tasks and clean-ups. SetEnabled and Remove
 * both end in Reconcile, which compares the flags and the node's state with m_Created and m_Live
 * and runs the hooks for the difference. After Remove, OnDestroy and the clean-ups still wait for
 * Finish.
 */
#include "engine/scene/Component.h"

#include "base/Log.h"
#include "base/Slabs.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

namespace zen {

using detail::Scheduler;
using detail::Timer;
using detail::World;

// False for a default-made handle and once the owner is gone; Cancel then does nothing.
bool TimedCall::IsPending() const { return m_Timer && m_Timer->pending && m_Timer->owner; }

void TimedCall::Cancel() const {
    if (IsPending()) Stage::Local<Scheduler>().Cancel(*m_Timer);
}

void* Component::operator new(size_t size) { return detail::TakeSlab(size); }

void Component::operator delete(void* component, size_t size) { detail::GiveSlab(component, size); }

void Component::SetEnabled(bool enabled) {
    if (std::exchange(m_Enabled, enabled) != enabled) Reconcile();
}

void Component::Remove() {
    if (IsDestroyed()) return;
    Stage::Local<World>().Bury(*this);
    // From here on isActive in Reconcile is false, so the call below stops the tasks and, if the
    // component was live, runs OnDisable at once.
    MarkDestroyed();
    m_Node->m_Components.Remove(this);
    Reconcile();
}

void Component::RunHook(void (Component::*hook)()) {
    Guard(m_Type->Name(), [&] { (this->*hook)(); });
}

void Component::Reconcile() {
    // OnCreate may itself call SetEnabled or Remove. Such a nested call returns here, and the
    // outer one reads the flags afresh once OnCreate is done.
    if (m_Creating) return;
    const auto isActive = [this] { return !IsDestroyed() && m_Node && m_Node->IsActive(); };
    if (!m_Created && isActive()) {
        m_Created = m_Creating = true;
        RunHook(&Component::OnCreate);
        m_Creating = false;
    }
    // Depends on the node, not on m_Enabled: a disabled component on an active node keeps its
    // tasks.
    if (!isActive()) StopTasks();

    const bool live = isActive() && m_Enabled;
    // m_Live changes before the hook runs, so SetEnabled(false) inside OnEnable finds it true and
    // runs OnDisable within that call.
    if (std::exchange(m_Live, live) == live) return;
    live ? Stage::Local<World>().Enlist(*this) : Stage::Local<World>().Delist(*this);
    RunHook(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
    if (m_Created) RunHook(&Component::OnDestroy);
    for (const Action& cleanUp : std::exchange(m_CleanUps, {})) Guard(m_Type->Name(), cleanUp);
    CancelCalls();
}

TimedCall Component::CallLater(float delay, const Action& call) { return CallEvery(delay, 0, call); }

TimedCall Component::CallEvery(float firstDelay, float interval, const Action& call) {
    if (IsDestroyed()) return {};
    // In place: a call rearmed again and again (a burst of notices, a bullet's flight) would otherwise copy the list
    // each time it lets go of the call it cancelled.
    for (int i = m_Timers.Count() - 1; i >= 0; --i) {
        if (!m_Timers[i]->pending) m_Timers.RemoveAt(i);
    }
    return TimedCall(m_Timers.Add(Stage::Local<Scheduler>().Arm(*this, firstDelay, interval, call)));
}

void Component::CancelCalls() {
    for (const Ptr<Timer>& timer : std::exchange(m_Timers, {})) Stage::Local<Scheduler>().Cancel(*timer);
}

bool Component::HasPendingCalls() const { return m_Timers.Any(&Timer::pending); }

void Component::CancelCallsOf(const MethodId& method) {
    for (const Ptr<Timer>& timer : m_Timers) {
        if (timer->action.Method() == method) Stage::Local<Scheduler>().Cancel(*timer);
    }
}

bool Component::HasCallOf(const MethodId& method) const {
    return m_Timers.Any([&](const Ptr<Timer>& timer) { return timer->pending && timer->action.Method() == method; });
}

TaskHandle Component::StartTask(Task task) {
    if (IsDestroyed() || !m_Node->IsActive()) {
        Log::Warning("{} cannot start a task while it is inactive", ToString());
        return {};
    }
    m_Tasks.RemoveAll([](const TaskHandle& each) { return !each.IsRunning(); });
    // Listed before its first step, which may already stop it.
    const auto state = New<detail::TaskState>(*this, std::move(task));
    // A copy, because the first step may empty m_Tasks through StopTasks.
    const TaskHandle handle = m_Tasks.Add(TaskHandle(state));
    Stage::Local<Scheduler>().Start(state);
    return handle;
}

void Component::StopTasks() {
    if (m_Tasks.Empty()) return;
    for (const TaskHandle& task : std::exchange(m_Tasks, {})) task.Stop();
}

void Component::AtDestroy(const Action& cleanUp) {
    // Finish may already have emptied m_CleanUps, and then nothing would run a later entry.
    if (IsDestroyed()) return cleanUp();
    m_CleanUps.Add(cleanUp);
}

} // namespace zen
