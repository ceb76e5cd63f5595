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
    // Behind the station, just beyond its outermost ring and above it. The two largest stations keep it there too,
    // where the camera that shows them still sees it.
    List<Vec3> posList = {{0, 2.55f, 11.78f},  {0, 3.59f, 30}, {0, 10.26f, 36.35f},
                          {0, 16.34f, 53.79f}, {0, 17, 62},    {0, 18, 70}};
};

} // namespace zen
