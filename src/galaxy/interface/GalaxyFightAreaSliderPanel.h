#pragma once

#include "base/Ptr.h"
#include "core/TEvent.h"
#include "engine/scene/Component.h"

namespace zen {

class FadeGroup;
class Slider;
struct FightResult;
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
    void onFightNotice(const Ptr<FightResult>&) { markRefresh(); }
    void onArmiesChange(TEvent&) { markRefresh(); }
    /// Tells the map which fight and fleets the bar weighs, so that it hears of their notices.
    void Watch();

    Ref<FadeGroup> m_pCanvasGroup;
    Ptr<MapFightAreaNode> m_pMapFightAreaNode;
    Vec3 m_pClickPosition{};
    bool m_bInvalidate = false;
    bool m_bHasSetPosition = false;
    int64_t m_FightTicket = 0;
};

} // namespace zen
