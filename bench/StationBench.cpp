#include "BenchLogin.h"
#include "engine/Engine.h"
#include "engine/render/Frame.h"
#include "engine/render/Gl.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/HeadStruct.h"
#include "net/SocketWrapper.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <unistd.h>

namespace zen {
namespace {

/// The station scene of a player who has built everything, with fleets at home, seen from the overview.
class FullStation {
public:
    FullStation() {
        sandbox::World world = bench::MakeWorld();
        // The connection counts as up; what the client asks goes unanswered.
        SocketWrapper::GetInstance()->UseStandIn([](std::string_view, const HeadStruct&, int) {});
        world.Seed("full-station", {}, 0);
        bench::LogIn(world);
        Scene::Load("StationScene");
        for (int i = 0; i < 90; ++i) m_Engine->Step(1.0 / 30);
        if (const char* hide = std::getenv("HIDE")) {
            for (const std::string& path : Split(hide, ',')) {
                if (const Ref<Node> node = Scene::Find(path)) node->SetActive(false);
            }
        }
    }

    ~FullStation() {
        m_Engine.reset();
        Singletons::ResetAll();
    }

    Engine& GetEngine() { return *m_Engine; }

private:
    std::optional<Engine> m_Engine{std::in_place};
};

double Percentile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    return samples[std::min(samples.size() - 1, size_t(share * double(samples.size())))];
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

/// Our own work for a frame, up to where the driver takes over: the step and the making of the draw calls.
void StationFrame(benchmark::State& state) {
    FullStation station;
    Frame frame;
    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        station.GetEngine().Step(1.0 / 30);
        frame.Record();
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count());
    }
    state.counters["draw calls"] = frame.DrawCalls();
    size_t triangles = 0;
    for (const Ref<MeshDrawable>& mesh : Scene::FindComponents<MeshDrawable>()) {
        if (mesh->Enabled() && mesh->GetMesh()) triangles += mesh->GetMesh()->Indices().size() / 3;
    }
    state.counters["triangles"] = double(triangles);
    state.counters["p99 ms"] = Percentile(milliseconds, 0.99);
    state.counters["resident MB"] = ResidentMegabytes();
}
BENCHMARK(StationFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

/// Whole frames at 1280 x 720, rasterising included, with and without smooth edges.
void StationDrawn(benchmark::State& state) {
    FullStation station;
    station.GetEngine().GetRenderer().SetAntiAliasing(state.range(0) != 0);
    station.GetEngine().Draw();
    for (auto _ : state) {
        station.GetEngine().Step(1.0 / 30);
        station.GetEngine().Draw();
        glFinish();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(StationDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
} // namespace zen
