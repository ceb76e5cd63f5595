/*
 * Steers a ship round its target while holding it inside a circle about centerPos. Each update
 * picks a course, turns the ship a little towards it and moves it straight ahead, so the path
 * bends rather than jumps.
 */
#include "galaxy/fight/BoatFightBoat.h"

namespace zen {
namespace {

constexpr float kAhead = 1000;

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

} // namespace

void BoatFightBoat::Describe(Type<BoatFightBoat>& type) {
    type.Field("target", &BoatFightBoat::target)
        .Field("centerObj", &BoatFightBoat::centerObj)
        .Field("radius", &BoatFightBoat::radius)
        .Field("moveSpd", &BoatFightBoat::moveSpd)
        .Field("rotateSpd", &BoatFightBoat::rotateSpd)
        .Field("distanceToTarget", &BoatFightBoat::distanceToTarget);
}

void BoatFightBoat::OnStart() {
    if (centerObj) centerPos = centerObj->Position();
}

void BoatFightBoat::OnUpdate() {
    const Ref<Node> self = GetNode();
    const Vec3 pos = self->Position();
    const Vec3 targetPos = target ? target->Position() : pos + self->Forward();
    const float toTarget = glm::distance(pos, targetPos);
    const float toCentre = glm::distance(pos, centerPos);
    const Vec3 direction = Normalized(Flat(targetPos - pos));
    // The course runs at right angles to the line to the target, on the side nearer to the present
    // heading.
    Vec3 course = glm::cross(direction, kUp);
    if (glm::dot(course, self->Forward()) < 0) course = -course;
    if (_back) {
        // Once past the radius, the ship heads inward until it is well inside and facing the
        // centre within about 26 degrees. With radius 100 it turns back beyond 100 and is released
        // below 80, so it doesn't flicker at the edge.
        if (toCentre < 0.8f * radius && glm::dot(self->Forward(), Normalized(centerPos - pos)) > 0.9f) _back = false;
        course = centerPos - pos;
    } else {
        // At a wanted distance of 50, the ship edges away below 45 and closes in above 55.
        if (toTarget < 0.9f * distanceToTarget) course -= 0.2f * direction;
        if (toTarget > 1.1f * distanceToTarget) course += 0.2f * direction;
        const Vec3 targetForward = target ? target->Forward() : self->Forward();
        if (glm::dot(self->Forward(), targetForward) >= -0.1f && glm::dot(self->Right(), direction) >= 0)
            course = -course;
    }
    if (toCentre > radius) {
        course = centerPos - pos;
        _back = true;
    }
    const Vec3 unit = Normalized(course);
    // A zero course has no direction to face, so the heading is kept.
    if (glm::dot(unit, unit) > 0) {
        const Quat wanted = Slerp(self->Rotation(), Facing(unit), Time::Delta());
        self->SetRotation(RotateTowards(self->Rotation(), wanted, rotateSpd));
    }
    self->SetPosition(MoveTowards(self->Position(), self->Position() + self->Forward() * kAhead, moveSpd));
}

} // namespace zen
