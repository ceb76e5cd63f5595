#include "BenchFrames.h"
#include "BenchLogin.h"
#include "engine/Engine.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "login/LoginService.h"
#include "net/HeadStruct.h"
#include "net/SocketWrapper.h"

#include <benchmark/benchmark.h>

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

/// Our own work for a frame, up to where the driver takes over: the step and the making of the draw calls.
void StationFrame(benchmark::State& state) {
    FullStation station;
    bench::TimeFrames(state, station.GetEngine());
    size_t triangles = 0;
    for (const Ref<MeshDrawable>& mesh : Scene::FindComponents<MeshDrawable>()) {
        if (mesh->Enabled() && mesh->GetMesh()) triangles += mesh->GetMesh()->Indices().size() / 3;
    }
    state.counters["triangles"] = double(triangles);
}
BENCHMARK(StationFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

/// Whole frames at 1280 x 720, rasterising included, with and without smooth edges.
void StationDrawn(benchmark::State& state) {
    FullStation station;
    station.GetEngine().GetRenderer().SetAntiAliasing(state.range(0) != 0);
    bench::DrawFrames(state, station.GetEngine());
}
BENCHMARK(StationDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
} // namespace zen
