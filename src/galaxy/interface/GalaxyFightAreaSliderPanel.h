#pragma once

#include "base/Ptr.h"
#include "core/TEvent.h"
#include "engine/scene/Component.h"
#include "galaxy/fight/FightUIUtil.h"

#include <optional>

namespace zen {

class FadeGroup;
class Slider;
struct ArmyShowInfo;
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

    /// Of a fleet's record, what the weighing reads: whose it is, its alliance and server, and its power.
    struct Weight {
        bool known = false;
        int32_t id = 0;
        int32_t aniParam = 0;
        int32_t unionId = 0;
        int32_t baseK = 0;
        int64_t power = 0;
        bool operator==(const Weight&) const = default;
    };
    static Weight WeightOf(const ArmyShowInfo* army);
    /// What the bar read when it last weighed: its fleets' indices, the records the map held for them and what of
    /// them it weighs, group after group, each group's count of fleets and the groups it fights, the alliance of the
    /// area's centre, and the player's standing; `kept` only if it weighed no buildings. A fight's loss reaches its
    /// bar with the notice, with new records of the same power, and again as the fleets are handed those records a
    /// second later: fifty bars need not weigh again what would come out the same.
    struct Weighed {
        List<std::string> fleets;
        List<Ptr<ArmyShowInfo>> records;
        List<Weight> weights;
        List<int> shape;
        std::optional<int> centre;
        FightStanding standing;
        bool kept = false;
    };
    /// Reads what the bar weighs into `m_Weighed`: whether it is what was kept.
    bool Reread(const MapFightAreaNode& area);

    Ref<FadeGroup> m_pCanvasGroup;
    Ptr<MapFightAreaNode> m_pMapFightAreaNode;
    /// The fight and fleets the map was last told of.
    uint64_t m_WatchedArea = 0;
    List<std::string> m_WatchedFleets;
    Weighed m_Weighed;
    Vec3 m_pClickPosition{};
    bool m_bInvalidate = false;
    bool m_bHasSetPosition = false;
    int64_t m_FightTicket = 0;
};

} // namespace zen
