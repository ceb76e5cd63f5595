/*
 * Keeps the one current stage and drives its frame. The constructor publishes the stage and makes
 * the clock, scheduler and world as locals, which Step fetches and runs in a fixed order with the
 * registered systems in between. Slot numbers are shared by all stages of the process, while the
 * values in them belong to one stage.
 */
#include "engine/scene/Stage.h"

#include "base/Numbers.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/World.h"

#include <ctime>
#include <random>

namespace zen {
namespace {
Stage* g_Current = nullptr;
}

StageSettings StageSettings::Live() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {.unixTime = std::nullopt, .utcOffset = static_cast<int>(local.tm_gmtoff), .seed = std::random_device()()};
}

Stage::Stage(const StageSettings& settings) {
    if (g_Current) Fail("there is a stage already");
    // Set before the first Local call, which reaches the stage through Current and would fail
    // without it.
    g_Current = this;
    detail::Clock& clock = Local<detail::Clock>();
    clock = {.settings = settings, .random = RandomSource(settings.seed)};
    detail::Clock::s_Current = &clock;
    Local<detail::Scheduler>();
    Local<detail::World>();
}

Stage::~Stage() {
    Local<detail::World>().Close();
    // Systems go once the world has closed, then the locals, last added first: one whose
    // constructor asks for another is added after it, so it is let go before the other.
    m_Systems = {};
    while (!m_LocalOrder.Empty()) std::exchange(m_Locals[m_LocalOrder.RemoveLast()], {});
    detail::Clock::s_Current = nullptr;
    g_Current = nullptr;
}

Stage& Stage::Current() {
    if (!g_Current) Fail("there is no stage");
    return *g_Current;
}

bool Stage::Exists() { return g_Current != nullptr; }

void Stage::Step(double realSeconds) {
    auto& clock = Local<detail::Clock>();
    auto& world = Local<detail::World>();
    auto& scheduler = Local<detail::Scheduler>();

    clock.Advance(realSeconds);
    RunSystems(Phase::Input);
    while (clock.TakeFixedStep()) {
        world.Tick(TickKind::Fixed);
        scheduler.ResumeTasks(Wait::Kind::FixedStep);
    }
    world.RunStarts();
    world.Tick(TickKind::Update);
    scheduler.FireTimers();
    scheduler.ResumeTasks(Wait::Kind::Frame);
    RunSystems(Phase::Animation);
    // Starts what updates, timed calls, tasks and animation have made, ahead of the late updates.
    world.RunStarts();
    world.Tick(TickKind::Late);
    world.RunStarts();
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    scheduler.ResumeTasks(Wait::Kind::EndOfFrame);
    world.FreeDestroyed();
    Guard("scene change", &detail::ChangeSceneIfDue);
    RunSystems(Phase::FrameEnd);
}

void Stage::Run(double seconds) {
    constexpr int kFramesPerSecond = 60;
    // The small subtraction keeps rounding noise from adding a frame: 0.5 s gives 29.999 and so 30
    // frames, 0.51 s gives 30.599 and so 31.
    for (int left = CeilToInt(seconds * kFramesPerSecond - 1e-3); left > 0; --left) Step(1.0 / kFramesPerSecond);
}

void Stage::AddSystem(Phase phase, const Action& system) { m_Systems[static_cast<int>(phase)].Add(system); }

void Stage::RunSystems(Phase phase) {
    for (const Action& system : m_Systems[static_cast<int>(phase)]) Guard("engine", system);
}

void Stage::SetPaused(bool paused) {
    if (std::exchange(m_Paused, paused) == paused) return;
    Local<detail::World>().Announce([paused](Component& component) { component.OnPause(paused); });
}

void Stage::AnnounceQuit() {
    if (std::exchange(m_QuitAnnounced, true)) return;
    Local<detail::World>().Announce([](Component& component) { component.OnQuit(); });
}

int Stage::NewSlot() {
    static int next = 0;
    return next++;
}

void* Stage::FindLocal(int slot) {
    const List<LocalSlot>& locals = Current().m_Locals;
    return slot < locals.Count() ? locals.Data()[slot].value : nullptr;
}

void Stage::AddLocal(int slot, void* value, Hold hold) {
    Stage& stage = Current();
    // A new stage may be asked for slot 5 while its list is still empty; the list then grows to 6.
    if (slot >= stage.m_Locals.Count()) stage.m_Locals.Resize(slot + 1);
    stage.m_Locals[slot] = {value, std::move(hold)};
    stage.m_LocalOrder.Add(slot);
}

} // namespace zen
