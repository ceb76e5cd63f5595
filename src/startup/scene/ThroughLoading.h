#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Image;

/// The one way between game scenes: an overlay closes over the old scene, the new one loads, the time it took is
/// logged and reported, and the overlay opens again and goes.
class ThroughLoading : public Component {
public:
    static void Describe(Type<ThroughLoading>& type);

    /// The scene being entered.
    static inline std::string nextScene;

    static void LoadScene(const std::string& sceneName);
    static bool HasInstance() { return bool(g_Instance); }

    /// What the report tells of the machine: name, graphics, system, processors, memory and screen, joined by "|".
    static std::string DeviceDescription();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task Run();
    void Report(const std::string& scene, double seconds);
    void MovePicture(const Ref<Node>& toward);

    static inline Ref<ThroughLoading> g_Instance;

    Ref<Image> m_Image;
    Ref<Node> m_Text;
    Ref<Image> m_Panel;
    Ref<Node> m_Picture;
    Ref<Node> m_Start;
    Ref<Node> m_End;
};

/// The overlay's background picture and a loading tip that has not been shown in this round of tips.
class ThroughLoadingUI : public Component {
public:
    static constexpr const char* LANG_NAME = "loading_tip";
    static constexpr int TOTAL_NUM = 30;
    static constexpr int kBackgrounds = 3;

    static void Describe(Type<ThroughLoadingUI>& type);

    /// The tip to show next, or -1 when there are none; it counts as shown.
    static int NextTip();
    /// Forgets the tips, as at the start of the process.
    static void Reset();

    void OnStart() override;

private:
    static inline List<int> g_PoolList;
    static inline List<int> g_UsedList;
    Ref<Image> m_Background;
    Ref<Node> m_Tip;
};

} // namespace zen
