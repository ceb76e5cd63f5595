#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

/// What the star cloud shows, over the whole screen, with the main menu and the side panel out of the way. The
/// first time it is ever shown a hand points at its close button.
class StarCloudCutlineView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/cutline/StarCloudCutlineView";
    /// 1 once the legend has been shown.
    static constexpr char kShownKey[] = "Has_Show_StarCloud";

    static void Describe(Type<StarCloudCutlineView>& type);
    static Ref<StarCloudCutlineView> Create();
    static Ref<StarCloudCutlineView> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<StarCloudCutlineView> g_Instance;
};

/// The tips that the scouting tutorial opens over the galaxy panel.
class ZhenChaTipsView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/zhenchaTips/ZhenChaTipsView";

    static void Describe(Type<ZhenChaTipsView>& type);
    static Ref<ZhenChaTipsView> CreatView();
};

} // namespace zen
