#pragma once

#include "engine/scene/Component.h"

namespace zen {

class Image;
class Label;
class Picture;
class SpaceBuildingRangeUtil;
class SpaceBuildingVO;
class TEvent;

/// The marker of a building being placed: its model, name and range circles at the chosen spot, the cover circle
/// green while the spot is free and red while it would touch another's. The placement session makes it, moves the
/// spot, and reads the verdict from PositionValidate.
class GalaxyObjectBuildingPosition : public Component {
public:
    static void Describe(Type<GalaxyObjectBuildingPosition>& type);

    static constexpr Color kFreeColor = Color::FromBytes(30, 100, 30, 255);
    static constexpr Color kTakenColor = Color::FromBytes(100, 30, 30, 255);

    /// Redraws it from that row on the next frame.
    void SetSpaceBuildingVO(const Ptr<SpaceBuildingVO>& row);
    void RefreshView();
    /// Follows the session's spot and tests it; the event may be empty.
    void OnEvent();
    /// The same test without an event.
    void TestPosition();

    /// 0 for the station, 1 for any other building.
    List<Ptr<Picture>> m_BuildingSprites;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    Ref<Node> m_View;
    Ref<Image> m_Image;
    Ref<Label> m_Text;
    Ref<SpaceBuildingRangeUtil> m_SpaceBuildingRangeUtil;
    Ptr<SpaceBuildingVO> m_SpaceBuildingVO;
    bool m_Invalidate = false;
    bool m_Enabled = false;
};

} // namespace zen
