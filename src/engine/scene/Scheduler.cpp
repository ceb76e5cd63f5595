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
    const uint64_t order = task->order;
    if (const double until = task->SleepsUntil(real); until > 0)
        return (real ? m_RealSleepers : m_GameSleepers).Add(until, order, std::move(task));
    m_Waiting[static_cast<int>(task->WaitKind())].push_back({order, std::move(task)});
}

int64_t Scheduler::Sleepers::SliceOf(double due) {
    // A sleep without end, or near enough, lies beyond every turn of the wheel.
    constexpr double kFarthest = 1e18;
    const double slices = std::floor(due * kSlicesPerSecond);
    if (!(slices < kFarthest)) return static_cast<int64_t>(kFarthest);
    return static_cast<int64_t>(std::max(slices, -kFarthest));
}

std::vector<Scheduler::Sleeper>& Scheduler::Sleepers::SlotOf(int64_t slice) {
    return m_Slots[static_cast<size_t>((slice % kSlots + kSlots) % kSlots)];
}

void Scheduler::Sleepers::Add(double due, uint64_t order, Ptr<TaskState> task) {
    ++m_Count;
    Place({due, order, std::move(task)});
}

void Scheduler::Sleepers::Place(Sleeper sleeper) {
    // One due in a slice already looked at lies in the first, which the next frame looks at whole.
    const int64_t slice = std::max(SliceOf(sleeper.due), m_First);
    if (m_Started && slice < m_First + kSlots) return SlotOf(slice).push_back(std::move(sleeper));
    m_Later.push_back(std::move(sleeper));
    std::push_heap(m_Later.begin(), m_Later.end(), kLater);
}

// Each slot holds one slice of the turn ahead. The slices that the time has passed are due whole, and the one it is
// in partly: every sleeper of the slots from the first to that one is looked at, at most a turn of them.
void Scheduler::Sleepers::Wake(double now, Waiters& woken) {
    const int64_t reached = SliceOf(now);
    if (!m_Started) {
        // The wheel starts where the clock is when it is first looked at.
        m_Started = true;
        m_First = reached;
    }
    const auto take = [&](Sleeper& sleeper) {
        --m_Count;
        if (!sleeper.task->ended) woken.push_back({sleeper.order, std::move(sleeper.task)});
    };
    if (reached >= m_First) {
        for (int64_t slice = m_First; slice <= std::min(reached, m_First + kSlots - 1); ++slice) {
            std::vector<Sleeper>& slot = SlotOf(slice);
            size_t kept = 0;
            for (Sleeper& sleeper : slot) {
                if (sleeper.due <= now) {
                    take(sleeper);
                } else {
                    if (&slot[kept] != &sleeper) slot[kept] = std::move(sleeper);
                    ++kept;
                }
            }
            slot.erase(slot.begin() + static_cast<std::ptrdiff_t>(kept), slot.end());
        }
        m_First = reached;
    }
    // Those of the heap that have come within a turn join the wheel, or wake if they are due already.
    while (!m_Later.empty() && SliceOf(m_Later.front().due) < m_First + kSlots) {
        std::pop_heap(m_Later.begin(), m_Later.end(), kLater);
        Sleeper sleeper = std::move(m_Later.back());
        m_Later.pop_back();
        if (sleeper.due <= now) {
            take(sleeper);
        } else {
            Place(std::move(sleeper));
        }
    }
}

void Scheduler::Sleepers::Sweep() {
    constexpr size_t kLeastToSweep = 256;
    if (m_Count < std::max(kLeastToSweep, 2 * m_SweptAt)) return;
    const auto ended = [](const Sleeper& sleeper) { return sleeper.task->ended; };
    m_Count = 0;
    for (std::vector<Sleeper>& slot : m_Slots) {
        std::erase_if(slot, ended);
        m_Count += slot.size();
    }
    std::erase_if(m_Later, ended);
    std::make_heap(m_Later.begin(), m_Later.end(), kLater);
    m_Count += m_Later.size();
    m_SweptAt = m_Count;
}

void Scheduler::ResumeTasks(Wait::Kind phase) {
    Waiters& waiting = m_Waiting[static_cast<int>(phase)];
    if (phase == Wait::Kind::Frame) {
        m_GameSleepers.Sweep();
        m_RealSleepers.Sweep();
        m_GameSleepers.Wake(Time::Now() + Clock::kTolerance, m_Woken);
        m_RealSleepers.Wake(Time::Real() + Clock::kTolerance, m_Woken);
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
    size_t count = m_GameSleepers.Count() + m_RealSleepers.Count();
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
