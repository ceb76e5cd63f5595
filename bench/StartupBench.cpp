/*
 * Times whole starts of the client, from its construction to the station scene, against sandbox
 * servers that live in the same process. One cold start on an emptied profile folder comes first,
 * outside the timed loop, and the warm starts then reuse what it left there. In each start the
 * engine step and the servers' pump take turns in one loop until the station scene is active or
 * time runs out. The profile must therefore survive until the last warm start is done.
 */
#include "app/Application.h"
#include "engine/scene/Scene.h"
#include "sandbox/Sandbox.h"
#include "startup/LevelNameEnum.h"
#include "startup/views/LoadingView.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <ctime>
#include <filesystem>

namespace zen {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Tested once a frame, by the time at which that frame began; when it is passed, the start ends
// with reachedStation as the last frame left it.
constexpr double kGiveUpSeconds = 60;

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

struct Start {
    double seconds = 0;
    double cpuSeconds = 0;
    double longestLoadingFrame = 0;
    bool reachedStation = false;
};

/// One life of the client on the profile, by the wall clock as `./play --sandbox --headless` runs, up to the station.
Start StartOnce(const fs::path& profile) {
    // Both clocks begin before the servers are built, so their construction counts towards the
    // start.
    const Clock::time_point begin = Clock::now();
    const double cpuBegin = CpuSeconds();
    Start result;
    sandbox::Sandbox servers(Application::SandboxFile(profile), [] { return std::time(nullptr); });
    {
        // The inner scope destroys the client before the servers it uses, and the figures are
        // taken inside it, so the teardown is not timed.
        Application client(profile, {.window = false, .stage = StageSettings::Live()}, Profile::SecretPlace::Folder);
        client.UseSandbox(servers);
        client.Start();
        Clock::time_point last = Clock::now();
        while (!result.reachedStation) {
            const Clock::time_point now = Clock::now();
            // The engine advances by the real time since the last pass, pumping included, so waits
            // last as long as they would for a player.
            const double frame = std::chrono::duration<double>(now - last).count();
            last = now;
            client.GetEngine().Step(frame);
            servers.Pump();
            if (LoadingView::HasInstance()) {
                const double took = std::chrono::duration<double>(Clock::now() - now).count();
                result.longestLoadingFrame = std::max(result.longestLoadingFrame, took);
            }
            result.reachedStation = Scene::ActiveName() == LevelNameEnum::StationScene;
            if (std::chrono::duration<double>(now - begin).count() > kGiveUpSeconds) break;
        }
        result.seconds = std::chrono::duration<double>(Clock::now() - begin).count();
        result.cpuSeconds = CpuSeconds() - cpuBegin;
    }
    return result;
}

/// From the start of the process to the station, on a profile that has seen the movie and holds every bundle. The
/// waits of the start-up itself are in it; the CPU figure counts every thread.
void WarmStartToStation(benchmark::State& state) {
    Log::SetThreshold(Log::Level::Error);
    const fs::path profile = fs::temp_directory_path() / fmt::format("zentarion-startup-bench-{}", ::getpid());
    fs::remove_all(profile);
    const Start cold = StartOnce(profile);
    // An error set before the loop makes the library run no iterations, and control goes on to the
    // cleanup.
    if (!cold.reachedStation) state.SkipWithError("The first start did not reach the station");

    Start worst;
    for (auto _ : state) {
        const Start warm = StartOnce(profile);
        if (!warm.reachedStation) state.SkipWithError("A warm start did not reach the station");
        state.SetIterationTime(warm.seconds);
        // Each maximum is kept apart, so the three may come from different starts.
        worst.seconds = std::max(worst.seconds, warm.seconds);
        worst.cpuSeconds = std::max(worst.cpuSeconds, warm.cpuSeconds);
        worst.longestLoadingFrame = std::max(worst.longestLoadingFrame, warm.longestLoadingFrame);
    }
    state.counters["cold_s"] = cold.seconds;
    state.counters["worst_s"] = worst.seconds;
    state.counters["worst_cpu_s"] = worst.cpuSeconds;
    state.counters["longest_loading_frame_ms"] = worst.longestLoadingFrame * 1000;
    fs::remove_all(profile);
}
BENCHMARK(WarmStartToStation)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
