#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// The award ship beside the station, shown while the day's sign-in is open; a tap opens the sign-in window. It moves
/// out as the station grows.
class DailyStationCanvas : public Component {
public:
    static void Describe(Type<DailyStationCanvas>& type);

    void OnClick();
    void OnBuildingChange();
    /// Where it stands beside a station of that level (an upgrade under way counts as done).
    Vec3 PositionFor(int level) const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    Ref<Node> obj;
    bool checkFlag = false;
    TimedCall _cor;
    List<Vec3> posList = {{0, 2.55f, 11.78f},  {0, 3.59f, 30},     {0, 10.26f, 36.35f},
                          {0, 16.34f, 53.79f}, {0, 34.6f, 113.9f}, {0, 60.8f, -131.4f}};
};

} // namespace zen
