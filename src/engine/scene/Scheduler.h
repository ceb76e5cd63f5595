#pragma once

#include "engine/scene/Task.h"

#include <vector>

namespace zen::detail {

struct Timer {
    /// The time it is due, then the order of arming.
    using Key = std::pair<double, uint64_t>;

    Ref<Entity> owner;
    Action action;
    float interval = 0; ///< 0 for once.
    Key key;
    bool pending = true;
};

struct TaskState {
    TaskState(Entity& owner, Task task);

    bool IsDue(Wait::Kind phase) const;
    /// The round that looks at the task next.
    Wait::Kind WaitKind() const { return wait.m_Kind; }
    /// For a plain sleep, the time before which it is not due, on the real clock if `real`, else the game's; 0 for
    /// any other wait.
    double SleepsUntil(bool& real) const;
    void Resume();
    void Stop();

    // What the walk of the tasks reads of each, before its wait's condition, lies in its first cache line.
    Ref<Entity> owner;
    Task root;
    /// The innermost of the tasks that await each other.
    std::coroutine_handle<> next;
    bool executing = false;
    bool ended = false;
    /// The order of starting: tasks due in the same phase resume in it.
    uint64_t order = 0;
    int64_t waitingSinceFrame = 0;
    Wait wait;
};

/// The timed calls and tasks of a stage. A task is kept with the others that wait as it does: one that sleeps for
/// a while lies in a queue by the time it wakes and is not looked at before, so that a frame walks only the tasks that
/// may go on in it. The timed calls lie in a queue by the time they are due; one that is cancelled stays there, let go
/// of, until it comes up or the cancelled make up most of the queue.
class Scheduler {
public:
    Ptr<Timer> Arm(Entity& owner, float delay, float interval, const Action& action);
    void Cancel(Timer& timer);
    void FireTimers();

    void Start(const Ptr<TaskState>& task);
    void ResumeTasks(Wait::Kind phase);

    /// The tasks kept, those that ended while asleep among them, until they are due or swept out.
    int TaskCount() const;
    /// The timed calls kept, the cancelled among them, until they come up or are swept out.
    int TimerCount() const { return static_cast<int>(m_Timers.size()); }
    /// How many calls have been armed so far, repeats included: a call armed when this was n is the latest while it
    /// is n + 1.
    uint64_t ArmedCount() const { return m_NextOrder; }

private:
    struct Waiter {
        uint64_t order;
        Ptr<TaskState> task;
    };
    struct Sleeper {
        double due;
        uint64_t order;
        Ptr<TaskState> task;
    };
    struct Armed {
        Timer::Key key;
        Ptr<Timer> timer;
    };
    using Waiters = std::vector<Waiter>;
    using Sleepers = std::vector<Sleeper>;

    void Fire(Ptr<Timer> timer, double now);
    void Queue(Armed armed);
    /// Drops the cancelled calls, once they make up half of the queue.
    void SweepTimers();
    /// Puts a task that has just come to a wait with those that wait as it does.
    void File(Ptr<TaskState> task);
    void Sleep(Sleepers& sleepers, double due, Ptr<TaskState> task);
    /// Moves the sleepers that are due by `now` to `woken`.
    static void Wake(Sleepers& sleepers, double now, Waiters& woken);
    /// Drops the tasks that ended while asleep, once they make up most of a queue.
    static void Sweep(Sleepers& sleepers, size_t& sweptAt);

    /// A heap, the soonest first; then those armed while the due ones fire, which wait for the next frame.
    std::vector<Armed> m_Timers;
    std::vector<Armed> m_ArmedWhileFiring;
    size_t m_CancelledTimers = 0;
    uint64_t m_NextOrder = 0;
    uint64_t m_NextTask = 0;
    /// Those looked at each frame, each fixed step and at the end of each frame.
    Waiters m_Waiting[3];
    /// Kept between frames for their room: the sleepers woken this frame and the tasks walked.
    Waiters m_Woken;
    Waiters m_Walk;
    /// Those asleep until a time of the game's clock or of the real one: heaps, the soonest first.
    Sleepers m_GameSleepers;
    Sleepers m_RealSleepers;
    size_t m_GameSweptAt = 0;
    size_t m_RealSweptAt = 0;
};

} // namespace zen::detail
