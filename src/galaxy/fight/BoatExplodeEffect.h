#pragma once

#include "engine/scene/Component.h"
#include "galaxy/fleet/GalaxyFightTarget.h"

namespace zen {

class SoundClip;

/// The wreck of a ship lost in a fight: it drifts on the way the ship flew, blows up when the killing shot arrives
/// (or by itself 5 s after it was placed), and goes back to the pool `time` seconds later.
class BoatExplodeEffect : public Component, public ICanbeHit {
public:
    static void Describe(Type<BoatExplodeEffect>& type);

    static constexpr float kSelfExplode = 5;

    void onHit() override { startExplode(); }
    float realMoveSpd() const override { return spd; }
    void startExplode();
    void onEnd();
    void startSecondExp();

    /// A pooled explosion that follows the wreck's end; empty for none.
    std::string secondExp;
    Ptr<SoundClip> sound;
    float time = 3;
    /// Units a second.
    float spd = 0;

private:
    void OnEnable() override {
        _startTime = float(Time::Now());
        _exploded = false;
    }
    void OnDisable() override { _startTime = float(Time::Now()); }
    void OnUpdate() override;

    float _startTime = 0;
    /// A wreck explodes once, by a hit or by itself, whichever comes first.
    bool _exploded = false;
};

} // namespace zen
