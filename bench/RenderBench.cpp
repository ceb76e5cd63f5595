#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Dice.h"
#include "engine/render/Gl.h"
#include "engine/render/Line.h"
#include "engine/render/Particles.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

constexpr int kSprites = 2000;
constexpr int kLines = 2000;
constexpr int kEffects = 50; // of 100 particles each

/// Our own work for a frame in which everything moves, up to where the driver takes over.
void MovingSpritesLinesAndParticles(benchmark::State& state) {
    Engine engine;
    Node::Create("Camera")->AddComponent<Camera>()->GetNode()->SetPosition({0, 0, -40});
    Dice dice(1);
    const auto scatter = [&] {
        const Ref<Node> node = Node::Create("Thing");
        node->SetLocalPosition(dice.Direction() * 15);
        return node;
    };
    for (int i = 0; i < kSprites; ++i) {
        scatter()->AddComponent<Sprite>()->SetPicture(Picture::Glow());
    }
    for (int i = 0; i < kLines; ++i) {
        const Ref<Line> line = scatter()->AddComponent<Line>();
        line->SetLocal(true);
        line->SetPoints({Vec3(), dice.Direction()});
    }
    const auto effect = ParticleEffect::Decode(R"(<Effect><Emitter rate="100" life="1" loop="true" prewarm="true"
        speed="1 2" drag="1" spin="90" sizes="1 2" colors="#FFF #F000"/></Effect>)");
    for (int i = 0; i < kEffects; ++i) {
        scatter()->AddComponent<Particles>()->SetEffect(effect);
    }

    // Everything but the camera turns a little each frame. The list is taken once: copying the scene's roots is no
    // work of a frame's.
    std::vector<Node*> moving;
    for (const Ptr<Node>& node : Scene::Roots().Slice(1, kSprites + kLines + kEffects)) {
        moving.push_back(node.Get());
    }
    Frame frame;
    const Quat turn = glm::angleAxis(0.01f, kUp);
    for (auto _ : state) {
        for (Node* node : moving) {
            node->SetLocalPosition(turn * node->LocalPosition());
        }
        engine.Step();
        frame.Record();
    }
    state.counters["draw calls"] = frame.DrawCalls();
}
BENCHMARK(MovingSpritesLinesAndParticles)->Unit(benchmark::kMillisecond);

/// A whole frame at 1280 x 720, rasterising included, with and without anti-aliasing.
void SolarSystem(benchmark::State& state) {
    Engine engine;
    Template("SolarSystem", R"(<Scene>
        <Node name="Camera" pos="0 7 -16" rot="24 0 0"><Camera fieldOfView="45" sky="skies/Blue"/></Node>
        <Node name="Planet" pos="9 -8 16" scale="16"><MeshDrawable shape="Sphere" material="planets/Terran"/></Node>
        <Node name="Sun" scale="2"><MeshDrawable shape="Sphere" material="planets/Sun"/></Node>
        <Node name="Belt"><AsteroidRing radius="7" width="1.6"/></Node>
        <Node name="Gate" pos="-8 2 2"><Particles effect="effects/Vortex"/></Node></Scene>)")
        .Populate();
    engine.GetRenderer().SetAntiAliasing(state.range(0) != 0);
    engine.Step();
    engine.Screenshot();
    for (auto _ : state) {
        engine.Step();
        engine.Draw();
        glFinish();
    }
}
BENCHMARK(SolarSystem)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

} // namespace
} // namespace zen
