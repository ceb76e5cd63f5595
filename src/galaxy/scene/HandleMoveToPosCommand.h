#pragma once

#include "core/ACommand.h"
#include "core/TInstance.h"
#include "core/TMonoInstance.h"

namespace zen {

struct Position;

/// Shows a place of the map, from any go-to button: `New<HandleMoveToPosCommand>()->Excute(position)`. It takes a
/// `Position` or a `ChatPosition` (whose -1 parts name a server or a galaxy only), applies the travel rules, switches
/// server, galaxy and scene as needed, and leaves the camera move to `MoveToGalaxyObject`.
class HandleMoveToPosCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
    /// Whether the place lies exactly on a sun or planet of its galaxy, to be looked at on the star plane.
    void juStart(const Value& pos);

    bool IsOffSetPos = false;
};

/// Shows a fleet: the camera glides to it in the galaxy on show, or the galaxy of its destination opens.
class HandleMoveToArmyCommand : public ACommand {
public:
    void Excute(const Value& pParam = {}) override;
};

/// The place the galaxy camera is to show once the galaxy scene is up; kept across scene changes.
class MoveToGalaxyObject : public TMonoInstanceLite<MoveToGalaxyObject> {
public:
    static Ref<MoveToGalaxyObject> instance() { return g_Instance; }

    const Ptr<Position>& TargetPosition() const { return m_pTargetPosition; }
    /// Switches server, galaxy and scene when the place is not on show.
    void SetTargetPosition(const Ptr<Position>& target);
    /// Forgets the place.
    void stop();
    /// Moves the camera when the galaxy scene is ready; runs by itself every second.
    void step();

    /// The height of the point to look at, for the next target only.
    float pos_y = 0;
    bool IsOffSetPosmtgo = false;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    static inline Ref<MoveToGalaxyObject> g_Instance;
    Ptr<Position> m_pTargetPosition;
};

/// What the next galaxy scene is to know of how the player came: the fleet to show, and the side of the galaxy left
/// through a direction arrow.
class MoveToTargetShipSession : public TInstanceLite<MoveToTargetShipSession> {
public:
    std::string targetShipIndex;
    /// From the new galaxy's centre back to the one left; zero when no fly-in is due.
    Vec3 fromGalaxtDir{0};
    Quat fromCamRot{1, 0, 0, 0};
};

/// Plays the fly-in of a galaxy entered through a direction arrow: the camera starts far out on the side that was
/// left and glides in. It goes with the first map data.
class MoveToOwnCityWhenStart : public Component {
protected:
    /// Whether the camera's turning rig comes back on after the glide.
    virtual bool turnsAfter() const;

private:
    void OnStart() override;
    void OnDestroy() override;
    void onMapInfo();
    void flyIn();
};

/// The fly-in of the flat map. The flat camera never turns, so its turning rig stays off.
class MoveToOwnCityWhenStartMini : public MoveToOwnCityWhenStart {
protected:
    bool turnsAfter() const override { return false; }
};

} // namespace zen
