/*
 * Four components that each add a turn to their node every frame. Two scale the turn by the
 * frame's time and so keep their pace at any frame rate, while the other two add their fields as
 * they stand and speed up with it. The fields are read anew each frame, so a change shows at the
 * next one.
 */
#pragma once

#include "engine/scene/Component.h"

// Components that keep their node turning about its own axes.
namespace zen {

/// About its up axis.
class SelfSpin : public Component {
public:
    static void Describe(Type<SelfSpin>& type) {
        type.Field("m_SpinSpeed", &SelfSpin::m_SpinSpeed).Field("m_RandomStart", &SelfSpin::m_RandomStart);
    }

    /// Degrees a second.
    float m_SpinSpeed = 1;
    bool m_RandomStart = false;

private:
    void OnStart() override {
        // This sets the whole local rotation, so a tilt the node had before is lost when the
        // random start is on.
        if (m_RandomStart) GetNode()->SetLocalEuler(kUp * Random::Range(0.0f, 360.0f));
    }
    // At a speed of 90, a frame of 0.02 seconds adds 1.8 degrees.
    void OnLateUpdate() override { GetNode()->Rotate(kUp * m_SpinSpeed * Time::Delta()); }
};

/// In degrees a second.
class Rotate : public Component {
public:
    static void Describe(Type<Rotate>& type) {
        type.Field("RotX", &Rotate::RotX).Field("RotY", &Rotate::RotY).Field("RotZ", &Rotate::RotZ);
    }

    float RotX = 80;
    float RotY = 80;
    float RotZ = 80;

private:
    void OnUpdate() override { GetNode()->Rotate(Vec3(RotX, RotY, RotZ) * Time::Delta()); }
};

/// In degrees a FRAME.
class AutoRotateInZ : public Component {
public:
    static void Describe(Type<AutoRotateInZ>& type) { type.Field("spd", &AutoRotateInZ::spd); }

    Vec3 spd = kForward;

private:
    // With a length of 1 this makes 60 degrees a second at 60 frames, but 30 at 30 frames.
    void OnUpdate() override { GetNode()->Rotate(spd); }
};

/// In degrees a FRAME.
class _Turn_DS_L04 : public Component {
public:
    static void Describe(Type<_Turn_DS_L04>& type) {
        type.Field("SpeedX", &_Turn_DS_L04::SpeedX)
            .Field("SpeedY", &_Turn_DS_L04::SpeedY)
            .Field("SpeedZ", &_Turn_DS_L04::SpeedZ);
    }

    float SpeedX = 0;
    float SpeedY = 0;
    float SpeedZ = 0;

private:
    void OnUpdate() override { GetNode()->Rotate({SpeedX, SpeedY, SpeedZ}); }
};

} // namespace zen
