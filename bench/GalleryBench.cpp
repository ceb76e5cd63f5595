// Whole frames of the gallery at 1280x720, with the driver's rasterising and a read-back of the pixels. With
// SHOT=FILE.png the last frame is saved there.
#include "BenchFrames.h"
#include "app/Features.h"
#include "base/Files.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

void GalleryFrame(benchmark::State& state, const std::string& page) {
    Engine engine;
    RegisterFeatures();
    for (const std::string& name : {std::string("Space"), page}) {
        Template(name, ReadFile(std::filesystem::path(GALLERY_FOLDER) / (name + ".xml")).value()).Instantiate();
    }
    const auto frame = [&] {
        engine.Step();
        engine.Screenshot();
    };
    frame();
    const double cpuBefore = bench::ProcessCpuSeconds();
    const double mainBefore = bench::ThreadCpuSeconds();
    for (auto _ : state) frame();
    const double frames = double(std::max<int64_t>(state.iterations(), 1));
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["cpu ms"] = (bench::ProcessCpuSeconds() - cpuBefore) * 1000 / frames;
    // The driver works out the vertices and bins the triangles on the calling thread, which bounds the rate.
    state.counters["main cpu ms"] = (bench::ThreadCpuSeconds() - mainBefore) * 1000 / frames;
    state.counters["draw calls"] = double(engine.GetRenderer().LastFrame().drawCalls);
    state.counters["uploads"] = double(engine.GetRenderer().LastFrame().uploads);
    state.counters["flat triangles"] = double(engine.GetRenderer().LastFrame().flatTriangles);
    state.counters["mesh triangles"] = double(engine.GetRenderer().LastFrame().meshTriangles);
    if (const char* shot = std::getenv("SHOT")) engine.SaveScreenshot(shot);
}

BENCHMARK_CAPTURE(GalleryFrame, Hud, "Hud")->MeasureProcessCPUTime()->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GalleryFrame, Shipyard, "Shipyard")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(GalleryFrame, Pieces, "Pieces")
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
