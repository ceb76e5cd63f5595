#include "galaxy/fleet/GalaxyFightTarget.h"

#include "galaxy/fleet/GalaxyObjectArmy.h"
#include "galaxy/scene/GalaxySession.h"
#include "ui/pools/ObjectPool.h"

#include <stdexcept>

namespace zen {
namespace {

struct ShipMotion {
    int baseType;
    float move;
    float rotate;
    float shield;
};

/// Per frame: units and degrees.
constexpr ShipMotion kMotions[] = {
    {1, 0.1f, 1, 0.3f},  {2, 0.075f, 0.75f, 0.5f}, {3, 0.06f, 0.6f, 0.5f},  {4, 0.045f, 0.45f, 1},
    {5, 0.03f, 0.3f, 1}, {6, 0.02f, 0.2f, 1.2f},   {11, 0.05f, 0.5f, 0.6f},
};
constexpr ShipMotion kOtherMotion{0, 0, 0.5f, 0.6f};

const ShipMotion& MotionOf(int baseType) {
    for (const ShipMotion& motion : kMotions) {
        if (motion.baseType == baseType) return motion;
    }
    return kOtherMotion;
}

constexpr float kFarAway = 100;
constexpr float kSettledDegrees = 2;
constexpr float kRampSeconds = 2;
constexpr float kAtOnce = 100000;
constexpr float kShieldPause = 0.35f;

Vec3 Flat(Vec3 v) {
    v.y = 0;
    return v;
}

/// The heading of a node in the world, in degrees as ToEuler gives it, read off its world matrix, which drawing needs
/// anyway, rather than worked out from the root through every parent's rotation.
float HeadingOf(const Mat4& world) {
    constexpr double kGimbalLock = 0.9999999;
    constexpr double kNoise = 1e-4;
    const glm::dvec3 right = glm::normalize(glm::dvec3(world[0]));
    const glm::dvec3 forward = glm::normalize(glm::dvec3(world[2]));
    const double sinX = Clamp(-forward.y, -1.0, 1.0);
    const double radians =
        std::abs(sinX) > kGimbalLock ? std::atan2(-right.z, right.x) : std::atan2(forward.x, forward.z);
    const double degrees = glm::degrees(radians);
    return std::abs(degrees) < kNoise ? 0 : Repeat(float(degrees), 360);
}

} // namespace

/// The enabled ships, in as many turns as there are frames between two looks at one ship: each frame takes the next
/// turn, so that a ship is looked at in the first frame after it is enabled and every so many frames from then on,
/// without a hook of its own each frame for thousands of ships. A look switches the ship's model on in the near view
/// only, and reads no more than the ship's node and its model's.
struct ShipRoster {
    static constexpr int kTurns = 10;

    /// A ship's node stays the same while it is enabled, and outlives that.
    struct Entry {
        GalaxyFightTarget* ship;
        Node* node;
    };

    ShipRoster() { Stage::Current().AddSystem(Stage::Phase::Input, {this, &ShipRoster::Look}); }

    void Add(GalaxyFightTarget& ship) {
        std::vector<Entry>& turn = turns[next];
        ship._rosterTurn = next;
        ship._rosterSlot = static_cast<int>(turn.size());
        turn.push_back({&ship, ship.GetNode().Get()});
    }

    /// Leaves a gap, closed when its turn next comes.
    void Remove(GalaxyFightTarget& ship) {
        turns[ship._rosterTurn][ship._rosterSlot] = {};
        ship._rosterTurn = ship._rosterSlot = -1;
    }

    void Look() {
        std::vector<Entry>& turn = turns[next];
        next = (next + 1) % kTurns;
        std::erase_if(turn, [](const Entry& entry) { return !entry.ship; });
        for (size_t i = 0; i < turn.size(); ++i) turn[i].ship->_rosterSlot = static_cast<int>(i);
        if (!GalaxySession::HasInstance()) return;
        const bool near = GalaxySession::GetInstance()->isNear();
        // Switching a model may enable or disable ships, which join another turn or leave a gap in this one.
        for (size_t i = 0; i < turn.size(); ++i) {
            if (!turn[i].ship) continue;
            const List<Ptr<Node>>& children = turn[i].node->Children();
            if (!children.Empty() && children[0]->ActiveSelf() != near) children[0]->SetActive(near);
        }
    }

    std::vector<Entry> turns[kTurns];
    int next = 0;
};

void GalaxyFightTarget::Describe(Type<GalaxyFightTarget>& type) {
    type.Field("boatType", &GalaxyFightTarget::boatType)
        .Field("realBoatType", &GalaxyFightTarget::realBoatType)
        .Field("radius", &GalaxyFightTarget::radius)
        .Field("distanceToTarget", &GalaxyFightTarget::distanceToTarget);
}

int GalaxyFightTarget::CompareTo(const Component* other) const {
    if (!other) return 1;
    const auto* ship = dynamic_cast<const GalaxyFightTarget*>(other);
    if (!ship) throw std::invalid_argument("Object is not a GalaxyFightTarget");
    return orgType() < ship->orgType() ? -1 : orgType() > ship->orgType() ? 1 : 0;
}

float GalaxyFightTarget::getMoveSpd() const { return MotionOf(orgType()).move; }
float GalaxyFightTarget::getRotateSpd() const { return MotionOf(orgType()).rotate; }
float GalaxyFightTarget::shieldScale() const { return MotionOf(orgType()).shield; }

Ref<GalaxyObjectArmy> GalaxyFightTarget::army() {
    if (!_armyFound) {
        _armyFound = true;
        const Ref<Node> parent = GetNode()->Parent();
        if (parent) _army = parent->GetComponentInParent<GalaxyObjectArmy>();
    }
    return _army;
}

void GalaxyFightTarget::OnEnable() { Stage::Local<ShipRoster>().Add(*this); }

void GalaxyFightTarget::OnDisable() {
    if (_rosterTurn >= 0) Stage::Local<ShipRoster>().Remove(*this);
    _circling = false;
    _cor.Stop();
    _cor = {};
}

void GalaxyFightTarget::Run(Task task) {
    _cor.Stop();
    _cor = StartTask(std::move(task));
}

void GalaxyFightTarget::followTrans(const Ref<Node>& marker, const Vec3& endPos, bool immediately, bool arrive) {
    if (!GetNode()->IsActive()) return;
    _circling = false;
    if (arrive) {
        Run(tick3(marker, immediately));
    } else {
        Run(tick(marker, endPos, immediately));
    }
}

void GalaxyFightTarget::attackMove(const Vec3& pos) {
    orgPos = pos;
    if (!GetNode()->IsActive()) return;
    // Each record of the fleet asks again; a ship already circling goes on as it was.
    if (_circling && _cor.IsRunning()) return;
    if (!_circling) _circlingSince = Time::Now();
    _circling = true;
    if (_outOfSight && Time::Now() - _circlingSince >= kSpreadSeconds) {
        _cor.Stop();
        _cor = {};
        return;
    }
    Run(tick2());
}

void GalaxyFightTarget::SetInSight(bool seen) {
    if (_outOfSight != seen) return;
    if (!seen && _circling && Time::Now() - _circlingSince < kSpreadSeconds) return;
    _outOfSight = !seen;
    if (!_circling) return;
    if (!seen) {
        _cor.Stop();
        _cor = {};
    } else if (GetNode()->IsActive()) {
        Run(tick2());
    }
}

Task GalaxyFightTarget::tick(Ref<Node> marker, Vec3 endPos, bool immediately) {
    const Ref<Node> self = GetNode();
    float rotateSpd = 5 * getRotateSpd();
    float moveSpd = 2 * getMoveSpd();
    if (immediately) {
        rotateSpd *= kAtOnce;
        moveSpd *= kAtOnce;
    }
    const double start = Time::Now();
    while (marker) {
        const float ramp = immediately ? 1 : std::min(1.0f, float(Time::Now() - start) / kRampSeconds);
        const float move = moveSpd * ramp;
        const Vec3 pos = self->Position();
        const Vec3 markerPos = marker->Position();
        const float distance = glm::distance(pos, markerPos);
        const Vec3 toMarker = Flat(markerPos - pos);
        const Vec3 toEnd = endPos - pos;
        const Quat rotation = self->Rotation();
        const Quat wanted = glm::length(toMarker) > 0 ? Facing(toMarker) : rotation;
        if (distance > kFarAway && glm::dot(toMarker, toEnd) > 0) {
            self->SetRotation(RotateTowards(rotation, wanted, std::min(rotateSpd, AngleBetween(rotation, wanted))));
            // Never past the mark: at once, the step is a hundred thousand times the ship's speed.
            self->SetPosition(pos + self->Forward() * std::min(move, distance));
            co_await Wait::NextFrame();
            continue;
        }
        self->SetPosition(MoveTowards(pos, markerPos, distance / kFarAway * move * 0.9f + 0.1f));
        const Quat markerRotation = marker->Rotation();
        const float turn = std::max(0.5f, std::min(rotateSpd, AngleBetween(wanted, markerRotation)));
        self->SetRotation(RotateTowards(rotation, markerRotation, turn));
        if (AngleBetween(self->Rotation(), markerRotation) < kSettledDegrees && distance < 2 * move) co_return;
        co_await Wait::NextFrame();
    }
}

Task GalaxyFightTarget::tick3(Ref<Node> marker, bool immediately) {
    const Ref<Node> self = GetNode();
    const float rotateSpd = 5 * getRotateSpd();
    const float moveSpd = getMoveSpd() > 0 ? 2 * getMoveSpd() : 0.1f;
    if (!marker) co_return;
    if (immediately) {
        self->SetPosition(marker->Position());
        self->SetRotation(marker->Rotation());
        co_return;
    }
    while (marker) {
        const Vec3 pos = self->Position();
        const Vec3 markerPos = marker->Position();
        const Vec3 toMarker = Flat(markerPos - pos);
        const Vec3 direction = Normalized(toMarker);
        const Quat wanted = glm::dot(direction, direction) > 0.0001f ? Facing(toMarker) : Quat(1, 0, 0, 0);
        if (glm::distance(pos, markerPos) <= 2 * moveSpd) {
            self->SetPosition(markerPos);
            break;
        }
        self->SetPosition(MoveTowards(pos, markerPos, moveSpd));
        self->SetRotation(RotateTowards(self->Rotation(), wanted, rotateSpd));
        co_await Wait::NextFrame();
    }
    while (marker) {
        self->SetRotation(RotateTowards(self->Rotation(), marker->Rotation(), rotateSpd));
        if (AngleBetween(self->Rotation(), marker->Rotation()) < kSettledDegrees) co_return;
        co_await Wait::NextFrame();
    }
}

Task GalaxyFightTarget::tick2() {
    const Ref<Node> self = GetNode();
    const float rotateSpd = getRotateSpd();
    const float moveSpd = getMoveSpd();
    bool back = false;
    while (true) {
        const Vec3 pos = self->Position();
        // Each ship turns here every frame: the rotations in the world, its own and its parent's, are worked out once
        // from the root, as nothing turns it before it steers; its foe's heading is read off the foe's world matrix.
        const Ref<Node> parent = self->Parent();
        const Quat parentRotation = parent ? parent->Rotation() : Quat(1, 0, 0, 0);
        const Quat rotation = parentRotation * self->LocalRotation();
        const Vec3 forward = rotation * kForward;
        const float toCentre = glm::distance(pos, centerPos);
        Vec3 enemyDirection = forward;
        float enemyDistance = 0;
        const Ref<Node> foe = target ? target->GetNode() : Ref<Node>();
        if (foe && foe->IsActive()) {
            enemyDirection = foe->Position() - pos;
            enemyDistance = glm::length(enemyDirection);
        }
        enemyDirection = Normalized(Flat(enemyDirection));
        Vec3 course = Normalized(glm::cross(enemyDirection, kUp));
        if (glm::dot(course, forward) < 0) course = -course;
        if (!back) {
            if (enemyDistance < 0.9f * distanceToTarget) course -= 0.2f * enemyDirection;
            if (enemyDistance > 1.1f * distanceToTarget) course += 0.2f * enemyDirection;
            if (foe) {
                if (glm::dot(forward, Normalized(Vec3(foe->WorldMatrix()[2]))) >= -0.1f &&
                    glm::dot(rotation * kRight, enemyDirection) >= 0)
                    course = -course;
            } else {
                course = forward;
            }
        } else {
            if (toCentre < 0.8f * radius && glm::dot(forward, Normalized(centerPos - pos)) > 0.9f) back = false;
            course = centerPos - pos;
        }
        if (toCentre > radius) {
            course = centerPos - pos;
            back = true;
        }
        const Vec3 unit = Normalized(course);
        const Quat wanted = glm::dot(unit, unit) < 0.00001f ? Quat(1, 0, 0, 0) : Facing(unit);
        const Quat blended = Slerp(rotation, wanted, Time::Delta());
        if (moveSpd > 0) {
            const Quat turned = RotateTowards(rotation, blended, rotateSpd);
            self->SetLocalRotation(glm::inverse(parentRotation) * turned);
            // Turning about its own place leaves the ship where it was.
            self->SetPosition(pos + turned * kForward * moveSpd);
        }
        if (Time::Delta() > 0) _realMoveSpd = moveSpd / Time::Delta();
        co_await Wait::NextFrame();
    }
}

void GalaxyFightTarget::onHit() {
    if (Time::Now() - _lastHitTime < kShieldPause) return;
    const Ref<GalaxyObjectArmy> fleet = army();
    if (!fleet || !fleet->data()) return;
    const ArmyShowInfo& info = *fleet->data();
    if (info.shiled == 0 || double(info.shiled) / double(std::max<uint64_t>(1, info.total_shiled)) < 0.01) return;
    _lastHitTime = Time::Now();
    if (_destroyed || _outOfSight || !GetNode()->IsActive() || !ObjectPool::HasInstance()) return;
    const Ref<Node> shield = ObjectPool::GetInstance()->getObject("ShieldEffect");
    if (!shield) return;
    shield->SetParent(GetNode(), Keep::Local);
    shield->SetLocalPosition({});
    shield->SetLocalScale(shieldScale());
    shield->SetActive(true);
}

void ShieldEffect::OnEnable() {
    if (ObjectPool::HasInstance()) ObjectPool::GetInstance()->recycleObject(GetNode(), kShowSeconds);
}

void BoatRotateWhenTurn::Describe(Type<BoatRotateWhenTurn>& type) {
    type.Field("maxRotZ", &BoatRotateWhenTurn::maxRotZ).Field("rotateScale", &BoatRotateWhenTurn::rotateScale);
}

void BoatRotateWhenTurn::OnEnable() {
    GetNode()->SetLocalRotation(Quat(1, 0, 0, 0));
    Heading();
    _settled = false;
}

void BoatRotateWhenTurn::OnStart() { Heading(); }

float BoatRotateWhenTurn::Heading() {
    const Mat4& world = GetNode()->WorldMatrix();
    const Vec3 forward(world[2]);
    const Vec3 right(world[0]);
    // Flying straight, as most ships do most of the time, the heading is the last frame's.
    if (forward == _lastForward && right == _lastRight) return _lastYaw;
    _lastForward = forward;
    _lastRight = right;
    return _lastYaw = HeadingOf(world);
}

void BoatRotateWhenTurn::OnLateUpdate() {
    constexpr float kFastestTurn = 30;
    constexpr float kBankPerFrame = 0.5f;
    const float lastYaw = _lastYaw;
    const float yawChange = Heading() - lastYaw;
    const float delta = Time::Delta();
    if (delta <= 0) return;
    const float rate = std::clamp(yawChange / delta, -kFastestTurn, kFastestTurn);
    const float bank = std::clamp(-(rate * rotateScale), -maxRotZ, maxRotZ);
    // Most ships fly straight most of the time: once a ship has reached its bank, and nothing else has turned its
    // model since, another step would only set the same rotation again.
    const Ref<Node> node = GetNode();
    if (_settled && bank == _settledBank && node->LocalRotation() == _settledRotation) return;
    const Vec3 local = node->LocalEuler();
    const Quat wanted = FromEuler({local.x, local.y, bank});
    const Quat from = node->LocalRotation();
    node->SetLocalRotation(RotateTowards(from, wanted, kBankPerFrame));
    _settled = AngleBetween(from, wanted) <= kBankPerFrame;
    _settledBank = bank;
    _settledRotation = node->LocalRotation();
}

} // namespace zen
