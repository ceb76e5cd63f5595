#pragma once

#include "engine/scene/Task.h"

#include <map>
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

    Ref<Entity> owner;
    Task root;
    /// The innermost of the tasks that await each other.
    std::coroutine_handle<> next;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    /// The order of starting: tasks due in the same phase resume in it.
    uint64_t order = 0;
    bool executing = false;
    bool ended = false;
};

/// The timed calls and tasks of a stage. A task is kept with the others that wait as it does: one that sleeps for
/// a while lies in a queue by the time it wakes and is not looked at before, so that a frame walks only the tasks that
/// may go on in it.
class Scheduler {
public:
    Ptr<Timer> Arm(Entity& owner, float delay, float interval, const Action& action);
    void Cancel(Timer& timer);
    void FireTimers();

    void Start(const Ptr<TaskState>& task);
    void ResumeTasks(Wait::Kind phase);

    /// The tasks kept, those that ended while asleep among them, until they are due or swept out.
    int TaskCount() const;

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
    using Waiters = std::vector<Waiter>;
    using Sleepers = std::vector<Sleeper>;

    void Fire(std::map<Timer::Key, Ptr<Timer>>::node_type entry, double now);
    /// Puts a task that has just come to a wait with those that wait as it does.
    void File(const Ptr<TaskState>& task);
    void Sleep(Sleepers& sleepers, double due, const Ptr<TaskState>& task);
    /// Moves the sleepers that are due by `now` to `woken`.
    static void Wake(Sleepers& sleepers, double now, Waiters& woken);
    /// Drops the tasks that ended while asleep, once they make up most of a queue.
    static void Sweep(Sleepers& sleepers, size_t& sweptAt);

    std::map<Timer::Key, Ptr<Timer>> m_Timers;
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
