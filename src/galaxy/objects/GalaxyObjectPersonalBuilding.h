#pragma once

#include "galaxy/objects/GalaxyBuildingPanel.h"
#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class Picture;
struct MapBuildNode;

/// A player's own building on the galaxy map, in either scene: its relation icon, its label with the owner's
/// alliance and name, the hit-point and build-progress bars that grow between updates, and its range circles. A tap
/// opens the personal building menu.
class GalaxyObjectPersonalBuilding : public GalaxyObjectBase, protected GalaxyBuildingPanel {
public:
    static void Describe(Type<GalaxyObjectPersonalBuilding>& type);

    const Ptr<MapBuildNode>& buildInfo() const;
    void refreshView() override;
    void onClick() override;
    void tick();
    void onBeginDrag() { _draging = true; }
    void onMouseDown() { _draging = false; }

    /// Small icons by relation code.
    List<Ptr<Picture>> m_BuildingSprites;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool _draging = false;
};

} // namespace zen
