#pragma once

#include "core/TEvent.h"
#include "engine/scene/Component.h"

namespace zen {

/// In a building view: a small map of the station, one page per ring, that marks the ring and position in focus.
/// Page "1" to "6" holds a marker for each position, named by it ("23").
class StationMiniMap : public Component {
public:
    static constexpr int kRings = 6;

    void SetPosition(int nPosition);
    void OnSetLevel(int nLevel);
    void OnSetBuilding(int nPosition);

    static void Describe(Type<StationMiniMap>& type);

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Node> m_NoDataPanel;
    List<Ref<Node>> m_StationLevelArrary;
    Ref<Node> m_CurrentLevel;
};

} // namespace zen
