#pragma once

#include "base/Ptr.h"
#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Slider;
struct MapFightAreaNode;

/// The bar over a fight area that weighs the combat power of the player's side against the other side's.
class GalaxyFightAreaSliderPanel : public Component {
public:
    static void Describe(Type<GalaxyFightAreaSliderPanel>& type);

    void Create(const Ptr<MapFightAreaNode>& area, const Vec3& clickPosition) { InitView(area, clickPosition); }
    void InitView(const Ptr<MapFightAreaNode>& area, const Vec3& clickPosition);
    const Vec3& ClickPosition() const { return m_pClickPosition; }
    const Ptr<MapFightAreaNode>& area() const { return m_pMapFightAreaNode; }

    void RefreshView();

    Ref<Slider> m_pHPSlider;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void onMapChange(const List<std::string>& keys);
    void markRefresh() { m_bInvalidate = true; }

    Ref<FadeGroup> m_pCanvasGroup;
    Ptr<MapFightAreaNode> m_pMapFightAreaNode;
    Vec3 m_pClickPosition{};
    bool m_bInvalidate = false;
    bool m_bHasSetPosition = false;
};

} // namespace zen
