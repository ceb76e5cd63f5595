// Whole frames of the gallery at 1280x720, with the driver's rasterising and a read-back of the pixels.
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
    for (auto _ : state) frame();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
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
