#include "BenchFrames.h"
#include "BenchLogin.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "galaxy/scene/GalaxyCreator.h"
#include "pve/model/InstanceMissionStepUtil.h"
#include "pve/scene/CheckInstanceMissionUtil.h"
#include "pve/scene/InstanceMission.h"
#include "pve/views/InstanceMissionInfoView.h"
#include "pve/views/InstanceMissionMainView.h"
#include "pve/views/InstancePanel.h"
#include "pve/views/InstanceStoryDialogView.h"
#include "starcloud/model/NodeProxy.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace zen {
namespace {

/// Frames that a step of the way may take before the bench gives up on it.
constexpr int kPatience = 600;

/// The first instance's galaxy, reached as a player of level 5 reaches it from the station: the introduction's last
/// line records its step and opens the instance's stage, the stage's gate shows the main mission, and the mission's
/// launch flies into the instance galaxy, where the pirate's transmission is read to its end. What is measured then is
/// the player's fleets, the instance's scripted fleets and nodes and its mission panel, as the sandbox serves them.
class InstanceGalaxy {
public:
    InstanceGalaxy() : m_World(bench::MakeWorld()) {
        m_Failure = Enter();
        if (const Ref<Camera> camera = Camera::Main()) m_Start = camera->GetNode()->Position();
    }

    ~InstanceGalaxy() {
        m_Engine.reset();
        Singletons::ResetAll();
    }

    Engine& GetEngine() { return *m_Engine; }
    /// Empty once the instance galaxy is on screen; otherwise the step of the way that failed.
    const std::string& Failure() const { return m_Failure; }

    /// The camera circles slowly about where the galaxy put it.
    void Step() {
        const float turn = float(++m_Frame) * 0.02f;
        if (const Ref<Camera> camera = Camera::Main())
            camera->GetNode()->SetPosition(m_Start + Vec3(std::cos(turn) * 20, 0, std::sin(turn) * 12));
    }

private:
    /// Empty once the instance galaxy is on screen; otherwise the step of the way that failed.
    std::string Enter() {
        m_World.SetNewPlayersKnowTheGame(true);
        m_World.Seed("set", std::vector<std::string>{"base_info.level", "5"}, 0);
        bench::Serve(m_World, bench::LogIn(m_World));
        Scene::Load("StationScene");
        Steps(120);

        InstanceMissionStepUtil::SetStep(CheckInstanceMissionUtil::Mission_ID);
        InstanceMission::LoadScene(InstanceStoryDialogView::kIntroInstance);
        const Ref<InstanceMissionMainView> stage = Await<InstanceMissionMainView>();
        if (!stage) return "the instance's stage did not open";
        Steps(30);
        stage->OnEnterBtnClick();
        const Ref<InstanceMissionInfoView> mission = Await<InstanceMissionInfoView>();
        if (!mission) return "the stage's gate showed no mission";
        Steps(30);
        mission->OnEnterBtnClick();

        if (!Await<InstanceStoryDialogView>()) return "the instance galaxy gave no transmission";
        for (int i = 0; i < kPatience && Scene::FindComponent<InstanceStoryDialogView>(); ++i) {
            Scene::FindComponent<InstanceStoryDialogView>()->OnBGClick();
            Steps(15);
        }
        if (Scene::FindComponent<InstanceStoryDialogView>()) return "the transmission did not end";
        if (!Await<InstancePanel>()) return "the instance galaxy showed no mission panel";
        const Ptr<NodeProxy> cloud = NodeProxy::getProxyByK(NodeProxy::K());
        if (!cloud || cloud->InstanceID() == 0) return "the galaxy shown is no instance's";
        Steps(120);
        return {};
    }

    void Steps(int frames) {
        for (int i = 0; i < frames; ++i) m_Engine->Step(1.0 / 30);
    }

    template <class T>
    Ref<T> Await() {
        for (int i = 0; i < kPatience; ++i) {
            if (const Ref<T> found = Scene::FindComponent<T>()) return found;
            m_Engine->Step(1.0 / 30);
        }
        return {};
    }

    std::optional<Engine> m_Engine{std::in_place};
    sandbox::World m_World;
    std::string m_Failure;
    Vec3 m_Start{0};
    int m_Frame = 0;
};

void InstanceFrame(benchmark::State& state) {
    InstanceGalaxy galaxy;
    if (!galaxy.Failure().empty()) return state.SkipWithError(galaxy.Failure().c_str());
    bench::TimeFrames(state, galaxy.GetEngine(), [&] { galaxy.Step(); });
}
BENCHMARK(InstanceFrame)->Unit(benchmark::kMillisecond)->Iterations(300);

void InstanceDrawn(benchmark::State& state) {
    InstanceGalaxy galaxy;
    galaxy.GetEngine().GetRenderer().SetAntiAliasing(state.range(0) != 0);
    if (!galaxy.Failure().empty()) return state.SkipWithError(galaxy.Failure().c_str());
    bench::DrawFrames(state, galaxy.GetEngine(), [&] { galaxy.Step(); });
}
BENCHMARK(InstanceDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

} // namespace
} // namespace zen
