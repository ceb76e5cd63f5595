#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"

#include <cmath>

namespace zen::detail {
namespace {

/// Like Guard, but the owner's name is only worked out if there is an error to report.
template <class Step>
void GuardFor(const Entity& owner, Step step) {
    try {
        step();
    } catch (...) {
        LogCurrentException(owner.ToString());
    }
}

} // namespace

Ptr<Timer> Scheduler::Arm(Entity& owner, float delay, float interval, const Action& action) {
    const Timer::Key key{Time::Now() + (delay > 0 ? delay : 0), m_NextOrder++};
    return m_Timers[key] = Share(Timer{.owner = &owner, .action = action, .interval = interval, .key = key});
}

void Scheduler::Cancel(Timer& timer) {
    if (!std::exchange(timer.pending, false)) return;
    const Action released = std::exchange(timer.action, nullptr);
    m_Timers.erase(Timer::Key(timer.key));
}

void Scheduler::FireTimers() {
    const double now = Time::Now() + Clock::kTolerance;
    // What is armed from here on waits for the next frame, or a call that arms itself would never let this one end.
    const uint64_t firstNew = m_NextOrder;
    for (auto it = m_Timers.begin(); it != m_Timers.end() && it->first.first <= now;) {
        const Timer::Key key = it->first;
        if (key.second < firstNew) Fire(m_Timers.extract(it), now);
        it = m_Timers.upper_bound(key);
    }
}

void Scheduler::Fire(std::map<Timer::Key, Ptr<Timer>>::node_type entry, double now) {
    const Ptr<Timer> timer = entry.mapped();
    const Action action = timer->action;
    if (timer->owner && timer->interval > 0) {
        // Repeats that a long frame has missed are dropped; the rhythm is kept.
        const double next = now + timer->interval - std::fmod(now - timer->key.first, timer->interval);
        entry.key() = timer->key = {next, m_NextOrder++};
        m_Timers.insert(std::move(entry));
    } else {
        Cancel(*timer);
    }
    if (timer->owner) GuardFor(*timer->owner, action);
}

void Scheduler::Start(const Ptr<TaskState>& task) {
    task->Resume();
    if (!task->ended) m_Tasks.Add(task);
}

void Scheduler::ResumeTasks(Wait::Kind phase) {
    for (const Ptr<TaskState>& task : m_Tasks) {
        if (task->ended) continue;
        bool due = false;
        if (!task->owner || !Guard("a task's condition", [&] { due = task->IsDue(phase); })) task->Stop();
        if (due) task->Resume();
    }
    m_Tasks.RemoveAll(&TaskState::ended);
}

TaskState::TaskState(Entity& owner, Task task) : owner(&owner), root(std::move(task)), next(root.m_Handle) {
    ended = !root.m_Handle;
    if (!ended) root.m_Handle.promise().state = this;
}

bool TaskState::IsDue(Wait::Kind phase) const {
    if (wait.m_Kind != phase) return false;
    if (phase != Wait::Kind::Frame) return true;
    return Time::Frame() > waitingSinceFrame && Time::Now() + Clock::kTolerance >= wait.m_GameTime &&
           Time::Real() + Clock::kTolerance >= wait.m_RealTime && (!wait.m_Condition || wait.m_Condition());
}

void TaskState::Resume() {
    if (ended) return;
    executing = true;
    next.resume();
    executing = false;
    if (root.m_Handle.done()) {
        GuardFor(*owner, [this] { root.await_resume(); });
        ended = true;
    }
    if (ended) Stop();
}

void TaskState::Stop() {
    ended = true;
    if (executing) return;
    wait = {};
    root = {};
}

} // namespace zen::detail
