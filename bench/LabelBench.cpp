// Names of a crowded map giving way to the interface: a grid of texts of the world before the main camera, under a
// screen of a hundred and twenty buttons, placed once a frame.
#include "app/Features.h"
#include "engine/Engine.h"
#include "engine/scene/Template.h"
#include "ui/camera/WorldLabel.h"

#include <benchmark/benchmark.h>

#include <fmt/format.h>

namespace zen {
namespace {

constexpr int kButtons = 120;

std::string Map(int names, bool crowd) {
    std::string scene = R"(<Node>
        <Node name="Main Camera" tag="MainCamera" pos="0 0 -60"><Camera fieldOfView="50"/></Node>
        <Node name="Hud"><Canvas space="screen"/><GridLayout cell="96 48" spacing="8" padding="8"/>)";
    for (int i = 0; i < kButtons; ++i) scene += R"(<Node><Button/><Image/></Node>)";
    scene += "</Node>";
    const int side = int(std::ceil(std::sqrt(double(names))));
    for (int i = 0; i < names; ++i) {
        const float x = (float(i % side) / float(side) - 0.5f) * 100;
        const float y = (float(i / side) / float(side) - 0.5f) * 56;
        scene += fmt::format(R"(<Node pos="{} {} 0"><WorldText text="Belsis {}" unitSize="0.05"/>)"
                             R"(<WorldLabel crowds="{}"/></Node>)",
                             x, y, i, crowd ? "true" : "false");
    }
    return scene + "</Node>";
}

void ArrangeNames(benchmark::State& state, bool crowd) {
    Engine engine;
    RegisterFeatures();
    const Ref<Node> map = Template("Map", Map(int(state.range(0)), crowd)).Instantiate();
    engine.Step();
    engine.Step();
    for (auto _ : state) WorldLabel::Arrange();
    int shown = 0;
    for (const Ref<WorldLabel>& label : map->GetComponentsInChildren<WorldLabel>()) shown += label->IsPlaced();
    state.counters["shown"] = shown;
}

BENCHMARK_CAPTURE(ArrangeNames, Overlapping, false)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ArrangeNames, KeepingApart, true)->Arg(500)->Arg(2000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
