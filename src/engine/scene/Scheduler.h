#pragma once

#include "base/List.h"
#include "engine/scene/Task.h"

#include <map>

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
    void Resume();
    void Stop();

    Ref<Entity> owner;
    Task root;
    /// The innermost of the tasks that await each other.
    std::coroutine_handle<> next;
    Wait wait;
    int64_t waitingSinceFrame = 0;
    bool executing = false;
    bool ended = false;
};

/// The timed calls and tasks of a stage.
class Scheduler {
public:
    Ptr<Timer> Arm(Entity& owner, float delay, float interval, const Action& action);
    void Cancel(Timer& timer);
    void FireTimers();

    void Start(const Ptr<TaskState>& task);
    void ResumeTasks(Wait::Kind phase);

private:
    void Fire(std::map<Timer::Key, Ptr<Timer>>::node_type entry, double now);

    std::map<Timer::Key, Ptr<Timer>> m_Timers;
    uint64_t m_NextOrder = 0;
    List<Ptr<TaskState>> m_Tasks;
};

} // namespace zen::detail
