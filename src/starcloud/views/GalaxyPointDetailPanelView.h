#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

struct GalaxyPointData;

/// The pop-up beside the star cloud that holds the panel of the chosen galaxy. There is one at most: choosing
/// another galaxy while it is open shows that galaxy in it.
class GalaxyPointDetailPanelView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/radar/GalaxyPointDetailPanelView";

    static void Describe(Type<GalaxyPointDetailPanelView>& type);
    /// The open pop-up, or a new one.
    static Ref<GalaxyPointDetailPanelView> create();
    static Ref<GalaxyPointDetailPanelView> GetInstance() { return g_pInstance; }
    static bool HasInstnace() { return bool(g_pInstance); }

    /// Shows the galaxy and plays the opening a moment later.
    void initView(const Ptr<GalaxyPointData>& data);

    void OnCreate() override;
    void OnDestroy() override;

private:
    void openPanel();

    static inline Ref<GalaxyPointDetailPanelView> g_pInstance;
};

} // namespace zen
