#include "BenchFrames.h"
#include "ServedScene.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

/// The full star cloud of 145 x 145 galaxies with the alliances' influence, their territories and the fleets out.
bench::ServedScene StarCloud() {
    return bench::ServedScene("StarCloudScene", {"full-station", "alliance", "fleets-out"});
}

void StarCloudFrame(benchmark::State& state) {
    bench::ServedScene scene = StarCloud();
    bench::TimeFrames(state, scene.GetEngine(), [&] { scene.Step(); });
}
BENCHMARK(StarCloudFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void StarCloudDrawn(benchmark::State& state) {
    bench::ServedScene scene = StarCloud();
    bench::DrawFrames(state, scene.GetEngine(), [&] { scene.Step(); });
}
BENCHMARK(StarCloudDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
} // namespace zen
