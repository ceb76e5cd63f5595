#pragma once

#include "BenchLogin.h"
#include "engine/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <cmath>
#include <string>
#include <vector>

namespace zen::bench {

/// A scene reached after a login with some seeds, its camera drifting; the sandbox answers what the scene asks for, as
/// the servers would.
class ServedScene {
public:
    ServedScene(const char* scene, const std::vector<std::string>& seeds) : m_World(MakeWorld()) {
        for (const std::string& seed : seeds) m_World.Seed(seed, {}, 0);
        Serve(m_World, LogIn(m_World));
        Scene::Load(scene);
        for (int i = 0; i < 120; ++i) m_Engine->Step(1.0 / 30);
        if (const Ref<Camera> camera = Camera::Main()) m_Start = camera->GetNode()->Position();
    }

    ~ServedScene() {
        m_Engine.reset();
        Singletons::ResetAll();
    }

    Engine& GetEngine() { return *m_Engine; }

    /// The camera circles slowly about where the scene put it.
    void Step() {
        const float turn = float(++m_Frame) * 0.02f;
        if (const Ref<Camera> camera = Camera::Main())
            camera->GetNode()->SetPosition(m_Start + Vec3(std::cos(turn) * 20, 0, std::sin(turn) * 12));
    }

private:
    std::optional<Engine> m_Engine{std::in_place};
    sandbox::World m_World;
    Vec3 m_Start{0};
    int m_Frame = 0;
};

} // namespace zen::bench
