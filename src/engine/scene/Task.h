#pragma once

#include "base/Delegate.h"

#include <coroutine>
#include <exception>

namespace zen {

namespace detail {
struct TaskState;
}

/// A procedure that runs over several frames, started with Component::StartTask:
///
///     Task Beacon::Blink(int times) {
///         for (int i = 0; i < times; ++i) co_await Wait::Seconds(0.5f);
///         co_await FadeOut(); // another Task
///     }
///
/// Take parameters by value, and do not write one as a capturing lambda: neither outlives the first wait.
class [[nodiscard]] Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(Handle self) noexcept { return self.promise().caller; }
        };

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        detail::TaskState* state = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;
    };

    Task() = default;
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task other) noexcept {
        std::swap(m_Handle, other.m_Handle);
        return *this;
    }
    ~Task() {
        if (m_Handle) m_Handle.destroy();
    }

    bool await_ready() const { return !m_Handle; }
    Handle await_suspend(Handle caller);
    void await_resume() const;

private:
    friend struct detail::TaskState;
    explicit Task(Handle handle) : m_Handle(handle) {}

    Handle m_Handle;
};

/// What a Task can `co_await`. Every wait but the last two lasts at least until the next frame.
class [[nodiscard]] Wait {
public:
    enum class Kind : uint8_t { Frame, FixedStep, EndOfFrame };

    static Wait NextFrame() { return {}; }
    static Wait Seconds(float gameSeconds);
    static Wait RealSeconds(float seconds);
    /// Asked once a frame; no wait at all if it holds already.
    static Wait Until(const Delegate<bool()>& condition);
    static Wait FixedStep();
    /// After this frame is drawn.
    static Wait EndOfFrame();

    bool await_ready() const { return m_Condition && m_Condition(); }
    void await_suspend(Task::Handle task);
    void await_resume() const {}

private:
    friend struct detail::TaskState;

    Kind m_Kind = Kind::Frame;
    double m_GameTime = 0;
    double m_RealTime = 0;
    Delegate<bool()> m_Condition;
};

/// A task that was started. Dropping the handle does not stop it. Another task can `co_await` it.
class TaskHandle {
public:
    TaskHandle() = default;
    explicit TaskHandle(Ptr<detail::TaskState> state) : m_State(std::move(state)) {}

    bool IsRunning() const;
    /// A task that stops itself runs on to its next wait.
    void Stop() const;

    Wait operator co_await() const;

private:
    Ptr<detail::TaskState> m_State;
};

} // namespace zen
