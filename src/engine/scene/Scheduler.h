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

    /// Tasks asleep until a time of one clock. Those due within the next few seconds lie in the slots of a wheel, by
    /// the sixty-fourth of a second they are due in, and the others in a heap, the soonest first, until they come
    /// within its reach: a task goes to sleep without a search, and a frame looks only at the slots that its time has
    /// reached.
    class Sleepers {
    public:
        void Add(double due, uint64_t order, Ptr<TaskState> task);
        /// Moves the sleepers that are due by `now` to `woken`, in no order, and lets go of those that ended.
        void Wake(double now, Waiters& woken);
        /// Drops the tasks that ended while asleep, once they make up most of those kept.
        void Sweep();
        /// Those kept, the ended among them until they are swept out or would have woken.
        size_t Count() const { return m_Count; }

    private:
        static constexpr double kSlicesPerSecond = 64;
        static constexpr int64_t kSlots = 512;

        static int64_t SliceOf(double due);
        std::vector<Sleeper>& SlotOf(int64_t slice);
        void Place(Sleeper sleeper);

        /// The first slice not yet looked at whole; the wheel holds this one and those up to a turn after it.
        int64_t m_First = 0;
        bool m_Started = false;
        std::vector<std::vector<Sleeper>> m_Slots = std::vector<std::vector<Sleeper>>(kSlots);
        std::vector<Sleeper> m_Later;
        size_t m_Count = 0;
        size_t m_SweptAt = 0;
    };

    void Fire(Ptr<Timer> timer, double now);
    void Queue(Armed armed);
    /// Drops the cancelled calls, once they make up half of the queue.
    void SweepTimers();
    /// Puts a task that has just come to a wait with those that wait as it does.
    void File(Ptr<TaskState> task);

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
    /// Those asleep until a time of the game's clock or of the real one.
    Sleepers m_GameSleepers;
    Sleepers m_RealSleepers;
};

} // namespace zen::detail
