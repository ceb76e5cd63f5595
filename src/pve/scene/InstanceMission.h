#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Slider;
struct SceneLoad;

/// The instance the player plays in now, and the loading screen that brings up its stage. The id stays set after
/// leaving, until another is entered. The screen outlives the scene change; the stage closes it once it is set up.
class InstanceMission : public Component {
public:
    static constexpr char kTemplate[] = "ui/InstanceMission";

    static void Describe(Type<InstanceMission>& type);

    static int InstanceID() { return g_InstanceID; }
    static void SetInstanceID(int value) { g_InstanceID = value; }
    static Ref<InstanceMission> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    /// Makes that instance current and loads its stage.
    static void LoadScene(int nInstanceID);
    /// Loads the stage of the current instance; without one it only logs an error.
    static void LoadScene();
    /// Flies into galaxy `s` of the home server's instance layout, in the 3D galaxy scene.
    static void EnterGalaxy(int s);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    static void Open();

    static inline int g_InstanceID = 0;
    static inline Ref<InstanceMission> g_Instance;

    Ref<Slider> m_Slider;
    Ptr<SceneLoad> m_Async;
};

} // namespace zen
