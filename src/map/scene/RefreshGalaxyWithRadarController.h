#pragma once

#include "engine/scene/Component.h"

namespace zen {

class GalaxyCreator;
struct CmdRspPveMissionAward;

/// Follows the radar range over the galaxy on show: asks for its cells when it comes into range, clears them when it
/// leaves, and greys its stars while it is out of range. Every trigger is answered once, half a second after the last.
class RefreshGalaxyWithRadarController : public Component {
public:
    /// The least time between two requests of its own.
    static constexpr float kRequestGap = 10;

    /// The radar decision; runs by itself after a trigger.
    void handle();
    void refreshStars(bool inRadar);
    /// The colouring at start: in colour in range, or while the player is still in the first galaxy.
    void refreshStars();

    bool haveMapInfo = false;
    Ref<GalaxyCreator> gc;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    Task Starting();
    void trigger();
    void onMissionAward(const Ptr<CmdRspPveMissionAward>& award);
    void onMapInfoChange(const List<std::string>& keys);

    double _lastTime = -100;
};

} // namespace zen
