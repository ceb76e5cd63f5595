/*
 * Times the rules for a far-advanced player: summing the bonuses for one function, and the updates
 * of progress and resources. Veteran prepares the state both benches read through static calls and
 * singletons. It seeds the sandbox, logs in, and then adds the component that grows the resources.
 */
#include "BenchLogin.h"
#include "engine/Engine.h"
#include "login/LoginService.h"
#include "rules/model/CalculateBuffUtil.h"
#include "rules/model/ProgressUpdateManager.h"
#include "rules/model/UpdateSourceManager.h"

#include <benchmark/benchmark.h>

namespace zen {
namespace {

/// The client, logged in as a player who has built and researched everything and has a job running in each queue.
class Veteran {
public:
    Veteran() {
        sandbox::World world = bench::MakeWorld();
        world.Seed("full-station", {}, 0);
        world.Seed("all-research", {}, 0);
        for (const char* card : {"1", "2", "3"}) world.Seed("card", {{card}}, 0); // every card's bonuses count
        // The seeds come before the login. The callback puts one job into each of the three
        // queues, all with the same huge length.
        bench::LogIn(world, [](const sandbox::Player& player) {
            for (const auto type :
                 {ProgressType::BuildProgress, ProgressType::RepairProgrss, ProgressType::ReseacheProgress}) {
                player.StartJob(type, "11", kNever);
            }
        });
        Node::Create("Growth")->AddComponent<UpdateSourceManager>();
    }

    ~Veteran() {
        // The engine goes first, then the singletons, so the next bench starts afresh.
        m_Engine.reset();
        Singletons::ResetAll();
    }

private:
    static constexpr int kNever = 1'000'000'000;

    std::optional<Engine> m_Engine{std::in_place};
};

void BuffSum(benchmark::State& state) {
    const Veteran player;
    const CalculateBuffUtil::FuncIDs shipbuildingSpeed = {6};
    // A sum of zero would mean that the seeds had no effect and the loop timed next to nothing.
    if (CalculateBuffUtil::GetTotalBuff(shipbuildingSpeed) == 0) return state.SkipWithError("the player has no bonus");
    for (auto _ : state) {
        benchmark::DoNotOptimize(CalculateBuffUtil::GetTotalBuff(shipbuildingSpeed, CalculateBuffData{.ShipType = 1}));
    }
}
BENCHMARK(BuffSum);

/// All that runs once a second.
void SecondTicks(benchmark::State& state) {
    const Veteran player;
    for (auto _ : state) {
        // Called directly, without stepping the engine, so one iteration is one tick's work with
        // no waiting.
        ProgressUpdateManager::GetInstance()->UpdateProgress();
        UpdateSourceManager::GetInstance()->Grow();
    }
}
BENCHMARK(SecondTicks);

} // namespace
} // namespace zen
