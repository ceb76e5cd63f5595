/*
 * Measures the scene graph without rendering: stepping a large scene, finding nodes by name and
 * path, and building nodes from a template. Each bench creates a Stage before any node. Populate
 * builds the fleet that the first two share, while the third writes its own markup.
 */
#include "Allocations.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

// Has no update of its own. Describing the fields lets the template below set them as attributes,
// with mate given as a node's name.
struct Idle : Component {
    static void Describe(Type<Idle>& type) { type.Field("mass", &Idle::mass).Field("mate", &Idle::mate); }

    float mass = 0;
    Ref<Node> mate;
};

struct Drifter : Component {
    void OnUpdate() override { GetNode()->SetLocalPosition(GetNode()->LocalPosition() + kRight * Time::Delta()); }
};

// Each ship brings a hull, so 10,000 makes 5000 ships and 5000 hulls under one fleet node. Every
// fifth ship drifts, which is 1000 of them.
void Populate(int count) {
    const auto fleet = Node::Create("Fleet");
    for (int i = 0; i < count / 2; ++i) {
        const auto ship = Node::Create(fmt::format("Ship{}", i), fleet);
        Node::Create("Hull", ship)->AddComponent<Idle>();
        if (i % 5 == 0) ship->AddComponent<Drifter>();
    }
}

void FrameOf10000Nodes(benchmark::State& state) {
    Stage stage;
    Populate(10'000);
    // Runs the scene briefly first, so that the work of its first frames is not counted.
    stage.Run(0.1);
    int64_t allocations = 0;
    for (auto _ : state) {
        const int64_t before = bench::Allocations();
        stage.Step(1.0 / 60);
        allocations += bench::Allocations() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(FrameOf10000Nodes)->Unit(benchmark::kMillisecond);

void FindByNameAndPath(benchmark::State& state) {
    Stage stage;
    Populate(state.range(0));
    for (auto _ : state) {
        // A count of 100 makes Ship0 to Ship49, so this is the last ship there; a smaller count
        // would not contain it.
        benchmark::DoNotOptimize(Scene::Find("Ship49"));
        benchmark::DoNotOptimize(Scene::Find("Ship49/Hull"));
        benchmark::DoNotOptimize(Scene::Find("/Fleet/Ship49/Hull"));
    }
}
BENCHMARK(FindByNameAndPath)->Arg(100)->Arg(10'000);

void Instantiate100Nodes(benchmark::State& state) {
    Stage stage;
    // Must come before the template, whose markup names Idle.
    RegisterComponents<Idle>();
    std::string rows;
    // 33 rows of three nodes and the root make 100.
    for (int i = 0; i < 33; ++i) {
        rows += R"(<Node name="Row" size="300 40"><Idle mass="2" mate="Icon"/>
            <Node name="Icon"><Idle mass="1"/></Node><Node name="Text" anchor="stretch"><Idle/></Node></Node>)";
    }
    const Template list("List", "<Node>" + rows + "</Node>");
    for (auto _ : state) {
        const Ref<Node> instance = list.Instantiate();
        state.PauseTiming();
        instance->Destroy();
        stage.Step(0);
        state.ResumeTiming();
    }
}
BENCHMARK(Instantiate100Nodes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zen
