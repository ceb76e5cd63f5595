/*
 * Places and lights things round a centre with three independent components. The belt does its
 * work once at the start, while the orbit and the ring light are computed anew each frame from the
 * current positions.
 */
#include "galaxy/objects/StarBelt.h"

#include "engine/render/Material.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Template.h"
#include "engine/scene/Time.h"

namespace zen {
namespace {

constexpr float kBandHeight = 1.2f;
constexpr float kLeastRadius = 0.1f;

} // namespace

void StarBelt::Describe(Type<StarBelt>& type) {
    type.Field("rock", &StarBelt::rock).Field("radius", &StarBelt::radius).Field("width", &StarBelt::width);
}

void StarBelt::OnStart() {
    // Below this the count could fall to 0, and the angle step divides by it. A radius of 10 gives
    // 100 rocks, 3.6 degrees apart.
    if (radius < kLeastRadius) return;
    const Vec3 centre = GetNode()->Position();
    const int n = int(radius * 10);
    for (int i = 0; i < n; ++i) {
        const float angle = 360.0f / float(n) * float(i) * kDegToRad;
        const Vec3 onRing = centre + Vec3(std::cos(angle) * radius, 0, std::sin(angle) * radius);
        const Vec3 out = glm::normalize(onRing - centre);
        // With a width of 4 a rock lies up to 2 inside or outside the ring, and up to 0.6 above or
        // below it.
        grids.Add(onRing + out * Random::Range(-0.5f, 0.5f) * width + kUp * Random::Range(-0.5f, 0.5f) * kBandHeight);
    }
    if (!rock) return;
    for (const Vec3& place : grids) rock->Instantiate()->SetPosition(place);
}

void CircularOrbit::Describe(Type<CircularOrbit>& type) {
    type.Field("moveAround", &CircularOrbit::moveAround).Field("period", &CircularOrbit::period);
}

void CircularOrbit::OnCreate() {
    if (moveAround) initialVector = GetNode()->Position() - moveAround->Position();
}

void CircularOrbit::OnUpdate() {
    if (!moveAround || period == 0) return;
    // The angle comes from the total time and not from the last frame, so no error builds up: at a
    // period of 2, 90 seconds give 45 degrees.
    const float degrees = float(Time::Real()) / period;
    GetNode()->SetPosition(moveAround->Position() + AroundAxis(kUp, degrees) * initialVector);
}

void RingEffect::Describe(Type<RingEffect>& type) {
    type.Field("ringMaterial", &RingEffect::ringMaterial).Field("sun", &RingEffect::sun);
}

// The angle between two vectors has no sign, so the cross product tells the side. For 45 degrees
// and a heading of 15 the result is 30 / 360 on one side and -60 / 360 on the other; it is not
// wrapped into 0 to 1.
float RingEffect::lightTurn(const Vec3& fromSun, float heading) {
    const Vec3 flat{fromSun.x, 0, fromSun.z};
    const float b = glm::length(flat) == 0 ? 0 : AngleBetween(kForward, flat);
    const float t = glm::cross(kForward, flat).y >= 0 ? b - heading : -b - heading;
    return t / 360;
}

void RingEffect::OnUpdate() {
    if (!ringMaterial || !sun) return;
    const Vec3 fromSun = GetNode()->Position() - sun->Position();
    const float heading = GetNode()->Euler().y;
    ringMaterial->SetVector("_Light", {fromSun.x, fromSun.y, fromSun.z, lightTurn(fromSun, heading)});
}

} // namespace zen
