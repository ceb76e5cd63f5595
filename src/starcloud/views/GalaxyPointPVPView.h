#pragma once

#include "ui/view/BaseCanvas.h"

namespace zen {

class Image;
class Picture;
class TText;
struct GalaxyPointData;

/// The pop-up that a galaxy of the arena opens when it is chosen: what kind of galaxy it is, and the ways to enter
/// it or to send a fleet into the arena's battle.
class GalaxyPointPVPView : public BaseCanvas {
public:
    static constexpr char kTemplate[] = "ui/radar/GalaxyPointPVPView";

    static void Describe(Type<GalaxyPointPVPView>& type);
    /// The open pop-up, or a new one.
    static Ref<GalaxyPointPVPView> create();
    static Ref<GalaxyPointPVPView> GetInstance() { return g_pInstance; }
    static bool HasInstnace() { return bool(g_pInstance); }

    void initView(const Ptr<GalaxyPointData>& data) { Setm_pGalaxyPointData(data); }
    const Ptr<GalaxyPointData>& m_pGalaxyPointData() const { return _GalaxyPointData; }
    /// Redraws.
    void Setm_pGalaxyPointData(const Ptr<GalaxyPointData>& value);

    void OnViewBtnClick();
    void OnSendBtnClick();
    void closeSelf();

    void OnCreate() override;
    void OnDestroy() override;

private:
    void refreshView();

    static inline Ref<GalaxyPointPVPView> g_pInstance;
    Ptr<GalaxyPointData> _GalaxyPointData;
    List<Ptr<Picture>> iconList;
    Ref<TText> TypeText, GalayName, DescText;
    Ref<Image> icon;
    Ref<Node> m_pSendButton;
    Ref<Node> m_pViewButton;
    Vec2 m_ViewButtonPlace;
};

} // namespace zen
