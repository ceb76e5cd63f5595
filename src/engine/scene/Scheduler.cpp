#include "engine/scene/Scheduler.h"

#include "engine/scene/Clock.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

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

/// Orders a heap of sleepers the soonest first, and tasks the first started first.
constexpr auto kLater = [](const auto& a, const auto& b) {
    return std::tie(a.due, a.order) > std::tie(b.due, b.order);
};
constexpr auto kEarlier = [](const auto& a, const auto& b) { return a.order < b.order; };
/// Orders a heap of timed calls the soonest first, then the first armed first.
constexpr auto kLaterKey = [](const auto& a, const auto& b) { return a.key > b.key; };

} // namespace

Ptr<Timer> Scheduler::Arm(Entity& owner, float delay, float interval, const Action& action) {
    const Timer::Key key{Time::Now() + (delay > 0 ? delay : 0), m_NextOrder++};
    Ptr<Timer> timer = Share(Timer{.owner = &owner, .action = action, .interval = interval, .key = key});
    Queue({key, timer});
    return timer;
}

void Scheduler::Queue(Armed armed) {
    m_Timers.push_back(std::move(armed));
    std::push_heap(m_Timers.begin(), m_Timers.end(), kLaterKey);
}

void Scheduler::Cancel(Timer& timer) {
    if (!std::exchange(timer.pending, false)) return;
    const Action released = std::exchange(timer.action, nullptr);
    ++m_CancelledTimers;
}

void Scheduler::SweepTimers() {
    constexpr size_t kLeastToSweep = 256;
    if (m_CancelledTimers < kLeastToSweep || 2 * m_CancelledTimers < m_Timers.size()) return;
    std::erase_if(m_Timers, [](const Armed& armed) { return !armed.timer->pending; });
    std::make_heap(m_Timers.begin(), m_Timers.end(), kLaterKey);
    m_CancelledTimers = 0;
}

void Scheduler::FireTimers() {
    const double now = Time::Now() + Clock::kTolerance;
    SweepTimers();
    // What is armed from here on waits for the next frame, or a call that arms itself would never let this one end.
    const uint64_t firstNew = m_NextOrder;
    while (!m_Timers.empty() && m_Timers.front().key.first <= now) {
        std::pop_heap(m_Timers.begin(), m_Timers.end(), kLaterKey);
        Armed due = std::move(m_Timers.back());
        m_Timers.pop_back();
        if (!due.timer->pending) {
            if (m_CancelledTimers > 0) --m_CancelledTimers;
        } else if (due.key.second >= firstNew) {
            m_ArmedWhileFiring.push_back(std::move(due));
        } else {
            Fire(std::move(due.timer), now);
        }
    }
    for (Armed& armed : m_ArmedWhileFiring) Queue(std::move(armed));
    m_ArmedWhileFiring.clear();
}

void Scheduler::Fire(Ptr<Timer> timer, double now) {
    const Action action = timer->action;
    if (timer->owner && timer->interval > 0) {
        // Repeats that a long frame has missed are dropped; the rhythm is kept.
        const double next = now + timer->interval - std::fmod(now - timer->key.first, timer->interval);
        timer->key = {next, m_NextOrder++};
        Queue({timer->key, timer});
    } else {
        // Out of the queue already: it is let go of as a cancelled one is.
        timer->pending = false;
        timer->action = nullptr;
    }
    if (timer->owner) GuardFor(*timer->owner, action);
}

void Scheduler::Start(const Ptr<TaskState>& task) {
    task->order = m_NextTask++;
    task->Resume();
    if (!task->ended) File(task);
}

void Scheduler::File(Ptr<TaskState> task) {
    bool real = false;
    if (const double until = task->SleepsUntil(real); until > 0)
        return Sleep(real ? m_RealSleepers : m_GameSleepers, until, std::move(task));
    const uint64_t order = task->order;
    m_Waiting[static_cast<int>(task->WaitKind())].push_back({order, std::move(task)});
}

void Scheduler::Sleep(Sleepers& sleepers, double due, Ptr<TaskState> task) {
    const uint64_t order = task->order;
    sleepers.push_back({due, order, std::move(task)});
    std::push_heap(sleepers.begin(), sleepers.end(), kLater);
}

void Scheduler::Wake(Sleepers& sleepers, double now, Waiters& woken) {
    while (!sleepers.empty() && sleepers.front().due <= now) {
        std::pop_heap(sleepers.begin(), sleepers.end(), kLater);
        Sleeper& sleeper = sleepers.back();
        if (!sleeper.task->ended) woken.push_back({sleeper.order, std::move(sleeper.task)});
        sleepers.pop_back();
    }
}

void Scheduler::Sweep(Sleepers& sleepers, size_t& sweptAt) {
    constexpr size_t kLeastToSweep = 256;
    if (sleepers.size() < std::max(kLeastToSweep, 2 * sweptAt)) return;
    std::erase_if(sleepers, [](const Sleeper& sleeper) { return sleeper.task->ended; });
    std::make_heap(sleepers.begin(), sleepers.end(), kLater);
    sweptAt = sleepers.size();
}

void Scheduler::ResumeTasks(Wait::Kind phase) {
    Waiters& waiting = m_Waiting[static_cast<int>(phase)];
    if (phase == Wait::Kind::Frame) {
        Sweep(m_GameSleepers, m_GameSweptAt);
        Sweep(m_RealSleepers, m_RealSweptAt);
        Wake(m_GameSleepers, Time::Now() + Clock::kTolerance, m_Woken);
        Wake(m_RealSleepers, Time::Real() + Clock::kTolerance, m_Woken);
    }
    if (m_Woken.empty() && waiting.empty()) return;
    // In the order they were started, as when every task was looked at each time.
    std::sort(m_Woken.begin(), m_Woken.end(), kEarlier);
    if (!std::is_sorted(waiting.begin(), waiting.end(), kEarlier)) std::sort(waiting.begin(), waiting.end(), kEarlier);
    Waiters& walk = m_Walk;
    std::merge(std::make_move_iterator(m_Woken.begin()), std::make_move_iterator(m_Woken.end()),
               std::make_move_iterator(waiting.begin()), std::make_move_iterator(waiting.end()),
               std::back_inserter(walk), kEarlier);
    m_Woken.clear();
    waiting.clear();
    // Nothing adds to the walk while it goes: what a resumed task starts, and where it waits next, is filed for the
    // next round. The tasks some places on are asked of memory meanwhile, as the walk's own list holds them, and for
    // those nearer, whose own memory has come by then, what the walk reads through them: the handle of the owner, and
    // the frame of the routine that goes on.
    constexpr size_t kAhead = 8;
    constexpr size_t kNearer = 4;
    for (size_t i = 0; i < walk.size(); ++i) {
        if (i + kAhead < walk.size()) __builtin_prefetch(walk[i + kAhead].task.Get());
        if (i + kNearer < walk.size()) {
            const TaskState& soon = *walk[i + kNearer].task;
            __builtin_prefetch(soon.owner.Identity());
            __builtin_prefetch(soon.next.address());
        }
        Waiter& waiter = walk[i];
        const Ptr<TaskState>& task = waiter.task;
        if (task->ended) continue;
        bool due = false;
        if (!task->owner || !Guard("a task's condition", [&] { due = task->IsDue(phase); })) task->Stop();
        if (task->ended) continue;
        if (!due) {
            waiting.push_back(std::move(waiter));
            continue;
        }
        task->Resume();
        // The walk's own handle goes on to the task's next wait, rather than a count more and one less.
        if (!task->ended) File(std::move(waiter.task));
    }
    walk.clear();
}

int Scheduler::TaskCount() const {
    size_t count = m_GameSleepers.size() + m_RealSleepers.size();
    for (const Waiters& waiters : m_Waiting) count += waiters.size();
    return static_cast<int>(count);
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

double TaskState::SleepsUntil(bool& real) const {
    if (wait.m_Kind != Wait::Kind::Frame || wait.m_Condition) return 0;
    // A wait of one kind of time has no other: looked at each round, it would be due once that time has come.
    if (wait.m_RealTime > 0 && wait.m_GameTime > 0) return 0;
    real = wait.m_RealTime > 0;
    return real ? wait.m_RealTime : wait.m_GameTime;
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
