#pragma once

#include "galaxy/objects/GalaxyObjectCity.h"
#include "galaxy/objects/GalaxyObjectFightArea.h"

namespace zen {

class SpaceBuildingRangeUtil;
class Sprite;

/// A station on the flat map: one icon in the owner's colour, ringed while a protection shield holds, with the range
/// circles of its level. Touches and hits behave as on the 3D station.
class GalaxyObjectCityMini : public GalaxyObjectCity {
public:
    void refreshView() override;

protected:
    void OnStart() override;

private:
    void checkShield();

    Ref<Sprite> m_Sprite;
    Ref<Node> m_ShieldObject;
    Ref<SpaceBuildingRangeUtil> m_SpaceBuildingRangeUtil;
};

/// A fight on the flat map: a touch always opens its fight panel.
class GalaxyObjectFightAreaMini : public GalaxyObjectFightArea {
public:
    void refreshView() override;
    void onClick() override;
    void onClickIcon() override;

protected:
    void OnStart() override;
    void OnUpdate() override;
};

} // namespace zen
