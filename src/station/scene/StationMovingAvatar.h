#pragma once

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"

namespace zen {

/// A waypoint of the station's traffic. It hides itself: travellers only read where it is.
class StationMovingPath : public Component {
public:
    static void Describe(Type<StationMovingPath>& type);

    const Ref<StationMovingPath>& NextPath() const { return m_NextPath; }

private:
    void OnCreate() override { GetNode()->SetActive(false); }

    Ref<StationMovingPath> m_NextPath;
};

/// A craft of the station's traffic that flies from waypoint to waypoint without end. A route that closes on itself
/// loops; an open one is flown back along itself.
class StationMovingAvatar : public Component {
public:
    static void Describe(Type<StationMovingAvatar>& type);

    /// The waypoints in the order flown, from the first.
    static List<Ref<StationMovingPath>> RouteFrom(const Ref<StationMovingPath>& first);
    /// The seconds of a leg of that length.
    float LegSeconds(float distance) const { return std::max(0.1f, Divide(distance, spd)); }

    void stopMove(float time);
    void resumeMove();
    const List<Ref<StationMovingPath>>& Route() const { return paths; }
    int Index() const { return _index; }

private:
    void OnStart() override;
    void MoveOn();

    Ref<StationMovingPath> node;
    bool random = true;
    float spd = 0.2f;
    float rotateTime = 1.2f;
    List<Ref<StationMovingPath>> paths;
    int _index = 0;
    Tween _tween;
    bool _isFirstMove = true;
};

} // namespace zen
