#pragma once

#include "base/Multicast.h"
#include "engine/scene/Time.h"

#include <array>
#include <optional>

namespace zen {

/// What the world outside looks like to a stage. The defaults make every run the same.
struct StageSettings {
    /// The calendar at the first frame, which then follows real time. Nothing: the system's clock.
    std::optional<double> unixTime = 1'767'268'800; // 2026-01-01 12:00 UTC
    int utcOffset = 0;
    uint64_t seed = 1;

    /// The system's clock and time zone, and a fresh seed.
    static StageSettings Live();
};

/// Everything that lives: the tree of nodes, the clocks, and the frame that moves them on. One exists at a time, and
/// Node, Scene, Time and the rest work on that one. Main thread only.
class Stage {
public:
    /// The places in the frame where other parts of the engine do their work.
    enum class Phase { Input, Animation, Layout, Draw, FrameEnd };

    explicit Stage(const StageSettings& settings = {});
    /// Destroys every node; their hooks run.
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Throws if there is none.
    static Stage& Current();
    static bool Exists();

    /// Runs one frame: Input, fixed steps, starts, updates, timed calls, tasks, Animation, late updates, Layout, Draw,
    /// end-of-frame tasks, freeing, scene change, FrameEnd. What is made during a frame starts before it is drawn.
    void Step(double realSeconds);
    /// Steps frames of 1/60 s until that much time has passed.
    void Run(double seconds);

    /// Systems of one phase run in the order they were added, each under its own guard.
    void AddSystem(Phase phase, const Action& system);

    /// The current stage's one T, made on first use and gone with the stage (after all nodes): a system's state.
    template <class T>
    static T& Local() {
        static const int slot = NewSlot();
        if (void* existing = FindLocal(slot)) return *static_cast<T*>(existing);
        const Ptr<T> fresh = New<T>();
        AddLocal(slot, fresh.Get(), fresh.Holder());
        return *fresh;
    }

    /// Tells every active component, on a real change. Frames go on while paused.
    void SetPaused(bool paused);
    bool IsPaused() const { return m_Paused; }

    /// Asks whoever steps the frames to stop.
    void RequestQuit() { m_QuitRequested = true; }
    bool QuitRequested() const { return m_QuitRequested; }
    /// Tells every active component, once.
    void AnnounceQuit();

private:
    struct LocalSlot {
        void* value = nullptr;
        Hold hold;
    };

    static int NewSlot();
    static void* FindLocal(int slot);
    static void AddLocal(int slot, void* value, Hold hold);

    void RunSystems(Phase phase);

    List<LocalSlot> m_Locals;
    List<int> m_LocalOrder;
    std::array<List<Action>, 5> m_Systems;
    bool m_Paused = false;
    bool m_QuitRequested = false;
    bool m_QuitAnnounced = false;
};

} // namespace zen
