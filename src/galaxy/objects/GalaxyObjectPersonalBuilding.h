#pragma once

#include "galaxy/scene/GalaxyObjectBase.h"

namespace zen {

class Image;
class Label;
class Picture;
class Slider;
class SpaceBuildingRangeUtil;
class UnionIcon;
struct MapBuildNode;

/// A player's own building on the galaxy map, in either scene: its relation icon, its label with the owner's
/// alliance and name, the hit-point and build-progress bars that grow between updates, and its range circles. A tap
/// opens the personal building menu.
class GalaxyObjectPersonalBuilding : public GalaxyObjectBase {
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

    Ref<Node> m_pView;
    Ref<Image> m_pSmallIconImage;
    Ref<Slider> m_pMSlider;
    Ref<Image> m_pMSliderImage;
    Ref<Slider> m_pMBuildingSlider;
    Ref<Image> m_pMBuildingSliderImage;
    Ref<Slider> m_pNSlider;
    Ref<Image> m_pNSliderImage;
    Ref<Slider> m_pNBuildingSlider;
    Ref<Image> m_pNBuildingSliderImage;
    Ref<UnionIcon> m_pUnionIcon;
    Ref<Label> m_pNText;
    Ref<SpaceBuildingRangeUtil> m_pSpaceBuildingRangeUtil;
    bool _draging = false;
};

} // namespace zen
