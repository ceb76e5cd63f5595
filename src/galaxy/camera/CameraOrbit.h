#pragma once

#include "engine/scene/Component.h"

namespace zen {

/// On a camera, for the desktop: the secondary mouse button turns it round a target and the wheel changes its
/// distance, both eased.
class CameraOrbit : public Component {
public:
    static void Describe(Type<CameraOrbit>& type);

    /// None: the origin.
    Ref<Node> target;
    float distance = 2;
    float lerpSpeed = 3;
    float scrollSpeed = 5;
    float minDist = 0.5f;
    float maxDist = 5;
    /// The pivot moves to the first surface in the way.
    bool raycastedDistance = false;

private:
    void OnStart() override;
    void OnUpdate() override;

    float wdist = 0;
    float cdist = 0;
    Vec3 wrot{0};
    Vec3 crot{0};
    Vec3 worigin{0};
    Vec3 corigin{0};
};

/// On a camera: one scripted flight along an arc from where it stands to `endTrans`, turning to face `target`.
class MoveCameara : public Component {
public:
    static void Describe(Type<MoveCameara>& type);

    Ref<Node> endTrans;
    Ref<Node> target;
    float journeyTime = 1;
    float radiusFactor = 1;

private:
    void OnStart() override;
    void OnUpdate() override;

    double startTime = 0;
    Vec3 srartPos{0};
    Vec3 centerPos{0};
};

/// On a camera: circles the world's vertical axis at `spd` degrees a second.
class RotateCamForBrannoc : public Component {
public:
    static void Describe(Type<RotateCamForBrannoc>& type);

    float spd = 10;

private:
    void OnUpdate() override;
};

} // namespace zen
