/*
 * Flies the bullets of a fight from a start node to an end node, with their sounds, effects and
 * trails. In MovingBullet fire() prepares the graphic, move() waits for fireDelay, realMove()
 * starts the flight, and onMoveComplete() shows the hit, reports it and books recycleSelf(). The
 * curve, laser and UAV bullets keep that order and replace single steps; MissileBullet moves its
 * own node by a tween instead. Graphics and effects are made once and reused by later shots, so
 * tweens, trails and running tasks of the last shot have to be reset.
 */
#include "galaxy/fight/MovingBullet.h"

#include "engine/anim/Animator.h"
#include "engine/render/Line.h"
#include "engine/render/MeshDrawable.h"
#include "engine/render/Particles.h"
#include "engine/render/Trail.h"
#include "engine/scene/Template.h"
#include "galaxy/fleet/GalaxyFightTarget.h"
#include "ui/sound/SoundManager.h"

namespace zen {
namespace {

constexpr float kTrailDelay = 0.1f;
constexpr float kLowPitch = 0.85f;
constexpr float kHighPitch = 1.15f;
// Share of the starting speed gained per second: a chase at speed 10 flies at 13 after one second
// and at 16 after two.
constexpr float kChaseAcceleration = 0.3f;
// Squared, to be compared without a root: a chase ends within about 1.41 units of its goal.
constexpr float kChaseReachedSquared = 2;
constexpr float kHitShare = 0.7f;
constexpr float kMissileRest = 1;

Vec3 Scatter(float x, float y) {
    return {Random::Range(-x, x), Random::Range(-y, y), Random::Range(kLowPitch, kHighPitch)};
}

} // namespace

void MovingBullet::Describe(Type<MovingBullet>& type) {
    type.Field("fireSound", &MovingBullet::fireSound)
        .Field("hitSound", &MovingBullet::hitSound)
        .Field("fireEffectPrefab", &MovingBullet::fireEffectPrefab)
        .Field("hitEffectPrefab", &MovingBullet::hitEffectPrefab)
        .Field("graphicPrefab", &MovingBullet::graphicPrefab)
        .Field("speed", &MovingBullet::speed)
        .Field("recycleDelay", &MovingBullet::recycleDelay)
        .Field("moveEase", &MovingBullet::moveEase)
        .Field("fireDelay", &MovingBullet::fireDelay)
        .Field("FireOffset", &MovingBullet::FireOffset)
        .Field("IsRotateBullet", &MovingBullet::IsRotateBullet);
}

// Climbs from the node through its parents until one can be hit, so a target may be a part below
// the object that takes the hit. A null node, or no such parent, gives null.
ICanbeHit* MovingBullet::HitOf(const Ref<Node>& node) {
    for (Ref<Node> at = node; at; at = at->Parent()) {
        if (auto* hit = at->GetInterface<ICanbeHit>()) return hit;
    }
    return nullptr;
}

void MovingBullet::PlayAtRandomPitch(const Ptr<SoundClip>& sound) {
    if (sound) SoundManager::PlaySound(sound, 0, Random::Range(kLowPitch, kHighPitch));
}

// Starts the effect from the beginning, since the same node serves shot after shot.
void MovingBullet::playEffect(const Ref<Node>& effect) {
    if (!effect) return;
    effect->SetActive(true);
    for (const Ref<Particles>& particles : effect->GetComponentsInChildren<Particles>()) particles->Play();
    for (const Ref<Animator>& animator : effect->GetComponentsInChildren<Animator>()) animator->Restart();
}

// The floor under speed avoids a division by zero: at speed 0 a distance of 5 gives 5 million
// seconds, which the clamp turns into kLongestFlight.
float MovingBullet::FlightTime(float distance) const {
    return std::clamp(distance / std::max(speed, 1e-6f), kShortestFlight, kLongestFlight);
}

// Drops the tween, the booked calls and the trail task, so that none of them acts on a bullet that
// has been switched off.
void MovingBullet::OnDisable() {
    _moveTween.Kill();
    CancelCalls();
    _utCor.Stop();
}

void MovingBullet::fire(const Ref<Node>& start, const Ref<Node>& end, int shot) {
    BaseBullet::fire(start, end, shot);
    if (!graphic) {
        graphic = graphicPrefab ? graphicPrefab->Instantiate(GetNode())
                                : Node::Create("fakebulletgraphic_" + GetNode()->Name(), GetNode());
        graphic->SetLocalPosition({});
        graphic->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    graphic->SetActive(true);
    if (glm::length(endPos - startPos) > 0) graphic->SetRotation(Facing(endPos - startPos));
    if (IsRotateBullet) graphic->Rotate({0, 0, float(Random::Range(-180, 180))});
    if (hitEffect) hitEffect->SetActive(false);
    // Only an index below 1 shows the fire effect; later bullets of a volley hide one left from an
    // earlier shot.
    if (index < 1) {
        showFireEffect();
    } else if (fireEffect) {
        fireEffect->SetActive(false);
    }
    // Off before move() sets the graphic back to the start, or the trails would draw that jump.
    useTrail(false);
    move();
}

void MovingBullet::showFireEffect() {
    PlayAtRandomPitch(fireSound);
    if (!fireEffectPrefab) return;
    if (!fireEffect) {
        fireEffect = fireEffectPrefab->Instantiate(GetNode());
        if (glm::length(endPos - startPos) > 0) fireEffect->SetRotation(Facing(endPos - startPos));
    }
    fireEffect->SetPosition(startPos);
    playEffect(fireEffect);
}

// Spreads the start of the flight: a FireOffset of 2 moves it by up to 2 along x and up to 1 along
// y. The overload that takes seconds gives the aim instead, so mind the argument's type.
Vec3 MovingBullet::getRealTargetPos(const Vec3& position) { return position + Scatter(FireOffset, FireOffset / 2); }

void MovingBullet::move() {
    _moveTween.Kill();
    graphic->SetPosition(getRealTargetPos(startPos));
    graphic->SetActive(false);
    if (fireDelay <= 0) return realMove();
    Reschedule(fireDelay, &MovingBullet::realMove);
}

void MovingBullet::realMove() {
    useTrail(false);
    enableTrailDelay();
    // Start or target may have gone during fireDelay; the bullet then goes back without a hit.
    if (!startTrans || !startTrans->IsActive() || !endTrans) return recycleSelf();
    graphic->SetActive(true);
    const float seconds = FlightTime(glm::distance(startTrans->Position(), endTrans->Position()));
    // The flight time has to be known first, as the aim leads a moving target by the way it covers
    // in that time.
    endPos = getRealTargetPos(seconds);
    _moveTween =
        Tween::Move(graphic, endPos, seconds).SetEase(moveEase).OnComplete({this, [this] { onMoveComplete(); }});
}

// Without a target the last known end is used. A time of 0 or less is replaced by distance over
// speed, without the clamp of FlightTime().
Vec3 MovingBullet::getRealTargetPos(float seconds) {
    if (!endTrans) return endPos;
    if (seconds <= 0)
        seconds = glm::distance(startTrans ? startTrans->Position() : startPos, endTrans->Position()) /
                  std::max(speed, 1e-6f);
    Vec3 aim = endTrans->Position();
    // A target moving at 4 units per second with 0.5 seconds of flight left is aimed at 2 units
    // ahead of its present place.
    if (const auto* hit = endTrans->GetInterface<ICanbeHit>())
        aim += endTrans->Forward() * hit->realMoveSpd() * seconds;
    return aim + Scatter(2, 1);
}

// The bullet stays for recycleDelay after its graphic is hidden, which leaves the hit effect under
// the same node time to play. The target hears of the hit at once.
void MovingBullet::onMoveComplete() {
    showHitEffect();
    graphic->SetActive(false);
    Reschedule(recycleDelay, &MovingBullet::recycleSelf);
    if (ICanbeHit* hit = HitOf(endTrans)) hit->onHit();
}

Vec3 MovingBullet::getHitPosition() { return graphic->Position(); }

void MovingBullet::showHitEffect() {
    PlayAtRandomPitch(hitSound);
    if (!hitEffectPrefab) return;
    if (!hitEffect) hitEffect = hitEffectPrefab->Instantiate(GetNode());
    hitEffect->SetPosition(getHitPosition());
    playEffect(hitEffect);
}

void MovingBullet::useTrail(bool on) {
    if (!graphic) return;
    const List<Ref<Trail>> trails = graphic->GetComponentsInChildren<Trail>(Search::All);
    if (!on) {
        // Only the first call may note the lifetimes; later the trails may already stand at 0 and
        // the real values would be lost.
        const bool first = trailTimeList.Empty();
        for (const Ref<Trail>& trail : trails) {
            if (first) trailTimeList.Add(trail->Lifetime());
            trail->SetEnabled(false);
            trail->SetLifetime(0);
        }
        return;
    }
    if (!graphic->IsActive()) return;
    for (const Ref<Trail>& trail : trails) trail->SetEnabled(true);
    _utCor.Stop();
    _utCor = StartTask(useTrailTime());
}

void MovingBullet::enableTrailDelay() { Reschedule(kTrailDelay, &MovingBullet::enableTrail); }

// Two frames pass with lifetime 0 before the noted values return, so no streak reaches back to an
// earlier place. They return by order, so the graphic's trails must keep theirs.
Task MovingBullet::useTrailTime() {
    co_await Wait::NextFrame();
    co_await Wait::NextFrame();
    const List<Ref<Trail>> trails = graphic->GetComponentsInChildren<Trail>(Search::All);
    for (int i = 0; i < trails.Count() && i < trailTimeList.Count(); ++i) trails[i]->SetLifetime(trailTimeList[i]);
}

void MovingCurveBullet::Describe(Type<MovingCurveBullet>& type) {
    type.Field("rightOffset", &MovingCurveBullet::rightOffset)
        .Field("forwardOffset", &MovingCurveBullet::forwardOffset);
}

void MovingCurveBullet::move() {
    _moveTween.Kill();
    graphic->SetPosition(startPos);
    graphic->SetActive(false);
    // Gives chase() a goal even if the target vanishes before its first step.
    _lastTargetPos = endTrans ? endTrans->Position() : endPos;
    if (fireDelay <= 0) return realMove();
    Reschedule(fireDelay, &MovingBullet::realMove);
}

void MovingCurveBullet::realMove() {
    useTrail(false);
    enableTrailDelay();
    if (!startTrans || !startTrans->IsActive() || !endTrans) return recycleSelf();
    graphic->SetActive(true);
    const auto* hit = endTrans->GetInterface<ICanbeHit>();
    // A target that can move is chased frame by frame; a path laid out beforehand serves only one
    // that stands still.
    if (endTrans->GetComponent<GalaxyFightTarget>() || (hit && hit->realMoveSpd() > 0)) {
        _moveCor.Stop();
        _moveCor = StartTask(chase());
        return;
    }
    const Vec3 line = endPos - startPos;
    makePath(Normalized(line), glm::length(line));
    const float seconds = FlightTime(curveDis);
    _moveTween = Tween::Path(graphic, posArr, seconds, {.curved = true, .faceAhead = true})
                     .SetEase(moveEase)
                     .OnComplete({this, [this] { onMoveComplete(); }});
}

void MovingCurveBullet::makePath(const Vec3& direction, float distance) {
    const float a = Random::Range(0.1f, 0.2f);
    const float r = Random::Range(-rightOffset, rightOffset);
    const float f = Random::Range(0.1f, forwardOffset);
    // The offsets are shares of the distance. Over 10 units, a = 0.15, r = 0.2 and f = 0.1 put the
    // control point 1.5 up, 1.5 along the line, 2 right and 1 forward of the start.
    const Vec3 control = startPos + kUp * (distance * a) + direction * (distance * a) + kRight * (distance * r) +
                         kForward * (distance * f);
    posArr = {startPos, control, endPos};
    // The two straight legs stand in for the curve's length when realMove() works out the flight
    // time.
    curveDis = glm::distance(startPos, control) + glm::distance(control, endPos);
}

// Follows the target until it is near or kChaseSeconds have passed, and ends in onMoveComplete()
// either way. A target that goes away leaves its last place as the goal.
Task MovingCurveBullet::chase() {
    float spd = speed;
    const double start = Time::Now();
    while (true) {
        if (glm::dot(_lastTargetPos - graphic->Position(), _lastTargetPos - graphic->Position()) <=
                kChaseReachedSquared ||
            Time::Now() - start > kChaseSeconds)
            break;
        if (endTrans && endTrans->IsActive()) _lastTargetPos = endTrans->Position();
        const Vec3 toward = _lastTargetPos - graphic->Position();
        if (glm::length(toward) > 0) graphic->SetRotation(Facing(toward));
        spd += kChaseAcceleration * speed * Time::Delta();
        graphic->SetPosition(MoveTowards(graphic->Position(), _lastTargetPos, spd * Time::Delta()));
        co_await Wait::NextFrame();
    }
    onMoveComplete();
}

// The chase has to stop first, or it would go on moving the graphic of a recycled bullet.
void MovingCurveBullet::recycleSelf() {
    _moveCor.Stop();
    MovingBullet::recycleSelf();
}

void LaserBullet::Describe(Type<LaserBullet>& type) { type.Field("laserTime", &LaserBullet::laserTime); }

void LaserBullet::move() {
    graphic->SetActive(false);
    if (fireDelay <= 0) return realMove();
    Reschedule(fireDelay, &MovingBullet::realMove);
}

void LaserBullet::Draw(const Vec3& from, const Vec3& to) {
    // Drawn every frame while the beam lasts: the lines are looked for once, and their two points set in place.
    if (_linesOf != graphic) {
        _lines = graphic->GetComponentsInChildren<Line>(Search::All);
        _linesOf = graphic;
    }
    for (const Ref<Line>& line : _lines) {
        if (!line) continue;
        line->SetPointCount(2);
        line->SetPoint(0, from);
        line->SetPoint(1, to);
    }
}

// The hit effect shows at once, but the hit is reported only at 0.7 of laserTime: a beam of 2
// seconds hits at 1.4 and ends at 2.
void LaserBullet::realMove() {
    if (!startTrans || !startTrans->IsActive()) return recycleSelf();
    _isHitTarget = false;
    graphic->SetActive(true);
    Draw(startPos, endPos);
    playEffect(graphic);
    _isEnd = false;
    Reschedule(laserTime, &LaserBullet::onMoveComplete);
    Reschedule(laserTime * kHitShare, &LaserBullet::onHit);
    showHitEffect();
}

Vec3 LaserBullet::getHitPosition() {
    if (endTrans) endPos = endTrans->Position();
    return endPos;
}

void LaserBullet::OnUpdate() {
    if (_isEnd) return;
    // Losing either end cuts the beam short; onMoveComplete() still reports the hit if it was not
    // yet due and the target node exists.
    if (!startTrans || !startTrans->IsActive() || !endTrans || !endTrans->IsActive()) {
        onMoveComplete();
        _isEnd = true;
        return;
    }
    const Vec3 from = startTrans->Position();
    const Vec3 to = getHitPosition();
    if (fireEffect) {
        fireEffect->SetPosition(from);
        if (glm::length(to - from) > 0) fireEffect->SetRotation(Facing(to - from));
    }
    if (hitEffect) hitEffect->SetPosition(to);
    Draw(from, to);
}

void LaserBullet::onHit() {
    CancelCall(&LaserBullet::onHit);
    // Reached by its timer and again from onMoveComplete(), so the flag keeps it to one hit per
    // beam.
    if (endTrans && !_isHitTarget) {
        if (ICanbeHit* hit = HitOf(endTrans)) hit->onHit();
    }
    _isHitTarget = true;
}

void LaserBullet::onMoveComplete() {
    onHit();
    // When OnUpdate() ends the beam early this call is still booked and would run the end a second
    // time.
    CancelCall(&LaserBullet::onMoveComplete);
    _isEnd = true;
    graphic->SetActive(false);
    Reschedule(recycleDelay, &MovingBullet::recycleSelf);
}

void UAVBullet::Describe(Type<UAVBullet>& type) {
    type.Field("m_RotSpeed", &UAVBullet::m_RotSpeed)
        .Field("distance", &UAVBullet::distance)
        .Field("HitEffcet", &UAVBullet::HitEffcet)
        .Field("HitEffcetRoot", &UAVBullet::HitEffcetRoot)
        .Field("rotation_z", &UAVBullet::rotation_z);
}

void UAVBullet::fire(const Ref<Node>& start, const Ref<Node>& end, int shot) {
    // Set before the base call, because without a fireDelay that call already starts steer(),
    // which reads it.
    if (end) lastPostion = end->Position();
    MovingBullet::fire(start, end, shot);
    if (!HitEffcet && graphic) HitEffcet = graphic->GetComponentInChildren<Animator>(Search::All);
    if (!HitEffcetRoot && graphic && graphic->ChildCount() > 0) HitEffcetRoot = graphic->Child(0);
}

void UAVBullet::realMove() {
    useTrail(false);
    enableTrailDelay();
    if (!startTrans || !startTrans->IsActive() || !endTrans) return recycleSelf();
    graphic->SetActive(true);
    _steer.Stop();
    _steer = StartTask(steer());
}

Task UAVBullet::steer() {
    constexpr float kSpeedUp = 20;
    m_speed = speed;
    TempRotSpeed = m_RotSpeed;
    while (true) {
        if (endTrans) lastPostion = endTrans->Position();
        // Once at the target the graphic stays with it, and the hit effect goes along while the
        // target is active, until recycleSelf() stops this task.
        if (IsCruise) {
            graphic->SetPosition(lastPostion);
            if (hitEffect && hitEffect->ActiveSelf()) {
                if (endTrans && endTrans->IsActive()) {
                    hitEffect->SetPosition(lastPostion);
                } else {
                    hitEffect->SetActive(false);
                }
            }
            co_await Wait::NextFrame();
            continue;
        }
        target = Normalized(lastPostion - graphic->Position());
        // Time needed for the rest of the turn. An angle of 90 at a turning speed of 45 gives 2
        // seconds; a frame of 0.02 then turns by 0.01 of the angle, 0.9, which is 45 times 0.02.
        const float q = std::abs(AngleBetween(graphic->Forward(), target) / TempRotSpeed);
        // While more than 0.1 seconds of turning remain, the turning speed grows by 20 per second,
        // which tightens the curve flown.
        if (q > 0.1f) TempRotSpeed += Time::Delta() * kSpeedUp;
        if (glm::length(target) > 0) {
            const Quat wanted = Facing(target);
            graphic->SetRotation(q > 0 ? Slerp(graphic->Rotation(), wanted, Time::Delta() / q) : wanted);
        }
        graphic->SetPosition(graphic->Position() + graphic->Forward() * (m_speed * Time::Delta()));
        if (glm::distance(graphic->Position(), lastPostion) < distance) {
            // An index below 1 stays on and shows the hit; the others recycle here, and the task
            // must end at once because recycleSelf() has stopped it.
            if (index < 1) {
                IsCruise = true;
                onMoveComplete();
            } else {
                recycleSelf();
                co_return;
            }
        }
        co_await Wait::NextFrame();
    }
}

void UAVBullet::showHitEffect() {
    PlayAtRandomPitch(hitSound);
    if (HitEffcet) HitEffcet->SetEnabled(true);
    if (HitEffcetRoot && !rotation_z.Empty()) {
        HitEffcetRoot->SetLocalRotation(AroundAxis(kForward, rotation_z[rotationIndex % rotation_z.Count()]));
        // Steps through at most the first four angles: six entries give 0, 1, 2, 3, 0 and two give
        // 0, 1, 0.
        rotationIndex = (rotationIndex + 1) % std::max(1, std::min(4, rotation_z.Count()));
    }
    if (index < 1 && endTrans && hitEffectPrefab) {
        if (!hitEffect) hitEffect = hitEffectPrefab->Instantiate(GetNode());
        hitEffect->SetPosition(graphic->Position());
        playEffect(hitEffect);
    }
}

// The graphic is kept for the next shot, so its pose, animator and cruise flag are reset before
// the base call recycles the bullet.
void UAVBullet::recycleSelf() {
    if (HitEffcet) {
        HitEffcet->SetEnabled(false);
        HitEffcet->GetNode()->SetLocalEuler({-90, 0, 0});
        if (const Ref<Node> model = HitEffcet->GetNode()->Find("11/UAV_mod")) {
            model->SetLocalPosition({});
            model->SetLocalRotation(Quat(1, 0, 0, 0));
            model->SetLocalScale(1);
        }
    }
    if (graphic) {
        graphic->SetLocalRotation(Quat(1, 0, 0, 0));
        graphic->SetActive(false);
    }
    if (HitEffcetRoot) HitEffcetRoot->SetLocalRotation(Quat(1, 0, 0, 0));
    _steer.Stop();
    IsCruise = false;
    MovingBullet::recycleSelf();
}

void MissileBullet::Describe(Type<MissileBullet>& type) { type.Field("speed", &MissileBullet::speed); }

void MissileBullet::fire(const Ref<Node>& start, const Ref<Node>& end, int shot) {
    BaseBullet::fire(start, end, shot);
    _moveTween.Kill();
    GetNode()->SetPosition(startPos);
    if (!end || end->GetComponent<GalaxyFightTarget>()) return;
    const float seconds = std::clamp(glm::distance(startPos, endPos) / std::max(speed, 1e-6f),
                                     MovingBullet::kShortestFlight, MovingBullet::kLongestFlight);
    _moveTween = Tween::Move(GetNode(), getRealTargetPos(seconds), seconds)
                     .SetEase(Ease::InSine)
                     .OnComplete({this, &MissileBullet::Arrive});
}

// Reads endTrans unchecked, so call it only with a target present, as fire() does.
Vec3 MissileBullet::getRealTargetPos(float seconds) {
    Vec3 aim = endTrans->Position();
    if (endTrans->GetComponent<GalaxyFightTarget>()) {
        aim += endTrans->Forward() * endTrans->GetComponent<GalaxyFightTarget>()->realMoveSpd() * seconds;
    }
    return aim + Vec3(Random::Range(-1.0f, 1.0f), Random::Range(-0.5f, 0.5f), Random::Range(-1.0f, 1.0f));
}

void MissileBullet::Arrive() {
    StopTasks();
    if (const Ref<MeshDrawable> mesh = GetNode()->GetComponentInChildren<MeshDrawable>()) mesh->SetEnabled(false);
    Reschedule(kMissileRest, &MissileBullet::ComeBack);
}

// The mesh returns only after recycling, so it does not show again at the target first. Left off,
// it would make the next shot fly unseen.
void MissileBullet::ComeBack() {
    recycleSelf();
    if (const Ref<MeshDrawable> mesh = GetNode()->GetComponentInChildren<MeshDrawable>(Search::All))
        mesh->SetEnabled(true);
}

} // namespace zen
