#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

/// The explanation of what the galaxy map shows, over the whole screen. It opens by itself on the first visit to a
/// galaxy, with a pointer on its close button, and whenever the player taps its panel; a tap on the map closes it.
class GalaxyCutlineView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/cutline/GalaxyCutlineView";
    /// 1 once the overlay has been shown.
    static constexpr char kShownKey[] = "Has_Show_Galaxy";

    static void Describe(Type<GalaxyCutlineView>& type);
    static Ref<GalaxyCutlineView> Create();
    static Ref<GalaxyCutlineView> GetInstance() { return g_Instance; }
    static bool HasInstance() { return bool(g_Instance); }
    /// Closes the open overlay, as a tap on the map does.
    static void CloseOpen();

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    static inline Ref<GalaxyCutlineView> g_Instance;
    Ref<Node> m_TutoPointer;
};

/// The panel of the scene's interface that opens the galaxy overlay, and opens it by itself on the first visit.
class CutlinePanel : public Component {
public:
    static void Describe(Type<CutlinePanel>& type);

    void OnClick();

private:
    void OnEnable() override;

    std::string m_LevelName;
};

} // namespace zen
